#pragma once
// Drawing the columns of a category picker.

#include "screens/CategoryPicker.h"
#include "screens/vocabulary/PickerLayout.h"

#include <vector>

class Graphics;
class wndMain;

namespace PickerPaint {

// Each column one DrawAll call: its cells white, the chosen one in the
// selection colour with white bold text.
void DrawColumns(wndMain& main, Graphics& g, const std::vector<PickerLayout::Column>& columns,
                 const std::vector<CategoryPicker::ColumnCells>& cells);

}  // namespace PickerPaint
