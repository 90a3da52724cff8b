#pragma once
// Geometry of the letter-games page: one pure function from the canvas
// size, the longest answer, the button sizes and the text measures to every
// box the page draws, places or hit-tests. Coordinates are the canvas's,
// which covers the page from its top-left corner.

#include "screens/word_games/WordGameLayout.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

namespace LetterGamesLayout {

struct Input {
    int game = 0;       // ThisWordGame
    int width = 0;      // the canvas
    int height = 0;
    int letters = 0;    // L, the letter columns (MaxLen(0))
    int codes = 0;      // codewords: nCodes
    QSize check;        // wg1bnCheck(0)
    int clueWidth = 0;  // wg1bnClue(0)
    int fillWidth = 0;  // wg1bnFill(0)
    QSize showEng;      // wg1bnShowEng(0); the six are sized alike
    int headHeight = 20;
    // Page buttons 0, 1 and 2 (wg1bn) and the instruction lines' measures.
    WordGameLayout::BandInput band;
};

struct Geometry {
    // Widths.
    int ButtonColW = 0;
    int LetterAreaW = 0;
    int LetterLeft = 0;
    int ButtonColLeft = 0;
    int Pitch = 0;
    // Heights.
    int GridH = 0;
    int GridTop = 0;
    int BoxTop = 0;
    float RowH = 0;

    // Word rows by their record index (scrambled words and codewords: 2k the
    // answer row and 2k + 1 the pool or code row of word k; select letters:
    // k the answer row and 6 + k the pool row of word k), as the word rows
    // are drawn; codewords later overwrite part of the record below.
    std::array<float, 12> rowTop{};
    std::array<float, 12> rowBottom{};
    int cellsLeft = 0;  // left edge of letter column 0
    // Cell strip of n cells in row a.
    QRect RowStrip(int a, int n) const;

    // Scrambled words: the framed block of word rows and its row lines.
    QRect block;
    std::array<int, 6> rowLineY{};

    // Row buttons (Clue, Fill and Check in scrambled words only) and the
    // English prompt that stands in place of "Show English".
    std::array<QRect, 6> showEng;
    std::array<QRect, 6> clue;
    std::array<QRect, 6> fill;
    std::array<QRect, 6> check;
    std::array<QRect, 6> english;
    bool placesRowTools = false;

    // Codewords: the alpha grid, the legend and the rule between its blocks.
    bool hasPanel = false;
    int LegendRows = 0;
    QRect alpha;
    QRect legend;
    std::array<int, 3> ruleX{};

    // Page buttons, the instruction box and its lines; buttons 2 and 3 are
    // placed except in scrambled words.
    WordGameLayout::Band band;
    bool placesButtons23 = false;

    // What the paint leaves in the shared layout record.
    WordGameHits hits;
};

// The game's two instruction lines.
QString Line1(int game);
QString Line2(int game);

Geometry Compute(const Input& in);

}  // namespace LetterGamesLayout
