/*
 * Draws each picker column with one DrawAll call, pairing columns and cells by index up to the
 * shorter list. Before each call, the shared GridColors are set for that column's rows, with the
 * selected row in the selection colour.
 */
#include "screens/vocabulary/PickerPaint.h"

#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/wndMain.h"

namespace PickerPaint {

void DrawColumns(wndMain& main, Graphics& g, const std::vector<PickerLayout::Column>& columns,
                 const std::vector<CategoryPicker::ColumnCells>& cells) {
    for (size_t c = 0; c < columns.size() && c < cells.size(); ++c) {
        const PickerLayout::Column& column = columns[c];
        for (int k = 0; k < cells[c].rows && k < int(main.GridColors.size()); ++k)
            main.GridColors[k] = Colors::Of(k == cells[c].selected ? Colors::ColorSelected
                                                                   : Colors::ColorPlain);
        main.DrawAll(g, 0, 0, cells[c].cells, Colors::Of(0x000000), 1, column.rows,
                     column.rect.y(), column.rect.x(), column.rect.height(), column.rect.width());
    }
}

}  // namespace PickerPaint
