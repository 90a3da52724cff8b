#pragma once
// A mouse press on the letter-games board: the cell it hits in the record
// the page's paint left, and the move it makes. Scrambled words moves on one
// click; select letters and codewords pick an item (FromRow, FromCol) and
// place it with a second click.

#include "screens/word_games/LetterBoard.h"
#include "screens/word_games/WordGameLayout.h"

namespace LetterMoves {

// Applies a press at (x, y) to the board of `game`; true when the canvas
// must be repainted.
bool Click(int game, const WordGameHits& hits, int x, int y, LetterBoard::RowFlags& showEng);

// The single games, as Click dispatches them.
bool ScrambledClick(const WordGameHits& hits, int x, int y, LetterBoard::RowFlags& showEng);
bool SelectLettersClick(const WordGameHits& hits, int x, int y, LetterBoard::RowFlags& showEng);
bool CodewordsClick(const WordGameHits& hits, int x, int y, LetterBoard::RowFlags& showEng);

}  // namespace LetterMoves
