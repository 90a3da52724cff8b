#pragma once
// Rules of the match-words board: answer slot k is Show1(0, k) (" " or a
// Spanish word), pool entry k is Show2(0, k) ("+" free or "-" placed, then
// the word). A press picks a placed or free word (FromCol 1 or 2, FromRow
// its row) and a second press places it; a full board is checked at once.

#include "screens/word_games/WordGameLayout.h"

#include <QString>

namespace MatchBoard {

// Rows of the board: the words of the game.
int Rows();

// No slot empty; every slot holding its row's answer.
bool Complete();
bool Solved();

// A word taken out of a slot frees one placed pool entry of that text, so
// a second copy of the same word stays placed.
void ReturnToPool(const QString& word);

// Applies a press at (x, y) against the recorded columns and rows; true
// when the canvas must be repainted.
bool Click(const WordGameHits& hits, int x, int y);

// Fill: every slot its answer, every pool word placed, checked; the
// selection stays. Check: colours on.
void Fill();
void Check();

}  // namespace MatchBoard
