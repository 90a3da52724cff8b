/*
 * Keeps the rules of the match-words board over TestData's shared arrays: answer slots in row 0 of
 * Show1, and pool entries in row 0 of Show2, each a '+' or '-' mark followed by the word. Click
 * turns a press into a cell using the hits the page recorded, then picks, moves, returns or places
 * a word, keeping the pick in FromRow and FromCol between presses. Every carried-out move ends in
 * Completed, so the check colours come on by themselves as soon as no slot is empty.
 */
#include "screens/word_games/MatchBoard.h"

#include "generation/TestData.h"
#include "store/TextRules.h"

#include <algorithm>

using TestData::FromCol;
using TestData::FromRow;

namespace MatchBoard {

namespace {

const QString Empty = QStringLiteral(" ");

QString& Slot(int k) { return TestData::Show1[0][k]; }
QString& PoolEntry(int k) { return TestData::Show2[0][k]; }

bool IsEmptySlot(const QString& slot) { return slot.isEmpty() || slot == Empty; }

void ClearSelection() {
    FromRow = -1;
    FromCol = -1;
}

// After a carried-out press: a full board shows its colours.
bool Completed() {
    TestData::CheckIt[0] = Complete();
    return true;
}

}  // namespace

int Rows() { return std::clamp(TestData::nWordsInTest, 0, TestData::MatchWords); }

bool Complete() {
    for (int k = 0; k < Rows(); ++k)
        if (IsEmptySlot(Slot(k))) return false;
    return true;
}

bool Solved() {
    for (int k = 0; k < Rows(); ++k)
        if (!TextRules::Equal(Slot(k), TestData::Answer[k])) return false;
    return true;
}

// The first placed entry in row order is freed; with no match nothing changes.
void ReturnToPool(const QString& word) {
    const QString placed = QLatin1Char('-') + word;
    for (int k = 0; k < Rows(); ++k) {
        if (TextRules::Equal(PoolEntry(k), placed)) {
            PoolEntry(k) = QLatin1Char('+') + PoolEntry(k).mid(1);
            return;
        }
    }
}

bool Click(const WordGameHits& hits, int x, int y) {
    // Edges count as inside; a later column or row replaces an earlier one.
    int col = -1;
    for (int i = 0; i <= 2; ++i)
        if (hits.ColStartPos[i] <= x && x <= hits.ColEndPos[i]) col = i;
    int row = -1;
    // Row r spans RowStartPos[r] to RowStartPos[r + 1], so the cap keeps r + 1 inside the array.
    const int rows = std::min(hits.nRows, int(hits.RowStartPos.size()) - 1);
    for (int r = 0; r < rows; ++r)
        if (hits.RowStartPos[r] <= y && y <= hits.RowStartPos[r + 1]) row = r;
    // Column 0 holds the English words, which take no pick; a miss or a press there drops any pick
    // and repaints.
    if (col < 0 || row < 0 || row >= Rows() || col == 0) {
        ClearSelection();
        return true;
    }

    // Any press on a cell turns the colours off; a solved board then takes no move and asks for no
    // repaint.
    TestData::CheckIt[0] = false;
    if (Solved()) return false;

    const bool onSlot = col == 1;
    // A pick counts only while its row is still on the board, so a FromRow left from a longer game
    // is treated as no pick.
    const bool slotPicked = FromCol == 1 && FromRow >= 0 && FromRow < Rows();
    const bool poolPicked = FromCol == 2 && FromRow >= 0 && FromRow < Rows();
    if (!slotPicked && !poolPicked) {
        // There is nothing to pick on an empty slot or on a pool word already placed.
        const bool nothing = onSlot ? IsEmptySlot(Slot(row)) : PoolEntry(row).startsWith(QLatin1Char('-'));
        if (nothing) {
            ClearSelection();
            return false;
        }
        FromRow = row;
        FromCol = col;
        return Completed();
    }

    if (slotPicked) {
        if (onSlot && row == FromRow) {
            ClearSelection();
            return true;
        }
        // The picked word moves to another slot, whose word goes back, or
        // goes back itself when the press is on the pool.
        if (onSlot) {
            if (!IsEmptySlot(Slot(row))) ReturnToPool(Slot(row));
            Slot(row) = Slot(FromRow);
        } else {
            ReturnToPool(Slot(FromRow));
        }
        Slot(FromRow) = Empty;
        ClearSelection();
        return Completed();
    }

    // With a pool word picked, a press on another free pool word moves the pick there, and a press
    // on a placed one is ignored.
    if (!onSlot) {
        if (PoolEntry(row).startsWith(QLatin1Char('-'))) return false;
        FromRow = row;
        return Completed();
    }
    // Example: with "+casa" picked at pool row 2 and "perro" in slot 0, a press on slot 0 turns
    // "-perro" back to "+perro", puts "casa" in slot 0 and marks pool row 2 "-casa".
    if (!IsEmptySlot(Slot(row))) ReturnToPool(Slot(row));
    const QString word = PoolEntry(FromRow).mid(1);
    Slot(row) = word;
    PoolEntry(FromRow) = QLatin1Char('-') + word;
    ClearSelection();
    return Completed();
}

void Fill() {
    for (int k = 0; k < Rows(); ++k) {
        Slot(k) = TestData::Answer[k];
        // Each pool word is kept; only its mark becomes '-'.
        PoolEntry(k) = QLatin1Char('-') + PoolEntry(k).mid(1);
    }
    Check();
}

void Check() { TestData::CheckIt[0] = true; }

}  // namespace MatchBoard
