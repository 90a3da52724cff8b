#include "generation/PuzzleAttempts.h"

namespace TestData {

// Placeholder until the puzzle generators are in.
bool BuildPuzzle() { return false; }

}  // namespace TestData
