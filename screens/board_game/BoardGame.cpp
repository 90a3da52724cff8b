/*
 * Runs the board game as moves over a shared BoardGameState, with the scores in TestData::Score
 * and the current question in TestData::EngTrans[0] and TestData::Answer[0]. A turn moves through
 * the modes in order: StartGame sets BGModeRolling, StopDice sets BGModeChoosing and two option
 * squares, ChooseOption leads to a question or a chance card, Submit marks the answer right or
 * wrong, and Continue passes the turn. When the next player is the computer, Continue calls
 * ComputerTurn, which rolls, moves and scores at once. CheckWin ends the game once the mover
 * reaches their target. BoardTexts builds the text boxes for these states, with ">" between the
 * lines of a box.
 */
#include "screens/board_game/BoardGame.h"

#include "store/AccentComposition.h"
#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <algorithm>

namespace BoardRules {

namespace {

// The number of categories switched on in the settings, whether or not they have enough words.
int chosenCount() {
    return int(std::count(Preferences::BoardCategories.begin(), Preferences::BoardCategories.end(), true));
}

// Option 0 moves back by the dice and option 1 moves forward by it.
int optionSquare(int square, int dice, int k) { return StepSquare(square, k == 0 ? -dice : dice); }

// Sets both options from the mover's square and the dice.
void setOptions(BoardGameState& game) {
    const int p = game.BGPlayerPosn[size_t(game.BGThisPlayer)];
    game.BGPosn[0] = optionSquare(p, game.BGDiceIdx, 0);
    game.BGPosn[1] = optionSquare(p, game.BGDiceIdx, 1);
}

// Clamped so that a stray nPlayers never makes the loops read past the MaxPlayers position slots.
int players(const BoardGameState& game) { return std::clamp(game.nPlayers, 0, MaxPlayers); }

bool squareHeld(const BoardGameState& game, int square) {
    for (int k = 0; k < players(game); ++k)
        if (game.BGPlayerPosn[size_t(k)] == square) return true;
    return false;
}

void addPoints(int player, int points) { TestData::Score[size_t(player)] += points; }

// The first word of the category, scanning once round it from `start`, that
// `fits`; -1 when none does.
template <typename Fits>
int scan(int cat, int first, int n, int start, Fits fits) {
    // The scan goes round once from `start` and wraps to `first`. Example: with first 100, n 10
    // and start 107, it tries 107, 108, 109 and then 100 to 106. A word qualifies only while it is
    // in the category and still marked InThis.
    for (int j = 0; j < n; ++j) {
        int w = start + j;
        if (w > first + n - 1) w -= n;
        if (w < 0 || w > Words::MaxWord) continue;
        if (Words::CategoryIdx[size_t(w)] == cat && Words::InThis[size_t(w)] && fits(w)) return w;
    }
    return -1;
}

}  // namespace

bool IsComputerPlayer(const QString& name) { return TextRules::Equal(name, ComputerPlayer); }

BoardControlsShown ShownControls(int mode, bool endGame) {
    BoardControlsShown shown;
    shown.Dice = mode == BGModeRolling || mode == BGModeChoosing;
    shown.Fields = mode == BGModeQuestion;
    shown.Submit = mode == BGModeQuestion;
    // Continue is hidden once the game has ended, so a finished game offers no next turn.
    shown.Continue = mode >= BGModeRight && mode <= BGModeChanceCard && !endGame;
    return shown;
}

TextRules::TextAndCaret PlayerNameText(const QString& text, int caret) {
    TextRules::TextAndCaret kept = TextRules::WithoutHidden(text, caret);
    // Scanning from the end keeps the positions of the characters not yet visited valid as others
    // are removed. Each removed character that stood before the caret moves the caret one place
    // left. Example: "a>b" with the caret at 3 gives "ab" with the caret at 2.
    for (qsizetype at = kept.Text.size() - 1; at >= 0; --at) {
        const QChar ch = kept.Text.at(at);
        if (ch != QLatin1Char('>') && ch != QChar::ReplacementCharacter) continue;
        kept.Text.remove(at, 1);
        if (at < kept.Caret) --kept.Caret;
    }
    return kept;
}

bool CollectPlayers(BoardGameState& game) {
    for (QString& name : game.BGPlayers) name.clear();
    game.nPlayers = 0;
    // Empty rows and rows naming the computer are skipped, so the players are packed into slots 0
    // upwards. Each player's target comes from the same settings row as their name.
    for (int row = 0; row < MaxPlayers; ++row) {
        const QString name = TextRules::TrimBlanks(Preferences::PlayerName[size_t(row)]);
        if (name.isEmpty() || IsComputerPlayer(name)) continue;
        game.BGPlayers[size_t(game.nPlayers)] = name;
        game.BGTarget[size_t(game.nPlayers)] = Preferences::PlayerTarget[size_t(row)];
        ++game.nPlayers;
    }
    if (game.nPlayers == 0) return false;
    // The computer player needs the fourth row, so it never makes a fifth player.
    if (Preferences::Tobarin && game.nPlayers < MaxPlayers) {
        game.BGPlayers[size_t(game.nPlayers)] = ComputerPlayer;
        // The computer always takes the target of the fourth settings row, whichever slot it ends
        // up in.
        game.BGTarget[size_t(game.nPlayers)] = Preferences::PlayerTarget[3];
        ++game.nPlayers;
    }
    return true;
}

void BuildBoard(BoardGameState& game) {
    int slot = 0;
    for (int s = 0; s < Squares; ++s) {
        game.BoardVal[size_t(s)] = SquareValues[size_t(s)];
        // Corner squares get colour 0, which means a chance card. The other squares cycle through
        // colours 1 to Categories, and colour c asks from BoardCatIdx[c - 1].
        if (IsCorner(s)) {
            game.BoardColors[size_t(s)] = 0;
        } else {
            game.BoardColors[size_t(s)] = slot + 1;
            slot = (slot + 1) % Categories;
        }
    }
    int k = 0;
    // The chosen categories fill BoardCatIdx in category order, and at most Categories of them are
    // taken.
    for (int c = 0; c <= Words::MaxCategory && k < Categories; ++c)
        if (Preferences::BoardCategories[size_t(c)]) game.BoardCatIdx[size_t(k++)] = c;
}

// The checks run in this order: enough categories, enough words in each chosen category, at least
// one player, then the player's confirmation. Nothing in the game is reset until all of them pass.
bool StartGame(BoardGameState& game) {
    const int chosen = chosenCount();
    if (chosen < Categories) {
        Preferences::OKCancelMessage(
            QStringLiteral("You have only specified %1 categories.").arg(chosen),
            QStringLiteral("Please select 6 categories to play the board game"), false);
        return false;
    }
    for (int c = 0; c <= Words::MaxCategory; ++c) {
        if (!Preferences::BoardCategories[size_t(c)] || Words::nInCategory[size_t(c)] >= LeastWords) continue;
        Preferences::OKCancelMessage(QStringLiteral("Category %1 only has %2 words.")
                                         .arg(Words::CategoryStr[size_t(c)],
                                              QString::number(Words::nInCategory[size_t(c)])),
                                     QStringLiteral("Please select a different category to play the board game"),
                                     false);
        return false;
    }
    if (!CollectPlayers(game)) {
        Preferences::OKCancelMessage(QStringLiteral("You have not specified any players."),
                                     QStringLiteral("Please fill in the players' names to select the players."),
                                     false);
        return false;
    }
    QString confirm = QStringLiteral("You have selected %1 players.\n\n").arg(game.nPlayers);
    for (int i = 0; i < game.nPlayers; ++i)
        confirm += QStringLiteral("Target points = %1 for %2\n")
                       .arg(QString::number(game.BGTarget[size_t(i)]), game.BGPlayers[size_t(i)]);
    if (!Preferences::OKCancelMessage(confirm, QString(), true)) return false;

    BuildBoard(game);
    for (int k = 0; k < MaxPlayers; ++k) {
        TestData::Score[size_t(k)] = 0;
        // The players start on squares 0, 16, 32 and 48, so no two of them share a square at the
        // start.
        game.BGPlayerPosn[size_t(k)] = 16 * k;
    }
    game.BGThisPlayer = 0;
    TestData::GetBGWordList();
    TestData::DoublePoints = false;
    TestData::EngTrans[0].clear();
    TestData::Answer[0].clear();
    game.BGEndGame = false;
    game.BGMode = BGModeRolling;
    game.LastPoints = 0;
    game.LastDoubled = false;
    return true;
}

// The dice face runs from 1 to 6 and then back to 1; any value outside that range, such as the 0
// before the first tick, goes to 1.
void TickDice(BoardGameState& game) { game.BGDiceIdx = game.BGDiceIdx >= 6 || game.BGDiceIdx < 0 ? 1 : game.BGDiceIdx + 1; }

bool StopDice(BoardGameState& game) {
    if (game.BGMode != BGModeRolling && game.BGMode != BGModeChoosing) return false;
    const int p = game.BGPlayerPosn[size_t(game.BGThisPlayer)];
    // No two players share a square, so at most one throw has both options
    // taken; a throw of 0 (before the first tick) counts the mover twice.
    for (int step = 0; step < 7; ++step) {
        int matches = 0;
        for (int k = 0; k < players(game); ++k) {
            matches += game.BGPlayerPosn[size_t(k)] == optionSquare(p, game.BGDiceIdx, 0);
            matches += game.BGPlayerPosn[size_t(k)] == optionSquare(p, game.BGDiceIdx, 1);
        }
        // A count of 2 means that both option squares are held, or that a throw of 0 counted the
        // mover twice. Up to seven ticks move the dice on until at most one option is blocked.
        if (matches != 2) break;
        TickDice(game);
    }
    setOptions(game);
    game.BGMode = BGModeChoosing;
    return true;
}

bool OptionTaken(const BoardGameState& game, int k) { return squareHeld(game, game.BGPosn[size_t(k)]); }

int PickQuestionWord(int cat, int value) {
    // A square worth 1 asks a common word, one worth 3 asks an uncommon word, and any other value
    // picks between the two at random.
    bool common = true;
    if (value == 3)
        common = false;
    else if (value != 1)
        common = Preferences::RndNum.InRange(0, 1) == 0;

    const int n = cat >= 0 && cat <= Words::MaxCategory ? Words::nInCategory[size_t(cat)] : 0;
    const int first = Words::CategoryFirstWord(cat);
    if (n < 1 || first < 0) return -1;
    const int start = first + Preferences::RndNum.InRange(1, n) - 1;

    // Custom categories have no common or uncommon class, so any of their words will do.
    const bool anyClass = cat >= Words::FirstCustomCategory;
    auto ofClass = [&](int w) { return anyClass || Words::Common[size_t(w)] == common; };
    int w = scan(cat, first, n, start, ofClass);
    if (w < 0) {
        TestData::GetBGWordList();
        w = scan(cat, first, n, start, ofClass);
    }
    // A category without a word of the class asks another of its words; a
    // stale or empty question is never asked.
    if (w < 0) w = scan(cat, first, n, start, [](int) { return true; });
    // The chosen word is marked as no longer InThis, so later scans skip it.
    if (w >= 0) Words::InThis[size_t(w)] = false;
    return w;
}

bool ChooseOption(BoardGameState& game, int k) {
    // The move is refused outside the choosing mode, after the game has ended, for an index other
    // than 0 or 1, or when the option's square is held.
    if (game.BGMode != BGModeChoosing || game.BGEndGame || k < 0 || k > 1 || OptionTaken(game, k)) return false;
    const int square = game.BGPosn[size_t(k)];
    const int color = game.BoardColors[size_t(square)];
    if (color != 0) {
        // Only a square whose category has a word can ask a question.
        const int cat = game.BoardCatIdx[size_t(color - 1)];
        // The category index is clamped before it reads nInCategory.
        if (Words::nInCategory[size_t(std::clamp(cat, 0, Words::MaxCategory))] < 1) return false;
    }

    game.BGPlayerPosn[size_t(game.BGThisPlayer)] = square;
    if (color == 0) {
        TestData::GetChanceCard();
        game.BGMode = BGModeChanceCard;
        CheckWin(game);
        return true;
    }

    game.BGThisChoice = k;
    game.BGMode = BGModeQuestion;
    const int w = PickQuestionWord(game.BoardCatIdx[size_t(color - 1)], game.BoardVal[size_t(square)]);
    if (w >= 0) {
        TestData::EngTrans[0] = Words::English[size_t(w)] + QLatin1Char(' ') + Words::nCharsStr[size_t(w)];
        TestData::Answer[0] = Words::Spanish[size_t(w)];
    }
    return true;
}

bool Submit(BoardGameState& game, const QString& answer) {
    if (game.BGMode != BGModeQuestion || game.BGEndGame) return false;
    // An answer that is blank after trimming is never right, even when the stored answer is empty.
    const bool right = !TextRules::TrimBlanks(answer).isEmpty() &&
                       AccentComposition::SameAnswer(answer, TestData::Answer[0]);
    if (right) {
        // The points are the value of the chosen square, doubled when double points were in force.
        // LastPoints and LastDoubled keep the result for RightAnswer to show.
        const int v = game.BoardVal[size_t(game.BGPosn[size_t(game.BGThisChoice)])];
        game.LastDoubled = TestData::DoublePoints;
        game.LastPoints = game.LastDoubled ? 2 * v : v;
        addPoints(game.BGThisPlayer, game.LastPoints);
        game.BGMode = BGModeRight;
    } else {
        game.BGMode = BGModeWrong;
    }
    // Double points count for this one question only, right or wrong.
    TestData::DoublePoints = false;
    CheckWin(game);
    return true;
}

QString AnswerCharacters(const BoardGameState& game) {
    QStringList answers{TestData::Answer[0]};
    // The current answer and every word of the board's categories go to
    // AccentComposition::AnswerCharacters together.
    for (const int cat : game.BoardCatIdx) {
        const int first = Words::CategoryFirstWord(cat);
        const int n = cat >= 0 && cat <= Words::MaxCategory ? Words::nInCategory[size_t(cat)] : 0;
        for (int w = first; first >= 0 && w < first + n && w < Words::nWords; ++w)
            answers << Words::Spanish[size_t(w)];
    }
    return AccentComposition::AnswerCharacters(answers);
}

bool Continue(BoardGameState& game) {
    if (game.BGMode < BGModeRight || game.BGMode > BGModeChanceCard || game.BGEndGame) return false;
    // After a chance card the same player rolls again, because the turn does not pass.
    if (game.BGMode == BGModeChanceCard) {
        game.BGMode = BGModeRolling;
        return true;
    }
    // The turn passes to the next slot and wraps to 0 after the last player.
    game.BGThisPlayer = game.BGThisPlayer + 1 > game.nPlayers - 1 ? 0 : game.BGThisPlayer + 1;
    if (IsComputerPlayer(game.BGPlayers[size_t(game.BGThisPlayer)]))
        ComputerTurn(game);
    else
        game.BGMode = BGModeRolling;
    return true;
}

void ComputerTurn(BoardGameState& game) {
    int taken = -1;
    // The computer keeps rolling until one option lands on a free square worth more than 0. It
    // takes the higher value and prefers option 0 on a tie; a held square counts as -1.
    while (taken < 0) {
        game.BGDiceIdx = Preferences::RndNum.InRange(1, 6);
        setOptions(game);
        std::array<int, 2> v{game.BoardVal[size_t(game.BGPosn[0])], game.BoardVal[size_t(game.BGPosn[1])]};
        for (int k = 0; k < 2; ++k)
            if (squareHeld(game, game.BGPosn[size_t(k)])) v[size_t(k)] = -1;
        if (v[0] >= v[1] && v[0] > 0)
            taken = 0;
        else if (v[1] > 0)
            taken = 1;
    }
    const int square = game.BGPosn[size_t(taken)];
    game.BGPlayerPosn[size_t(game.BGThisPlayer)] = square;
    // The computer scores the square's value directly and is asked no question.
    addPoints(game.BGThisPlayer, game.BoardVal[size_t(square)]);
    game.BGMode = BGModeComputerMoved;
    CheckWin(game);
}

bool CheckWin(BoardGameState& game) {
    const size_t mover = size_t(game.BGThisPlayer);
    // Only the mover's score is checked, since only the mover has just scored.
    if (TestData::Score[mover] >= game.BGTarget[mover]) game.BGEndGame = true;
    return game.BGEndGame;
}

}  // namespace BoardRules

namespace BoardTexts {

namespace {

QString points(int v) {
    return v == 1 ? QStringLiteral("1 point") : QStringLiteral("%1 points").arg(v);
}

}  // namespace

// In the choosing view, a held square is described as occupied instead of by its category or
// chance card.
QString OptionBox(const BoardGameState& game, int k, bool choosing) {
    const int p = game.BGPosn[size_t(k)];
    QString text = choosing ? QStringLiteral("Option %1>").arg(k + 1) : QString();
    const int color = game.BoardColors[size_t(p)];
    if (choosing && BoardRules::OptionTaken(game, k)) {
        text += QStringLiteral("This square is already occupied>by another player");
    } else if (color == 0) {
        text += QStringLiteral("Chance card (mainly good luck)>e.g. bonus points, roll again, loss of points");
    } else {
        const int cat = game.BoardCatIdx[size_t(color - 1)];
        const QString name = cat >= 0 && cat <= Words::MaxCategory ? Words::CategoryStr[size_t(cat)] : QString();
        text += QStringLiteral("Category : ") + name + QStringLiteral(">for ") + points(game.BoardVal[size_t(p)]);
    }
    return text;
}

QString ComputerMove(const BoardGameState& game) {
    const int v = game.BoardVal[size_t(game.BGPlayerPosn[size_t(game.BGThisPlayer)])];
    // This reads the value of the mover's current square, so it must be shown before Continue
    // passes the turn.
    return QStringLiteral("Tobarin threw a %1 on the dice>and received ").arg(game.BGDiceIdx) + points(v);
}

QString RightAnswer(const BoardGameState& game) {
    if (game.LastDoubled)
        return QStringLiteral("xBxCongratulations - Double Points>xBx%1 points have been added to your score")
            .arg(game.LastPoints);
    const QString added = game.LastPoints == 1 ? QStringLiteral("1 point has been added to your score")
                                               : QStringLiteral("%1 points have been added to your score")
                                                     .arg(game.LastPoints);
    return QStringLiteral("xBxCongratulations>xBx") + added;
}

QString Winner(const BoardGameState& game) {
    // The mover is the winner, because CheckWin tests only the mover and Continue refuses once
    // BGEndGame is set.
    return QStringLiteral("xBxCongratulations ") + game.BGPlayers[size_t(game.BGThisPlayer)] +
           QStringLiteral(">xBxYou have won this game");
}

}  // namespace BoardTexts
