#pragma once
// The cell edges a word-game page records for its clicks, shaped like the
// main window's shared layout record (ColStartPos, ColEndPos, RowStartPos,
// RowEndPos, nRows, nCols). Entries a page does not write hold -1.

#include <array>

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
