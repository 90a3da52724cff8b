#pragma once
// Geometry of the category pickers of the word lists page and the vocabulary
// test page, as plain functions of sizes and settings. Both pickers are one
// design: fifteen rows in one or two columns, and in the second column, while
// fixed categories show, a rounded box that holds the common-words filter.
// The page places the filter group and the fixed/custom switch from the
// geometry when it lays itself out, the paint draws from it, and the clicks
// are tested against its hit record.
//
// Positions are in the picker canvas's coordinates unless named "page":
// those are in the coordinates of the page, which holds the canvas.

#include "screens/CategoryPicker.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace PickerLayout {

// The string width of a text at the page's text size.
using Measure = std::function<int(const QString& text)>;

// The box of the common-words filter and its radio group.
struct FilterBox {
    QRect box;                       // drawn with arcs of 20 x 20
    QRect container;                 // page coordinates
    std::array<QPoint, 3> members{}; // page coordinates
};

using Column = CategoryPicker::PickerColumn;

// What a picker shows: the column sizes depend on it.
struct Content {
    bool customLists = false;
    int nCustomLists = 0;
    int subCategoryRows = 0;  // rows of the second column (fixed categories)
};

// The word lists picker: the canvas spans the page's width.
struct ListPickerInputs {
    QSize canvas;          // W x H
    QPoint canvasAt;       // the canvas's top-left corner on the page
    int textHeight = 0;
    Measure stringWidth;
    QSize rbCustom0, rbCustom1;  // the fixed/custom switch
    QSize rbCommon;              // each member of the filter group
    Content content;
};

struct ListPicker {
    int A = 0, P = 0, G = 0, L = 0, X = 0;  // widths and left edges across the canvas
    int T = 0, R = 0, B = 0;                // row 0 top, row height, boxes' height
    QRect instructionBox, pickerBox;
    std::array<QPoint, 2> rbCustom{};       // page coordinates
    int lineGap = 0;
    std::vector<std::pair<QString, QPoint>> lines;  // instruction lines at their baselines
    std::vector<Column> columns;
    CategoryPicker::HitRecord hit;
    FilterBox filter;
};

ListPicker ComputeListPicker(const ListPickerInputs& in);

// The seven instruction lines beside the word lists picker, by slot.
const std::vector<std::pair<int, QString>>& InstructionLines();

// The test page's picker: the test page gives its size and place.
struct TestPickerInputs {
    QSize canvas;
    QPoint canvasAt;
    Measure stringWidth;
    QSize rbCommon;
    Content content;
};

struct TestPicker {
    int R = 0, K = 0, S = 0;
    std::vector<Column> columns;
    CategoryPicker::HitRecord hit;
    FilterBox filter;
};

TestPicker ComputeTestPicker(const TestPickerInputs& in);

// The filter box in a second column from `left` (E), `width` (S) wide, row 0
// at `top`, rows `rowHeight` high; the container is `containerWidth` wide.
FilterBox ComputeFilterBox(QPoint canvasAt, int left, int width, int top, int rowHeight,
                           QSize member, int containerWidth);

// The content of the current selection for `nCustomLists` lists.
Content ContentOf(const CategoryPicker::Selection& s, int nCustomLists);

}  // namespace PickerLayout
