#pragma once
// Small puzzles written straight into the puzzle state, for the tests of
// the puzzle page: a crossword drawn as rows of letters ("#" a black cell),
// numbered in reading order with its clue lists, and a word search with its
// words at given places.

#include "generation/TestData.h"
#include "generation/XWords.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace PuzzlePageFixture {

// 5 x 5: across casa (1), mesas (4), rlos (5); down cama (1), sosol (2),
// ssos (3). (2, 0) lies in two answers, (0, 1) only in a down one, (1, 1)
// is black.
inline const QStringList SmallGrid = {
    QStringLiteral("casa#"), QStringLiteral("a#o#s"), QStringLiteral("mesas"),
    QStringLiteral("a#o#o"), QStringLiteral("#rlos"),
};

// A crossword of one across word.
inline const QStringList OneWordGrid = {
    QStringLiteral("###"), QStringLiteral("sol"), QStringLiteral("###"),
};

// Makes the crossword of `rows` the current puzzle: letters, answer starts,
// numbers, clue lists (clue "clue N" in slot order) and the cursor on the
// first across answer, line 0. Nothing typed, nothing checked.
inline void LoadCrossword(const QStringList& rows) {
    using namespace XWords;
    XWords::ResetForTest();
    TestData::ResetForTest();
    TestData::Crosswords = true;
    TestData::WordSearch = false;
    TestData::PuzzleType = 1;
    const int n = int(rows.size());
    ThisGridSize = n;
    for (int col = 0; col < n; ++col) {
        for (int row = 0; row < n; ++row) {
            const QChar ch = rows[row].at(col);
            GridColor[col][row] = ch == QLatin1Char('#') ? 1 : 0;
            LetterActual[col][row] = ch == QLatin1Char('#') ? QStringLiteral(" ") : QString(ch);
        }
    }
    for (auto& dir : CluesIdx) dir.fill(-1);
    for (auto& dir : ClueToGridCol) dir.fill(-1);
    for (auto& dir : ClueToGridRow) dir.fill(-1);
    FillStartPosns();

    int number = 0;
    int slot = 0;
    int lines[2] = {0, 0};
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            const bool across = StartColPosn[col][row] == col;
            const bool down = StartRowPosn[col][row] == row;
            if (!across && !down) continue;
            ClueNo[col][row] = ++number;
            for (int dir = 0; dir < 2; ++dir) {
                if (dir == 0 ? !across : !down) continue;
                const int line = lines[dir]++;
                TestData::ClueNo[slot] = number;
                TestData::EngTrans[slot] = QStringLiteral("clue %1 %2").arg(number).arg(dir == 0 ? "across" : "down");
                CluesIdx[dir][line] = slot++;
                ClueNoIdx[dir][col][row] = line;
                ClueToGridCol[dir][line] = col;
                ClueToGridRow[dir][line] = row;
            }
        }
    }
    nClueLines = std::max(lines[0], lines[1]);
}

// Types every solution letter except at `skip` (col, row); -1 skips nothing.
inline void TypeSolution(int skipCol = -1, int skipRow = -1) {
    using namespace XWords;
    for (int col = 0; col < ThisGridSize; ++col)
        for (int row = 0; row < ThisGridSize; ++row)
            if (GridColor[col][row] == 0 && !(col == skipCol && row == skipRow))
                LetterTyped[col][row] = LetterActual[col][row];
}

struct PlacedWord {
    int col, row, dir;  // first letter and direction 1..8
    QString spanish;
    QString english;
};

// Direction steps by direction code 1..8.
inline int StepCol(int dir) { return (const int[]){0, 0, 1, 1, 1, 0, -1, -1, -1}[dir]; }
inline int StepRow(int dir) { return (const int[]){0, 1, 0, -1, 1, -1, 0, -1, 1}[dir]; }

// A word search of side n: the words at their places, every other cell "x".
inline void LoadWordSearch(int n, const std::vector<PlacedWord>& words) {
    using namespace XWords;
    XWords::ResetForTest();
    TestData::ResetForTest();
    TestData::Crosswords = true;
    TestData::WordSearch = true;
    TestData::PuzzleType = 3;
    ThisGridSize = n;
    for (int col = 0; col < n; ++col)
        for (int row = 0; row < n; ++row) LetterActual[col][row] = QStringLiteral("x");
    for (auto& dir : ClueToGridCol) dir.fill(-1);
    for (auto& dir : ClueToGridRow) dir.fill(-1);
    for (int k = 0; k < int(words.size()); ++k) {
        const PlacedWord& w = words[size_t(k)];
        const int len = int(w.spanish.size());
        for (int i = 0; i < len; ++i)
            LetterActual[w.col + i * StepCol(w.dir)][w.row + i * StepRow(w.dir)] = w.spanish.mid(i, 1);
        ClueToGridCol[0][k] = w.col;
        ClueToGridRow[0][k] = w.row;
        ClueToGridCol[1][k] = w.col + (len - 1) * StepCol(w.dir);
        ClueToGridRow[1][k] = w.row + (len - 1) * StepRow(w.dir);
        AnsDir[k] = w.dir;
        CluesIdx[0][k] = k;
        TestData::Answer[k] = w.spanish;
        TestData::EngTrans[k] = w.english;
    }
    nClueLines = int(words.size());
    SelectedCol = SelectedRow = -1;
}

// Five words on a 10 x 10 board: down (ending in row 5 of the last column),
// right, down-right, up-left, and right ending in the last column.
inline const std::vector<PlacedWord> SmallSearch = {
    {9, 2, 1, QStringLiteral("gato"), QStringLiteral("cat")},
    {0, 0, 2, QStringLiteral("perro"), QStringLiteral("dog")},
    {2, 2, 4, QStringLiteral("luna"), QStringLiteral("moon")},
    {5, 9, 7, QStringLiteral("casa"), QStringLiteral("house")},
    {7, 1, 2, QStringLiteral("sol"), QStringLiteral("sun")},
};

}  // namespace PuzzlePageFixture
