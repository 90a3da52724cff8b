/*
 * Draws the category picker for any page. DrawColumns paints each column's cells through the main
 * window's DrawAll, colouring the chosen row, and DrawFilterBox draws the rounded box behind the
 * filter.
 */
#include "screens/PickerPaint.h"

#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/wndMain.h"

namespace PickerPaint {

void DrawColumns(wndMain& main, Graphics& g, const std::vector<CategoryPicker::PickerColumn>& columns,
                 const std::vector<CategoryPicker::ColumnCells>& cells) {
    // Columns and cells are paired by position, and any extra entries on either side are left
    // undrawn.
    for (size_t c = 0; c < columns.size() && c < cells.size(); ++c) {
        const CategoryPicker::PickerColumn& column = columns[c];
        // GridColors holds one colour per row for the DrawAll call. Rows beyond its size get no
        // colour of their own.
        for (int k = 0; k < cells[c].rows && k < int(main.GridColors.size()); ++k)
            main.GridColors[k] = Colors::Of(k == cells[c].selected ? Colors::ColorSelected
                                                                   : Colors::ColorPlain);
        // Names are drawn as they were typed, a leading "-" or "+" too.
        QStringList names = cells[c].cells.split(QLatin1Char('>'));
        // AsWritten works on one name at a time, so the text is split at the ">" separators and
        // joined again afterwards.
        for (QString& name : names) name = wndMain::AsWritten(name);
        main.DrawAll(g, 0, 0, names.join(QLatin1Char('>')), Colors::Of(0x000000), 1, column.rows,
                     column.rect.y(), column.rect.x(), column.rect.height(), column.rect.width());
    }
}

void DrawFilterBox(Graphics& g, const QRect& box, const QColor& fill) {
    g.SetForeColor(fill);
    // Both corners use a radius of 20, and the black frame is drawn over the fill.
    g.FillRoundRect(box.x(), box.y(), box.width(), box.height(), 20, 20);
    g.SetForeColor(Colors::Of(0x000000));
    g.DrawRoundRect(box.x(), box.y(), box.width(), box.height(), 20, 20);
}

}  // namespace PickerPaint
