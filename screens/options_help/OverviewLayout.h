#pragma once
// The overview page shown at start: its text, and its layout as a pure
// function of the page's size, the text size and the text metrics.

#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>

namespace OverviewLayout {

inline constexpr int LastRow = 21;
inline constexpr int MeasuredRow = 14;   // the line the text block is centred by
inline constexpr int LineUnits = 24;     // rows of height plus gap between the margins

// The text, by row (1 to LastRow; rows not used are empty). The figures are
// those of the program's own built-in words.
struct Figures {
    int Categories = 0;      // fixed categories that hold built-in words
    int SubCategories = 0;   // their sub-categories that hold built-in words
    int Words = 0;           // built-in words
};
std::array<QString, LastRow + 1> Rows(const Figures& figures);

// The figures of the word table as it stands.
Figures BuiltInFigures();

// The pages' text size after the overview's fit: only ever lowered to fontMax.
int LoweredMainFont(int mainFont, int fontMax);

struct Input {
    QSize Canvas;
    int MainFont = 14;
    QSize Continue;    // the Continue button
    // Line height, and width of the measured row, at a text size.
    std::function<int(int size)> LineHeight;
    std::function<int(int size)> MeasuredWidth;
};

struct Geometry {
    int TextSize = 0;   // MainFont, or smaller when the measured row is too wide
    int Gap = 0;        // between rows, at most 10
    int Margin = 0;     // above the text and below the button
    int Left = 0;       // of every row
    std::array<int, LastRow + 1> Baselines{};
    QRect Continue;
};

Geometry LayOut(const Input& in);

}  // namespace OverviewLayout
