/*
 * Computes where the about page's four text lines and its icon go, from the canvas size, the text
 * height, the lines' widths and the icon's size; the page paints from the result.
 */
#include "screens/options_help/AboutLayout.h"

#include "store/TextRules.h"

#include <algorithm>

namespace AboutLayout {

namespace {

constexpr int LeastHeight = 460;
constexpr int MostExtra = 50;
constexpr int MostSpacing = 20;
constexpr int CommentsBand = 50;
constexpr int TitleBand = 170;

using TextRules::ToInt;

}  // namespace

std::array<QString, 4> Lines(const QString& version, const QString& versionDate) {
    return {QStringLiteral("We are always interested in hearing your comments or"),
            QStringLiteral("suggestions so that we can improve the program."),
            QStringLiteral("Zintra Dodadiv Ezezivu"),
            QStringLiteral("Version ") + version + QStringLiteral(" : ") + versionDate};
}

Geometry LayOut(const Input& in) {
    Geometry g;
    const int w = in.Canvas.width();
    const int h = in.Canvas.height();
    const int t = in.TextHeight;
    // Extra grows by one pixel for every five of height above 460 and stops at 50: a 560-pixel
    // canvas gives 20.
    g.Extra = std::clamp(ToInt((h - LeastHeight) / 5.0), 0, MostExtra);
    const int b1 = CommentsBand + g.Extra;
    const int b2 = TitleBand + g.Extra;
    // At height 560 with Extra 20, Gap is (560 − 430 − 80) / 5 = 10.
    g.Gap = ToInt((h - 430 - 4 * g.Extra) / 5.0);

    const int y1 = g.Gap;
    // Line spacing within a band, capped at 20.
    const int s1 = std::min(ToInt((b1 - 3 * t) / 4.0), MostSpacing);
    const int y2 = y1 + b1 + g.Gap;
    const int s2 = std::min(ToInt((b2 - in.Logo.height() - 2 * t) / 4.0), MostSpacing);
    const std::array<int, 4> baselines = {
        y1 + s1 + t,
        y1 + 2 * (s1 + t),
        y2 + 2 * s2 + in.Logo.height() + t,
        y2 + 3 * s2 + in.Logo.height() + 2 * t,
    };
    for (int i = 0; i < 4; ++i)
        g.Lines[i] = QPoint(ToInt((w - in.LineWidths[i]) / 2.0), baselines[i]);
    g.Logo = QRect(ToInt((w - in.Logo.width()) / 2.0), y2 + s2, in.Logo.width(), in.Logo.height());
    return g;
}

}  // namespace AboutLayout
