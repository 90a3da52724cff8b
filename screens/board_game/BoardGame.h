#pragma once
// The board game without widgets: its state, the board, and the rules of a
// turn (start, dice, choice of a square, question, answer, Continue and the
// computer player). The pages call these rules and then show the controls and
// repaint; a whole game can run here in a test.

#include "generation/TestData.h"

#include "store/TextRules.h"

#include <QString>
#include <array>

// The states of a turn (BGMode).
enum BGModeNo : int {
    BGModeRolling = 0,        // the dice rolls until it is clicked
    BGModeChoosing = 1,       // the player picks one of the two option squares
    BGModeQuestion = 2,       // the player types the answer
    BGModeRight = 3,          // Continue, after a right answer
    BGModeWrong = 4,          // Continue, after a wrong answer
    BGModeComputerMoved = 5,  // Continue, after the computer player's move
    BGModeChanceCard = 6,     // Continue, after a chance card
};

namespace BoardRules {

inline constexpr int Squares = 64;
inline constexpr int MaxPlayers = 4;
inline constexpr int Categories = 6;       // categories on one board
inline constexpr int LeastWords = 6;       // words a board category needs
inline constexpr int MaxNameLength = 20;   // characters of a player's name
inline const QString ComputerPlayer = QStringLiteral("Tobarin");

// The points of each square; 0 on the four corners, which are chance squares.
inline constexpr std::array<int, Squares> SquareValues = {
    0, 1, 2, 3, 1, 2, 3, 2, 3, 1, 2, 3, 1, 3, 1, 2,   // 0..15
    0, 3, 1, 2, 1, 2, 3, 1, 2, 3, 2, 3, 1, 2, 3, 1,   // 16..31
    0, 3, 1, 2, 3, 1, 2, 1, 2, 3, 1, 2, 3, 2, 3, 1,   // 32..47
    0, 2, 3, 1, 3, 1, 2, 3, 1, 2, 1, 2, 3, 1, 2, 3};  // 48..63

inline bool IsCorner(int square) { return square % 16 == 0; }

// The square `steps` squares on from `square` (back for negative steps),
// round the ring.
inline int StepSquare(int square, int steps) { return ((square + steps) % Squares + Squares) % Squares; }

// True for the computer player's name, by the program's comparison rule.
bool IsComputerPlayer(const QString& name);

// A player's name as its field keeps it, typed or pasted: without ">", where
// the winner's message splits its text, and without the characters that the
// settings file reads as damage (hidden characters, such as pasted control
// characters, and the replacement character); the caret moved back by those
// taken out before it.
TextRules::TextAndCaret PlayerNameText(const QString& text, int caret);

// 24-bit colours of the colour slots (0: the white corners) and of the players.
inline constexpr std::array<unsigned, 7> SlotColors = {0xFFFFFF, 0xFF7F00, 0xFFFF00, 0xFF66FF,
                                                       0x66CCFF, 0x00FF00, 0xCCCCCC};
inline constexpr std::array<unsigned, MaxPlayers> PlayerColors = {0xFF0000, 0x0000FF, 0x8000FF, 0x008040};
inline unsigned PlayerColor(int k) { return k >= 0 && k < MaxPlayers ? PlayerColors[size_t(k)] : PlayerColors[3]; }

}  // namespace BoardRules

// The whole state of one game. The number of players, the player to move and
// the six board categories are generation's own values (one copy).
struct BoardGameState {
    int& nPlayers = TestData::nPlayers;
    std::array<QString, BoardRules::MaxPlayers> BGPlayers;  // names in turn order
    std::array<int, BoardRules::MaxPlayers> BGTarget{};     // target points
    std::array<int, BoardRules::Squares> BoardVal{};        // points of each square
    std::array<int, BoardRules::Squares> BoardColors{};     // colour slot 1..6, 0 on corners
    std::array<int, BoardRules::Categories>& BoardCatIdx = TestData::BoardCatIdx;
    std::array<int, BoardRules::MaxPlayers> BGPlayerPosn{};  // square of each player
    int& BGThisPlayer = TestData::BGThisPlayer;              // the player to move
    int BGDiceIdx = 0;                                       // 0 until the dice first turns
    std::array<int, 2> BGPosn{};  // option squares: 0 backward, 1 forward
    int BGThisChoice = 0;         // the option taken for the current question
    int BGMode = BGModeRolling;
    bool BGEndGame = false;       // a player has won; the game stops

    // What the last right answer earned, and whether that was double points:
    // the right-answer panel shows these on every repaint.
    int LastPoints = 0;
    bool LastDoubled = false;
};

// Which of the play page's turn controls show (the "Start new game" button
// always does).
struct BoardControlsShown {
    bool Dice = false;
    bool Fields = false;    // the answer field and its letter counts
    bool Submit = false;
    bool Continue = false;

    bool operator==(const BoardControlsShown&) const = default;
};

namespace BoardRules {

BoardControlsShown ShownControls(int mode, bool endGame);

// Start of a game, as the setup page's Start button runs it: the checks in
// order with their messages, the player list, the confirmation, the board and
// the start state (dice rolling, player 0 to move). False when a check or
// Cancel stopped it; the player list is rebuilt whenever the category checks
// pass.
bool StartGame(BoardGameState& game);

// The board of every game: values, colour slots, and the first six chosen
// categories behind the colour slots.
void BuildBoard(BoardGameState& game);

// The players from the setup rows; true when at least one human is named
// (the computer player is then added when it takes part).
bool CollectPlayers(BoardGameState& game);

// The dice's tick: 1..6, 6 wrapping to 1 (0 becomes 1).
void TickDice(BoardGameState& game);

// The click on the dice, in states 0 and 1: the throw is stepped while both
// option squares are taken, the options are set and the state becomes 1.
// False (and nothing changes) in any other state.
bool StopDice(BoardGameState& game);

// True when some player stands on option k's square.
bool OptionTaken(const BoardGameState& game, int k);

// The question word for a square of category `cat` and value `value`, drawn
// as the game draws it (class, then start), taken out of the set of words
// still to ask; -1 when the category has no word at all.
int PickQuestionWord(int cat, int value);

// The click on option k in state 1: the mover goes there and a chance card
// is drawn or a question asked. False when the option cannot be taken.
bool ChooseOption(BoardGameState& game, int k);

// Marks `answer` in state 2 (Submit, or Return in the answer field): right
// when it gives the question's answer (AccentComposition::SameAnswer). False
// in any other state.
bool Submit(BoardGameState& game, const QString& answer);

// The characters beyond the usual ones that the answer field takes: those of
// the answers of the board's categories, so that every question's answer can
// be typed and no question is told apart by what the field lets in.
QString AnswerCharacters(const BoardGameState& game);

// Continue in states 3 to 6 while no one has won: the same player rolls again
// after a chance card, else the turn passes on; the computer player plays its
// whole turn here. False when Continue is not open.
bool Continue(BoardGameState& game);

// The computer player's turn: throws until an option is free, takes the
// square worth more (backward on equal values) and scores its value.
void ComputerTurn(BoardGameState& game);

// The mover wins when its score reaches its target.
bool CheckWin(BoardGameState& game);

}  // namespace BoardRules

// The texts of the turn panel, items separated by ">" as DrawMult takes them.
namespace BoardTexts {

// Option k's box: with its "Option n" line while the player chooses (state 1),
// without it for the chosen option afterwards.
QString OptionBox(const BoardGameState& game, int k, bool choosing);
// The computer player's throw and the points of the square it took.
QString ComputerMove(const BoardGameState& game);
// The points the last right answer earned; each line bold.
QString RightAnswer(const BoardGameState& game);
// The winner's message; each line bold.
QString Winner(const BoardGameState& game);

inline const QString RollDice = QStringLiteral("Click the dice to stop the dice roll");
inline const QString ChooseOption = QStringLiteral(
    "Your options are indicated by the arrows on the board.>Click one of the options above for your question.");
inline const QString TypeAnswer = QStringLiteral("Type your answer in the box below");
inline const QString QuestionPrefix = QStringLiteral("Your question :  ");
inline const QString AnswerPrefix = QStringLiteral("Your answer :  ");
inline const QString CorrectPrefix = QStringLiteral("The correct answer is :  ");

}  // namespace BoardTexts
