/*
 * Computes a letter-game page's pixel geometry from the page size, the letter count and the button
 * sizes, with no widgets involved. It works out the letter area and button column widths, the grid
 * height centred over the button band, twelve row bands with two per word row (or twelve equal
 * rows for select letters), the hit rows and columns for clicks, each word row's button
 * rectangles, the codewords alpha grid and legend, and the page button band. Line1 and Line2 give
 * each game's two instruction lines.
 */
#include "screens/word_games/LetterGamesLayout.h"

#include "screens/word_games/LetterBoard.h"
#include "store/TextRules.h"

#include <algorithm>

namespace LetterGamesLayout {

namespace {

int ToInt(double value) { return TextRules::ToInt(value); }

}  // namespace

// For codewords and the other non-scrambled games the sentence runs on into Line2; match and
// select letters share the default text.
QString Line1(int game) {
    switch (game) {
    case LetterBoard::Scrambled:
        return QStringLiteral("Unscramble the words by clicking the letters in the bottom row.");
    case LetterBoard::Codewords:
        return QStringLiteral("Click the alpha grid to select a letter.  Place it by clicking the");
    default: return QStringLiteral("Select a letter in the bottom grid. Place it by clicking the");
    }
}

QString Line2(int game) {
    switch (game) {
    case LetterBoard::Scrambled: return QStringLiteral("Click the top row to return a letter.");
    case LetterBoard::Codewords:
        return QStringLiteral("bottom grid.  A number represents the same letter in all words.");
    default: return QStringLiteral("top grid.  Letters always remain in the same column.");
    }
}

QRect Geometry::RowStrip(int a, int n) const {
    const int top = ToInt(rowTop[a]);
    // Band a from cellsLeft, n letter pitches wide: with Pitch 30 and n 4 it is 120 pixels wide.
    return QRect(cellsLeft, top, ToInt(n * double(Pitch)), ToInt(rowBottom[a] - rowTop[a]));
}

Geometry Compute(const Input& in) {
    using namespace LetterBoard;
    Geometry g;
    const int W = in.width;
    const int H = in.height;
    const int L = std::max(in.letters, 0);
    const bool scrambled = in.game == Scrambled;
    const bool codewords = in.game == Codewords;
    const int checkW = in.check.width();
    const int checkH = in.check.height();
    const int engW = in.showEng.width();
    const int engH = in.showEng.height();
    const int btnH = in.band.button0.height();

    // Widths: the letter area grows from 15 to at most 35 pixels a letter.
    g.ButtonColW = (scrambled ? 4 : 3) * checkW;
    // Example: W 800, L 8, checkW 40, not scrambled gives ButtonColW 120 and cellExtra (800 − 120
    // − 120 − 20) / 8 = 67.5, capped at 20, so LetterAreaW is 15·8 + 8·20 = 280. With no spare
    // room the width stays at 15 a letter.
    g.LetterAreaW = 15 * L;
    if (L > 0) {
        float cellExtra = float(double(W - g.LetterAreaW - g.ButtonColW - 20) / L);
        if (cellExtra > 0) {
            cellExtra = std::min(cellExtra, 20.0f);
            g.LetterAreaW = ToInt(15.0 * L + L * double(cellExtra));
        }
    }
    const int sideSpace = W - g.LetterAreaW - g.ButtonColW;
    // Codewords split the side space into thirds: left of the letters, between the letters and the
    // button column, and right. The other games halve it and put the button column against the
    // letters. Continuing the example: sideSpace 400 gives LetterLeft 200 and ButtonColLeft 480.
    if (codewords) {
        const float third = float(sideSpace / 3.0);
        g.LetterLeft = ToInt(third);
        g.ButtonColLeft = ToInt(g.LetterLeft + g.LetterAreaW + double(third));
    } else {
        g.LetterLeft = ToInt(float(sideSpace / 2.0));
        g.ButtonColLeft = g.LetterLeft + g.LetterAreaW;
    }
    // Ten pixels are kept back before dividing by L: (280 − 10) / 8 = 33 by integer division.
    g.Pitch = L > 0 ? (g.LetterAreaW - 10) / L : 0;

    // Heights: the block from the top margin to the button band is centred.
    const int buttonsH = 3 * btnH;
    g.GridH = codewords ? 6 * (engH + 2 * in.headHeight) : 6 * (2 * checkH + 12);
    // Spare height is spread over the six word rows, at most 20 each. Example: H 600, scrambled,
    // checkH 20, btnH 30 gives GridH 6·52 = 312 and rowExtra (600 − 25 − 312 − 90 − 30) / 6 ≈
    // 23.8, capped at 20, so GridH becomes 432.
    float rowExtra = float((H - 25 - g.GridH - buttonsH - 30) / 6.0);
    if (rowExtra > 0) {
        rowExtra = std::min(rowExtra, 20.0f);
        g.GridH = ToInt(g.GridH + 6.0 * rowExtra);
    }
    const WordGameLayout::Rows split = WordGameLayout::SplitHeight(H, g.GridH, buttonsH);
    g.GridTop = split.GridTop;
    g.BoxTop = split.BoxTop;

    // Word rows.
    WordGameHits& hits = g.hits;
    hits.nRows = 12;
    if (in.game == SelectLetters) {
        // Integer division: with GridH 432 each of the twelve rows is 36 pixels. The lower six sit
        // 6 pixels further down, leaving a gap between the two grids.
        g.RowH = float(g.GridH / 12);
        for (int r = 0; r < 12; ++r) {
            g.rowTop[r] = float(g.GridTop + r * double(g.RowH) + (r >= 6 ? 6 : 0));
            g.rowBottom[r] = float(g.rowTop[r] + double(g.RowH));
        }
    } else {
        g.RowH = float(g.GridH / 6.0);
        // Scrambled words: 5 pixels, the answer and pool rows, 5 pixels.
        // Codewords: the letter row of three units over the code row of two,
        // then the row's Show English button and 5 pixels.
        const float unit = float((g.RowH - engH - 5) / 5.0);
        // Codewords split what is left after the button and 5 pixels into five units; scrambled
        // words halve the row less 10 pixels.
        const float subRowH = float((g.RowH - 10) / 2.0);
        const double upper = codewords ? 3.0 * unit : subRowH;
        const double lower = codewords ? 2.0 * unit : subRowH;
        for (int k = 0; k < 6; ++k) {
            g.rowTop[2 * k] = float(g.GridTop + k * double(g.RowH) + (codewords ? 0 : 5));
            g.rowBottom[2 * k] = float(g.rowTop[2 * k] + upper);
            g.rowTop[2 * k + 1] = g.rowBottom[2 * k];
            g.rowBottom[2 * k + 1] = float(g.rowTop[2 * k + 1] + lower);
        }
    }
    // Hit row r is band r: even bands are a word row's upper part and odd bands its lower part.
    for (int r = 0; r < 12; ++r) {
        hits.RowStartPos[r] = g.rowTop[r];
        hits.RowEndPos[r] = g.rowBottom[r];
    }

    // Letter columns.
    g.cellsLeft = g.LetterLeft + 5;
    hits.nCols = L;
    // The count is clamped so that a large L cannot write past the hit array, while nCols still
    // reports L.
    const int columns = std::min(L, int(hits.ColStartPos.size()) - 1);
    hits.ColStartPos[0] = g.cellsLeft;
    for (int c = 1; c <= columns; ++c) hits.ColStartPos[c] = hits.ColStartPos[c - 1] + g.Pitch;

    // Row buttons and the English prompts in their place.
    for (int k = 0; k < 6; ++k) {
        if (scrambled) {
            // Scrambled words: gap is a third of the height left after two button heights; Show
            // English sits above and clue, fill and check below. Neighbouring buttons overlap by
            // one pixel so their borders meet.
            const float gap = float((g.RowH - 2.0 * checkH) / 3.0);
            const double rowTop = g.GridTop + k * double(g.RowH);
            g.showEng[k] = QRect(ToInt(g.ButtonColLeft + (g.ButtonColW - engW) / 2.0),
                                 ToInt(rowTop + gap), engW, engH);
            const int toolsTop = ToInt(rowTop + 2.0 * gap + engH);
            const int clueLeft = ToInt(g.ButtonColLeft + (g.ButtonColW - 3.0 * in.clueWidth) / 2.0);
            const int fillLeft = clueLeft + in.clueWidth - 1;
            g.clue[k] = QRect(clueLeft, toolsTop, in.clueWidth, checkH);
            g.fill[k] = QRect(fillLeft, toolsTop, in.fillWidth, checkH);
            g.check[k] = QRect(fillLeft + in.fillWidth - 1, toolsTop, checkW, checkH);
            g.english[k] = QRect(g.ButtonColLeft, g.showEng[k].top(), g.ButtonColW - 2, engH);
            g.rowLineY[k] = ToInt(rowTop);
        } else if (codewords) {
            g.showEng[k] = QRect(g.cellsLeft, ToInt(g.rowBottom[2 * k + 1]), engW, engH);
            g.english[k] = QRect(g.cellsLeft, g.showEng[k].top(), L * g.Pitch, engH);
        } else {
            // The button is centred on band k's height.
            const double top = g.rowTop[k] + (g.rowBottom[k] - g.rowTop[k] - engH) / 2.0;
            g.showEng[k] = QRect(g.ButtonColLeft, ToInt(top), engW, engH);
            g.english[k] = QRect(g.ButtonColLeft, g.showEng[k].top(), g.ButtonColW, engH);
        }
    }
    g.placesRowTools = scrambled;
    g.block = QRect(g.LetterLeft, g.GridTop, g.LetterAreaW + g.ButtonColW, g.GridH);

    // Codewords: alpha grid over the legend, in the button column.
    if (codewords && in.codes > 0) {
        g.hasPanel = true;
        // The alpha grid takes 3/8 of the height and the legend 1/2; the rest is three equal gaps.
        // With GridH 432 that is 162, 216 and gaps of 18.
        const int alphaH = ToInt(3.0 * g.GridH / 8.0);
        const int legendH = ToInt(g.GridH / 2.0);
        const float panelGap = float((g.GridH - alphaH - legendH) / 3.0);
        const int alphaTop = ToInt(g.GridTop + double(panelGap));
        const int legendTop = ToInt(alphaTop + alphaH + double(panelGap));
        g.alpha = QRect(g.ButtonColLeft, alphaTop, g.ButtonColW, alphaH);

        const double seventh = g.ButtonColW / 7.0;
        hits.ColStartPos[0] = g.ButtonColLeft;
        for (int c = 1; c <= 7; ++c) hits.ColStartPos[c] = ToInt(hits.ColStartPos[c - 1] + seventh);
        hits.RowStartPos[0] = float(alphaTop);
        for (int r = 1; r <= 5; ++r)
            hits.RowStartPos[r] = float(hits.RowStartPos[r - 1] + alphaH / 5.0);

        // The legend has two columns of at most 33 codes in all, rounded up: 26 codes need 13
        // rows.
        g.LegendRows = (std::min(in.codes, 33) + 1) / 2;
        // Legend hit columns 10 to 12 run from alpha column 1 to column 6, with the split 4 pixels
        // past their midpoint.
        hits.ColStartPos[10] = hits.ColStartPos[1];
        hits.ColStartPos[11] =
            ToInt(hits.ColStartPos[1] + 4 + (hits.ColStartPos[6] - hits.ColStartPos[1]) / 2.0);
        hits.ColStartPos[12] = hits.ColStartPos[6];
        hits.RowStartPos[10] = float(legendTop);
        for (int m = 1; m <= g.LegendRows; ++m)
            hits.RowStartPos[10 + m] =
                float(hits.RowStartPos[9 + m] + double(legendH) / g.LegendRows);
        // The legend is inset one seventh of the column on each side.
        g.legend = QRect(ToInt(g.ButtonColLeft + seventh), legendTop,
                         ToInt(g.ButtonColW - 2 * seventh), legendH);
        const double middle = g.ButtonColLeft + g.ButtonColW / 2.0;
        // Three x positions around the column's middle, one pixel apart.
        g.ruleX = {ToInt(middle - 1), ToInt(middle), ToInt(middle + 1)};
    }

    // Instruction box beside the page buttons, all centred together.
    WordGameLayout::BandInput band = in.band;
    band.width = W;
    band.boxTop = g.BoxTop;
    // Every game except scrambled words lays the page buttons in two columns and places buttons 2
    // and 3.
    band.twoColumns = !scrambled;
    g.band = WordGameLayout::ButtonBand(band);
    g.placesButtons23 = !scrambled;
    return g;
}

}  // namespace LetterGamesLayout
