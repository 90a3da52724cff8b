// The free-format crossword: words laid across and down in turn on an open
// 19 x 19 board, each crossing a word already there, then cropped to a
// centred square, blackened and numbered.

#include "generation/TestData.h"
#include "generation/XWords.h"
#include "store/TextRules.h"

#include <algorithm>

namespace XWords {

namespace {

constexpr int kBoard = 19;     // side of the layout board
constexpr int kBlocked = 1000; // no letter of a word in that direction may stand here

// The position test for the answer `ans` from (col, row): every cell free of
// a start or a block in the answer's direction, every letter either on an
// empty cell or on the same letter, empty cells just before and just after
// the answer, and at least one crossing.
bool PositionFits(const QString& ans, bool across, int col, int row) {
    const int len = static_cast<int>(ans.size());
    const int dir = across ? 0 : 1;
    const int dc = across ? 1 : 0;
    const int dr = across ? 0 : 1;
    int crossings = 0;
    for (int p = 0; p < len; ++p) {
        const int c = col + p * dc;
        const int r = row + p * dr;
        // Only a free cell: a word never lies over another word's start in
        // the same direction, not even the first word's.
        if (TestDataIdx[dir][c][r] != -1) return false;
        const QString& here = LetterActual[c][r];
        if (!here.isEmpty()) {
            if (!TextRules::Equal(here, ans.mid(p, 1))) return false;
            ++crossings;
        }
    }
    const int bc = col - dc;
    const int br = row - dr;
    if (bc >= 0 && br >= 0 && !LetterActual[bc][br].isEmpty()) return false;
    const int ac = col + len * dc;
    const int ar = row + len * dr;
    if (ac < kBoard && ar < kBoard && !LetterActual[ac][ar].isEmpty()) return false;
    return crossings > 0;
}

// Searches outward from the middle of the board for the first position where
// the answer fits; false when there is none.
bool FindPosition(const QString& ans, bool across, int& col, int& row) {
    const int len = static_cast<int>(ans.size());
    if (len > kBoard || len == 0) return false;
    const int last = kBoard - len;
    const int s = TextRules::ToInt((kBoard - len) / 2.0);
    const int m = TextRules::ToInt(kBoard / 2.0);
    for (int i = 0; i <= last; ++i) {
        int start = s + i;
        if (start > last) start -= last + 1;
        for (int j = 0; j < kBoard; ++j) {
            int other = m + j;
            if (other > kBoard - 1) other -= kBoard;
            const int c = across ? start : other;
            const int r = across ? other : start;
            if (PositionFits(ans, across, c, r)) {
                col = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

// The first word: a draw as GetNextMinWord(8, 0) makes it, preferring 8
// characters or more and falling back one length at a time, but never a word
// whose letters would not fit the board, since the first word is laid without
// a fit test.
bool DrawFirstWord() {
    for (int len = 8; len >= TestData::MinLength; --len) {
        for (int i = 0; i < 20; ++i) {
            if (TestData::GetNextWord(0) && TestData::Answer[0].size() >= len &&
                TestData::AnswerNoSpace[0].size() <= kBoard)
                return true;
        }
    }
    return false;
}

}  // namespace

void AddWordToGrid(int n, bool across, int col, int row, int size) {
    const QString& ans = TestData::AnswerNoSpace[n];
    const int len = static_cast<int>(ans.size());
    if (across) {
        for (int i = 1; i <= len; ++i) {
            const int c = col + i - 1;
            if (row > 0) TestDataIdx[0][c][row - 1] = kBlocked;
            LetterActual[c][row] = ans.mid(i - 1, 1);
            if (row < size - 1) TestDataIdx[0][c][row + 1] = kBlocked;
        }
        if (col > 0) {
            TestDataIdx[0][col - 1][row] = kBlocked;
            TestDataIdx[1][col - 1][row] = kBlocked;
        }
        if (col + len < size) {
            TestDataIdx[0][col + len][row] = kBlocked;
            TestDataIdx[1][col + len][row] = kBlocked;
        }
        TestDataIdx[0][col][row] = n;
    } else {
        for (int i = 1; i <= len; ++i) {
            const int r = row + i - 1;
            if (col > 0) TestDataIdx[1][col - 1][r] = kBlocked;
            LetterActual[col][r] = ans.mid(i - 1, 1);
            if (col < size - 1) TestDataIdx[1][col + 1][r] = kBlocked;
        }
        if (row > 0) {
            TestDataIdx[0][col][row - 1] = kBlocked;
            TestDataIdx[1][col][row - 1] = kBlocked;
        }
        if (row + len < size) {
            TestDataIdx[0][col][row + len] = kBlocked;
            TestDataIdx[1][col][row + len] = kBlocked;
        }
        TestDataIdx[1][col][row] = n;
    }
}

int FillFreeGrid() {
    ThisGridSize = kBoard;
    for (int c = 0; c < kBoard; ++c) {
        for (int r = 0; r < kBoard; ++r) {
            LetterActual[c][r].clear();
            GridColor[c][r] = 0;
            ClueNo[c][r] = 0;
            TestDataIdx[0][c][r] = -1;
            TestDataIdx[1][c][r] = -1;
        }
    }

    if (!DrawFirstWord()) return 0;
    const int len0 = static_cast<int>(TestData::AnswerNoSpace[0].size());
    AddWordToGrid(0, true, TextRules::ToInt(kBoard / 2.0 - len0 / 2.0),
                  TextRules::ToInt(kBoard / 2.0), kBoard);
    QString previous = TestData::AnswerNoSpace[0];

    int misses = 0;
    int k = 1;
    bool across = false;
    while (k < TestData::nWordsInTest) {
        const bool drawn = k == 1 ? TestData::GetNextMinWord(5, k)
                                  : TestData::GetNextMinWord(TestData::MinLength, k);
        if (!drawn) return k;
        const QString& ans = TestData::AnswerNoSpace[k];
        bool placed = false;
        if (!TextRules::Equal(ans, previous)) {
            previous = ans;
            int col = 0;
            int row = 0;
            if (FindPosition(ans, across, col, row)) {
                AddWordToGrid(k, across, col, row, kBoard);
                ++k;
                across = !across;
                placed = true;
            }
        }
        if (!placed && ++misses > 20) return k;
    }
    return k;
}

void FillFreeClues() {
    const int board = ThisGridSize;
    int minCol = 999, minRow = 999, maxCol = -1, maxRow = -1;
    for (int c = 0; c < board; ++c) {
        for (int r = 0; r < board; ++r) {
            if (TextRules::TrimBlanks(LetterActual[c][r]).isEmpty()) continue;
            minCol = std::min(minCol, c);
            maxCol = std::max(maxCol, c);
            minRow = std::min(minRow, r);
            maxRow = std::max(maxRow, r);
        }
    }
    // A board without letters has nothing to crop; the caller never keeps one.
    if (maxCol < 0) return;

    // Snapshot of the layout, read while the grid is rebuilt in place.
    const auto letters = LetterActual;
    const auto starts = TestDataIdx;

    const int width = maxCol - minCol + 1;
    const int height = maxRow - minRow + 1;
    ThisGridSize = std::max(width, height);
    const int colOffset = TextRules::ToInt((ThisGridSize - width) / 2.0);
    const int rowOffset = TextRules::ToInt((ThisGridSize - height) / 2.0);

    int number = 0;
    for (int row = 0; row < ThisGridSize; ++row) {
        for (int col = 0; col < ThisGridSize; ++col) {
            LetterTyped[col][row].clear();
            const int fromCol = minCol + col - colOffset;
            const int fromRow = minRow + row - rowOffset;
            if (row >= rowOffset && col >= colOffset && fromRow <= maxRow && fromCol <= maxCol) {
                LetterActual[col][row] = letters[fromCol][fromRow];
                bool starts_here = false;
                for (int dir = 0; dir <= 1; ++dir) {
                    const int v = starts[dir][fromCol][fromRow];
                    TestDataIdx[dir][col][row] = v == kBlocked ? -1 : v;
                    if (TestDataIdx[dir][col][row] >= 0) starts_here = true;
                }
                ClueNo[col][row] = starts_here ? ++number : 0;
            } else {
                LetterActual[col][row].clear();
                TestDataIdx[0][col][row] = -1;
                TestDataIdx[1][col][row] = -1;
                ClueNo[col][row] = 0;
            }
            GridColor[col][row] = LetterActual[col][row].isEmpty() ? 1 : 0;
        }
    }

    // Every clue line starts empty, so a list shorter than an earlier
    // puzzle's keeps none of that puzzle's lines.
    for (int line = 0; line <= 30; ++line) {
        for (int dir = 0; dir <= 1; ++dir) {
            CluesIdx[dir][line] = -1;
            ClueToGridCol[dir][line] = -1;
            ClueToGridRow[dir][line] = -1;
            ClueFilled[dir][line] = false;
        }
    }

    FillStartPosns();

    std::array<int, 2> counter{0, 0};
    nClueLines = 0;
    for (int row = 0; row < ThisGridSize; ++row) {
        for (int col = 0; col < ThisGridSize; ++col) {
            for (int dir = 0; dir <= 1; ++dir) {
                const int slot = TestDataIdx[dir][col][row];
                if (slot < 0) continue;
                const int line = counter[dir];
                TestData::ClueNo[slot] = ClueNo[col][row];
                if (nClueLines <= line) ++nClueLines;
                CluesIdx[dir][line] = slot;
                ClueNoIdx[dir][col][row] = line;
                if (dir == 0) {
                    ClueToGridRow[0][line] = row;
                    ClueToGridCol[0][line] = StartColPosn[col][row];
                } else {
                    ClueToGridRow[1][line] = StartRowPosn[col][row];
                    ClueToGridCol[1][line] = col;
                }
                ++counter[dir];
            }
        }
    }
}

}  // namespace XWords
