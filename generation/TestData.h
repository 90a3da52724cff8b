#pragma once
// Module TestData: word selection, question sets, word-game boards and the
// board game's words and chance cards.

#include <QString>
#include <array>

namespace TestData {

// What generation takes from the main window. The window sets these plain
// values before it calls into generation; generation never reads a widget.
inline bool WordTests = false;   // activity flags, at most one set
inline bool Crosswords = false;
inline bool WordGames = false;
inline bool BoardGame = false;
inline bool WordSearch = false;  // the current puzzle is a word search
inline int PuzzleType = 0;       // member of the setup page's MainrbX group that is on (0..3)
inline int WordGame = 0;         // member of the setup page's MainrbWG group that is on (0..3)
inline std::array<int, 6> BoardCatIdx{};  // the six board categories
inline int BGThisPlayer = 0;     // the player to move
inline int nPlayers = 0;         // players in the current game

}  // namespace TestData
