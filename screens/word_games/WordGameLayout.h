#pragma once
// What the layouts of the two word-game pages share: the cell edges a page
// records for its clicks, the vertical split of the page into margin, board
// and button band, and the instruction box with the page buttons beside it.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class Graphics;
class QColor;
class QFont;
class QWidget;

// The cell edges a word-game page records for its clicks, shaped like the
// main window's shared layout record (ColStartPos, ColEndPos, RowStartPos,
// RowEndPos, nRows, nCols). Entries a page does not write hold -1.
struct WordGameHits {
    std::array<int, 51> ColStartPos;
    std::array<int, 31> ColEndPos;
    std::array<float, 61> RowStartPos;
    std::array<float, 31> RowEndPos;
    int nRows = 0;
    int nCols = 0;

    WordGameHits() {
        ColStartPos.fill(-1);
        ColEndPos.fill(-1);
        RowStartPos.fill(-1.0f);
        RowEndPos.fill(-1.0f);
    }
};

namespace WordGameLayout {

// From the top of a canvas `height` high: a slack, a margin of 25, a gap,
// the board (`gridH`), the same gap and the button band (`buttonsH`); the
// gap is at most 40 and may be negative, the block is centred.
struct Rows {
    int GridTop = 0;
    int BoxTop = 0;
};
Rows SplitHeight(int height, int gridH, int buttonsH);

struct BandInput {
    int width = 0;        // the canvas (set by the page's layout)
    int boxTop = 0;       // top of the button band (likewise)
    QSize button0;        // page buttons 0 and 1, one above the other
    QSize button1;
    int button2Width = 0; // the second column, buttons 2 and 3
    bool twoColumns = true;
    int textHeight = 0;
    int line1Width = 0;   // the two instruction lines
    int line2Width = 0;
    int boxWidth = 0;     // the first line followed by "xxxxx"
};

struct Band {
    std::array<QRect, 4> button;  // 2 and 3 only with two columns
    QRect box;
    QPoint line1;  // left ends of the baselines
    QPoint line2;
};

// The instruction box, a gap of 12 and one or two columns of page buttons
// (12 apart), centred together; the box spans the two button rows.
Band ButtonBand(const BandInput& in);

// The band's text measures: the two lines, the box as wide as the first
// and "xxxxx", and the text height.
void MeasureLines(BandInput& in, const std::function<int(const QString&)>& width, int textHeight,
                  const QString& line1, const QString& line2);

// The font of the pages' texts at the current text size.
QFont PageFont();

// The start of a page's paint: the canvas filled with the window's colour,
// black, plain text at the page's text size.
void BeginPaint(Graphics& g, const QWidget* canvas, const QColor& background);

// The instruction box with its two lines.
void DrawBand(Graphics& g, const Band& band, const QString& line1, const QString& line2);

// The largest text size, from the page's own down (the shrink-to-fit rule),
// at which each of `texts` fits a DrawAll cell `cellWidth` x `cellHeight`: a
// line of text no higher than the cell, no wider than the cell less a pixel
// each side. Leaves g at that size.
int FitCellText(Graphics& g, const QStringList& texts, double cellWidth, double cellHeight);

}  // namespace WordGameLayout
