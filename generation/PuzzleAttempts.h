#pragma once
// Building a crossword or word search of the chosen type, with its attempts.

namespace TestData {

// The crossword branch of GetTestDataMain: builds a puzzle of the chosen type
// (TestData::PuzzleType). False after a failure message was shown.
bool BuildPuzzle();

}  // namespace TestData
