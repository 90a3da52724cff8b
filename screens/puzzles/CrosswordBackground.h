#pragma once
// Drawing into the puzzle page's background picture: a context whose pure
// white fills leave the picture clear, so that the page's own colours show
// through them, without a pale fringe round the letters drawn over them.

#include "shell/Graphics.h"

#include <QPainter>
#include <QPixmap>

class ClearWhiteGraphics : public Graphics {
public:
    using Graphics::Graphics;

    void FillRect(int x, int y, int w, int h) override {
        if ((ForeColor().rgb() & 0xFFFFFF) != 0xFFFFFF) {
            Graphics::FillRect(x, y, w, h);
            return;
        }
        if (w <= 0 || h <= 0) return;
        QPainter& p = painter();
        const QPainter::CompositionMode mode = p.compositionMode();
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(x, y, w, h, Qt::transparent);
        p.setCompositionMode(mode);
    }
};

// A drawing context open on the background picture for as long as it lives.
class BackgroundCanvas {
public:
    explicit BackgroundCanvas(QPixmap& picture) : painter_(&picture), g_(painter_) {}
    Graphics& g() { return g_; }

private:
    QPainter painter_;
    ClearWhiteGraphics g_;
};
