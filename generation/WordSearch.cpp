// The word search: the answers of the question slots in straight lines in
// four or eight directions on a square board, every other cell a random letter.

#include "generation/TestData.h"
#include "generation/XWords.h"
#include "store/Preferences.h"
#include "store/TextRules.h"

namespace XWords {

namespace {

struct Direction {
    int colStep;
    int rowStep;
};

// By direction code 1..8: down, right, up and right, down and right, up,
// left, up and left, down and left.
constexpr std::array<Direction, 9> kDirections{{
    {0, 0}, {0, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {-1, 1},
}};

// The range of start indexes along one axis for a step of -1, 0 or +1 that
// keeps an answer of `len` letters inside a board of side `n`.
void StartRange(int step, int len, int n, int& lo, int& hi) {
    if (step > 0) {
        lo = 0;
        hi = n - len;
    } else if (step < 0) {
        lo = len - 1;
        hi = n - 1;
    } else {
        lo = 0;
        hi = n - 1;
    }
}

void FillEmptyCells() {
    for (int c = 0; c < ThisGridSize; ++c) {
        for (int r = 0; r < ThisGridSize; ++r) {
            if (LetterActual[c][r].isEmpty())
                LetterActual[c][r] = QChar(Preferences::RndNum.InRange(97, 122));
        }
    }
}

}  // namespace

int FillWordSearch() {
    for (int c = 0; c <= 24; ++c) {
        for (int r = 0; r <= 24; ++r) {
            LetterActual[c][r].clear();
            GridColor[c][r] = 0;
            TestDataIdx[0][c][r] = -1;
            TestDataIdx[1][c][r] = -1;
        }
    }
    for (int w = 0; w <= 30; ++w) {
        ShowClue[w] = false;
        ShowSpanish[w] = false;
        ClueToGridCol[0][w] = ClueToGridCol[1][w] = -1;
        ClueToGridRow[0][w] = ClueToGridRow[1][w] = -1;
    }

    const int n = ThisGridSize;
    const bool forwardOnly = TestData::PuzzleType == 2;
    int placed = 0;
    for (int w = 0; w < TestData::nWordsInTest; ++w) {
        int tries = 0;
        while (true) {
            if (tries % 10 == 0) {
                // No word left that fits the board: the puzzle keeps the
                // words placed so far.
                if (!TestData::GetNextMinWord(3, w)) {
                    FillEmptyCells();
                    return placed;
                }
            }
            ++tries;
            const QString& ans = TestData::AnswerNoSpace[w];
            const int len = static_cast<int>(ans.size());
            if (len < 1 || len > n) {
                FillEmptyCells();
                return placed;
            }
            const int dir = Preferences::RndNum.InRange(1, forwardOnly ? 4 : 8);
            const Direction step = kDirections[dir];
            int lo = 0, hi = 0;
            StartRange(step.colStep, len, n, lo, hi);
            const int col = Preferences::RndNum.InRange(lo, hi);
            StartRange(step.rowStep, len, n, lo, hi);
            const int row = Preferences::RndNum.InRange(lo, hi);

            bool fits = true;
            for (int p = 0; p < len && fits; ++p) {
                const QString& here = LetterActual[col + p * step.colStep][row + p * step.rowStep];
                fits = here.isEmpty() || TextRules::Equal(here, ans.mid(p, 1));
            }
            if (fits) {
                for (int p = 0; p < len; ++p)
                    LetterActual[col + p * step.colStep][row + p * step.rowStep] = ans.mid(p, 1);
                const int endCol = col + (len - 1) * step.colStep;
                const int endRow = row + (len - 1) * step.rowStep;
                TestDataIdx[0][col][row] = w;
                TestDataIdx[0][endCol][endRow] = w;
                ClueToGridCol[0][w] = col;
                ClueToGridRow[0][w] = row;
                ClueToGridCol[1][w] = endCol;
                ClueToGridRow[1][w] = endRow;
                AnsDir[w] = dir;
                ++placed;
                break;
            }
            if (tries > 50) {
                FillEmptyCells();
                return placed;
            }
        }
    }
    FillEmptyCells();
    return placed;
}

}  // namespace XWords
