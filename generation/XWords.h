#pragma once
// Module XWords: crossword templates, standard and free-format crosswords,
// word searches and the puzzle state.

#include <QString>
#include <array>

namespace XWords {

// The crossword cursor, handed back to the puzzle page.
inline int SelectedCol = -1;
inline int SelectedRow = -1;
inline bool SelectedAcross = true;
inline int SelectedClueCol = 0;
inline int SelectedClueRow = 0;

}  // namespace XWords
