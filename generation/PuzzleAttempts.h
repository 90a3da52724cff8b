#pragma once
// Building a crossword or word search of the chosen type, with its attempts.

namespace TestData {

// The crossword branch of GetTestDataMain: builds a puzzle of the chosen type
// (TestData::PuzzleType). False after a failure message was shown.
bool BuildPuzzle();

// How many generator runs the last BuildPuzzle made (layouts, template fills
// or word-search attempts); read by the generation benchmark.
inline int PuzzleAttemptsUsed = 0;

}  // namespace TestData
