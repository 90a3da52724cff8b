// The board game's rules without widgets: the start with its checks, the
// board, the dice, the choice of a square and its question, the marking, the
// turns, the computer player and a whole game to a winner.

#include "screens/board_game/BoardGame.h"
#include "tests/generation/SelectionFixture.h"

#include <QtTest>

#include <set>

using namespace SelectionFixture;

namespace {

// One draw the generator must give: InRange(lo, hi) == value.
struct Draw {
    // The bounds handed to RndNum.InRange and the value that call must return; ForceDraws checks a
    // list of these in order, so each entry is one call made by the code under test.
    int lo, hi, value;
};

// Seeds the generator so that its next draws are `draws`.
void ForceDraws(const QList<Draw>& draws) {
    // Tries seeds one after another and replays the whole list of draws for each; every extra draw
    // in the list makes fewer seeds fit, so a long list can mean many tries.
    for (std::uint32_t seed = 1; seed < 5'000'000; ++seed) {
        Preferences::RndNum.Seed(seed);
        bool fits = true;
        for (const Draw& d : draws)
            if (Preferences::RndNum.InRange(d.lo, d.hi) != d.value) {
                fits = false;
                break;
            }
        if (!fits) continue;
        // Seeds again with the seed that fits, because the check above used up those draws;
        // without this the code under test would get the draws that come after them.
        Preferences::RndNum.Seed(seed);
        return;
    }
    // Reached only when no seed in the searched range gives the whole list, and the test is marked
    // failed.
    QFAIL("no seed gives these draws");
}

// The built-in words (15 in each of categories 0 to 5), `lists` custom lists
// of the given sizes, and the setup of a game.
void LoadWords(const QList<int>& lists = {}) {
    // The built-in words come first, so the custom lists added below are numbered after them.
    Words::InitWords();
    for (int k = 0; k < lists.size(); ++k) {
        Preferences::CustomListNames[size_t(k)] = QStringLiteral("List%1").arg(k);
        // Each entry has comma-separated fields; for list 0, entry 2 it reads "w0x2,m,p0x2,,N",
        // which makes every word different from the others.
        for (int e = 0; e < lists[k]; ++e)
            Preferences::CustomListStrs[size_t(k)][size_t(e)] =
                QStringLiteral("w%1x%2,m,p%1x%2,,N").arg(k).arg(e);
    }
    // Set before InitCustom so that exactly these lists are read; an empty `lists` gives 0 lists
    // and no custom words.
    Preferences::nCustomLists = int(lists.size());
    Words::InitCustom();
}

void Choose(const QList<int>& categories) {
    // All flags are cleared first so that categories from an earlier call don't stay chosen; a
    // category given twice only sets its flag twice.
    Preferences::BoardCategories.fill(false);
    for (int c : categories) Preferences::BoardCategories[size_t(c)] = true;
}

// The squares of the first nPlayers players, in player order; the unused slots are left out.
QList<int> Positions(const BoardGameState& game) {
    QList<int> p;
    for (int k = 0; k < game.nPlayers; ++k) p << game.BGPlayerPosn[size_t(k)];
    return p;
}

// Scores are kept in TestData::Score, outside the game state, so they are read from there.
QList<int> Scores(int players) {
    QList<int> s;
    for (int k = 0; k < players; ++k) s << TestData::Score[size_t(k)];
    return s;
}

// A game in progress on the board of categories 0 to 5: `names` play (the
// computer player among them by its name), each aiming at `target`.
void SetUpGame(BoardGameState& game, const QStringList& names, int target = 20) {
    Choose({0, 1, 2, 3, 4, 5});
    // The board is built from the categories chosen just above.
    BoardRules::BuildBoard(game);
    game.nPlayers = int(names.size());
    // All four slots are written, the unused ones included, so nothing from an earlier test
    // remains; player k starts on square 16 * k, so player 2 starts on 32.
    for (int k = 0; k < 4; ++k) {
        game.BGPlayers[size_t(k)] = k < names.size() ? names[k] : QString();
        game.BGTarget[size_t(k)] = target;
        game.BGPlayerPosn[size_t(k)] = 16 * k;
        TestData::Score[size_t(k)] = 0;
    }
    game.BGThisPlayer = 0;
    game.BGMode = BGModeRolling;
    game.BGEndGame = false;
    // Called last, once the board and the players are in place.
    TestData::GetBGWordList();
}

// Puts the mover on `square` with the question of option `k` asked, worth
// the square's value.
void AskAt(BoardGameState& game, int square, const QString& answer) {
    // Both options are set to `square`, so option 0, the one chosen below, and option 1 name the
    // same square.
    game.BGPosn = {square, square};
    game.BGThisChoice = 0;
    // The mover stands on the square, and the points come from that square: square 13 is worth 3
    // and square 2 is worth 2 in the tests below.
    game.BGPlayerPosn[size_t(game.BGThisPlayer)] = square;
    // Question mode is the one in which Submit marks an answer, and it marks it against
    // TestData::Answer[0].
    game.BGMode = BGModeQuestion;
    TestData::Answer[0] = answer;
}

}  // namespace

// TestSession supplies StartSession, EndSession, ResetAll and log_, which records every message
// shown and gives the replies from log_.answers to confirmations.
class BoardGameTest : public QObject, public TestSession {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartSession()); }
    void cleanupTestCase() { EndSession(); }
    // Runs before every test function and every data row, so the shared word tables and scores and
    // the message log start empty each time.
    void init() {
        ResetAll();
        log_.clear();
    }

    // ---- Start --------------------------------------------------------------

    void start_data() {
        // The custom lists are built before the categories are chosen, so slot 15 onwards can name
        // one of these lists.
        QTest::addColumn<QList<int>>("lists");       // sizes of the custom lists
        QTest::addColumn<QList<int>>("categories");  // chosen slots
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("targets");
        // Whether the computer player takes part; it plays under the name in row 3.
        QTest::addColumn<bool>("tobarin");
        QTest::addColumn<bool>("confirm");           // O.K. on the confirmation
        QTest::addColumn<QString>("message");        // the first message
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QStringList>("players");    // the player list afterwards
        QTest::addColumn<QList<int>>("playerTargets");
        QTest::addColumn<QList<int>>("boardCategories");

        const QList<int> six{0, 1, 2, 3, 4, 5};
        const QList<int> t20{20, 20, 20, 20};
        const QString fewCats = QStringLiteral("Please select 6 categories to play the board game");
        const QString fewWords = QStringLiteral("Please select a different category to play the board game");
        const QString noPlayer = QStringLiteral("Please fill in the players' names to select the players.");
        // Row 0 has no name, so it is skipped together with its target: 15, 25 and 30 come from
        // rows 1 to 3, and the 10 of row 0 is never used.
        const QString anaBen = QStringLiteral("You have selected 3 players.\n\nTarget points = 15 for Ana\n"
                                              "Target points = 25 for Ben\nTarget points = 30 for Tobarin\n");
        using L = QList<int>;
        using N = QStringList;

        // Fewer than six categories stops the start at the first check, with no players set.
        QTest::newRow("one category") << L{} << L{0} << N{"Ana", "", "", "Tobarin"} << t20 << true << true
                                      << "You have only specified 1 categories." << fewCats << false << N{} << L{}
                                      << L{};
        // Only categories 0 to 5 get built-in words from LoadWords, so category 6 has none and is
        // named in the message.
        QTest::newRow("House has no words")
            << L{} << L{0, 1, 2, 3, 4, 6} << N{"Ana", "", "", ""} << t20 << false << true
            << "Category House only has 0 words." << fewWords << false << N{} << L{} << L{};
        // Slot 15 is the first custom list; none is loaded, so its name is empty and the message
        // has two blanks in a row.
        QTest::newRow("an empty custom slot")
            << L{} << L{0, 1, 2, 3, 4, 15} << N{"Ana", "", "", ""} << t20 << false << true
            << "Category  only has 0 words." << fewWords << false << N{} << L{} << L{};
        // Together with the next row this places the least word count of a category between 5 and
        // 6.
        QTest::newRow("a 5-word list") << L{5} << L{0, 1, 2, 3, 4, 15} << N{"Ana", "", "", ""} << t20 << false
                                       << true << "Category List0 only has 5 words." << fewWords << false << N{}
                                       << L{} << L{};
        QTest::newRow("a 6-word list") << L{6} << L{0, 1, 2, 3, 4, 15} << N{"Ana", "", "", ""} << t20 << false
                                       << true << "You have selected 1 players.\n\nTarget points = 20 for Ana\n"
                                       << "" << true << N{"Ana"} << L{20} << L{0, 1, 2, 3, 4, 15};
        // A name of blanks only counts as no name, and the computer player alone is no player, so
        // the start stops and no Cancel is offered.
        QTest::newRow("only the computer player")
            << L{} << six << N{"", "  ", "", "Tobarin"} << t20 << true << true
            << "You have not specified any players." << noPlayer << false << N{} << L{} << L{};
        QTest::newRow("rows 1 and 2 with the computer player")
            << L{} << six << N{"", "Ana", "Ben", "Tobarin"} << L{10, 15, 25, 30} << true << true << anaBen << ""
            << true << N{"Ana", "Ben", "Tobarin"} << L{15, 25, 30} << six;
        // The confirmation is turned down: the player list is already made, but nothing else is
        // set, so boardCategories stays empty and is never compared.
        QTest::newRow("cancelled") << L{} << six << N{"", "Ana", "Ben", "Tobarin"} << L{10, 15, 25, 30} << true
                                   << false << anaBen << "" << false << N{"Ana", "Ben", "Tobarin"} << L{15, 25, 30}
                                   << L{};
        // With the computer player off, only the names in rows 1 and 2 are players.
        QTest::newRow("computer player off")
            << L{} << six << N{"", "Ana", "Ben", ""} << L{10, 15, 25, 30} << false << true
            << "You have selected 2 players.\n\nTarget points = 15 for Ana\nTarget points = 25 for Ben\n" << ""
            << true << N{"Ana", "Ben"} << L{15, 25} << six;
        // A human row holding the computer player's name in lower case is dropped, names are
        // trimmed (" Ana " gives "Ana"), and a repeated name is kept.
        QTest::newRow("a human called tobarin")
            << L{} << six << N{"tobarin", " Ana ", "Ana", ""} << t20 << false << true
            << "You have selected 2 players.\n\nTarget points = 20 for Ana\nTarget points = 20 for Ana\n" << ""
            << true << N{"Ana", "Ana"} << L{20, 20} << six;
        // The seventh chosen category is checked too: category 9 has no words, so the start fails
        // although the first six would do.
        QTest::newRow("seven categories") << L{} << L{0, 1, 2, 3, 4, 5, 9} << N{"Ana", "", "", ""} << t20
                                          << false << true
                                          << "Category Miscellaneous only has 0 words." << fewWords << false << N{}
                                          << L{} << L{};
        // Every chosen category has words, yet the board takes only the first six, so slot 15 is
        // not on it.
        QTest::newRow("seven with words") << L{6} << L{0, 1, 2, 3, 4, 5, 15} << N{"Ana", "", "", ""} << t20
                                          << false << true
                                          << "You have selected 1 players.\n\nTarget points = 20 for Ana\n" << ""
                                          << true << N{"Ana"} << L{20} << six;
    }
    void start() {
        QFETCH(QList<int>, lists);
        QFETCH(QList<int>, categories);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, targets);
        QFETCH(bool, tobarin);
        QFETCH(bool, confirm);
        QFETCH(QString, message);
        QFETCH(QString, explanation);
        QFETCH(bool, started);
        QFETCH(QStringList, players);
        QFETCH(QList<int>, playerTargets);
        QFETCH(QList<int>, boardCategories);

        LoadWords(lists);
        Choose(categories);
        for (int k = 0; k < 4; ++k) {
            Preferences::PlayerName[size_t(k)] = names[k];
            Preferences::PlayerTarget[size_t(k)] = targets[k];
        }
        Preferences::Tobarin = tobarin;
        // The one reply given to the confirmation box: true is O.K., false is Cancel.
        log_.answers = {confirm};

        BoardGameState game;
        // These values stand for an earlier game, so the checks below can tell what a start
        // changes and what a failed one leaves alone.
        game.BGMode = BGModeWrong;  // left over from an earlier game
        game.BGEndGame = true;
        game.BGThisPlayer = 2;
        TestData::Score[1] = 7;
        TestData::Answer[0] = QStringLiteral("gato");

        QCOMPARE(BoardRules::StartGame(game), started);

        // Every row shows exactly one message: either the first check that fails or the
        // confirmation.
        QVERIFY(!log_.shown.isEmpty());
        QCOMPARE(log_.shown.size(), 1);
        QCOMPARE(log_.shown[0].text, message);
        QCOMPARE(log_.shown[0].explanation, explanation);
        // Cancel comes only with the confirmation, which shows once a player list has been made,
        // whether the game then starts or is cancelled.
        QCOMPARE(log_.shown[0].showCancel, started || !players.isEmpty());
        QCOMPARE(game.nPlayers, int(players.size()));
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(game.BGPlayers[size_t(k)], k < players.size() ? players[k] : QString());
            if (k < players.size()) QCOMPARE(game.BGTarget[size_t(k)], playerTargets[k]);
        }
        if (!started) {
            // Only the player list changes.
            QCOMPARE(game.BGMode, int(BGModeWrong));
            QVERIFY(game.BGEndGame);
            QCOMPARE(game.BGThisPlayer, 2);
            QCOMPARE(TestData::Score[1], 7);
            QCOMPARE(TestData::Answer[0], QStringLiteral("gato"));
            return;
        }
        QCOMPARE(QList<int>(game.BoardCatIdx.begin(), game.BoardCatIdx.end()), boardCategories);
        // Players start on the corners 0, 16, 32 and 48, cut down to the number of players.
        QCOMPARE(Positions(game), (QList<int>{0, 16, 32, 48}.mid(0, players.size())));
        QCOMPARE(Scores(4), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(game.BGThisPlayer, 0);
        QCOMPARE(game.BGMode, int(BGModeRolling));
        QVERIFY(!game.BGEndGame);
        QVERIFY(!TestData::DoublePoints);
        QCOMPARE(TestData::Answer[0], QString());
        QCOMPARE(TestData::EngTrans[0], QString());
        // After a start InThis is true exactly for the words of the board's six categories.
        for (int w = 0; w < Words::nWords; ++w)
            QCOMPARE(Words::InThis[size_t(w)], boardCategories.contains(Words::CategoryIdx[size_t(w)]));
    }

    void board() {
        BoardGameState game;
        Choose({0, 1, 2, 3, 4, 5});
        BoardRules::BuildBoard(game);
        std::array<int, 4> perValue{};
        std::array<int, 7> perSlot{};
        // Squares 0, 16, 32 and 48 are the corners, which have value 0 and slot 0; every other
        // square has a value from 1 to 3 and a slot from 1 to 6.
        for (int s = 0; s < 64; ++s) {
            const bool corner = s % 16 == 0;
            QCOMPARE(game.BoardVal[size_t(s)] == 0, corner);
            QCOMPARE(game.BoardColors[size_t(s)] == 0, corner);
            ++perValue[size_t(game.BoardVal[size_t(s)])];
            ++perSlot[size_t(game.BoardColors[size_t(s)])];
        }
        // The 60 other squares split evenly: 20 of each value and 10 for each category slot.
        QCOMPARE(perValue, (std::array<int, 4>{4, 20, 20, 20}));
        QCOMPARE(perSlot, (std::array<int, 7>{4, 10, 10, 10, 10, 10, 10}));
        // A few fixed squares pin the layout, so any change to the board pattern shows here.
        QCOMPARE(game.BoardColors[1], 1);
        QCOMPARE(game.BoardColors[15], 3);
        QCOMPARE(game.BoardColors[17], 4);
        QCOMPARE(game.BoardColors[40], 2);
        QCOMPARE(game.BoardColors[63], 6);
        QCOMPARE(game.BoardVal[13], 3);
        QCOMPARE(game.BoardVal[42], 1);
        QCOMPARE(game.BoardVal[62], 2);
    }

    // ---- Dice ---------------------------------------------------------------

    void dice_data() {
        // The first position is the mover's; the others hold squares that block a move.
        QTest::addColumn<QList<int>>("positions");  // player 0 moves
        QTest::addColumn<int>("mode");
        // BGDiceIdx before the stop, as the ticks left it; 0 means the dice has not ticked yet.
        QTest::addColumn<int>("thrown");
        QTest::addColumn<bool>("acts");
        QTest::addColumn<int>("dice");
        QTest::addColumn<QList<int>>("options");
        using L = QList<int>;
        // The board has 64 squares and wraps both ways: from 2 with a 4 the options are 2 - 4 =
        // -2, so 62, and 2 + 4 = 6.
        QTest::newRow("2 throw 4") << L{2, 30} << 0 << 4 << true << 4 << L{62, 6};
        // 61 + 5 = 66 wraps to 2; backward gives 56.
        QTest::newRow("61 throw 5") << L{61, 30} << 0 << 5 << true << 5 << L{56, 2};
        // From 3 with a 2, both 1 and 5 are held, so the throw goes up to 3, which gives 0 and 6;
        // a corner can be an option.
        QTest::newRow("both taken") << L{3, 1, 5} << 0 << 2 << true << 3 << L{0, 6};
        // 62 and 6 are both held, so a 4 becomes a 5: 2 - 5 wraps to 61, and 2 + 5 = 7.
        QTest::newRow("both taken round 0") << L{2, 62, 6} << 0 << 4 << true << 5 << L{61, 7};
        // From 20 a 6 is blocked at 14 and 26, and the throw wraps round to 1, giving 19 and 21.
        QTest::newRow("6 steps to 1") << L{20, 14, 26} << 0 << 6 << true << 1 << L{19, 21};
        // Only one option held is no reason to change the throw: 1 stays an option next to 5.
        QTest::newRow("one taken") << L{3, 1, 9} << 0 << 2 << true << 2 << L{1, 5};
        // A dice that never ticked counts as a 1.
        QTest::newRow("before the first tick") << L{16, 0} << 0 << 0 << true << 1 << L{15, 17};
        QTest::newRow("again while choosing") << L{2, 30} << 1 << 4 << true << 4 << L{62, 6};
        // In question mode (2) and chance-card mode (6) the stop does nothing, so BGPosn keeps its
        // default {0, 0}.
        QTest::newRow("question") << L{2, 30} << 2 << 4 << false << 4 << L{0, 0};
        QTest::newRow("chance card") << L{2, 30} << 6 << 4 << false << 4 << L{0, 0};
    }
    void dice() {
        QFETCH(QList<int>, positions);
        QFETCH(int, mode);
        QFETCH(int, thrown);
        QFETCH(bool, acts);
        QFETCH(int, dice);
        QFETCH(QList<int>, options);
        BoardGameState game;
        game.nPlayers = int(positions.size());
        for (int k = 0; k < positions.size(); ++k) game.BGPlayerPosn[size_t(k)] = positions[k];
        game.BGThisPlayer = 0;
        game.BGMode = mode;
        game.BGDiceIdx = thrown;

        QCOMPARE(BoardRules::StopDice(game), acts);
        QCOMPARE(game.BGDiceIdx, dice);
        QCOMPARE(QList<int>(game.BGPosn.begin(), game.BGPosn.end()), options);
        QCOMPARE(game.BGMode, acts ? int(BGModeChoosing) : mode);
    }

    void tick_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("3") << 3 << 4;
        // The dice counts 1 to 6 and goes from 6 back to 1; 0, the untouched dice, also goes to 1.
        QTest::newRow("6") << 6 << 1;
    }
    void tick() {
        QFETCH(int, from);
        QFETCH(int, to);
        BoardGameState game;
        game.BGDiceIdx = from;
        BoardRules::TickDice(game);
        QCOMPARE(game.BGDiceIdx, to);
    }

    void shownControls_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("won");
        QTest::addColumn<QString>("shown");  // d dice, f fields, s submit, c continue
        for (int mode = 0; mode <= 6; ++mode)
            for (bool won : {false, true}) {
                // Modes 0 and 1 show the dice, mode 2 the answer fields and Submit, and modes 3 to
                // 6 Continue, except that nothing is shown once the game is won.
                QString shown = mode <= 1 ? "d" : mode == 2 ? "fs" : won ? "" : "c";
                QTest::addRow("mode %d%s", mode, won ? " won" : "") << mode << won << shown;
            }
    }
    void shownControls() {
        QFETCH(int, mode);
        QFETCH(bool, won);
        QFETCH(QString, shown);
        const BoardControlsShown c = BoardRules::ShownControls(mode, won);
        QCOMPARE(c.Dice, shown.contains('d'));
        QCOMPARE(c.Fields, shown.contains('f'));
        QCOMPARE(c.Submit, shown.contains('s'));
        QCOMPARE(c.Continue, shown.contains('c'));
    }

    // ---- Questions ----------------------------------------------------------

    // Category 0: three common words, then three less common ones.
    void questionClass_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("common");
        QTest::newRow("1 point") << 1 << true;
        QTest::newRow("3 points") << 3 << false;
    }
    void questionClass() {
        QFETCH(int, value);
        QFETCH(bool, common);
        // Six words in category 0, the first three common and the next three not, plus six common
        // words in category 1 that must never be picked for category 0.
        AddWords(3, "com", 0, 0, true, false);
        AddWords(3, "les", 0, 0, false, false);
        AddWords(6, "oth", 1, 0, true, false);
        // The board categories are set directly, with no board built, because only the word
        // picking is tested.
        TestData::BoardCatIdx = {0, 1, 2, 3, 4, 5};
        TestData::GetBGWordList();
        std::set<int> asked;
        // A 1-point square asks a common word and a 3-point square a less common one; each word
        // asked drops out of InThis, so three picks give the three words of the class.
        for (int round = 0; round < 3; ++round) {
            const int w = BoardRules::PickQuestionWord(0, value);
            QVERIFY(w >= 0);
            QCOMPARE(Words::CategoryIdx[size_t(w)], 0);
            QCOMPARE(Words::Common[size_t(w)], common);
            QVERIFY(!Words::InThis[size_t(w)]);
            asked.insert(w);
        }
        QCOMPARE(int(asked.size()), 3);  // each word of the class once
        // Every word of the class was asked: the set is refilled and one is asked again.
        const int again = BoardRules::PickQuestionWord(0, value);
        QVERIFY(asked.count(again));
        for (int w = 0; w < Words::nWords; ++w)
            if (w != again) QVERIFY(Words::InThis[size_t(w)]);
    }

    void twoPointsDrawTheClass_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<bool>("common");
        QTest::newRow("0 common") << 0 << true;
        QTest::newRow("1 less common") << 1 << false;
    }
    void twoPointsDrawTheClass() {
        QFETCH(int, draw);
        QFETCH(bool, common);
        AddWords(3, "com", 0, 0, true, false);
        AddWords(3, "les", 0, 0, false, false);
        TestData::BoardCatIdx = {0, 1, 2, 3, 4, 5};
        TestData::GetBGWordList();
        // For 2 points the first draw, InRange(0, 1), picks the class (0 common, 1 less common)
        // and the second, InRange(1, 6), is where the search starts.
        ForceDraws({{0, 1, draw}, {1, 6, 1}});
        const int w = BoardRules::PickQuestionWord(0, 2);
        QCOMPARE(Words::Common[size_t(w)], common);
        // A start draw of 1 gives the first word of the class: index 0 for the common words, and 3
        // for the less common ones, which were added after them.
        QCOMPARE(w, common ? 0 : 3);  // the first of its class from the start
    }

    void startAtTheLastWordWraps() {
        AddWords(3, "com", 0, 0, true, false);
        AddWords(3, "les", 0, 0, false, false);
        TestData::BoardCatIdx = {0, 1, 2, 3, 4, 5};
        TestData::GetBGWordList();
        // The start draw of 6 is past the three common words, and the pick comes round to word 0.
        ForceDraws({{1, 6, 6}});
        QCOMPARE(BoardRules::PickQuestionWord(0, 1), 0);
    }

    void customListWords() {
        AddWords(6, "fix", 0, 0, true, false);
        Preferences::CustomListNames[0] = QStringLiteral("First");
        Preferences::CustomListNames[1] = QStringLiteral("Second");
        for (int e = 0; e < 6; ++e) {
            Preferences::CustomListStrs[0][size_t(e)] = QStringLiteral("a%1,m,uno%1,,N").arg(e);
            Preferences::CustomListStrs[1][size_t(e)] = QStringLiteral("b%1,m,dos%1,,N").arg(e);
        }
        Preferences::nCustomLists = 2;
        Words::InitCustom();
        // Categories 15 and 16 are the two custom lists, which are numbered after the fixed
        // categories.
        TestData::BoardCatIdx = {0, 15, 16, 1, 2, 3};
        TestData::GetBGWordList();

        std::set<int> asked;
        for (int round = 0; round < 6; ++round) {
            // For a custom list the square's value plays no part: six picks give the six words of
            // the second list, each once.
            const int w = BoardRules::PickQuestionWord(16, round % 2 ? 1 : 3);  // the class does not apply
            QVERIFY(w >= 0);
            QCOMPARE(Words::CategoryIdx[size_t(w)], 16);
            asked.insert(w);
        }
        QCOMPARE(int(asked.size()), 6);
        QVERIFY(asked.count(Words::CategoryFirstWord(16)));
        // The Spanish comes from the third comma field of the entry, so list 1's words begin with
        // "dos".
        QVERIFY(Words::Spanish[size_t(Words::CategoryFirstWord(16))].startsWith("dos"));
    }

    void noWordOfTheClass() {
        // Category 0 has only common words, so a 3-point square still has to give a word; 8 picks
        // are more than 6 words, so the set is filled up again as well.
        AddWords(6, "com", 0, 0, true, false);
        TestData::BoardCatIdx = {0, 1, 2, 3, 4, 5};
        TestData::GetBGWordList();
        for (int round = 0; round < 8; ++round) {
            const int w = BoardRules::PickQuestionWord(0, 3);
            QVERIFY(w >= 0);
            QCOMPARE(Words::CategoryIdx[size_t(w)], 0);
            QVERIFY(!Words::Spanish[size_t(w)].isEmpty());
        }
    }

    void chooseAQuestionSquare() {
        LoadWords();
        BoardGameState game;
        SetUpGame(game, {"Ana", "Ben"});
        game.BGMode = BGModeChoosing;
        game.BGPosn = {13, 17};  // 13: slot 1, 3 points; 17: slot 4
        // Another player stands on option 1's square, so that option is refused and the mode stays
        // as it was.
        game.BGPlayerPosn[1] = 17;
        QVERIFY(!BoardRules::ChooseOption(game, 1));  // taken
        QCOMPARE(game.BGMode, int(BGModeChoosing));

        QVERIFY(BoardRules::ChooseOption(game, 0));
        QCOMPARE(game.BGMode, int(BGModeQuestion));
        QCOMPARE(game.BGPlayerPosn[0], 13);
        QCOMPARE(game.BGThisChoice, 0);
        // The asked word is found by its Spanish, which ChooseOption put into TestData::Answer[0].
        const int w = [] {
            for (int w = 0; w < Words::nWords; ++w)
                if (Words::Spanish[size_t(w)] == TestData::Answer[0]) return w;
            return -1;
        }();
        QVERIFY(w >= 0);
        QCOMPARE(Words::CategoryIdx[size_t(w)], game.BoardCatIdx[0]);
        // Square 13 is worth 3 points, so the word is a less common one from the square's slot,
        // slot 1, that is BoardCatIdx[0].
        QVERIFY(!Words::Common[size_t(w)]);
        QVERIFY(!Words::InThis[size_t(w)]);
        // The English is shown followed by the word's letter count string.
        QCOMPARE(TestData::EngTrans[0], Words::English[size_t(w)] + " " + Words::nCharsStr[size_t(w)]);
        // Once a square has been chosen the mode is question, and no second choice is taken.
        QVERIFY(!BoardRules::ChooseOption(game, 1));  // only once
    }

    // ---- Marking and turns --------------------------------------------------

    void marking_data() {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // Case and blanks at either end are ignored; a missing accent or a missing inner blank
        // makes the answer wrong, and an empty answer or one of blanks only is never right.
        QTest::newRow("trailing blank") << "gato" << "Gato " << true;
        QTest::newRow("blanks round") << "gato" << "  gato " << true;
        QTest::newRow("accent missing") << "águila" << "aguila" << false;
        QTest::newRow("blank missing") << "pavo real" << "pavoreal" << false;
        QTest::newRow("empty") << "gato" << "" << false;
        QTest::newRow("blanks only") << "gato" << "   " << false;
    }
    void marking() {
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        BoardGameState game;
        SetUpGame(game, {"Ana", "Ben"});
        AskAt(game, 13, expected);  // 3 points
        QVERIFY(BoardRules::Submit(game, typed));
        QCOMPARE(game.BGMode, int(right ? BGModeRight : BGModeWrong));
        QCOMPARE(TestData::Score[0], right ? 3 : 0);
        // After marking the mode is no longer question, so a second Return neither marks nor
        // scores.
        QVERIFY(!BoardRules::Submit(game, typed));  // Return after marking does nothing
        QCOMPARE(TestData::Score[0], right ? 3 : 0);
    }

    void doublePoints() {
        BoardGameState game;
        SetUpGame(game, {"Ana", "Ben"});
        TestData::DoublePoints = true;
        AskAt(game, 13, "gato");
        QVERIFY(BoardRules::Submit(game, "gato"));
        // The 3 points of square 13 are doubled to 6, and the flag is cleared once used.
        QCOMPARE(TestData::Score[0], 6);
        QCOMPARE(game.LastPoints, 6);
        QVERIFY(game.LastDoubled);
        QVERIFY(!TestData::DoublePoints);
        // The message after a doubled answer differs from the plain one in the next test, and it
        // gives the doubled points.
        QCOMPARE(BoardTexts::RightAnswer(game),
                 QStringLiteral("xBxCongratulations - Double Points>xBx6 points have been added to your score"));

        // The next right answer adds its plain value.
        QVERIFY(BoardRules::Continue(game));
        AskAt(game, 2, "perro");  // 2 points
        QVERIFY(BoardRules::Submit(game, "perro"));
        QCOMPARE(TestData::Score[1], 2);
        QVERIFY(!game.LastDoubled);
    }

    void doublePointsThenWrong() {
        BoardGameState game;
        SetUpGame(game, {"Ana", "Ben"});
        TestData::DoublePoints = true;
        AskAt(game, 13, "gato");
        // A wrong answer also uses up the double: player 1's right answer afterwards adds a plain
        // 2.
        QVERIFY(BoardRules::Submit(game, "perro"));
        QCOMPARE(game.BGMode, int(BGModeWrong));
        QCOMPARE(Scores(2), (QList<int>{0, 0}));
        QVERIFY(BoardRules::Continue(game));
        QCOMPARE(game.BGThisPlayer, 1);
        QCOMPARE(game.BGMode, int(BGModeRolling));
        AskAt(game, 2, "perro");
        QVERIFY(BoardRules::Submit(game, "perro"));
        QCOMPARE(Scores(2), (QList<int>{0, 2}));
        QCOMPARE(BoardTexts::RightAnswer(game),
                 QStringLiteral("xBxCongratulations>xBx2 points have been added to your score"));
    }

    void win_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("won");
        // 18 + 3 = 21 reaches 20 and ends the game; a wrong answer from 16 leaves 16.
        QTest::newRow("18 + 3 against 20") << 18 << true << true;
        QTest::newRow("16 + 3") << 16 << false << false;
        // A score already at the target ends the game even on a wrong answer, so the win is
        // checked after every marking.
        QTest::newRow("already there, wrong") << 20 << false << true;
    }
    void win() {
        QFETCH(int, score);
        QFETCH(bool, right);
        QFETCH(bool, won);
        BoardGameState game;
        SetUpGame(game, {"Ana", "Ben"});
        TestData::Score[0] = score;
        AskAt(game, 13, "gato");
        QVERIFY(BoardRules::Submit(game, right ? "gato" : "x"));
        QCOMPARE(game.BGEndGame, won);
        QCOMPARE(BoardRules::ShownControls(game.BGMode, game.BGEndGame).Continue, !won);
        // Once the game has ended Continue is refused; otherwise it moves the game on.
        QCOMPARE(BoardRules::Continue(game), !won);
        if (right && won) QCOMPARE(TestData::Score[0], score + 3);
    }

    void chanceCards_data() {
        QTest::addColumn<int>("card");
        // Cards tested: 0 roll again, 1 and 3 bonuses (+3 and +1 here), 4 a deduction (-2 here), 8
        // a loss for the other players, and 6 double points.
        QTest::addColumn<int>("score");     // the mover's score before
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("won");
        QTest::newRow("roll again") << 0 << 5 << 5 << false;
        QTest::newRow("bonus to the target") << 1 << 17 << 20 << true;
        QTest::newRow("bonus short of it") << 3 << 17 << 18 << false;
        QTest::newRow("deduction") << 4 << 19 << 17 << false;
        QTest::newRow("others lose") << 8 << 19 << 19 << false;
        QTest::newRow("double points") << 6 << 19 << 19 << false;
    }
    void chanceCards() {
        QFETCH(int, card);
        QFETCH(int, score);
        QFETCH(int, after);
        QFETCH(bool, won);
        BoardGameState game;
        SetUpGame(game, {"Ana", "Ben", "Cy"});
        TestData::Score = {};
        TestData::Score[0] = score;
        // Player 1 has 1 point against a target of 0, so a card that takes points from others
        // could bring it to the target.
        TestData::Score[1] = 1;
        game.BGTarget[1] = 0;  // another player at the target wins nothing on a deduction
        game.BGPlayerPosn[0] = 42;
        game.BGMode = BGModeChoosing;
        // From 42 with a 6 the forward option is 48, a corner, with 36 as the other option.
        game.BGDiceIdx = 6;
        BoardRules::StopDice(game);
        QCOMPARE(game.BGPosn[1], 48);
        // The card is the single InRange(0, 8) draw made when the corner is entered.
        ForceDraws({{0, 8, card}});
        QVERIFY(BoardRules::ChooseOption(game, 1));
        QCOMPARE(game.BGMode, int(BGModeChanceCard));
        QCOMPARE(game.BGPlayerPosn[0], 48);
        QCOMPARE(TestData::ChanceIdx, card);
        QCOMPARE(TestData::Score[0], after);
        QCOMPARE(game.BGEndGame, won);
        // A card that brings the mover to the target ends the game, and nothing more can follow.
        if (won) return;
        // Whatever the card, the same player rolls again.
        QVERIFY(BoardRules::Continue(game));
        QCOMPARE(game.BGMode, int(BGModeRolling));
        QCOMPARE(game.BGThisPlayer, 0);
    }

    void turnsWrap() {
        BoardGameState game;
        SetUpGame(game, {"Ana", "Ben", "Cy", "Di"});
        QList<int> movers;
        for (int turn = 0; turn < 5; ++turn) {
            game.BGMode = BGModeWrong;
            QVERIFY(BoardRules::Continue(game));
            QCOMPARE(game.BGMode, int(BGModeRolling));
            movers << game.BGThisPlayer;
        }
        // Turns go round the four players and from player 3 back to 0.
        QCOMPARE(movers, (QList<int>{1, 2, 3, 0, 1}));
    }

    void continueOnlyAfterATurn_data() {
        QTest::addColumn<int>("mode");
        // Rolling, choosing and a question still open: in these modes no turn has ended, so
        // Continue must refuse.
        for (int mode : {0, 1, 2}) QTest::addRow("mode %d", mode) << mode;
    }
    void continueOnlyAfterATurn() {
        QFETCH(int, mode);
        BoardGameState game;
        SetUpGame(game, {"Ana", "Ben"});
        game.BGMode = mode;
        QVERIFY(!BoardRules::Continue(game));
        QCOMPARE(game.BGMode, mode);
        QCOMPARE(game.BGThisPlayer, 0);
    }

    // ---- The computer player --------------------------------------------------

    void computer_data() {
        QTest::addColumn<int>("from");
        // The InRange(1, 6) throws of the computer player, in order; a second throw is made only
        // when both squares of the first are refused.
        QTest::addColumn<QList<int>>("throws");
        QTest::addColumn<QList<int>>("others");
        QTest::addColumn<int>("to");
        // The points gained, taken from the square's value without any question.
        QTest::addColumn<int>("points");
        using L = QList<int>;
        QTest::newRow("10 throws 3: forward") << 10 << L{3} << L{30} << 13 << 3;
        // 19 + 3 = 22 is worth 3 and the other option, 16, is a corner, which is never taken.
        QTest::newRow("19 throws 3: never the corner") << 19 << L{3} << L{30} << 22 << 3;
        // From 12 a 2 gives 14 or 10, and 10, worth 2, is taken.
        QTest::newRow("12 throws 2: backward") << 12 << L{2} << L{30} << 10 << 2;
        // When both squares are worth the same, the backward one is taken: 11 rather than 13.
        QTest::newRow("equal values: backward") << 12 << L{1} << L{30} << 11 << 3;
        // 22 is held and 16 is a corner, so the computer throws again, and a 1 takes it to 18 for
        // 1 point.
        QTest::newRow("both barred: throws again") << 19 << L{3, 1} << L{22} << 18 << 1;
        // 8 and 12 are both held, so it throws again, and a 4 takes it to 6, worth 3.
        QTest::newRow("both held: throws again") << 10 << L{2, 4} << L{8, 12} << 6 << 3;
    }
    void computer() {
        QFETCH(int, from);
        QFETCH(QList<int>, throws);
        QFETCH(QList<int>, others);
        QFETCH(int, to);
        QFETCH(int, points);
        BoardGameState game;
        // The computer player comes last, after as many human players as `others` has.
        SetUpGame(game, QStringList{"Ana", "Ben", "Cy"}.mid(0, others.size()) + QStringList{"Tobarin"});
        for (int k = 0; k < others.size(); ++k) game.BGPlayerPosn[size_t(k)] = others[k];
        const int me = int(others.size());
        game.BGPlayerPosn[size_t(me)] = from;
        TestData::Score[size_t(me)] = 4;
        // The player just before the computer player has been marked, so a single Continue hands
        // the turn over, and the computer player throws and moves within that same call.
        game.BGThisPlayer = me - 1;
        game.BGMode = BGModeRight;
        QList<Draw> draws;
        for (int d : throws) draws << Draw{1, 6, d};
        ForceDraws(draws);

        QVERIFY(BoardRules::Continue(game));

        QCOMPARE(game.BGThisPlayer, me);
        QCOMPARE(game.BGMode, int(BGModeComputerMoved));
        QCOMPARE(game.BGPlayerPosn[size_t(me)], to);
        QCOMPARE(TestData::Score[size_t(me)], 4 + points);
        // BGDiceIdx keeps the last throw, which is the one that moved it.
        QCOMPARE(game.BGDiceIdx, throws.last());
        QVERIFY(!game.BGEndGame);
        // Then the turn goes back to player 0.
        QVERIFY(BoardRules::Continue(game));
        // Continue after the computer's move goes to the next player, here wrapping to player 0.
        QCOMPARE(game.BGThisPlayer, 0);
        QCOMPARE(game.BGMode, int(BGModeRolling));
    }

    void computerWins() {
        BoardGameState game;
        SetUpGame(game, {"Ana", "Tobarin"}, 20);
        // From 10 a 3 reaches 13, worth 3, and 18 + 3 = 21 is past the target of 20.
        game.BGPlayerPosn[1] = 10;
        TestData::Score[1] = 18;
        TestData::DoublePoints = true;  // Ana's; the computer player neither reads nor clears it
        game.BGMode = BGModeWrong;
        ForceDraws({{1, 6, 3}});
        QVERIFY(BoardRules::Continue(game));
        QCOMPARE(TestData::Score[1], 21);
        QVERIFY(game.BGEndGame);
        QCOMPARE(game.BGMode, int(BGModeComputerMoved));
        QVERIFY(TestData::DoublePoints);
        QVERIFY(!BoardRules::ShownControls(game.BGMode, game.BGEndGame).Continue);
        QCOMPARE(BoardTexts::Winner(game), QStringLiteral("xBxCongratulations Tobarin>xBxYou have won this game"));
        // The game is over, so Continue does nothing more.
        QVERIFY(!BoardRules::Continue(game));
    }

    void humanAndComputerAlternate() {
        BoardGameState game;
        SetUpGame(game, {"Ana", "Tobarin"}, 40);
        QList<int> movers;
        for (int turn = 0; turn < 4; ++turn) {
            // Continue refuses in rolling mode, so a human turn is marked wrong first; the
            // computer player's turn ends in a mode Continue accepts.
            if (game.BGMode == BGModeRolling) game.BGMode = BGModeWrong;
            QVERIFY(BoardRules::Continue(game));
            movers << game.BGThisPlayer;
        }
        QCOMPARE(movers, (QList<int>{1, 0, 1, 0}));
    }

    // ---- A whole game ---------------------------------------------------------

    void wholeGame_data() {
        QTest::addColumn<int>("seed");
        for (int seed : {1, 7, 2024}) QTest::addRow("seed %d", seed) << seed;
    }
    void wholeGame() {
        QFETCH(int, seed);
        LoadWords();
        Choose({0, 1, 2, 3, 4, 5});
        // Slot 2 has no name, so the players are player 0, player 1 and the computer player.
        Preferences::PlayerName = {"Ana", "Ben", "", "Tobarin"};
        Preferences::PlayerTarget = {20, 15, 20, 25};
        Preferences::Tobarin = true;
        BoardGameState game;
        QVERIFY(BoardRules::StartGame(game));
        QCOMPARE(game.nPlayers, 3);
        // The seed is set after StartGame, so every draw of the game itself follows from it.
        Preferences::RndNum.Seed(std::uint32_t(seed));

        std::set<int> modesSeen;
        int steps = 0;
        while (!game.BGEndGame) {
            // The step cap turns a game that never ends into a failed test instead of a hang.
            QVERIFY2(++steps < 5000, "the game never ends");
            modesSeen.insert(game.BGMode);
            switch (game.BGMode) {
            case BGModeRolling:
                // From 1 to 6 ticks, then the stop; in rolling mode the stop always acts.
                for (int t = Preferences::RndNum.InRange(1, 6); t > 0; --t) BoardRules::TickDice(game);
                QVERIFY(BoardRules::StopDice(game));
                break;
            case BGModeChoosing: {
                // A held option is avoided, and when both are free one is drawn; the dice tests
                // show the stop never leaves both options held.
                const int k = BoardRules::OptionTaken(game, 0) ? 1 : BoardRules::OptionTaken(game, 1) ? 0
                                                                   : Preferences::RndNum.InRange(0, 1);
                QVERIFY(BoardRules::ChooseOption(game, k));
                break;
            }
            case BGModeQuestion:
                QVERIFY(!TestData::Answer[0].isEmpty());
                // Ana knows every word; Ben knows none.
                QVERIFY(BoardRules::Submit(game, game.BGThisPlayer == 0 ? TestData::Answer[0] : "no sé"));
                break;
            // Right, wrong, chance card and computer moves: each waits for Continue.
            default: QVERIFY(BoardRules::Continue(game)); break;
            }
            // No two players share a square, and no score is below 0.
            std::set<int> squares(game.BGPlayerPosn.begin(), game.BGPlayerPosn.begin() + game.nPlayers);
            QCOMPARE(int(squares.size()), game.nPlayers);
            for (int k = 0; k < game.nPlayers; ++k) QVERIFY(TestData::Score[size_t(k)] >= 0);
        }
        // The game ends during the winner's own turn, so the current player is the winner.
        const int winner = game.BGThisPlayer;
        QVERIFY(TestData::Score[size_t(winner)] >= game.BGTarget[size_t(winner)]);
        // All three seeds have to lead through the computer player's moves and through both a
        // right and a wrong answer.
        QVERIFY(modesSeen.count(BGModeComputerMoved));
        QVERIFY(modesSeen.count(BGModeRight));
        QVERIFY(modesSeen.count(BGModeWrong));
    }
};

// The rules are tested without any window, so no widget application is started.
QTEST_GUILESS_MAIN(BoardGameTest)
#include "test_board_game.moc"
