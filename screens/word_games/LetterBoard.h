#pragma once
// Rules of the letter-game boards (scrambled words, codewords, select
// letters) that are no click: which positions take a letter, when a row or
// the board is complete or solved, and the row and page buttons that fill,
// check or give a clue. The boards are TestData's (Show1 to Show4, CheckIt,
// FromRow, FromCol); which rows show their English is the page's and is
// passed in.

#include <QString>
#include <array>

namespace LetterBoard {

// ThisWordGame.
enum Game : int { Scrambled = 0, Match = 1, Codewords = 2, SelectLetters = 3 };

inline constexpr int Rows = 6;  // word rows of a letter board
using RowFlags = std::array<bool, Rows>;

// Cell strings: "+" free or "-" used, followed by the item.
bool IsFree(const QString& cell);
bool IsUsed(const QString& cell);
QString LetterOf(const QString& cell);  // the last character
QString Used(const QString& cell);      // "-" followed by the letter
QString Freed(const QString& cell);     // "+" followed by the letter
// An answer cell or legend entry without a letter (" ").
bool IsEmptyCell(const QString& cell);

// Whether a code cell of codewords names a code (a number); blanks and the
// characters that have no code stand as they are and take no letter.
bool IsCodeCell(const QString& codeCell);
// The code a code cell names, 0 when it names none.
int CodeOf(const QString& codeCell);
// The code of position j of a codewords answer, 0 when it has none. A digit
// of the answer has no code: its code cell holds the digit itself, which is
// no code number.
int CodeAt(const QString& answer, int j, const QString& codeCell);

// Whether position j takes a letter: its answer character is not "=", and
// in codewords its code cell names a code.
bool TakesLetter(int game, const QString& answer, int j, const QString& codeCell);

// Row k holds a word of the current game; the other rows keep whatever an
// earlier board left and take no part in play.
bool RowHasWord(int k);
// Cells of row k's answer on the board: its length (at most one pool row),
// 0 for a row without a word.
int RowCells(int k);

// Row k of the current board: complete when every letter position holds a
// character, solved when each holds its answer character.
bool RowComplete(int game, int k);
bool RowSolved(int game, int k);
// The whole board. Codewords are complete once every code has a letter and
// solved when every cell of every row equals its answer character.
bool BoardComplete(int game);
bool BoardSolved(int game);

// The step that ends a scrambled-words move or clue on row k: a complete
// row is checked and shows its English, an incomplete one is not checked.
void EvaluateRow(int game, int k, RowFlags& showEng);
// The same for the whole board of codewords and select letters.
void EvaluateBoard(int game, RowFlags& showEng);

// Codewords: every answer cell shows the letter its code has in the legend.
void RecomputeCodewordRows();

// Row buttons. Each returns whether the page must be repainted.
bool ShowEnglish(int k, RowFlags& showEng);
bool CheckRow(int k);
bool FillRow(int game, int k, RowFlags& showEng);
bool ClueRow(int game, int k, RowFlags& showEng);

// Page buttons of codewords and select letters. Fill leaves the pools and
// the selection as they are.
void FillBoard(int game, RowFlags& showEng);
void CheckBoard();

}  // namespace LetterBoard
