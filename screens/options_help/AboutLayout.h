#pragma once
// Layout of the about page: a band with the two comment lines, then a band
// with the program's icon, its name and the version line, all centred, as a
// pure function of the page's size, the text height, the texts' widths and
// the icon's size.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

namespace AboutLayout {

// The four lines, top to bottom.
std::array<QString, 4> Lines(const QString& version, const QString& versionDate);

struct Input {
    QSize Canvas;
    int TextHeight = 0;
    std::array<int, 4> LineWidths{};
    QSize Logo;
};

struct Geometry {
    int Extra = 0;       // height added to each band
    int Gap = 0;         // above, between and below the bands
    std::array<QPoint, 4> Lines;   // left end of each baseline
    QRect Logo;
};

Geometry LayOut(const Input& in);

}  // namespace AboutLayout
