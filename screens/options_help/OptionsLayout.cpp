#include "screens/options_help/OptionsLayout.h"

#include "store/TextRules.h"

#include <algorithm>

namespace OptionsLayout {

namespace {

constexpr std::array<int, 4> BaseHeights = {150, 110, 80, 80};
constexpr int BaseTotal = 150 + 110 + 80 + 80;
constexpr int NarrowestBox = 350;
constexpr int WidestGrowth = 200;
constexpr int SideMargins = 40;

using TextRules::ToInt;

// Centred across a box [left, left + width).
int CentredIn(int left, int width, int itemWidth) { return ToInt(left + (width - itemWidth) / 2.0); }

}  // namespace

Geometry LayOut(const Input& in) {
    Geometry g;
    const int cw = in.Canvas.width();
    const int ch = in.Canvas.height();
    const int hh = in.HeadHeight;

    // Heights: the base heights, each grown by a quarter of the height above
    // the base total and the margins.
    std::array<int, 4> h = BaseHeights;
    const int extra = ToInt((ch - BaseTotal - SideMargins) / 4.0);
    if (extra > 0)
        for (int& one : h) one += extra;
    const int gap = ToInt((ch - h[0] - h[1] - h[2] - h[3]) / 5.0);
    const int w = NarrowestBox + std::clamp(cw - NarrowestBox - SideMargins, 0, WidestGrowth);
    const int left = ToInt((cw - w) / 2.0);
    int top = gap;
    for (int i = 0; i < 4; ++i) {
        g.Boxes[i] = QRect(left, top, w, h[i]);
        top += h[i] + gap;
    }

    // Box 1: the three presets in one column, then the resize line.
    const QRect& b1 = g.Boxes[0];
    const int r = in.Radios[0].height();
    const double s = (b1.height() - hh - 4 * r) / 8.0;
    const int radioLeft = CentredIn(b1.left(), w, in.Radios[0].width());
    int radioTop = ToInt(b1.top() + hh + 2 * s);
    for (int i = 0; i < 3; ++i) {
        if (i > 0) radioTop = ToInt(g.Radios[i - 1].bottom() + 1 + s);
        g.Radios[i] = QRect(radioLeft, radioTop, in.Radios[i].width(), in.Radios[i].height());
    }
    g.ResizeLine = QPoint(CentredIn(b1.left(), w, in.ResizeLineWidth),
                          ToInt(g.Radios[2].bottom() + 1 + 3 * s));

    // Box 2: the spinner pair, arrows inside the right end of the canvas.
    const QRect& b2 = g.Boxes[1];
    const double s2 = (b2.height() - hh - in.Spin.height()) / 3.0;
    g.Spin = QRect(CentredIn(b2.left(), w, in.Arrows.width() + in.SpinCentreWidth),
                   ToInt(b2.top() + hh + s2), in.Spin.width(), in.Spin.height());
    g.Arrows = QRect(g.Spin.left() + g.Spin.width() - in.Arrows.width() - 3, g.Spin.top() + 4,
                     in.Arrows.width(), in.Arrows.height());
    g.FontSizesLine = QPoint(CentredIn(b2.left(), w, in.FontSizesLineWidth),
                             ToInt(g.Spin.top() + g.Spin.height() + s2));

    // Boxes 3 and 4: one control each, centred below the header band.
    auto centredBelowBand = [hh](const QRect& box, QSize size) {
        return QRect(CentredIn(box.left(), box.width(), size.width()),
                     ToInt(box.top() + hh + (box.height() - hh - size.height()) / 2.0),
                     size.width(), size.height());
    };
    g.Check = centredBelowBand(g.Boxes[2], in.Check);
    g.Search = centredBelowBand(g.Boxes[3], in.Search);
    return g;
}

}  // namespace OptionsLayout
