#pragma once
// The rules of solving a puzzle on the puzzle page, free of widgets: where a
// press lands, what a press, a key or a Clear/Fill/Check command does to the
// crossword and its cursor, how a drag finds a word of a word search, and
// the checking of typed answers. They read and write the puzzle state of
// module XWords and the cursor it holds (SelectedCol, SelectedRow,
// SelectedAcross, SelectedClueCol, SelectedClueRow); the page's handlers
// call them and repaint.

#include <QString>

#include <span>

namespace CrosswordRules {

// The hit-test boundaries the page's background recorded.
struct HitTable {
    std::span<const int> ColStartPos;
    std::span<const float> RowStartPos;
    int nCols = 0;
    int nRows = 0;
};

struct Cell {
    int Col = -1;
    int Row = -1;
    bool Valid() const { return Col >= 0 && Row >= 0; }
};

// The grid cell under (x, y), or an invalid cell. A press on the grid's right
// or bottom edge counts for the last column or row.
Cell GridHit(const HitTable& t, int x, int y);

// The clue column (0 across / word-search Spanish, 1 down / English, 2 hint)
// and line under (x, y), or an invalid cell; only lines 0 to nClueLines - 1
// count.
Cell ClueHit(const HitTable& t, int x, int y);

// ---------------------------------------------------------------------------
// Checking (crosswords).

// Re-marks ClueFilled of the across and the down answer through the cursor
// cell: complete when none of its cells is empty or holds a pending accent.
void CheckClue();
// When no white cell is empty (a pending accent counts as filled), turns
// the check display on for the whole grid; otherwise changes nothing.
void CheckCW();

// True when the cursor stands on a white cell with an answer in its direction.
bool CursorOnAnswer();

// ---------------------------------------------------------------------------
// Crossword presses.

// A press on grid cell c. False when nothing changed (a black cell): no
// repaint and no focus.
bool PressGridCell(Cell c);
// A press on clue line `line` of list `column`. False when the line holds
// no clue.
bool PressClueLine(int column, int line);

// ---------------------------------------------------------------------------
// Crossword typing.

struct KeyOutcome {
    bool Consumed = false;  // the key is swallowed
    bool Repaint = false;
};

// One typed key at the cursor: letters, the seven accented letters, the
// accent marks "'" and the double quote, which compose with the next letter,
// Backspace (8), Tab (9) and Delete (127).
KeyOutcome TypeKey(const QString& key);

// The letter a pending mark and a key make, or "" when they make none.
QString Compose(const QString& mark, const QString& key);

// ---------------------------------------------------------------------------
// Clear, Fill and Check: index 0-2 clear, 3-5 fill, 6-8 check; index mod 3
// is the scope (letter, word, all). False when nothing was done.
bool Command(int index);

// The cursor to the first cell of the next clue, wrapping between the lists.
void NextClue();

// ---------------------------------------------------------------------------
// Word search.

// A drag in progress: its start is the cursor cell (SelectedCol, SelectedRow).
// A word is found by a drag from one end to the other, or by a click on one
// end and then a click on the other: the first click leaves its cell
// selected (marked "+") as Start until the next press.
struct Drag {
    int FinalCol = -1;
    int FinalRow = -1;
    int MidX = 0;
    int MidY = 0;
    Cell Start;
};

// Drag directions by the pointer's offset from the start cell's centre.
enum class DragDirection { Horizontal, Vertical, Diagonal };
DragDirection DirectionOf(int dx, int dy);

// Empties the marks of every cell of the board.
void ClearMarks();

// A press on board cell c starts a drag; a first click's cell stays
// selected while the button is held.
void PressBoard(const HitTable& t, Cell c, Drag& d);
// The pointer at (x, y) while the button is held; false when no drag runs.
bool DragTo(const HitTable& t, int x, int y, Drag& d);
// The release: finds the word between the drag's ends; returns its number
// or -1. A release that never left the pressed cell is a click: the first
// click selects its cell, the second finds the word between the two
// clicked cells, if any, and leaves no selection.
int Release(Drag& d);
// A press anywhere but the board: a first click's cell is no longer
// selected.
void DropStart(Drag& d);

// A press on the word list, column 0 to 2 and line: shows the Spanish (0),
// selects (1) or marks a hint block round the word's first letter (2).
void PressWordList(int column, int line);

// "Fill" (true) or "Clear" (false): every word found and shown, or none;
// every mark removed and no line selected.
void RevealAll(bool show);

}  // namespace CrosswordRules
