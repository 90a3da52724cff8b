/*
 * Holds the solving rules for both puzzle kinds as free functions over the shared XWords state:
 * the cursor, the typed-letter layer, the clue tables and the check flags. A crossword uses the
 * grid and clue hit tests, cursor moves, typing with accent composition and the clear, fill and
 * check commands, keeping ClueFilled and CheckMode up to date. A word search reuses the letter
 * layer as marks, "+" for the pressed, dragged or waiting cells and "*" for a hint block. A Drag
 * carries the first click and the drag's end between calls, and PressBoard must come first because
 * DragTo and Release read the cell and centre point it sets.
 */
#include "screens/puzzles/CrosswordRules.h"

#include "generation/TestData.h"
#include "generation/XWords.h"
#include "store/Preferences.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace XWords;

namespace CrosswordRules {

namespace {

// A cell holding either mark waits for the letter that it accents.
const QString Apostrophe = QStringLiteral("'");
const QString Quote = QStringLiteral("\"");

// Cells of the crossword tables (19 x 19) and of the letter layer (25 x 25).
bool InCrossword(int col, int row) {
    // The crossword tables hold MaxNumberCell + 1 cells a side, so a larger grid size is capped
    // here.
    const int n = std::min(ThisGridSize, MaxNumberCell + 1);
    return col >= 0 && row >= 0 && col < n && row < n;
}

bool InBoard(int col, int row) {
    const int n = std::min(ThisGridSize, MaxLetterCell + 1);
    return col >= 0 && row >= 0 && col < n && row < n;
}

// A GridColor of 0 marks a white cell.
bool IsWhite(int col, int row) { return InCrossword(col, row) && GridColor[col][row] == 0; }

bool IsPendingMark(const QString& s) { return s == Apostrophe || s == Quote; }

// Gives -1 for lines outside the table; callers treat any negative slot as no clue.
int ClueSlot(int dir, int line) {
    return line >= 0 && line <= MaxClueLine ? CluesIdx[dir][line] : -1;
}

// Whole part of a quotient, and a band index from it.
int WholePart(double v) { return static_cast<int>(std::floor(v)); }

bool HasCursor() { return !TestData::WordSearch && InCrossword(SelectedCol, SelectedRow); }

// The cells of the answer through the cursor in its direction; false when
// there is none.
bool CursorAnswer(int& first, int& length) {
    // A negative start means no answer runs through the cell in that direction; for example, a
    // cursor at (5, 2) across with StartColPosn 3 and length 4 covers columns 3 to 6.
    if (!HasCursor() || GridColor[SelectedCol][SelectedRow] != 0) return false;
    if (SelectedAcross) {
        first = StartColPosn[SelectedCol][SelectedRow];
        if (first < 0) return false;
        length = nCharsAns[0][first][SelectedRow];
    } else {
        first = StartRowPosn[SelectedCol][SelectedRow];
        if (first < 0) return false;
        length = nCharsAns[1][SelectedCol][first];
    }
    return length > 0;
}

template <typename F>
void ForEachAnswerCell(int first, int length, F f) {
    // The walk stops at the table edge even if the stored length runs past it.
    for (int i = first; i < first + length && i <= MaxNumberCell; ++i)
        SelectedAcross ? f(i, SelectedRow) : f(SelectedCol, i);
}

template <typename F>
void ForEachCrosswordCell(F f) {
    const int n = std::min(ThisGridSize, MaxNumberCell + 1);
    for (int col = 0; col < n; ++col)
        for (int row = 0; row < n; ++row) f(col, row);
}

// The cursor one cell on along its answer, or to the next clue at its end.
void MoveOn(bool toNextClue) {
    // The cursor steps onto the next cell only while it is white and inside the grid; otherwise,
    // or on Tab, it jumps to the next clue.
    const int nextCol = SelectedCol + (SelectedAcross ? 1 : 0);
    const int nextRow = SelectedRow + (SelectedAcross ? 0 : 1);
    if (!toNextClue && nextCol < ThisGridSize && nextRow < ThisGridSize && IsWhite(nextCol, nextRow)) {
        SelectedCol = nextCol;
        SelectedRow = nextRow;
    } else {
        NextClue();
    }
}

// Any edit turns check mode off again.
void ChecksOff() {
    if (CheckModeOn) ClearCheckMode();
}

}  // namespace

// ---------------------------------------------------------------------------

Cell GridHit(const HitTable& t, int x, int y) {
    // Column width and row height come from the first two edges, so every cell is taken as the
    // same size; for example, with the first edge at 10 and width 20, x = 55 gives column floor(45
    // / 20) = 2. A point on the far edge is clamped to the last cell.
    const int n = ThisGridSize;
    if (n < 1 || int(t.ColStartPos.size()) <= n || int(t.RowStartPos.size()) <= n) return {};
    const int colWidth = t.ColStartPos[1] - t.ColStartPos[0];
    const double rowHeight = double(t.RowStartPos[1]) - t.RowStartPos[0];
    if (colWidth < 1 || rowHeight <= 0) return {};
    if (x < t.ColStartPos[0] || x > t.ColStartPos[n] || y < t.RowStartPos[0] || y > t.RowStartPos[n])
        return {};
    const int col = std::min(WholePart(double(x - t.ColStartPos[0]) / colWidth), n - 1);
    const int row = std::min(WholePart((y - double(t.RowStartPos[0])) / rowHeight), n - 1);
    return {col, row};
}

// The clue columns begin at edge n + 1, one past the grid's right edge. A point on a shared edge
// goes to the later column, because the loop keeps the last match.
Cell ClueHit(const HitTable& t, int x, int y) {
    const int n = ThisGridSize;
    const int first = n + 1;
    if (nClueLines < 1 || n < 0 || t.nCols <= first || t.nRows < first + 1 ||
        int(t.ColStartPos.size()) <= t.nCols || int(t.RowStartPos.size()) <= t.nRows)
        return {};
    if (x < t.ColStartPos[first] || x > t.ColStartPos[t.nCols] || y < t.RowStartPos[first] ||
        y > t.RowStartPos[t.nRows])
        return {};
    int column = 0;
    for (int k = first; k < t.nCols; ++k)
        if (t.ColStartPos[k] <= x && x <= t.ColStartPos[k + 1]) column = k - first;
    const double pitch = double(t.RowStartPos[first + 1]) - t.RowStartPos[first];
    if (pitch <= 0) return {};
    const int line = WholePart((y - double(t.RowStartPos[first])) / pitch);
    if (line < 0 || line >= nClueLines) return {};
    return {column, line};
}

// ---------------------------------------------------------------------------

void CheckClue() {
    // Recomputes ClueFilled for both the across and the down answer through the cursor; a cell
    // holding only a pending mark counts as empty.
    if (!HasCursor()) return;
    const int c = SelectedCol;
    const int r = SelectedRow;
    auto typed = [](int col, int row) {
        const QString& s = LetterTyped[col][row];
        return !s.isEmpty() && !IsPendingMark(s);
    };
    if (const int s = StartColPosn[c][r]; s >= 0) {
        bool filled = true;
        for (int x = s; x < s + nCharsAns[0][s][r] && x <= MaxNumberCell; ++x)
            if (!typed(x, r)) filled = false;
        const int line = ClueNoIdx[0][s][r];
        if (line >= 0 && line <= MaxClueLine) ClueFilled[0][line] = filled;
    }
    if (const int s = StartRowPosn[c][r]; s >= 0) {
        bool filled = true;
        for (int y = s; y < s + nCharsAns[1][c][s] && y <= MaxNumberCell; ++y)
            if (!typed(c, y)) filled = false;
        const int line = ClueNoIdx[1][c][s];
        if (line >= 0 && line <= MaxClueLine) ClueFilled[1][line] = filled;
    }
}

// Check mode starts only when every white cell holds some text, a pending mark included, and it
// then flags every cell of the grid.
void CheckCW() {
    bool complete = true;
    ForEachCrosswordCell([&](int col, int row) {
        if (GridColor[col][row] == 0 && LetterTyped[col][row].isEmpty()) complete = false;
    });
    if (!complete) return;
    ForEachCrosswordCell([](int col, int row) { CheckMode[col][row] = true; });
    CheckModeOn = true;
}

bool CursorOnAnswer() {
    int first = 0, length = 0;
    return CursorAnswer(first, length);
}

// ---------------------------------------------------------------------------

bool PressGridCell(Cell c) {
    // A second press on the same cell turns the direction; either way the direction is then forced
    // to one the cell has an answer in. For example, a cell with only a down answer gets across
    // first, finds no across start and switches to down; with no answer in either direction the
    // row falls back to 0.
    if (!IsWhite(c.Col, c.Row)) return false;
    if (SelectedCol == c.Col && SelectedRow == c.Row) {
        SelectedAcross = !SelectedAcross;
    } else {
        SelectedAcross = true;
        SelectedCol = c.Col;
        SelectedRow = c.Row;
    }
    if (SelectedAcross && StartColPosn[c.Col][c.Row] < 0) SelectedAcross = false;
    if (!SelectedAcross && StartRowPosn[c.Col][c.Row] < 0) SelectedAcross = true;
    if (SelectedAcross) {
        SelectedClueCol = 0;
        const int s = StartColPosn[c.Col][c.Row];
        SelectedClueRow = s >= 0 ? ClueNoIdx[0][s][c.Row] : 0;
    } else {
        SelectedClueCol = 1;
        const int s = StartRowPosn[c.Col][c.Row];
        SelectedClueRow = s >= 0 ? ClueNoIdx[1][c.Col][s] : 0;
    }
    return true;
}

// Only columns 0 (across) and 1 (down) with a real clue are taken; the cursor goes to the clue's
// first cell.
bool PressClueLine(int column, int line) {
    if (column < 0 || column > 1 || ClueSlot(column, line) < 0) return false;
    SelectedClueCol = column;
    SelectedClueRow = line;
    SelectedAcross = column == 0;
    SelectedCol = ClueToGridCol[column][line];
    SelectedRow = ClueToGridRow[column][line];
    return true;
}

// ---------------------------------------------------------------------------

QString Compose(const QString& mark, const QString& key) {
    // An apostrophe followed by a, e, i, o, u or n gives the accented letter at the same index; a
    // double quote followed by u gives ü; any other pair gives an empty string, which the caller
    // treats as no change.
    const QString k = key.toLower();
    if (mark == Apostrophe) {
        static const QString plain = QStringLiteral("aeioun");
        static const QString accented = QStringLiteral("áéíóúñ");
        const qsizetype i = k.size() == 1 ? plain.indexOf(k.at(0)) : -1;
        return i >= 0 ? QString(accented.at(i)) : QString();
    }
    if (mark == Quote && k == QLatin1String("u")) return QStringLiteral("ü");
    return QString();
}

KeyOutcome TypeKey(const QString& key) {
    // A word search has no cursor cell and takes no typing.
    if (!HasCursor()) return {false, false};
    const int c = SelectedCol;
    const int r = SelectedRow;
    // A black cell takes no key.
    if (GridColor[c][r] == 1) return {false, false};

    // The crossword answers are made of the same letters (XWords::IsGridLetter).
    const bool letter = key.size() == 1 && IsGridLetter(key.at(0));
    const bool mark = IsPendingMark(key);
    // Backspace, Tab and Delete arrive as the control characters 8, 9 and 127.
    const bool backspace = key == QString(QChar(8));
    const bool tab = key == QString(QChar(9));
    const bool del = key == QString(QChar(127));
    if (!letter && !mark && !backspace && !tab && !del) return {true, false};

    if (backspace) {
        LetterTyped[c][r].clear();
        CheckClue();
        // Backspace steps back one cell only when that cell is white, so the cursor never lands on
        // a black cell.
        if (SelectedAcross && c > 0 && GridColor[c - 1][r] == 0) --SelectedCol;
        if (!SelectedAcross && r > 0 && GridColor[c][r - 1] == 0) --SelectedRow;
        return {false, true};
    }
    if (del) {
        // Delete empties the cell where it is, as Clear letter does.
        LetterTyped[c][r].clear();
        CheckClue();
        ChecksOff();
        return {true, true};
    }

    QString& cell = LetterTyped[c][r];
    // When a pending mark fills the cell, the next key must be a letter that composes with it;
    // anything else, Tab or another mark included, leaves the cell unchanged.
    if (IsPendingMark(cell)) {
        const QString composed = letter ? Compose(cell, key) : QString();
        if (composed.isEmpty()) return {false, false};
        cell = composed;
    } else if (!tab) {
        cell = key;
    }
    CheckClue();

    // The mark shows in its cell until the letter that it accents comes.
    if (mark) {
        ChecksOff();
        return {false, true};
    }

    MoveOn(tab);
    ChecksOff();
    // After the move, a grid now full starts check mode.
    CheckCW();
    return {true, true};
}

// ---------------------------------------------------------------------------

void NextClue() {
    const int dir = SelectedAcross ? 0 : 1;
    ++SelectedClueRow;
    if (ClueSlot(dir, SelectedClueRow) < 0) {
        // The other list; a crossword whose other list is empty starts its
        // own list again.
        const int other = 1 - dir;
        const int next = ClueSlot(other, 0) >= 0 ? other : dir;
        SelectedClueRow = 0;
        SelectedClueCol = next;
        SelectedAcross = next == 0;
    } else {
        SelectedClueCol = dir;
    }
    SelectedCol = ClueToGridCol[SelectedClueCol][SelectedClueRow];
    SelectedRow = ClueToGridRow[SelectedClueCol][SelectedClueRow];
}

// Only a crossword takes these; for example, index 4 decodes as action 1 (fill) and scope 1
// (word).
bool Command(int index) {
    if (index < 0 || index > 8 || TestData::WordSearch) return false;
    const int action = index / 3;  // 0 clear, 1 fill, 2 check
    const int scope = index % 3;   // 0 letter, 1 word, 2 all

    // Fill over the whole grid also flags every cell for checking; ClueFilled becomes all true on
    // fill and all false on clear, while check leaves it alone.
    if (scope == 2) {
        ForEachCrosswordCell([action](int col, int row) {
            if (action == 0) {
                LetterTyped[col][row].clear();
            } else if (action == 1) {
                LetterTyped[col][row] = LetterActual[col][row];
                CheckMode[col][row] = true;
            } else {
                CheckMode[col][row] = true;
            }
        });
        if (action == 0) ChecksOff();
        else CheckModeOn = true;
        if (action != 2)
            for (auto& dir : ClueFilled) dir.fill(action == 1);
        if (action != 0) CheckCW();
        return true;
    }

    int first = 0, length = 0;
    // Letter and word actions need an answer through the cursor, otherwise nothing happens.
    if (!CursorAnswer(first, length)) return false;
    const int c = SelectedCol;
    const int r = SelectedRow;

    if (scope == 0) {
        switch (action) {
        case 0:
            LetterTyped[c][r].clear();
            CheckClue();
            ChecksOff();
            break;
        case 1:
            LetterTyped[c][r] = LetterActual[c][r];
            CheckClue();
            MoveOn(false);
            ChecksOff();
            CheckCW();
            break;
        default:
            CheckMode[c][r] = true;
            CheckModeOn = true;
            break;
        }
        return true;
    }

    // Filling a word sends the cursor on to the next clue afterwards.
    ForEachAnswerCell(first, length, [action](int col, int row) {
        if (action == 0) LetterTyped[col][row].clear();
        else if (action == 1) LetterTyped[col][row] = LetterActual[col][row];
        else CheckMode[col][row] = true;
    });
    if (action == 2) CheckModeOn = true;
    else ChecksOff();
    CheckClue();
    if (action == 1) {
        NextClue();
        CheckCW();
    }
    return true;
}

// ---------------------------------------------------------------------------

DragDirection DirectionOf(int dx, int dy) {
    // Splits the angle of the drag at 22.5 degrees from each axis: dx 10, dy 2 gives 2 < 8 / 1.414
    // and so horizontal, while dx 10, dy 5 gives 5 > 3.54 and so diagonal.
    const double ax = std::abs(dx);
    const double ay = std::abs(dy);
    if (ay <= ax) return ay < (ax - ay) / std::sqrt(2.0) ? DragDirection::Horizontal : DragDirection::Diagonal;
    return ax < (ay - ax) / std::sqrt(2.0) ? DragDirection::Vertical : DragDirection::Diagonal;
}

// In a word search the letter layer holds only marks, so this erases them all.
void ClearMarks() {
    const int n = std::min(ThisGridSize, MaxLetterCell + 1);
    for (int col = 0; col < n; ++col)
        for (int row = 0; row < n; ++row) LetterTyped[col][row].clear();
}

namespace {

// A first click waits for the second while its cell keeps its mark: a new
// puzzle, Fill, Clear and a hint take the mark, and the wait, away.
bool StartWaiting(const Drag& d) {
    // Waiting lasts only while the start cell still holds its "+"; anything that cleared the marks
    // ends it.
    return InBoard(d.Start.Col, d.Start.Row) && LetterTyped[d.Start.Col][d.Start.Row] == QLatin1String("+");
}

// The word with ends a and b, in either order, or -1.
int WordBetween(Cell a, Cell b) {
    // For word k, the tables' first row holds one end cell and their second row the other.
    if (!a.Valid() || !b.Valid()) return -1;
    for (int k = 0; k < std::min(nClueLines, MaxClueLine + 1); ++k) {
        const Cell first{ClueToGridCol[0][k], ClueToGridRow[0][k]};
        const Cell last{ClueToGridCol[1][k], ClueToGridRow[1][k]};
        auto same = [](Cell x, Cell y) { return x.Col == y.Col && x.Row == y.Row; };
        if ((same(first, a) && same(last, b)) || (same(first, b) && same(last, a))) return k;
    }
    return -1;
}

}  // namespace

// A start cell is kept only while it is still waiting. MidX and MidY are the centre of the pressed
// cell, for example edge 70 plus half of a 20 wide column gives 80, and DragTo measures the drag
// direction from there.
void PressBoard(const HitTable& t, Cell c, Drag& d) {
    if (!InBoard(c.Col, c.Row)) return;
    if (!StartWaiting(d)) d.Start = {};
    SelectedCol = c.Col;
    SelectedRow = c.Row;
    d.FinalCol = -1;
    d.FinalRow = -1;
    d.MidX = WholePart(t.ColStartPos[SelectedCol] + (t.ColStartPos[1] - t.ColStartPos[0]) / 2.0);
    d.MidY = WholePart(t.RowStartPos[SelectedRow] +
                       (double(t.RowStartPos[1]) - t.RowStartPos[0]) / 2.0);
    ClearMarks();
    LetterTyped[c.Col][c.Row] = QStringLiteral("+");
    if (d.Start.Valid()) LetterTyped[d.Start.Col][d.Start.Row] = QStringLiteral("+");
}

// FinalCol and FinalRow record the cell under the pointer, while the marks follow the chosen
// direction from the pressed cell.
bool DragTo(const HitTable& t, int x, int y, Drag& d) {
    if (!InBoard(SelectedCol, SelectedRow)) return false;
    const int n = std::min(ThisGridSize, MaxLetterCell + 1);
    const DragDirection direction = DirectionOf(x - d.MidX, y - d.MidY);
    ClearMarks();

    const int colWidth = t.ColStartPos[1] - t.ColStartPos[0];
    const double rowHeight = double(t.RowStartPos[1]) - t.RowStartPos[0];
    auto pointerCol = [&] {
        const int c = colWidth > 0 ? WholePart(double(x - t.ColStartPos[0]) / colWidth) : 0;
        return std::clamp(c, 0, n - 1);
    };
    auto pointerRow = [&] {
        const int r = rowHeight > 0 ? WholePart((y - double(t.RowStartPos[0])) / rowHeight) : 0;
        return std::clamp(r, 0, n - 1);
    };
    // The marks run from the start cell, `run` steps of (sc, sr).
    int run = 0, sc = 0, sr = 0;
    switch (direction) {
    case DragDirection::Horizontal:
        d.FinalCol = pointerCol();
        d.FinalRow = SelectedRow;
        run = std::abs(d.FinalCol - SelectedCol);
        sc = d.FinalCol >= SelectedCol ? 1 : -1;
        break;
    case DragDirection::Vertical:
        d.FinalCol = SelectedCol;
        d.FinalRow = pointerRow();
        run = std::abs(d.FinalRow - SelectedRow);
        sr = d.FinalRow >= SelectedRow ? 1 : -1;
        break;
    case DragDirection::Diagonal:
        // The diagonal nearest the pointer; the end is the cell under it.
        d.FinalCol = pointerCol();
        d.FinalRow = pointerRow();
        // The diagonal's length is the average of the column and row distances, rounded up; for
        // example, from (2, 2) with the pointer over (6, 3) it is (4 + 1 + 1) / 2 = 3, marking (2,
        // 2) to (5, 5).
        run = (std::abs(d.FinalCol - SelectedCol) + std::abs(d.FinalRow - SelectedRow) + 1) / 2;
        sc = d.FinalCol >= SelectedCol ? 1 : -1;
        sr = d.FinalRow >= SelectedRow ? 1 : -1;
        break;
    }
    for (int k = 0; k <= run; ++k) {
        const int col = SelectedCol + k * sc;
        const int row = SelectedRow + k * sr;
        if (InBoard(col, row)) LetterTyped[col][row] = QStringLiteral("+");
    }
    return true;
}

int Release(Drag& d) {
    ClearMarks();
    const Cell pressed{SelectedCol, SelectedRow};
    // A release counts as a click when there was no drag or the drag ended on the pressed cell.
    const bool click = pressed.Valid() && (d.FinalCol < 0 || (d.FinalCol == pressed.Col && d.FinalRow == pressed.Row));
    int found = -1;
    if (click && !d.Start.Valid()) {
        // The first click: its cell stays selected for the second.
        d.Start = pressed;
        LetterTyped[pressed.Col][pressed.Row] = QStringLiteral("+");
    } else {
        // A second click pairs the stored start with this cell; a drag pairs the pressed cell with
        // the drag's end. Either way the wait ends.
        found = click ? WordBetween(d.Start, pressed) : WordBetween(pressed, {d.FinalCol, d.FinalRow});
        d.Start = {};
    }
    if (found >= 0) {
        ShowClue[found] = true;
        ShowSpanish[found] = true;
    }
    SelectedCol = SelectedRow = -1;
    d.FinalCol = d.FinalRow = -1;
    // Selection column 2 (the hint column) falls back to 1 after a release.
    if (SelectedClueCol == 2) SelectedClueCol = 1;
    return found;
}

void DropStart(Drag& d) {
    // Removes the waiting start's mark only if it is still there.
    if (StartWaiting(d)) LetterTyped[d.Start.Col][d.Start.Row].clear();
    d.Start = {};
}

void PressWordList(int column, int line) {
    if (line < 0 || line >= std::min(nClueLines, MaxClueLine + 1)) return;
    SelectedClueCol = column;
    SelectedClueRow = line;
    // Column 0 sets the line's ShowSpanish flag; column 2 asks for a hint; column 1 only selects
    // the line.
    if (column == 0) {
        ShowSpanish[line] = true;
    } else if (column == 2) {
        ClearMarks();
        const int n = ThisGridSize;
        const int c = ClueToGridCol[0][line];
        const int r = ClueToGridRow[0][line];
        if (!InBoard(c, r)) return;
        // The hint is a 3 by 3 block covering the word's first cell at a random offset, pushed
        // back onto the board; for example, with 15 cells and the word starting at column 0, the
        // offset rises from 0 to 2 and the block covers columns 0 to 2.
        auto corrected = [n](int start) {
            int v = Preferences::RndNum.InRange(0, 2);
            for (int i = 0; i < 2; ++i)
                if (start + v - 2 < 0) ++v;
            for (int i = 0; i < 2; ++i)
                if (start + v > n - 1) --v;
            return v;
        };
        const int dx = corrected(c);
        const int dy = corrected(r);
        for (int col = c + dx - 2; col <= c + dx; ++col)
            for (int row = r + dy - 2; row <= r + dy; ++row)
                if (InBoard(col, row)) LetterTyped[col][row] = QStringLiteral("*");
    }
}

void RevealAll(bool show) {
    // Sets or clears both flags of every word, removes all marks and leaves no clue selected.
    for (int k = 0; k < std::min(nClueLines, MaxClueLine + 1); ++k) {
        ShowClue[k] = show;
        ShowSpanish[k] = show;
    }
    ClearMarks();
    SelectedClueRow = -1;
    SelectedClueCol = -1;
}

}  // namespace CrosswordRules
