#pragma once
// Layout of the options page: four framed boxes stacked down the page and the
// controls centred in them, as a pure function of the page's size, the header
// height and the sizes of the controls and texts.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

namespace OptionsLayout {

inline const QString ScreenSizeHeader = QStringLiteral("Select program screen size");
inline const QString FontSizeHeader = QStringLiteral("Select font size");
inline const QString OverviewHeader = QStringLiteral("Show overview screen on program startup");
inline const QString SearchHeader = QStringLiteral("Search for words in the vocabulary lists");
inline const QString ResizeLine = QStringLiteral("Or resize the window as required");
inline const QString FontSizesLine =
    QStringLiteral("More font sizes are available for larger window sizes");
// The spinner canvas is as wide as the arrows plus the first sample; the
// pair is centred on the second.
inline const QString SpinWidthSample = QStringLiteral("  Font Size 22 ");
inline const QString SpinCentreSample = QStringLiteral(" Font Size   22");

struct Input {
    QSize Canvas;              // the page canvas (the page panel's size)
    int HeadHeight = 20;       // header band of each box
    std::array<QSize, 3> Radios;
    QSize Spin;                // SpinCanvas(3)
    QSize Arrows;              // Spinner(3)
    int SpinCentreWidth = 0;   // width of SpinCentreSample
    QSize Check;               // op0cbOverview
    QSize Search;              // op0bnSearch
    int ResizeLineWidth = 0;
    int FontSizesLineWidth = 0;
};

struct Geometry {
    std::array<QRect, 4> Boxes;   // screen size, font size, overview, search
    std::array<QRect, 3> Radios;
    QRect Spin;
    QRect Arrows;
    QRect Check;
    QRect Search;
    QPoint ResizeLine;      // left end of the baseline
    QPoint FontSizesLine;
};

Geometry LayOut(const Input& in);

}  // namespace OptionsLayout
