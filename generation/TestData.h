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
inline int WordGame = 0;         // member of the setup page's MainrbWG group that is on (0..3; -1 none)
inline std::array<int, 6> BoardCatIdx{};  // the six board categories
inline int BGThisPlayer = 0;     // the player to move
inline int nPlayers = 0;         // players in the current game

// Sizes.
inline constexpr int MaxSlot = 60;        // question slots 0..60
inline constexpr int MaxMarkSlot = 30;    // Score, TotalScore, AnsShow 0..30
inline constexpr int MaxCode = 33;        // codewords: codes 1..33
inline constexpr int MaxBoardRow = 5;     // word rows 0..5 of the word-game boards
inline constexpr int MaxAnswerCell = 40;  // Show1 columns 0..40
inline constexpr int MaxPoolCell = 30;    // Show2 columns 0..30
inline constexpr int BoardWidth = MaxPoolCell + 1;  // the longest word a letter board holds
inline constexpr int MatchWords = 16;     // words of a match-words game

template <typename T>
using BySlot = std::array<T, MaxSlot + 1>;
template <typename T>
using ByMarkSlot = std::array<T, MaxMarkSlot + 1>;

// Question slots.
inline BySlot<int> Index{};           // word number of slot k
inline BySlot<QString> Answer;        // Spanish answer of slot k
inline BySlot<QString> AnswerNoSpace; // the answer without blanks (crosswords)
inline BySlot<QString> EngTrans;      // English prompt of slot k
inline BySlot<QString> TypeStr;       // word type of slot k (vocabulary test)
inline BySlot<int> ClueNo{};          // printed clue number of slot k (crosswords)
// Scrambled words: the scrambled letters of slot k; match words: the answer
// at pool position k; codewords: the letter of code k (1..nCodes).
inline std::array<QString, MaxCode + 1> Scrambled;
// Vocabulary test: the mark of slot k (-1 not marked). Board game: Score(0..3)
// are the players' scores, which the score bars show.
inline ByMarkSlot<int> Score{};
inline ByMarkSlot<int> TotalScore{};
inline std::array<ByMarkSlot<bool>, 3> AnsShow{};  // [row][slot]

inline int nWordsInList = 0;  // words marked by the last selection
inline int nWordsInTest = 0;  // question slots wanted
inline int MinLength = 0;     // shortest answer accepted
inline int LastTestIdx = 0;   // ordinal of the last candidate considered by GetNextWord
inline int nCodes = 0;        // codewords: codes in use

// The board game's last chance card.
inline int ChanceIdx = 0;
inline QString ChanceText;
inline int ChanceLines = 0;
inline bool DoublePoints = false;

// The word-game boards, read by the word-game pages (cells as the pages draw
// them: "+" free item, "-" used item, "=" no cell, " " empty answer cell).
inline std::array<std::array<QString, MaxAnswerCell + 1>, MaxBoardRow + 1> Show1;  // [row][position]
inline std::array<std::array<QString, MaxPoolCell + 1>, MaxBoardRow + 1> Show2;    // [row][position]
inline std::array<std::array<QString, 7>, 5> Show3;  // codewords alphabet grid [row][column]
inline std::array<QString, MaxCode + 1> Show4;       // codewords legend by code
inline std::array<int, 2> MaxLen{};
inline std::array<bool, MaxBoardRow + 1> CheckIt{};
inline int FromRow = -1;  // the picked-up word-game item, -1 none
inline int FromCol = -1;

// Word selection and draws.

// Marks in Words::InThis the words of the current selection that the current
// activity can use, and counts them in nWordsInList. ignoreCommon skips the
// frequency filter (custom lists); minLen is the shortest Spanish form.
void GetWordList(bool ignoreCommon, int minLen);

// Draws a marked word not held by a lower slot into `slot` and fills the
// slot's texts for the current activity. False when there is none.
bool GetNextWord(int slot);

// Draws into `slot` a word whose answer has at least minLen characters,
// lowering the bound step by step to MinLength (and, for a word search, no
// longer than the board). False when none was found.
bool GetNextMinWord(int minLen, int slot);

// The letters of `answer` ("=" between its pieces) with each piece's letters
// in random order.
QString ScrambleAnswer(const QString& answer);

// The first step of Start on the setup page: the word count, the selection,
// and the shortage messages. False when the user cancelled or the request was
// refused.
bool GetTestDataInit();

// Builds the next question set, puzzle or word-game board. False after a
// failure message was shown.
bool GetTestDataMain();

// Word-game boards, built from the question slots 0..nWordsInTest-1.
void BuildScrambledBoard();
void BuildMatchBoard();
void BuildCodewordBoard();
void BuildSelectLetterBoard();

// The board game.

// Marks in Words::InThis every word of the six board categories.
void GetBGWordList();

// Draws one of the nine chance cards and applies it to Score(0..3) or to
// DoublePoints.
void GetChanceCard();

// Puts every value of this module back to how it is at program start (for
// tests), the window inputs included.
void ResetForTest();

}  // namespace TestData
