#include "screens/word_games/LetterMoves.h"

#include "generation/TestData.h"
#include "store/TextRules.h"

#include <algorithm>

using namespace LetterBoard;
using TestData::FromCol;
using TestData::FromRow;
using TestData::Show1;
using TestData::Show2;
using TestData::Show3;
using TestData::Show4;

namespace LetterMoves {

namespace {

const QString Empty = QStringLiteral(" ");

void ClearSelection() {
    FromRow = -1;
    FromCol = -1;
}

void Select(int row, int col) {
    FromRow = row;
    FromCol = col;
}

// Edges count as inside; a later box replaces an earlier one, so a press on
// an edge shared by two boxes goes to the one with the higher index.
int LocateColumn(const WordGameHits& hits, int x, int first, int last) {
    int found = -1;
    last = std::min(last, int(hits.ColStartPos.size()) - 2);
    for (int i = std::max(first, 0); i <= last; ++i)
        if (hits.ColStartPos[i] <= x && x <= hits.ColStartPos[i + 1]) found = i;
    return found;
}

// Rows spanning RowStartPos(j) to RowEndPos(j).
int LocateRow(const WordGameHits& hits, int y, int count) {
    int found = -1;
    count = std::min(count, int(hits.RowEndPos.size()));
    for (int j = 0; j < count; ++j)
        if (hits.RowStartPos[j] <= y && y <= hits.RowEndPos[j]) found = j;
    return found;
}

// Rows spanning RowStartPos(j) to RowStartPos(j + 1), j = first..last.
int LocateBand(const WordGameHits& hits, int y, int first, int last, int found) {
    last = std::min(last, int(hits.RowStartPos.size()) - 2);
    for (int j = first; j <= last; ++j)
        if (hits.RowStartPos[j] <= y && y <= hits.RowStartPos[j + 1]) found = j;
    return found;
}

// Select letters: pool row p's cell in column c; the pool rows of rows
// without a word hold no letter.
QString PoolCell(int p, int c) {
    return RowHasWord(p) ? Show2[p][c] : QStringLiteral("-=");
}

// Select letters: the used copy of `letter` in column c with the highest
// pool row becomes free again.
void GiveBackToColumn(int c, const QString& letter) {
    const QString used = QLatin1Char('-') + letter;
    for (int p = Rows - 1; p >= 0; --p) {
        if (RowHasWord(p) && TextRules::Equal(Show2[p][c], used)) {
            Show2[p][c] = Freed(Show2[p][c]);
            return;
        }
    }
}

// Codewords: every alpha-grid cell of `letter` becomes free again.
void GiveBackToAlphaGrid(const QString& letter) {
    if (IsEmptyCell(letter)) return;
    for (auto& row : Show3)
        for (QString& cell : row)
            if (!cell.isEmpty() && TextRules::Equal(LetterOf(cell), letter)) cell = Freed(cell);
}

}  // namespace

bool Click(int game, const WordGameHits& hits, int x, int y, RowFlags& showEng) {
    switch (game) {
    case Scrambled: return ScrambledClick(hits, x, y, showEng);
    case Codewords: return CodewordsClick(hits, x, y, showEng);
    default: return SelectLettersClick(hits, x, y, showEng);
    }
}

bool ScrambledClick(const WordGameHits& hits, int x, int y, RowFlags& showEng) {
    const int col = LocateColumn(hits, x, 0, hits.nCols - 1);
    const int row = LocateRow(hits, y, hits.nRows);
    if (col < 0 || row < 0) return false;
    const int k = row / 2;
    if (k >= Rows || col >= RowCells(k) || RowSolved(Scrambled, k)) return false;

    if (row % 2 == 0) {
        // A placed letter goes back to the last used pool cell that holds it.
        const QString placed = Show1[k][col];
        if (IsEmptyCell(placed)) return false;
        int from = -1;
        for (int p = 0; p < RowCells(k); ++p)
            if (IsUsed(Show2[k][p]) && TextRules::Equal(LetterOf(Show2[k][p]), placed)) from = p;
        if (from < 0) return false;
        Show1[k][col] = Empty;
        Show2[k][from] = Freed(Show2[k][from]);
    } else {
        // A free pool letter goes to the first empty letter position.
        const QString cell = Show2[k][col];
        if (IsUsed(cell) || LetterOf(cell) == QLatin1String("=")) return false;
        int target = -1;
        for (int t = 0; t < RowCells(k) && target < 0; ++t)
            if (TakesLetter(Scrambled, TestData::Answer[k], t, Show2[k][t]) &&
                IsEmptyCell(Show1[k][t]))
                target = t;
        if (target < 0) return false;
        Show1[k][target] = LetterOf(cell);
        Show2[k][col] = Used(cell);
    }
    EvaluateRow(Scrambled, k, showEng);
    return true;
}

bool SelectLettersClick(const WordGameHits& hits, int x, int y, RowFlags& showEng) {
    const int width = std::clamp(TestData::MaxLen[0], 0, TestData::MaxPoolCell + 1);
    const int row = LocateRow(hits, y, 2 * Rows);
    const int col = row < 0 ? -1 : LocateColumn(hits, x, 0, width - 1);
    if (row < 0 || col < 0) {
        ClearSelection();
        return true;
    }
    const bool onAnswer = row < Rows;
    if (onAnswer && (!RowHasWord(row) ||
                     !TakesLetter(SelectLetters, TestData::Answer[row], col, QString()))) {
        ClearSelection();
        return true;
    }
    if (BoardSolved(SelectLetters)) return false;

    // A first click, or one in another column, picks the item up.
    const bool picked = FromRow >= 0 && FromRow < 2 * Rows && FromCol == col;
    if (!picked) {
        const bool nothing = onAnswer ? IsEmptyCell(Show1[row][col]) : IsUsed(PoolCell(row - Rows, col));
        if (nothing)
            ClearSelection();
        else
            Select(row, col);
        return true;
    }

    if (FromRow < Rows) {
        // A placed letter moves to the clicked answer cell, sending that
        // cell's letter back; on the pool, or on itself, it goes back.
        if (onAnswer) {
            if (!IsEmptyCell(Show1[row][col])) GiveBackToColumn(col, Show1[row][col]);
            Show1[row][col] = Show1[FromRow][col];
        } else {
            GiveBackToColumn(col, Show1[FromRow][col]);
        }
        Show1[FromRow][col] = Empty;
        ClearSelection();
    } else {
        if (!onAnswer) {
            if (IsUsed(PoolCell(row - Rows, col)))
                ClearSelection();
            else
                Select(row, col);
            return true;
        }
        if (!IsEmptyCell(Show1[row][col])) GiveBackToColumn(col, Show1[row][col]);
        QString& source = Show2[FromRow - Rows][col];
        Show1[row][col] = LetterOf(source);
        source = Used(source);
        ClearSelection();
    }
    EvaluateBoard(SelectLetters, showEng);
    return true;
}

bool CodewordsClick(const WordGameHits& hits, int x, int y, RowFlags& showEng) {
    const int codes = std::clamp(TestData::nCodes, 0, TestData::MaxCode);
    const int legendRows = (codes + 1) / 2;
    if (codes == 0 || x < hits.ColStartPos[0] || x > hits.ColStartPos[7] ||
        y < hits.RowStartPos[0] || y > hits.RowStartPos[legendRows + 10]) {
        ClearSelection();
        return true;
    }

    // Alpha-grid rows 0..4, then legend rows 10..10 + LegendRows - 1.
    int row = LocateBand(hits, y, 0, 4, -1);
    row = LocateBand(hits, y, 10, 9 + legendRows, row);
    int col = -1;
    int code = 0;
    if (row >= 0 && row <= 4) {
        col = LocateColumn(hits, x, 0, 6);
    } else if (row >= 10) {
        // The two blocks of the legend; a press on a code's number counts as
        // one on its letter.
        const int block = LocateColumn(hits, x, 10, 11);
        if (block >= 0) {
            col = 10;
            code = row - 10 + 1 + (block == 11 ? legendRows : 0);
        }
    }
    if (row < 0 || col < 0 || code > codes) {
        ClearSelection();
        return true;
    }
    if (BoardSolved(Codewords)) return false;

    const bool onLegend = col == 10;
    const bool legendPicked = FromCol == 10 && FromRow >= 1 && FromRow <= codes;
    const bool alphaPicked = FromRow >= 0 && FromRow <= 4 && FromCol >= 0 && FromCol <= 6;
    if (!legendPicked && !alphaPicked) {
        const bool nothing = onLegend ? IsEmptyCell(Show4[code]) : IsUsed(Show3[row][col]);
        if (nothing)
            ClearSelection();
        else
            Select(onLegend ? code : row, col);
        return true;
    }

    if (legendPicked) {
        // The picked code's letter moves to the clicked code, or goes back
        // to the alpha grid.
        const int from = FromRow;
        if (onLegend) {
            if (!IsEmptyCell(Show4[code])) GiveBackToAlphaGrid(Show4[code]);
            Show4[code] = Show4[from];
        } else {
            GiveBackToAlphaGrid(Show4[from]);
        }
        Show4[from] = Empty;
        ClearSelection();
    } else {
        if (!onLegend) {
            if (IsUsed(Show3[row][col]))
                ClearSelection();
            else
                Select(row, col);
            return true;
        }
        if (!IsEmptyCell(Show4[code])) GiveBackToAlphaGrid(Show4[code]);
        QString& letter = Show3[FromRow][FromCol];
        letter = Used(letter);
        Show4[code] = LetterOf(letter);
        ClearSelection();
    }
    RecomputeCodewordRows();
    EvaluateBoard(Codewords, showEng);
    return true;
}

}  // namespace LetterMoves
