#pragma once
// Texts measured as the pages' drawing context measures them, at a text size
// in pixels, for the layout routines that run outside a paint.

#include "shell/Graphics.h"

#include <QFont>
#include <QFontMetrics>

namespace CustomLists {

class PageText {
public:
    explicit PageText(int pixels) : metrics_(Font(pixels)) {}
    int Width(const QString& text) const { return metrics_.horizontalAdvance(text); }
    int Height() const { return metrics_.height(); }

private:
    static QFont Font(int pixels) {
        QFont f(ProgramFontFamily());
        f.setPixelSize(pixels > 0 ? pixels : 1);
        return f;
    }
    QFontMetrics metrics_;
};

}  // namespace CustomLists
