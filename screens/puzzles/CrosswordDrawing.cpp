// The puzzle page's paint: the clue columns or word list drawn into the
// background picture, the picture and the grid on the canvas, the boxes of
// the button band; and the two grid drawing routines the page and the
// printed page share.

#include "generation/TestData.h"
#include "generation/XWords.h"
#include "screens/puzzles/CrosswordBackground.h"
#include "screens/puzzles/CrosswordPage.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"
#include "store/TextRules.h"

#include <algorithm>

using namespace XWords;

namespace {

// Colours as 24-bit RGB values. In the background picture, a White fill leaves the picture clear,
// because ClearWhiteGraphics handles it that way. On the canvas it is an ordinary white fill.
constexpr QRgb Black = 0x000000;
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb WordBand = 0xB2D4FF;
constexpr QRgb Marked = 0x99CCFF;
constexpr QRgb RightFrame = 0x00E031;
constexpr QRgb WrongFrame = 0xFF2E00;
constexpr QRgb PlainLine = 0xF0F0F0;
// Upper limit for the letter-size search in DrawGrid, so the loop stops even if no size makes
// "XXX" wider than a cell.
constexpr int LargestText = 1000;

QColor C(QRgb rgb) { return Colors::Of(rgb); }

int ToInt(double v) { return TextRules::ToInt(v); }

// Clamps the clue-line count to 0..MaxClueLine + 1 so loops over per-line arrays stay inside them.
// A negative count gives 0 and draws nothing.
int ClueLines() { return std::clamp(nClueLines, 0, MaxClueLine + 1); }

// The items of one clue column, each followed by ">", a blank for none.
QString Items(int lines, const std::function<QString(int)>& text) {
    // Example: two lines with texts "a" and "" give "a> >". The blank keeps an empty line as its
    // own item.
    QString items;
    for (int i = 0; i < lines; ++i) {
        const QString t = text(i);
        items += (t.isEmpty() ? QStringLiteral(" ") : t) + QLatin1Char('>');
    }
    return items;
}

// Slots outside 0..MaxSlot, such as -1 for a line without a clue, give an empty string instead of
// an array read.
QString SlotText(const TestData::BySlot<QString>& texts, int slot) {
    return slot >= 0 && slot <= TestData::MaxSlot ? texts[slot] : QString();
}

}  // namespace

// ---------------------------------------------------------------------------

void CrosswordPage::cw1Canvas_Paint(Graphics& g) {
    // Fills the whole canvas first, so with no background picture the early return leaves a plain
    // box-coloured canvas.
    g.SetForeColor(Main.ColorBox);
    g.FillRect(0, 0, cw1Canvas->width(), cw1Canvas->height());
    g.SetForeColor(C(Black));
    g.SetTextSize(Preferences::MainFont);
    if (CWBack.isNull()) return;

    // Must run before the picture is drawn on the canvas, so the canvas shows this paint's clue
    // columns.
    DrawClueColumns();
    if (!Main.WordSearch) {
        // Crossword: the picture first, then the grid over it. Word search: the grid first, the
        // picture over it, then the word outlines above both.
        g.DrawPicture(CWBack, 0, 0);
        DrawGrid(g, CWTop[2], CWLeft[1], CWWidth[1], false);
    } else {
        DrawGrid(g, CWTop[2], CWLeft[1], CWWidth[1], false);
        g.DrawPicture(CWBack, 0, 0);
        DrawWordSearch(g, CWTop[2], CWLeft[1], CWWidth[1]);
    }
    // Drawn last, so the band's boxes and labels sit over everything else.
    DrawBand(g);
}

void CrosswordPage::DrawClueColumns() {
    const int lines = ClueLines();
    if (lines == 0) return;
    // The painter stays open on CWBack only until this function returns. The picture is therefore
    // finished before cw1Canvas_Paint draws it.
    BackgroundCanvas back(CWBack);
    Graphics& g = back.g();
    g.SetTextSize(CWClueFont);
    const QColor perCell = C(Black);
    // Per-line row colours, indexed 0..lines-1. They are rewritten before each DrawAll call below.
    auto& colours = Main.GridColors;

    if (!Main.WordSearch) {
        // Crossword clue columns start below the head band, and their height shrinks by the same
        // HeadHeight.
        const int top = CWTop[2] + Main.HeadHeight;
        const int height = CWHeight[2] - Main.HeadHeight;
        // dir 0 uses columns 2 (numbers) and 3 (texts); dir 1 uses columns 4 and 5.
        for (int dir = 0; dir < 2; ++dir) {
            for (int i = 0; i < lines; ++i) {
                // The selected line gets WordBand. Otherwise a line with a filled clue gets
                // ColorUsed, and the rest get PlainLine.
                const bool selected = Main.SelectedClueRow == i && Main.SelectedClueCol == dir;
                colours[i] = C(selected ? WordBand : ClueFilled[dir][i] ? Colors::ColorUsed : PlainLine);
            }
            // A line whose slot is outside 0..MaxSlot gets no number, which Items turns into a
            // blank.
            const QString numbers = Items(lines, [dir](int i) {
                const int slot = CluesIdx[dir][i];
                return slot >= 0 && slot <= TestData::MaxSlot ? QString::number(TestData::ClueNo[slot])
                                                              : QString();
            });
            const QString texts =
                Items(lines, [dir](int i) { return SlotText(TestData::EngTrans, CluesIdx[dir][i]); });
            Main.DrawAll(g, 0, 0, numbers, perCell, 1, lines, top, CWLeft[2 + 2 * dir], height,
                         CWWidth[2 + 2 * dir]);
            Main.DrawAll(g, 0, 0, texts, perCell, 1, lines, top, CWLeft[3 + 2 * dir], height,
                         CWWidth[3 + 2 * dir]);
        }
        return;
    }

    // Word search: no head offset. Column 2 holds Spanish answers (only where ShowSpanish is set),
    // column 3 the English clues, and column 4 empty cells.
    const int top = CWTop[2];
    const int height = CWHeight[2];
    // Rows of the first two columns are coloured by ShowClue.
    for (int i = 0; i < lines; ++i) colours[i] = C(ShowClue[i] ? Colors::ColorUsed : PlainLine);
    const QString spanish = Items(lines, [](int i) {
        return ShowSpanish[i] ? SlotText(TestData::Answer, CluesIdx[0][i]) : QString();
    });
    const QString english =
        Items(lines, [](int i) { return SlotText(TestData::EngTrans, CluesIdx[0][i]); });
    Main.DrawAll(g, 0, 0, spanish, perCell, 1, lines, top, CWLeft[2], height, CWWidth[2]);
    Main.DrawAll(g, 0, 0, english, perCell, 1, lines, top, CWLeft[3], height, CWWidth[3]);
    // Recoloured for column 4. Only the selected row, and only when SelectedClueCol is 2, gets
    // Marked.
    for (int i = 0; i < lines; ++i)
        colours[i] = C(Main.SelectedClueCol == 2 && Main.SelectedClueRow == i ? Marked : PlainLine);
    Main.DrawAll(g, 0, 0, Items(lines, [](int) { return QString(); }), perCell, 1, lines, top,
                 CWLeft[4], height, CWWidth[4]);
}

void CrosswordPage::DrawBand(Graphics& g) {
    if (buttons_.Crossword) {
        g.SetTextSize(buttons_.TextSize);
        // Crosswords: three framed group boxes. The labels are drawn after all three boxes, so no
        // later fill covers a label.
        for (int k = 0; k < 3; ++k) {
            const QRect& box = band_.GroupBoxes[k];
            g.SetForeColor(C(Colors::ColorBand));
            g.FillRect(box.x(), box.y(), box.width(), box.height());
            g.SetForeColor(C(Black));
            g.DrawRect(box.x(), box.y(), box.width(), box.height());
        }
        for (int k = 0; k < 3; ++k)
            g.DrawString(CrosswordLayout::GroupLabelTexts[k], band_.GroupLabels[k].x(),
                         band_.GroupLabels[k].y());
        return;
    }
    // Word search: a single framed info box with two lines at the main font size.
    const QRect& box = band_.InfoBox;
    g.SetForeColor(C(Colors::ColorBand));
    g.FillRect(box.x(), box.y(), box.width(), box.height());
    g.SetForeColor(C(Black));
    g.DrawRect(box.x(), box.y(), box.width(), box.height());
    g.SetTextSize(Preferences::MainFont);
    g.DrawString(CrosswordLayout::WordSearchBoxLine1, band_.InfoLines[0].x(), band_.InfoLines[0].y());
    g.DrawString(CrosswordLayout::WordSearchBoxLine2, band_.InfoLines[1].x(), band_.InfoLines[1].y());
}

// ---------------------------------------------------------------------------

void CrosswordPage::DrawGrid(Graphics& g, int top, int left, int width, bool drawBlack,
                             bool showMarks) {
    const bool wordSearch = Main.WordSearch;
    // The cell count is capped by the letter arrays (word search) or the number arrays
    // (crossword), so the grid loops stay in range.
    const int n = std::min(ThisGridSize, wordSearch ? MaxLetterCell + 1 : MaxNumberCell + 1);
    if (n < 1) return;
    // Example: width 300 and n 15 give cells of 20 pixels.
    const int cell = ToInt(double(width) / n);
    // A grid too small for a pixel a cell has nothing to show.
    if (cell < 1) return;

    // Letter size: the first size at which "XXX" is wider than a cell.
    const int s0 = g.TextSize();
    // Starts from the context's current size and grows until "XXX" is wider than a cell. If it
    // already is, the size stays at s0.
    int letterSize = s0;
    g.SetTextSize(letterSize);
    while (g.StringWidth(QStringLiteral("XXX")) <= cell && letterSize < LargestText)
        g.SetTextSize(++letterSize);
    // Clue-number size: the first size at which "22" is narrower than 5/12
    // of a cell.
    int numberSize = s0;
    g.SetTextSize(numberSize);
    // Example: cell 20 gives ToInt(100) / 12 ≈ 8.33. The size shrinks until "22" is narrower than
    // that, but not below SmallestTextSize.
    const double numberRoom = ToInt(5.0 * cell) / 12.0;
    while (g.StringWidth(QStringLiteral("22")) >= numberRoom && numberSize > TextRules::SmallestTextSize)
        g.SetTextSize(--numberSize);
    g.SetTextSize(letterSize);
    // The letter height at the letter size, used for vertical centring below.
    const int letterHeight = g.TextHeight();

    // The cursor's answer, drawn only for a cursor on an answer in its direction.
    int bandFirst = -1, bandLast = -1;
    const int sc = Main.SelectedCol;
    const int sr = Main.SelectedRow;
    // Only a crossword cursor inside the grid can show a band.
    const bool cursor = !wordSearch && sc >= 0 && sr >= 0 && sc < n && sr < n;
    if (cursor) {
        if (Main.SelectedAcross) {
            // The start column of the across answer through the cursor, with its length from
            // nCharsAns. Example: start 3 and length 5 give columns 3..7. A negative start leaves
            // the band at -1, so nothing is highlighted.
            const int s = StartColPosn[sc][sr];
            if (s >= 0) bandFirst = s, bandLast = s + nCharsAns[0][s][sr] - 1;
        } else {
            const int s = StartRowPosn[sc][sr];
            if (s >= 0) bandFirst = s, bandLast = s + nCharsAns[1][sc][s] - 1;
        }
    }
    auto inBand = [&](int col, int row) {
        if (bandFirst < 0) return false;
        return Main.SelectedAcross ? row == sr && col >= bandFirst && col <= bandLast
                                   : col == sc && row >= bandFirst && row <= bandLast;
    };

    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            const int x = left + col * cell;
            const int y = top + row * cell;
            // GridColor 1 cells are filled black only when drawBlack is set. A white line on an
            // edge shared with a black neighbour to the left or above separates the two squares.
            if (GridColor[col][row] == 1) {
                if (!drawBlack) continue;
                g.SetForeColor(C(Black));
                g.FillRect(x, y, cell + 1, cell + 1);
                g.SetForeColor(C(White));
                if (col >= 1 && GridColor[col - 1][row] == 1) g.DrawLine(x, y, x, y + cell);
                if (row >= 1 && GridColor[col][row - 1] == 1) g.DrawLine(x, y, x + cell, y);
                continue;
            }
            QRgb fill = White;
            if (!wordSearch) {
                // The cursor cell takes ColorCursor only when the cursor lies on an answer. The
                // other cells of that answer take WordBand.
                if (bandFirst >= 0 && col == sc && row == sr) fill = Colors::ColorCursor;
                else if (inBand(col, row)) fill = WordBand;
            } else if (showMarks) {
                const QString& mark = LetterTyped[col][row];
                // In a word search, cells typed "+" or "*" are filled Marked, but only when
                // showMarks is set.
                if (mark == QLatin1String("+") || mark == QLatin1String("*")) fill = Marked;
            }
            g.SetForeColor(C(fill));
            g.FillRect(x, y, cell + 1, cell + 1);
            // A word search drawn with drawBlack false stops after the fill: no letters or lines.
            if (wordSearch && !drawBlack) continue;

            g.SetForeColor(C(Black));
            const QString& letter = wordSearch ? LetterActual[col][row] : LetterTyped[col][row];
            if (!letter.isEmpty()) {
                const int w = g.StringWidth(letter);
                // Centred with a 1 or 2 pixel nudge. Example: cell 20 and letterHeight 14 put the
                // baseline at y + 20 - 3 - 2 = y + 15.
                g.DrawString(letter, ToInt(x + (wordSearch ? 1 : 2) + (cell - w) / 2.0),
                             ToInt(y + cell - (cell - letterHeight) / 2.0 - 2));
            }
            // Lines only on edges shared with an open cell to the left or above. The grid's outer
            // edges come from the frame drawn at the end.
            if (col >= 1 && GridColor[col - 1][row] == 0) g.DrawLine(x, y, x, y + cell);
            if (row >= 1 && GridColor[col][row - 1] == 0) g.DrawLine(x, y, x + cell, y);
        }
    }

    // Numbers are drawn in a second pass at the smaller size, after all fills, so no later cell
    // fill covers them. Each has a leading space and its baseline one number-height below the cell
    // top.
    if (!wordSearch) {
        g.SetForeColor(C(Black));
        g.SetTextSize(numberSize);
        const int numberHeight = g.TextHeight();
        for (int row = 0; row < n; ++row)
            for (int col = 0; col < n; ++col)
                if (GridColor[col][row] == 0 && ClueNo[col][row] >= 1)
                    g.DrawString(QLatin1Char(' ') + QString::number(ClueNo[col][row]),
                                 left + col * cell, top + row * cell + numberHeight);

        g.SetPenWidth(3);
        for (int row = 0; row < n; ++row) {
            for (int col = 0; col < n; ++col) {
                // Frames only cells in check mode with a non-blank typed letter: green when
                // TextRules::Equal matches the actual letter, red otherwise.
                if (GridColor[col][row] != 0 || !CheckMode[col][row]) continue;
                const QString typed = TextRules::TrimBlanks(LetterTyped[col][row]);
                if (typed.isEmpty()) continue;
                g.SetForeColor(C(TextRules::Equal(typed, LetterActual[col][row]) ? RightFrame
                                                                                  : WrongFrame));
                g.DrawRect(left + col * cell, top + row * cell, cell + 1, cell + 1);
            }
        }
    }

    // Restores pen width, text size, bold and colour before the outer frame, so the caller's
    // context is left as DrawGrid found it in these respects.
    g.SetPenWidth(1);
    g.SetTextSize(s0);
    g.SetBold(false);
    g.SetForeColor(C(Black));
    g.DrawRect(left, top, width + 1, width + 1);
}

void CrosswordPage::DrawWordSearch(Graphics& g, int top, int left, int width) {
    // The cell is rounded as in DrawGrid, so the outlines land on the grid's cells. h is half a
    // cell, and far is an inset two pixels from the far edge.
    const int n = ThisGridSize;
    if (n < 1) return;
    const int cell = ToInt(double(width) / n);
    if (cell < 1) return;
    const int h = ToInt(cell / 2.0);
    const int far = cell - 2;

    g.SetForeColor(C(WrongFrame));
    g.SetPenWidth(2);
    for (int k = 0; k < ClueLines(); ++k) {
        if (!ShowClue[k]) continue;
        // Index 0 of ClueToGridCol/ClueToGridRow is the word's first cell, index 1 its last.
        const int x1 = left + ClueToGridCol[0][k] * cell;
        const int y1 = top + ClueToGridRow[0][k] * cell;
        const int x2 = left + ClueToGridCol[1][k] * cell;
        const int y2 = top + ClueToGridRow[1][k] * cell;
        // Reset to 2 on every pass, because outline sets 3: the rounded rectangles use pen 2 and
        // the diagonal outlines pen 3.
        g.SetPenWidth(2);
        auto outline = [&g](std::initializer_list<QPoint> points) {
            g.SetPenWidth(3);
            const QPoint* p = points.begin();
            for (size_t i = 0; i < points.size(); ++i) {
                const QPoint& a = p[i];
                // The modulo joins the last point back to the first, closing the outline.
                const QPoint& b = p[(i + 1) % points.size()];
                g.DrawLine(a.x(), a.y(), b.x(), b.y());
            }
        };
        switch (AnsDir[k]) {
        // Cases 1 and 2 draw from the start cell down or right to the end cell. Cases 5 and 6 draw
        // from the end cell, which lies above or to the left. Example for case 1: start row 2 and
        // end row 5 with cell 20 give a height of 79.
        case 1: g.DrawRoundRect(x1 + 1, y1 + 1, cell - 1, y2 + cell - y1 - 1, 20, 20); break;
        case 2: g.DrawRoundRect(x1 + 1, y1 + 1, x2 + cell - x1 - 1, cell - 1, 20, 20); break;
        case 5: g.DrawRoundRect(x2 + 1, y2 + 1, cell - 1, y1 + cell - y2 - 1, 20, 20); break;
        case 6: g.DrawRoundRect(x2 + 1, y2 + 1, x1 + cell - x2 - 1, cell - 1, 20, 20); break;
        // Cases 3, 4, 7 and 8 are six-point outlines around a diagonal word, with corners at 1, h
        // or far pixels into its end cells.
        case 3:
            outline({{x1 + 1, y1 + h}, {x2 + h, y2 + 1}, {x2 + far, y2 + 1}, {x2 + far, y2 + h},
                     {x1 + h, y1 + far}, {x1 + 1, y1 + far}});
            break;
        case 4:
            outline({{x1 + 1, y1 + h}, {x1 + 1, y1 + 1}, {x1 + h, y1 + 1}, {x2 + far, y2 + h},
                     {x2 + far, y2 + far}, {x2 + h, y2 + far}});
            break;
        case 7:
            outline({{x1 + far, y1 + far}, {x1 + h, y1 + far}, {x2 + 1, y2 + h}, {x2 + 1, y2 + 1},
                     {x2 + h, y2 + 1}, {x1 + far, y1 + h}});
            break;
        case 8:
            outline({{x1 + far, y1 + 1}, {x1 + far, y1 + h}, {x2 + h, y2 + far}, {x2 + 1, y2 + far},
                     {x2 + 1, y2 + h}, {x1 + h, y1 + 1}});
            break;
        // Any other direction value draws nothing.
        default: break;
        }
    }
    // The pen goes back to 1 for the caller.
    g.SetPenWidth(1);
}
