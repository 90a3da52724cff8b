/*
 * Works out the puzzle page's geometry as plain structs from sizes and a text measure, without
 * touching any widget. A TextMeasure comes either from the program font (FontMeasure) or from a
 * drawing context (GraphicsMeasure), and every sizing function measures through it. SizeButtons
 * picks one button text size and the button sizes, which ComputeBand turns into button places,
 * group boxes and labels. WidestClueTexts and WidestPrintedClue scan the current puzzle's clue
 * globals for the widest texts, the kind of sample text that ComputePage and ComputePrint size
 * their columns and lists by. ComputePage derives bands, grid square, clue columns and hit-test
 * boundaries, and ComputePrint the printed grid and lists.
 */
#include "screens/puzzles/CrosswordLayout.h"

#include "generation/TestData.h"
#include "generation/XWords.h"
#include "shell/Graphics.h"
#include "store/TextRules.h"

#include <QFontMetrics>

#include <algorithm>

namespace CrosswordLayout {

namespace {

int ToInt(double v) { return TextRules::ToInt(v); }


}  // namespace

TextMeasure FontMeasure() {
    // A fresh font per measurement at a pixel size. Sizes of zero or less are measured at 1 pixel.
    auto font = [](int size) {
        QFont f(ProgramFontFamily());
        f.setPixelSize(size > 0 ? size : 1);
        return f;
    };
    return TextMeasure{
        [font](const QString& text, int size) {
            return QFontMetrics(font(size)).horizontalAdvance(text);
        },
        [font](int size) { return QFontMetrics(font(size)).height(); },
    };
}

// g is captured by reference, so the returned TextMeasure must not outlive it. Each call sets and
// then restores g's text size.
TextMeasure GraphicsMeasure(Graphics& g) {
    return TextMeasure{
        [&g](const QString& text, int size) {
            const int before = g.TextSize();
            g.SetTextSize(size);
            const int w = g.StringWidth(text);
            g.SetTextSize(before);
            return w;
        },
        [&g](int size) {
            const int before = g.TextSize();
            g.SetTextSize(size);
            const int h = g.TextHeight();
            g.SetTextSize(before);
            return h;
        },
    };
}

// ---------------------------------------------------------------------------

ButtonSizes SizeButtons(int pagesWidth, int mainFont, bool crossword, const TextMeasure& m) {
    ButtonSizes b;
    // The crossword instruction is measured for both puzzle kinds, so both get the same size for a
    // given page width, from mainFont down to SmallestTextSize.
    int size = mainFont;
    while (m.Width(CrosswordInstruction, size) >= pagesWidth - 10 && size > TextRules::SmallestTextSize) --size;
    b.TextSize = size;
    b.Crossword = crossword;

    const int th = m.Height(size);
    // Each push button is its label width plus 40 wide and the text height plus 4 tall. Buttons 0
    // and 1 are sized by "Change options", buttons 2 and 3 by "Print answer".
    const QSize wide(m.Width(QStringLiteral("Change options"), size) + 40, th + 4);
    const QSize print(m.Width(QStringLiteral("Print answer"), size) + 40, th + 4);
    b.PushButtons[0] = b.PushButtons[1] = wide;
    b.PushButtons[2] = b.PushButtons[3] = print;
    if (crossword) {
        // Crosswords size the bevel buttons by "Letterxx". Word searches leave the bevel size
        // unset and size buttons 4 and 5 by "Clear" instead.
        b.BevelButton = QSize(m.Width(QStringLiteral("Letterxx"), size), th + 6);
    } else {
        const QSize fill(m.Width(QStringLiteral("Clear"), size) + 40, th + 4);
        b.PushButtons[4] = b.PushButtons[5] = fill;
    }
    return b;
}

// ---------------------------------------------------------------------------

namespace {

// The same clamp as the drawing's, so the scans below stay inside the per-line arrays.
int ClueLines() { return std::clamp(XWords::nClueLines, 0, XWords::MaxClueLine + 1); }

int SlotOf(int dir, int line) {
    const int slot = XWords::CluesIdx[dir][line];
    // Slots above MaxSlot become -1. Negative slots stay negative, so callers skip any slot below
    // 0.
    return slot <= TestData::MaxSlot ? slot : -1;
}

}  // namespace

// A word search takes both columns from the direction-0 lines: column 0 from the Spanish answers,
// column 1 from the English clues. A crossword takes column k from direction k. best starts at 0
// and the test is strict, so zero-width texts are never chosen and ties keep the earlier line.
std::array<QString, 2> WidestClueTexts(bool wordSearch,
                                        const std::function<int(const QString&)>& width) {
    std::array<QString, 2> widest;
    for (int k = 0; k < 2; ++k) {
        int best = 0;
        for (int i = 0; i < ClueLines(); ++i) {
            const int slot = SlotOf(wordSearch ? 0 : k, i);
            if (slot < 0) continue;
            const QString& text =
                wordSearch && k == 0 ? TestData::Answer[slot] : TestData::EngTrans[slot];
            const int w = width(text);
            if (w > best) {
                best = w;
                widest[k] = text;
            }
        }
    }
    return widest;
}

QString WidestPrintedClue(bool wordSearch, const std::function<int(const QString&)>& width) {
    QString widest;
    // Starting at -1 lets the first valid clue win even at zero width. Lines are scanned line by
    // line, across before down.
    int best = -1;
    for (int i = 0; i < ClueLines(); ++i) {
        for (int dir = 0; dir < (wordSearch ? 1 : 2); ++dir) {
            const int slot = SlotOf(dir, i);
            if (slot < 0) continue;
            const int w = width(TestData::EngTrans[slot]);
            if (w > best) {
                best = w;
                widest = TestData::EngTrans[slot];
            }
        }
    }
    return widest;
}

// ---------------------------------------------------------------------------

PageGeometry ComputePage(const PageInput& in, const TextMeasure& m) {
    PageGeometry p;
    const int W = in.W;
    const int H = in.H;
    // Negative cell and line counts are treated as 0.
    const int N = std::max(in.N, 0);
    const int L = std::max(in.L, 0);

    p.CWHeight[1] = in.HeadHeight;
    // The button band is three button heights tall.
    p.CWHeight[3] = 3 * in.ButtonHeight;

    // The clue sample, the same for every kind of puzzle.
    const QString sample = in.MaxText0 + QStringLiteral("xx") + in.MaxText1 +
                           QStringLiteral("xx") + QStringLiteral("x44") + QStringLiteral("x44");

    // Grid height and clue text size.
    int G = H - p.CWHeight[1] - p.CWHeight[3] - 25;
    // The width left for the grid beside the clue sample at the main font.
    const int A = ToInt(W - m.Width(sample, in.MainFont) - 20.0);
    int size = in.MainFont;
    // Only a grid taller than the room beside the clues is capped at 5/8 of the width, then the
    // clue font shrinks until sample + grid + 20 fits. Example: W 800 and G 600 give G 500.
    if (G > A) {
        if (5.0 * W / 8.0 < G) G = ToInt(5.0 * W / 8.0);
        while (!(m.Width(sample, size) + G + 20 < W) && size > TextRules::SmallestTextSize) --size;
    }

    // Even cells: the grid side is a multiple of N and falls on whole pixels.
    // The cell is the largest even one whose grid fits G: a rounded-up cell
    // would push the bands off the page.
    const int c = N > 0 ? G / N : 0;
    // Example: G 500 and N 15 give c 33, h 16, and a grid side of 480 (cells of 32).
    const int h = std::max(c / 2, 0);
    p.CWHeight[2] = 2 * h * N;
    p.CWClueFont = size;

    // Band tops.
    const int free = H - p.CWHeight[1] - p.CWHeight[2] - p.CWHeight[3];
    // The gap is a fifth of the free height, at most 20. Example: free 100 gives s 20, a first top
    // of 20, then the grid 20 below the head band and the button band 20 below the grid.
    const float s = std::min(float(free / 5.0), 20.0f);
    p.CWTop[1] = ToInt((free - 3.0 * s) / 2.0);
    p.CWTop[2] = ToInt(p.CWTop[1] + p.CWHeight[1] + double(s));
    p.CWTop[3] = ToInt(p.CWTop[2] + p.CWHeight[2] + double(s));

    // Clue columns, measured at the clue size.
    const auto sw = [&](const QString& t) { return m.Width(t, size); };
    const QString number = QStringLiteral("44x");
    // The grid is square: its width is its height.
    p.CWWidth[1] = p.CWHeight[2];
    // Word search: Spanish, English and a number-width column (2..4). Crossword: number/text pairs
    // for across (2, 3) and down (4, 5).
    const int last = in.WordSearch ? 4 : 5;
    if (in.WordSearch) {
        p.CWWidth[2] = sw(in.MaxText0 + QStringLiteral("xx"));
        p.CWWidth[3] = sw(in.MaxText1 + QStringLiteral("xx"));
        p.CWWidth[4] = sw(number);
    } else {
        p.CWWidth[2] = sw(number);
        p.CWWidth[3] = sw(in.MaxText0 + QStringLiteral("xx"));
        p.CWWidth[4] = sw(number);
        p.CWWidth[5] = sw(in.MaxText1 + QStringLiteral("xx"));
    }
    auto sum = [&] {
        int total = 0;
        for (int k = 1; k <= last; ++k) total += p.CWWidth[k];
        return total;
    };

    // Widening into the spare width.
    float e = in.WordSearch ? float((W - sum() - 20) / 6.0) : float((W - sum() - 30) / 10.0);
    // The spare width is shared in units capped at 10 pixels each: word search 2, 3, 1; crossword
    // 1, 4, 1, 4. Example crossword: W 800 and a sum of 700 give e 7, adding 7, 28, 7 and 28.
    if (e > 0) {
        e = std::min(e, 10.0f);
        const double ed = e;
        if (in.WordSearch) {
            p.CWWidth[2] = ToInt(p.CWWidth[2] + 2 * ed);
            p.CWWidth[3] = ToInt(p.CWWidth[3] + 3 * ed);
            p.CWWidth[4] = ToInt(p.CWWidth[4] + ed);
        } else {
            p.CWWidth[2] = ToInt(p.CWWidth[2] + ed);
            p.CWWidth[3] = ToInt(p.CWWidth[3] + 4 * ed);
            p.CWWidth[4] = ToInt(p.CWWidth[4] + ed);
            p.CWWidth[5] = ToInt(p.CWWidth[5] + 4 * ed);
        }
    }

    // Gap and lefts: grid, gap and clue columns centred across the page.
    const int total = sum();
    // total includes the grid width. The gap is a third of the leftover, at most 40, and grid, gap
    // and columns are centred together. The clue columns then abut one another.
    const float g = std::min(float((W - total) / 3.0), 40.0f);
    p.CWLeft[1] = ToInt((W - total - double(g)) / 2.0);
    p.CWLeft[2] = ToInt(p.CWLeft[1] + p.CWWidth[1] + double(g));
    for (int k = 3; k <= last; ++k) p.CWLeft[k] = p.CWLeft[k - 1] + p.CWWidth[k - 1];

    // Hit-test boundaries.
    p.nCols = N + (in.WordSearch ? 4 : 3);
    // Row boundaries: 0..N are grid lines, N+1 is the list top, and N+1+i closes clue line i.
    p.nRows = N + L + 1;
    p.ColStartPos.assign(p.nCols + 1, 0);
    p.RowStartPos.assign(p.nRows + 1, 0.0f);
    // Rows keep the fractional pitch as floats, while columns are rounded to pixels. Example:
    // width 480 and N 15 give a pitch of 32.
    const float pitch = N > 0 ? float(double(p.CWWidth[1]) / N) : 0.0f;
    p.RowStartPos[0] = float(p.CWTop[2]);
    p.ColStartPos[0] = p.CWLeft[1];
    for (int i = 1; i <= N; ++i) {
        p.RowStartPos[i] = float(p.RowStartPos[0] + double(i) * pitch);
        p.ColStartPos[i] = ToInt(p.ColStartPos[0] + double(i) * pitch);
    }
    const int listTop = in.WordSearch ? p.CWTop[2] : p.CWTop[2] + in.HeadHeight;
    const int listHeight = in.WordSearch ? p.CWHeight[2] : p.CWHeight[2] - in.HeadHeight;
    p.RowStartPos[N + 1] = float(listTop);
    // With no clue lines, nothing is filled past the list top.
    if (L > 0) {
        const float r = float(double(listHeight) / L);
        for (int i = 1; i <= L; ++i)
            p.RowStartPos[N + 1 + i] = float(p.RowStartPos[N + 1] + double(i) * r);
    }
    p.ColStartPos[N + 1] = p.CWLeft[2];
    if (in.WordSearch) {
        for (int k = 2; k <= 4; ++k) p.ColStartPos[N + k] = p.ColStartPos[N + k - 1] + p.CWWidth[k];
    } else {
        p.ColStartPos[N + 2] = p.ColStartPos[N + 1] + p.CWWidth[2] + p.CWWidth[3];
        p.ColStartPos[N + 3] = p.ColStartPos[N + 2] + p.CWWidth[4] + p.CWWidth[5];
    }
    return p;
}

// ---------------------------------------------------------------------------

BandLayout ComputeBand(const BandInput& in, const TextMeasure& m) {
    BandLayout b;
    const ButtonSizes& bs = in.Buttons;
    const QSize bn0 = bs.PushButtons[0];
    const QSize bn2 = bs.PushButtons[2];
    const QSize bevel = bs.BevelButton;

    // Two rows of buttons.
    const int h = bn0.height() + 2;
    float gap = float((in.BandHeight - 2.0 * h) / 3.0);
    if (gap > 12) {
        gap = float((in.BandHeight - 12.0 - 2.0 * bevel.height()) / 2.0);
        b.Row1 = ToInt(in.BandTop + double(gap));
        b.Row2 = ToInt(b.Row1 + bn0.height() + 12.0);
    } else {
        b.Row1 = ToInt(in.BandTop + double(gap));
        b.Row2 = ToInt(b.Row1 + bn0.height() + double(gap));
    }

    if (bs.Crossword) {
        const int w = bevel.width();
        // Six equal gaps: before, between and after three groups of three bevels, the 0/1 button
        // column and the 2/3 button column.
        const float g = float((in.CanvasWidth - bn0.width() - 9.0 * w - bn2.width()) / 6.0);
        std::array<int, 5> x{};
        x[0] = ToInt(g);
        x[1] = ToInt(x[0] + 3.0 * w + g);
        x[2] = ToInt(x[1] + 3.0 * w + g);
        x[3] = ToInt(x[2] + 3.0 * w + g);
        x[4] = ToInt(x[3] + bn0.width() + double(g));
        b.PushButtons[0] = QPoint(x[3], b.Row1);
        b.PushButtons[1] = QPoint(x[3], b.Row2);
        b.PushButtons[2] = QPoint(x[4], b.Row1);
        b.PushButtons[3] = QPoint(x[4], b.Row2);

        // The box spans both button rows. The bevel row sits at its bottom, with bevels
        // overlapping by one pixel, and the label is centred in the space above them.
        const int boxHeight = b.Row2 + bs.PushButtons[1].height() - b.Row1 + 1;
        const int bevelTop = b.Row1 + boxHeight - bevel.height() - 1;
        const int th = m.Height(bs.TextSize);
        for (int k = 0; k < 3; ++k) {
            for (int i = 0; i < 3; ++i)
                b.BevelButtons[3 * k + i] = QPoint(x[k] + i * (w - 1), bevelTop);
            b.GroupBoxes[k] = QRect(x[k] - 1, b.Row1, 3 * w, boxHeight);
            b.GroupLabels[k] =
                QPoint(ToInt(x[k] + (3.0 * w - m.Width(GroupLabelTexts[k], bs.TextSize)) / 2.0),
                       ToInt(b.Row1 + th - 4 + (boxHeight - bevel.height() - th) / 2.0));
        }
    } else {
        const QSize bn4 = bs.PushButtons[4];
        // Word search order, left to right: buttons 0/1, 4/5, 2/3, then the info box, with five
        // equal gaps.
        const int boxWidth = m.Width(WordSearchBoxLine2 + QStringLiteral("xxxxx"), in.MainFont);
        const float g = float(
            (in.CanvasWidth - bn0.width() - bn2.width() - bn4.width() - double(boxWidth)) / 5.0);
        const int left0 = ToInt(g);
        const int left4 = ToInt(left0 + bn0.width() + double(g));
        const int left2 = ToInt(left4 + bn4.width() + double(g));
        const int xb = ToInt(left2 + bn2.width() + double(g));
        b.PushButtons[0] = QPoint(left0, b.Row1);
        b.PushButtons[1] = QPoint(left0, b.Row2);
        b.PushButtons[4] = QPoint(left4, b.Row1);
        b.PushButtons[5] = QPoint(left4, b.Row2);
        b.PushButtons[2] = QPoint(left2, b.Row1);
        b.PushButtons[3] = QPoint(left2, b.Row2);

        b.InfoBox = QRect(xb, b.Row1, boxWidth, b.Row2 + bs.PushButtons[1].height() - b.Row1);
        const int t = m.Height(in.MainFont);
        // Three equal gaps share the box height left after two text lines. Line i's baseline sits
        // at Row1 + (i+1)(v+t) - 2.
        const double v = (b.Row2 + bs.PushButtons[5].height() - b.Row1 - 2.0 * t) / 3.0;
        const QString lines[2] = {WordSearchBoxLine1, WordSearchBoxLine2};
        for (int i = 0; i < 2; ++i)
            b.InfoLines[i] = QPoint(ToInt(xb + (boxWidth - m.Width(lines[i], in.MainFont)) / 2.0),
                                    ToInt(b.Row1 + (i + 1) * v - 2 + (i + 1) * t));
    }
    return b;
}

// ---------------------------------------------------------------------------

PrintGeometry ComputePrint(const PrintInput& in, const TextMeasure& m) {
    PrintGeometry p;
    const int n = std::max(in.N, 0);
    const int L = std::max(in.L, 0);
    // Grid scale in list-line units: 10 for a word search with answers, 1 for one without, and 1.5
    // for a crossword.
    p.Scale = in.WordSearch ? (in.Answers ? 10.0 : 1.0) : 1.5;

    // The height less one 10-point line, in f x n units for the grid and
    // L + 2 for the lists; the whole-pixel grid always narrower than the page.
    const int units = ToInt(p.Scale * n + L + 2.0);
    // Example: word search without answers, H 700, text height 12, n 20 and L 18 give 40 units and
    // s 17.2. The cell is then 17 and the grid 340 wide, which is narrower than a page of width
    // 500.
    float s = float(double(in.H - m.Height(PrintTextSize)) / std::max(units, 1));
    while (n > 0 && ToInt(p.Scale * s) * n >= in.W) s -= 0.1f;
    // A page too small for any grid gives a cell of 0 rather than a negative one.
    p.Cell = std::max(ToInt(p.Scale * s), 0);
    p.GridWidth = p.Cell * n;
    p.GridLeft = ToInt((in.W - p.GridWidth) / 2.0);

    // The lists below the grid.
    p.LineHeight = float(double(in.H - p.GridWidth) / (L + 2));
    int size = PrintListStartSize;
    const QString sample = QStringLiteral(" 20.x ") + in.WidestClue;
    // Starts at 16 and shrinks until a line fits LineHeight and the sample fits half the page, but
    // not below SmallestTextSize.
    while (size > TextRules::SmallestTextSize &&
           (m.Height(size) >= p.LineHeight || m.Width(sample, size) >= in.W / 2.0))
        --size;
    p.ListTextSize = size;
    // List column edges: left edge, number width (0 for a word search), half page, second list's
    // text start, last pixel.
    p.E[0] = 0;
    p.E[1] = in.WordSearch ? 0 : m.Width(QStringLiteral(" 20. "), size);
    p.E[2] = ToInt(in.W / 2.0);
    p.E[3] = p.E[2] + p.E[1];
    p.E[4] = in.W - 1;
    // The lists start one line below the grid and are L lines tall.
    p.ListTop = ToInt(p.GridWidth + double(p.LineHeight));
    p.ListHeight = ToInt(double(p.LineHeight) * L + 1.0);
    return p;
}

}  // namespace CrosswordLayout
