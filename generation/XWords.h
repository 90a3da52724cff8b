#pragma once
// Module XWords: crossword templates, standard and free-format crosswords,
// word searches and the puzzle state.
//
// Cell arrays are indexed [column][row]; arrays that also carry a direction
// put it first (0 across, 1 down). Bounds are those of the puzzle state: the
// letter arrays are 25 x 25 (word searches reach 25 cells a side), the
// numbering arrays 19 x 19 (a crossword never exceeds 19 cells a side).

#include <QString>
#include <QStringView>
#include <array>

namespace XWords {

inline constexpr int MaxSizeIdx = 4;        // grid sizes 11, 13, 15, 17, 19
inline constexpr int MaxTemplateIdx = 14;   // 15 templates per size
inline constexpr int MaxLetterCell = 24;    // letter arrays 0..24
inline constexpr int MaxNumberCell = 18;    // numbering arrays 0..18
inline constexpr int MaxFillStep = 60;      // FillOrder, WordsUsedIdx, WordsUsedLen 0..60
inline constexpr int MaxClueLine = 30;      // clue lines / word numbers 0..30
inline constexpr int MaxAnswerLen = 11;     // candidate lists by length 0..11
inline constexpr int MaxCandidate = 600;    // candidate indexes 0..600 (600 stays empty)

template <typename T, int N>
using Grid = std::array<std::array<T, N + 1>, N + 1>;
template <typename T>
using LetterGrid = Grid<T, MaxLetterCell>;
template <typename T>
using NumberGrid = Grid<T, MaxNumberCell>;
template <typename T>
using ByClueLine = std::array<std::array<T, MaxClueLine + 1>, 2>;
template <typename T>
using ByCandidate = std::array<std::array<T, MaxCandidate + 1>, MaxAnswerLen + 1>;

// One answer of a template: its first cell and direction.
struct TFillOrder {
    int Col = 0;         // -1: the entry holds no answer
    int Row = 0;
    bool Across = false;
};

// One crossword candidate.
struct TXWordList {
    int UsedStep = 0;    // -1 free; else the fill step that placed it
    int WordIdx = 0;     // word number it comes from
};

// Scalars.
inline int ThisGridSize = 0;
inline int ThisGrid = 0;
inline int LastGridIdx = 0;
inline int nClueLines = 0;
inline bool CheckModeOn = false;

// Templates and cells.
inline std::array<std::array<QString, MaxTemplateIdx + 1>, MaxSizeIdx + 1> CrossGrid;
inline LetterGrid<int> GridColor{};
inline std::array<TFillOrder, MaxFillStep + 1> FillOrder{};
inline NumberGrid<int> ClueNo{};
inline NumberGrid<int> StartColPosn{};
inline NumberGrid<int> StartRowPosn{};
inline std::array<NumberGrid<int>, 2> nCharsAns{};
inline LetterGrid<QString> LetterActual;
inline LetterGrid<QString> LetterTyped;
inline NumberGrid<bool> CheckMode{};
inline std::array<LetterGrid<int>, 2> TestDataIdx{};
inline std::array<NumberGrid<int>, 2> ClueNoIdx{};

// Clue tables, by direction and clue line (word number in a word search).
inline ByClueLine<int> CluesIdx{};
inline ByClueLine<int> ClueToGridCol{};
inline ByClueLine<int> ClueToGridRow{};
inline ByClueLine<bool> ClueFilled{};

// Word search, by word number.
inline std::array<int, MaxClueLine + 1> AnsDir{};
inline std::array<bool, MaxClueLine + 1> ShowClue{};
inline std::array<bool, MaxClueLine + 1> ShowSpanish{};

// Candidate lists of the standard crossword, by answer length and index.
inline ByCandidate<TXWordList> XWordList{};
inline ByCandidate<QString> XWordListSpanish;
inline ByCandidate<QString> XWordListEnglish;
inline std::array<int, MaxAnswerLen + 1> nInList{};

// Fill bookkeeping of the standard crossword.
inline std::array<int, MaxFillStep + 1> WordsUsedIdx{};
inline std::array<int, MaxFillStep + 1> WordsUsedLen{};
inline NumberGrid<int> FillNo{};
inline std::array<QString, MaxAnswerLen + 1> CharsToMatch;
inline std::array<int, MaxAnswerLen + 1> PosnsToMatch{};

// The crossword cursor, handed back to the puzzle page.
inline int SelectedCol = -1;
inline int SelectedRow = -1;
inline bool SelectedAcross = true;
inline int SelectedClueCol = 0;
inline int SelectedClueRow = 0;

// Templates (XWordsTemplates.cpp).
// Stores the 75 template texts in CrossGrid and leaves the state that
// parsing each of them in turn leaves: the last place parsed.
void Init();
// Parses CrossGrid(sizeIdx, templateIdx) into ThisGridSize, GridColor,
// ClueNo and FillOrder.
void GetGridFromStr(int sizeIdx, int templateIdx);
// The built-in template text of a place (Templates.cpp).
const char* TemplateText(int sizeIdx, int templateIdx);

// The letters a crossword cell takes (XWords.cpp). The grid's key filter
// takes a typed character exactly when it is a grid letter, and both
// crosswords take only answers made of grid letters, so every answer can be
// typed into its cells.
// A grid letter: "a" to "z" by the comparison rule (so "A" as well), or one
// of á é í ó ú ñ ü.
bool IsGridLetter(QChar ch);
// True when every character of `answer` (its blanks already removed) is a
// grid letter.
bool IsGridAnswer(QStringView answer);

// Candidate lists (XWordsCandidates.cpp).
void FillXWordList();
void AddToXWordList(int i);
int MatchChars(int len, int nMatch);

// Standard crossword filling and numbering (XWordsFill.cpp).
bool FillXWordGrid();

// Answer starts, cursor and check reset (XWordsFill.cpp).
void FillStartPosns();
void ClearCheckMode();

// Free-format crossword layout and clues.
int FillFreeGrid();
void AddWordToGrid(int n, bool across, int col, int row, int size);
void FillFreeClues();

// Word search.
int FillWordSearch();

// Puts every value of this module back to how it is at program start (for
// tests): arrays zeroed or emptied, scalars 0, the cursor at "none".
void ResetForTest();

}  // namespace XWords
