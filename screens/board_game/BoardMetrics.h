#pragma once
// Text measurements in the program's font, as a canvas's drawing context
// makes them, for the layout that runs outside a paint.

#include "shell/Graphics.h"

#include <QFont>
#include <QFontMetrics>

inline QFontMetrics CanvasMetrics(int textSize, bool bold = false) {
    QFont font(ProgramFontFamily());
    font.setPixelSize(textSize > 0 ? textSize : 1);
    font.setBold(bold);
    return QFontMetrics(font);
}
