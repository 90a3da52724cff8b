#pragma once
// The setup page's geometry and the rules of its category picker, as plain
// functions of sizes and settings. The page places its controls from the
// geometry, its paint draws from it, and its clicks are tested against the
// hit record it holds, so the three never disagree.
//
// All positions are page coordinates: the page's canvas covers the page from
// its top-left corner.

#include "screens/CategoryPicker.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace SetupLayout {

// The picker's rules, shared with the word lists and vocabulary test pages.
using CategoryPicker::ApplyPickerClick;
using CategoryPicker::ColumnCells;
using CategoryPicker::HitPicker;
using CategoryPicker::HitRecord;
using CategoryPicker::PickerCells;
using CategoryPicker::PickerColumn;
using CategoryPicker::PickerHit;
using CategoryPicker::PickerRows;
using CategoryPicker::SaveSelection;
using CategoryPicker::Selection;
using CategoryPicker::SelectionFromSettings;
using CategoryPicker::SwitchSource;

// The string width of a text at the page's text size.
using Measure = std::function<int(const QString& text)>;

struct Inputs {
    QSize canvas;            // the page's size
    int textHeight = 0;      // at the page's text size
    int headHeight = 20;     // header bands of the four boxes
    bool crosswords = true;  // screen 2 (crosswords and word searches), else screen 6
    bool standard = false;   // screen 2 with the standard crossword chosen
    bool commonShown = true; // the common-words buttons are on offer
    bool customLists = false;
    int nCustomLists = 0;
    int secondColumnRows = 0;  // cells of the picker's second column, 0 for none
    // Control sizes; each radio group's members share one size.
    QSize rbX, rbWG, rbCommon, rbLearned, rbCustom0, rbCustom1;
    std::array<QSize, 3> spinCanvas{}, spinner{};
    QSize start;
    Measure stringWidth;
};

// A text drawn with the left end of its baseline at `at`.
struct Note {
    QString text;
    QPoint at;
};


struct Geometry {
    int LW = 0, RW = 0, LX = 0, RX = 0, H1 = 0, H2 = 0, TY = 0, BY = 0;
    // By step (0 for step 1): its box, its inner rounded frames, its notes.
    std::array<QRect, 4> steps{};
    std::array<std::vector<QRect>, 4> frames;
    std::array<std::vector<Note>, 4> notes;

    // Step 1, screen 2.
    std::array<QPoint, 4> rbX{};
    QRect rectX;
    std::array<QPoint, 3> spinCanvas{}, spinner{};
    // Step 1, screen 6.
    std::array<QPoint, 4> rbWG{};
    QRect rectWG;
    // Step 2.
    std::array<QPoint, 3> rbCommon{}, rbLearned{};
    QRect rectCommon, rectLearned;
    bool learnedShown = true;
    // Step 3.
    bool customShown = true;
    std::array<QPoint, 2> rbCustom{};
    std::vector<PickerColumn> columns;
    HitRecord hit;
    // Step 4.
    QPoint start;
};

Geometry Compute(const Inputs& in);

// The frame around a radio group: a 4-pixel margin around its members from
// the first member's top-left corner to the bottom of the last.
QRect GroupFrame(QPoint first, QPoint last, QSize member);

// Whether the common-words filter is on offer: custom-list words ignore it,
// but a standard crossword takes every built-in word through it.
bool CommonFilterShown(bool customLists, bool standard);

}  // namespace SetupLayout
