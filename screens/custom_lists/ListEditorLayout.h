#pragma once
// Geometry of the custom-list editor page: the grid's columns and visible
// rows, the places of the grid, its title band, the six tool buttons and the
// name row for the page's size and text size, and the place of the cell
// editor over one cell.

#include <QRect>
#include <array>

namespace CustomLists {

inline constexpr int ScrollBarWidth = 15;  // the grid's vertical scroll bar
inline constexpr int MaxVisibleRows = 25;
inline constexpr int MaxLanguageColumn = 400;

struct EditorInput {
    QRect Panel;              // the page panel, in the page's coordinates
    int TextHeight = 0;       // at the page's text size
    int TypeWidth = 0;        // width of " Type x"
    int AdditionalWidth = 0;  // width of " Additional x"
    int DeleteWidth = 0;      // width of "Delete"
    int ToolWidth = 0;        // width of "Append from file"
    int CancelWidth = 0;      // width of "Return without saving changes"
    int NameWidth = 0;        // width of "1234567890123456789012345"
    int LabelWidth = 0;       // width of "List name   "
    int ButtonHeight = 20;    // the push buttons keep their design height
    int HeadHeight = 20;
};

struct EditorGeometry {
    std::array<int, 5> ColumnWidths{};  // Type, English, Spanish, Additional, Delete
    std::array<int, 5> ColumnEdges{};   // right edges of the columns from the grid's left
    int RowHeight = 0;
    int VisibleRows = 0;
    QRect Grid;
    QRect Header;                       // the title band and the grid below it
    std::array<QRect, 6> Tools;
    QRect Label;
    QRect Name;
    QRect Cancel;
    QRect Save;
};

EditorGeometry EditorLayout(const EditorInput& in);

// Where the cell editor stands over cell (row, column) of a grid at `grid`
// with a frame `frame` pixels wide, scrolled to `scrollRow`: over the cell
// less its grid lines. It shows only for a text column (0 to 3) of a row in
// view.
struct CellEditorPlace {
    QRect Rect;
    bool Shown = false;
};
CellEditorPlace CellEditorRect(const EditorGeometry& g, int frame, int row, int column,
                               int scrollRow);

// The first visible row that brings `row` into view, from `scrollRow`.
int ScrollToShow(int row, int scrollRow, int visibleRows);

}  // namespace CustomLists
