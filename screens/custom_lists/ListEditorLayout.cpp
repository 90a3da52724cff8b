#include "screens/custom_lists/ListEditorLayout.h"

#include "store/TextRules.h"

#include <algorithm>

namespace CustomLists {

using TextRules::ToInt;

EditorGeometry EditorLayout(const EditorInput& in) {
    EditorGeometry g;
    const QRect& p = in.Panel;
    const int bh = in.ButtonHeight;
    const int toolWidth = in.ToolWidth + 60;
    g.RowHeight = in.TextHeight + 4;

    // Columns: Type, Additional and Delete fit their titles; English and
    // Spanish share the rest, at most 400 each.
    const int language = std::min(
        ToInt((p.width() - toolWidth - in.TypeWidth - in.AdditionalWidth - in.DeleteWidth - 60) /
              2.0),
        MaxLanguageColumn);
    g.ColumnWidths = {in.TypeWidth, language, language, in.AdditionalWidth, in.DeleteWidth};
    int edge = 0;
    for (int c = 0; c < 5; ++c) g.ColumnEdges[c] = edge += g.ColumnWidths[c];
    const int gridWidth = edge + ScrollBarWidth;

    // Visible rows: what the page's height leaves below the title band and
    // above the two bottom buttons, at most 25.
    g.VisibleRows =
        std::max(0, std::min(ToInt((p.height() - 2 * bh - 36 - in.HeadHeight) /
                                   static_cast<double>(g.RowHeight)),
                             MaxVisibleRows));
    const int gridHeight = g.VisibleRows * g.RowHeight + 1;
    const int headerHeight = gridHeight + in.HeadHeight;

    // Across: the tool buttons, a gap and the grid centred as one block.
    const int gH = std::min(ToInt((p.width() - toolWidth - gridWidth) / 3.0), 50);
    const int toolLeft = p.left() + ToInt((p.width() - toolWidth - gridWidth - gH) / 2.0);
    const int gridLeft = toolLeft + toolWidth + gH;

    // Down: the title band with the grid, then the two bottom buttons.
    const int gV = std::min(ToInt((p.height() - headerHeight - 2 * bh - 10) / 3.0), 50);
    const int headerTop = p.top() + ToInt((p.height() - headerHeight - 2 * bh - 6 - gV) / 2.0);
    g.Header = QRect(gridLeft, headerTop, gridWidth, headerHeight);
    g.Grid = QRect(gridLeft, headerTop + in.HeadHeight, gridWidth, gridHeight);

    int top = headerTop + ToInt((headerHeight - 6 * bh - 50) / 2.0);
    for (QRect& tool : g.Tools) {
        tool = QRect(toolLeft, top, toolWidth, bh);
        top += bh + 10;
    }

    // The name row, centred as one block: label, name field, the two buttons.
    const int cancelWidth = in.CancelWidth + 60;
    const int nameHeight = in.TextHeight + 6;
    const int labelHeight = in.TextHeight + 2;
    const int x = ToInt((p.width() - in.LabelWidth - in.NameWidth - cancelWidth - 20) / 2.0);
    const int cancelTop = g.Grid.bottom() + 1 + gV;
    const int pair = 2 * bh + 10;
    g.Label = QRect(p.left() + x, cancelTop + ToInt((pair - labelHeight) / 2.0), in.LabelWidth,
                    labelHeight);
    g.Name = QRect(g.Label.right() + 1 + 5, cancelTop + ToInt((pair - nameHeight) / 2.0),
                   in.NameWidth, nameHeight);
    g.Cancel = QRect(g.Name.right() + 1 + 15, cancelTop, cancelWidth, bh);
    g.Save = QRect(g.Cancel.left(), cancelTop + bh + 8, cancelWidth, bh);
    return g;
}

CellEditorPlace CellEditorRect(const EditorGeometry& g, int frame, int row, int column,
                               int scrollRow) {
    CellEditorPlace place;
    if (column < 0 || column > 3) return place;
    const int start = column == 0 ? 0 : g.ColumnEdges[column - 1];
    const int top = g.Grid.top() + frame + 1 + (row - scrollRow) * g.RowHeight;
    place.Rect = QRect(g.Grid.left() + frame + start, top, g.ColumnEdges[column] - start - 1,
                       g.RowHeight - 2);
    place.Shown = row >= scrollRow && row < scrollRow + g.VisibleRows;
    return place;
}

int ScrollToShow(int row, int scrollRow, int visibleRows) {
    if (row < scrollRow) return std::max(row, 0);
    if (visibleRows > 0 && row >= scrollRow + visibleRows) return row - visibleRows + 1;
    return scrollRow;
}

}  // namespace CustomLists
