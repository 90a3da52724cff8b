/*
 * Turns the canvas size, the measured column widths and the button and text measures into the
 * geometry of the match-words page. Widths and row heights grow from measured minimums up to caps.
 * The vertical split comes from SplitHeight, and the band below the board from ButtonBand. The
 * same numbers fill the hit record that MatchBoard::Click reads.
 */
#include "screens/word_games/MatchWordsLayout.h"

#include "store/TextRules.h"

#include <algorithm>

namespace MatchWordsLayout {

namespace {

int ToInt(double value) { return TextRules::ToInt(value); }

}  // namespace

QString Line1() { return QStringLiteral("Match the words by clicking a word and then clicking the"); }

QString Line2() { return QStringLiteral("clicking the correct position next to the English word."); }

Geometry Compute(const Input& in) {
    Geometry g;
    const int W = in.width;
    const int H = in.height;
    const int N = std::clamp(in.words, 0, 30);

    // Columns: each gains at most 100 pixels; the gap before the pool at
    // most 20, negative on a canvas too narrow for the measured widths.
    g.W0 = in.englishWidth;
    g.W1 = in.answerWidth;
    g.W2 = in.answerWidth;
    // Example: W 800 with widths 150, 120 and 120 gives (800 - 390 - 30) / 3 = 126.7, capped to
    // 100, so the columns are 250, 220 and 220; the gap is then min(110 / 3, 20) = 20, GridLeft
    // (800 - 690 - 20) / 2 = 45 and PoolLeft 45 + 250 + 220 + 20 = 535.
    float colExtra = float((W - g.W0 - g.W1 - g.W2 - 30) / 3.0);
    if (colExtra > 0) {
        colExtra = std::min(colExtra, 100.0f);
        g.W0 = ToInt(g.W0 + double(colExtra));
        g.W1 = ToInt(g.W1 + double(colExtra));
        g.W2 = ToInt(g.W2 + double(colExtra));
    }
    const int columns = g.W0 + g.W1 + g.W2;
    const float colGap = std::min(float((W - columns) / 3.0), 20.0f);
    g.GridLeft = ToInt((W - columns - double(colGap)) / 2.0);
    g.PoolLeft = ToInt(g.GridLeft + g.W0 + g.W1 + double(colGap));

    // Rows: 20 pixels, gaining at most 10 each.
    const int buttonsH = 3 * in.band.button0.height();
    g.GridH = 20 * N;
    if (N > 0) {
        // The spare height after the margin of 25, the rows, the button band and 30 more is shared
        // among the N rows.
        float rowExtra = float(double(H - 25 - g.GridH - buttonsH - 30) / N);
        if (rowExtra > 0) {
            rowExtra = std::min(rowExtra, 10.0f);
            g.GridH = ToInt(20.0 * N + N * double(rowExtra));
        }
    }
    const WordGameLayout::Rows split = WordGameLayout::SplitHeight(H, g.GridH, buttonsH);
    g.GridTop = split.GridTop;
    g.BoxTop = split.BoxTop;
    g.RowH = N > 0 ? float(double(g.GridH) / N) : 0.0f;

    // The record: rows 0 to N and the three columns; a board without words
    // has none.
    WordGameHits& hits = g.hits;
    hits.nRows = N;
    if (N > 0) {
        // N + 1 edges bound N rows; the last edge is the board's bottom, GridTop + GridH.
        for (int i = 0; i <= N; ++i) hits.RowStartPos[i] = float(g.GridTop + i * double(g.RowH));
        hits.ColStartPos[0] = g.GridLeft;
        hits.ColEndPos[0] = g.GridLeft + g.W0;
        // Column 1 starts where column 0 ends, and MatchBoard::Click gives that shared edge to
        // column 1.
        hits.ColStartPos[1] = g.GridLeft + g.W0;
        hits.ColEndPos[1] = g.GridLeft + g.W0 + g.W1;
        hits.ColStartPos[2] = g.PoolLeft;
        hits.ColEndPos[2] = g.PoolLeft + g.W2;
    }

    WordGameLayout::BandInput band = in.band;
    band.width = W;
    band.boxTop = g.BoxTop;
    band.twoColumns = true;
    g.band = WordGameLayout::ButtonBand(band);
    return g;
}

}  // namespace MatchWordsLayout
