#pragma once
// Geometry of the match-words page: one pure function from the canvas size,
// the measured column widths, the button sizes and the text measures to the
// three columns, the rows, the page buttons and the instruction box.
// Coordinates are the canvas's, which covers the page from its top-left.

#include "screens/word_games/WordGameLayout.h"

#include <QString>

namespace MatchWordsLayout {

struct Input {
    int width = 0;         // the canvas
    int height = 0;
    int words = 0;         // N, the rows
    int englishWidth = 0;  // MaxLen(0): the widest English word and "xxxx"
    int answerWidth = 0;   // MaxLen(1): the widest answer and "xxxx"
    // Page buttons 0, 1 and 2 (wg2bn) and the instruction lines' measures.
    WordGameLayout::BandInput band;
};

struct Geometry {
    int W0 = 0;  // English, answer and pool columns
    int W1 = 0;
    int W2 = 0;
    int GridLeft = 0;
    int PoolLeft = 0;
    int GridTop = 0;
    int GridH = 0;
    int BoxTop = 0;
    float RowH = 0;
    // The four page buttons, the instruction box and its lines.
    WordGameLayout::Band band;
    // Columns 0 to 2 and rows 0 to N.
    WordGameHits hits;
};

QString Line1();
QString Line2();

Geometry Compute(const Input& in);

}  // namespace MatchWordsLayout
