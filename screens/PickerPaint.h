#pragma once
// Drawing the columns of a category picker, on every page that has one.

#include "screens/CategoryPicker.h"

#include <QColor>
#include <QRect>
#include <vector>

class Graphics;
class wndMain;

namespace PickerPaint {

// Each column one DrawAll call: its cells white, the chosen one in the
// selection colour with white bold text.
void DrawColumns(wndMain& main, Graphics& g, const std::vector<CategoryPicker::PickerColumn>& columns,
                 const std::vector<CategoryPicker::ColumnCells>& cells);

// The rounded box behind the common-words filter: `fill`, framed in black.
void DrawFilterBox(Graphics& g, const QRect& box, const QColor& fill);

}  // namespace PickerPaint
