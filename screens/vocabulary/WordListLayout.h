#pragma once
// Geometry of the word lists page, as a plain function of the page's size,
// the text metrics, the header height and the arrow picture. The update
// routine sizes and places every control from it; the picker's own geometry
// (PickerLayout) takes the canvas size it gives.
//
// Positions are in the page's coordinates.

#include "screens/vocabulary/PickerLayout.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <array>

namespace WordListLayout {

struct Inputs {
    QSize page;             // PW x PH
    int textHeight = 0;     // TH
    PickerLayout::Measure stringWidth;
    int headHeight = 20;    // HH
    QSize arrow;            // the arrow pictures' size
};

struct Geometry {
    // Control sizes.
    QSize rbCommon;                     // each of the three
    std::array<QSize, 2> rbCustom{};
    QSize allButton;                    // each "All" button
    // The picker canvas spans the page.
    QRect canvas;
    // The lists: row height R, rows shown N.
    int R = 0, N = 0;
    int A = 0, T = 0, U = 0;            // arrow, type and unit column widths
    std::array<QRect, 2> header{}, list{}, button{};
    std::array<QString, 2> columnWidths;
    std::array<int, 2> labelTop{};
    // The column boundaries of the headers: ColStartPos(10..12), (14..16).
    std::array<int, 3> header0Columns{}, header1Columns{};
};

Geometry Compute(const Inputs& in);

// The count labels: both are as wide as the words-to-learn text followed by
// "XX" (`labelWidth`), centred in the part of their row beside their "All"
// button. Returns the two left edges.
std::array<int, 2> LabelLefts(const Geometry& g, int labelWidth);

}  // namespace WordListLayout
