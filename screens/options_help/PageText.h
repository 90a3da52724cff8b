#pragma once
// Measuring the pages' texts outside a paint, in the same font the page's
// Graphics draws them with.

#include "shell/Graphics.h"

#include <QFont>
#include <QFontMetrics>

inline QFont PageFont(int textSize) {
    QFont font(ProgramFontFamily());
    font.setPixelSize(textSize > 0 ? textSize : 1);
    return font;
}

inline QFontMetrics PageMetrics(int textSize) { return QFontMetrics(PageFont(textSize)); }
