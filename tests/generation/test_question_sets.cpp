// GetTestDataMain: which branch runs for which activity, its failure message,
// and what every successful call leaves behind.

#include "CrosswordFixture.h"
#include "SelectionFixture.h"

#include <QtTest>

#include <set>

using namespace SelectionFixture;

// Each test drives TestData::GetTestDataMain from a prepared word list and checks both the slot
// arrays it writes and the window state it resets; the shared session is opened once for the whole
// class.
class QuestionSetsTest : public QObject, public TestSession {
    Q_OBJECT

    static void dirtyWindowState() {
        // Puts non-default values into the check flags and the from row and column, so that a
        // later check can tell whether GetTestDataMain reset them; the failure tests rely on these
        // same values surviving.
        TestData::CheckIt.fill(true);
        TestData::FromRow = 2;
        TestData::FromCol = 3;
    }
    static void verifyWindowStateReset() {
        // A successful call is expected to leave every check flag false and both FromRow and
        // FromCol at -1; this only means something after dirtyWindowState, since the starting
        // values might already match.
        for (bool b : TestData::CheckIt) QVERIFY(!b);
        QCOMPARE(TestData::FromRow, -1);
        QCOMPARE(TestData::FromCol, -1);
    }

private slots:
    void initTestCase() { QVERIFY(StartSession()); }
    void cleanupTestCase() { EndSession(); }
    void init() {
        // Every test starts from ResetAll with an empty message log and category 0, sub-category 0
        // selected, the category and sub-category the AddWords calls below pass.
        ResetAll();
        log_.clear();
        SelectCategory(0, 0);
    }

    void vocabularyTestSet() {
        AddWords(25, "pal", 0, 0, true, false);
        SetActivity(Test);
        TestData::GetWordList(false, 0);
        TestData::nWordsInTest = 20;
        dirtyWindowState();
        QVERIFY(TestData::GetTestDataMain());
        QCOMPARE(log_.shown.size(), 0);
        // Twenty distinct indices among the first twenty slots: no word is drawn twice even though
        // 25 are available.
        std::set<int> words(TestData::Index.begin(), TestData::Index.begin() + 20);
        QCOMPARE(static_cast<int>(words.size()), 20);
        for (int k = 0; k < 20; ++k) {
            QCOMPARE(TestData::Answer[k], Words::Spanish[TestData::Index[k]]);
            QCOMPARE(TestData::TypeStr[k], QStringLiteral("m"));
            // Each filled slot starts with a score of -1.
            QCOMPARE(TestData::Score[k], -1);
        }
        verifyWindowStateReset();
    }

    void noSlots() {
        AddWords(3, "pal", 0, 0, true, false);
        SetActivity(Codewords);
        TestData::GetWordList(false, 0);
        TestData::nWordsInTest = 0;
        TestData::Show1[0][0] = QStringLiteral("x");
        dirtyWindowState();
        // A codeword set of zero words still succeeds: no codes are made and Show1 keeps its old
        // text, while Show3[0][0] is expected to read +a.
        QVERIFY(TestData::GetTestDataMain());
        QCOMPARE(log_.shown.size(), 0);
        QCOMPARE(TestData::nCodes, 0);
        QCOMPARE(TestData::Show1[0][0], QStringLiteral("x"));
        QCOMPARE(TestData::Show3[0][0], QStringLiteral("+a"));
        verifyWindowStateReset();
    }

    void noActivity() {
        AddWords(3, "pal", 0, 0, true, false);
        TestData::GetWordList(false, 0);
        TestData::nWordsInTest = 3;
        dirtyWindowState();
        // With no activity set after ResetAll, the call succeeds without a message and still
        // resets the window state.
        QVERIFY(TestData::GetTestDataMain());
        QCOMPARE(log_.shown.size(), 0);
        verifyWindowStateReset();
    }

    // The set stops at the first slot that cannot be filled; nothing after it
    // runs.
    void failureStopsTheSet_data() {
        QTest::addColumn<Activity>("activity");
        QTest::addColumn<int>("words");
        // Six words are asked for in every row and the words column is how many exist, so the
        // first slot that cannot be filled is the one at that index: slot 0 with none, slot 3 with
        // three, slot 2 with two.
        QTest::newRow("test, no words at all") << Test << 0;
        QTest::newRow("test, fails at slot 3") << Test << 3;
        QTest::newRow("codewords, fails at slot 2") << Codewords << 2;
    }
    void failureStopsTheSet() {
        QFETCH(Activity, activity);
        QFETCH(int, words);
        AddWords(words, "pal", 0, 0, true, false);
        SetActivity(activity);
        TestData::GetWordList(false, 0);
        TestData::nWordsInTest = 6;
        // Marks every slot as old so the checks below show which slots the failed call wrote.
        for (int k = 0; k <= TestData::MaxSlot; ++k) TestData::Answer[k] = QStringLiteral("old");
        TestData::Show4[1] = QStringLiteral("x");
        dirtyWindowState();

        QVERIFY(!TestData::GetTestDataMain());

        QCOMPARE(log_.shown, OnlyMessage(QStringLiteral("Error creating test")));
        // Slots below the failing one hold drawn words and slots above it keep old; the failing
        // slot itself is not checked.
        for (int k = 0; k < words; ++k) QVERIFY(TestData::Answer[k].startsWith(QStringLiteral("pal")));
        for (int k = words + 1; k <= TestData::MaxSlot; ++k) QCOMPARE(TestData::Answer[k], QStringLiteral("old"));
        QCOMPARE(TestData::Show4[1], QStringLiteral("x"));  // no board
        // On failure the window state is not reset: FromRow keeps 2 and the check flags stay set.
        QCOMPARE(TestData::FromRow, 2);
        QVERIFY(TestData::CheckIt[5]);
    }

    void wordGameWithoutGame() {
        AddWords(6, "pal", 0, 0, true, false);
        SetActivity(Scrambled);
        // A word-game activity with WordGame at -1 still fills all six slots, but no game board is
        // written, so Show1 keeps its old text.
        TestData::WordGame = -1;
        TestData::GetWordList(false, 0);
        TestData::nWordsInTest = 6;
        TestData::Show1[0][0] = QStringLiteral("x");
        QVERIFY(TestData::GetTestDataMain());
        QVERIFY(TestData::Answer[5].startsWith(QStringLiteral("pal")));
        QCOMPARE(TestData::Show1[0][0], QStringLiteral("x"));
    }

    // The question set comes first whenever the test or game flag is on.
    void flagOrder_data() {
        QTest::addColumn<Activity>("activity");
        QTest::newRow("test before crosswords") << Test;
        QTest::newRow("word games before crosswords") << SelectLetters;
    }
    void flagOrder() {
        QFETCH(Activity, activity);
        AddWords(6, "pal", 0, 0, true, false);
        SetActivity(activity);
        TestData::GetWordList(false, 0);
        // The crossword flag and a puzzle type are set as well, yet the six slots must hold the
        // pal words of the question set, not crossword answers.
        TestData::Crosswords = true;
        TestData::PuzzleType = 1;
        TestData::nWordsInTest = 6;
        QVERIFY(TestData::GetTestDataMain());
        QCOMPARE(log_.shown.size(), 0);
        for (int k = 0; k < 6; ++k) QVERIFY(TestData::Answer[k].contains(QStringLiteral("pal")));
    }

    // Nothing of a larger earlier set is left beyond the new one.
    void staleSlotsCleared() {
        AddWords(25, "pal", 0, 0, true, false);
        SetActivity(Test);
        TestData::GetWordList(false, 0);
        TestData::nWordsInTest = 20;
        QVERIFY(TestData::GetTestDataMain());
        for (int k = 0; k <= TestData::MaxSlot; ++k) {
            // Scribbles over every slot after the 20-word set, so the 6-word set that follows must
            // clear what lies above its own slots.
            TestData::AnswerNoSpace[k] = QStringLiteral("x");
            TestData::ClueNo[k] = k + 1;
        }
        for (QString& s : TestData::Scrambled) s = QStringLiteral("old");

        SetActivity(Scrambled);
        TestData::nWordsInTest = 6;
        QVERIFY(TestData::GetTestDataMain());

        for (int k = 0; k < 6; ++k) {
            QVERIFY(!TestData::Answer[k].isEmpty());
            QVERIFY(TestData::Scrambled[k] != QStringLiteral("old"));
        }
        for (int k = 6; k <= TestData::MaxSlot; ++k) {
            // Above the six new slots every field is back to its empty value: index 0, empty
            // strings, clue number 0.
            QCOMPARE(TestData::Index[k], 0);
            QVERIFY(TestData::Answer[k].isEmpty());
            QVERIFY(TestData::AnswerNoSpace[k].isEmpty());
            QVERIFY(TestData::EngTrans[k].isEmpty());
            QVERIFY(TestData::TypeStr[k].isEmpty());
            QCOMPARE(TestData::ClueNo[k], 0);
        }
        // Scrambled is cleared up to MaxCode, not only up to MaxSlot.
        for (int k = 6; k <= TestData::MaxCode; ++k) QVERIFY(TestData::Scrambled[k].isEmpty());
    }

    // A standard crossword numbers as many slots as its template has answers,
    // whatever the last word count was; only the slots above them are cleared.
    void standardCrosswordKeepsItsSlots() {
        // Each entry is two coordinates, a direction flag, a length and a clue number. The
        // 5-letter answer shares its first cell with the 3-letter one and its third cell with the
        // start of the 7-letter one, so acbxy, aqq and bzzzzzz fit together and, with one
        // candidate per length, give the only filling.
        const QString text = CrosswordFixture::TemplateFrom(
            11, {{0, 0, false, 5, 1}, {0, 0, true, 3, 2}, {0, 2, true, 7, 3}});
        // Every template of the size gets the same text, so whichever one is drawn the result is
        // the same.
        for (int t = 0; t <= XWords::MaxTemplateIdx; ++t) XWords::CrossGrid[0][t] = text;
        CrosswordFixture::ClearLists();
        CrosswordFixture::AddCandidate(QStringLiteral("acbxy"), QStringLiteral("down (5)"));
        CrosswordFixture::AddCandidate(QStringLiteral("aqq"), QStringLiteral("top (3)"));
        CrosswordFixture::AddCandidate(QStringLiteral("bzzzzzz"), QStringLiteral("middle (7)"));
        Preferences::GridSizeIdx = 1;
        SetActivity(Standard);
        // A word count of 1 is set on purpose: the crossword fills three slots anyway and leaves
        // nWordsInTest untouched.
        TestData::nWordsInTest = 1;
        for (int k = 0; k <= TestData::MaxSlot; ++k) {
            // Old values in every slot show that only the slots from 3 up are cleared.
            TestData::EngTrans[k] = QStringLiteral("old");
            TestData::Index[k] = 5;
        }
        dirtyWindowState();

        QVERIFY(TestData::GetTestDataMain());

        QCOMPARE(log_.shown.size(), 0);
        QCOMPARE(TestData::EngTrans[0], QStringLiteral("top (3)"));
        QCOMPARE(TestData::EngTrans[1], QStringLiteral("down (5)"));
        QCOMPARE(TestData::EngTrans[2], QStringLiteral("middle (7)"));
        QCOMPARE(TestData::ClueNo[2], 2);
        for (int k = 3; k <= TestData::MaxSlot; ++k) {
            QVERIFY(TestData::EngTrans[k].isEmpty());
            QCOMPARE(TestData::Index[k], 0);
        }
        QCOMPARE(TestData::nWordsInTest, 1);
        verifyWindowStateReset();
    }

    void wordSearchClearsAboveItsWords() {
        AddWords(10, "pal", 0, 0, true, false);
        SetActivity(SearchForward);
        TestData::GetWordList(false, 0);
        TestData::nWordsInTest = 10;
        for (QString& s : TestData::Answer) s = QStringLiteral("old");
        dirtyWindowState();
        QVERIFY(TestData::GetTestDataMain());
        // Slots below nClueLines hold the search words and slots from 10 up are empty; slots
        // between nClueLines and 10 are not checked.
        for (int k = 0; k < XWords::nClueLines; ++k)
            QVERIFY(TestData::Answer[k].startsWith(QStringLiteral("pal")));
        for (int k = 10; k <= TestData::MaxSlot; ++k) QVERIFY(TestData::Answer[k].isEmpty());
        verifyWindowStateReset();
    }

    // A crossword that cannot be built leaves everything as it was.
    void crosswordFailure() {
        SetActivity(Standard);
        Preferences::GridSizeIdx = 1;
        // With no candidates at all, the single 5-letter answer of every size-11 template cannot
        // be filled, so the build must fail.
        CrosswordFixture::ClearLists();
        const QString text = CrosswordFixture::TemplateFrom(11, {{0, 0, true, 5, 1}});
        for (int t = 0; t <= XWords::MaxTemplateIdx; ++t) XWords::CrossGrid[0][t] = text;
        // A far slot and the window state are set beforehand to show that the failure changes
        // neither, while exactly one message is shown.
        TestData::EngTrans[40] = QStringLiteral("old");
        dirtyWindowState();
        QVERIFY(!TestData::GetTestDataMain());
        QCOMPARE(log_.shown.size(), 1);
        QCOMPARE(TestData::EngTrans[40], QStringLiteral("old"));
        QCOMPARE(TestData::FromRow, 2);
    }

    // Codewords keep their code letters above the number of words.
    void codewordLettersKept() {
        // Two 8-letter words with sixteen different letters between them give sixteen codes.
        AddWord("abcdefgh", 0, 0, true, false);
        AddWord("ijklmnop", 0, 0, true, false);
        SetActivity(Codewords);
        TestData::GetWordList(false, 0);
        TestData::nWordsInTest = 2;
        QVERIFY(TestData::GetTestDataMain());
        QCOMPARE(TestData::nCodes, 16);
        // Code letters are kept at Scrambled[1] to Scrambled[16], far above the two word slots,
        // while Answer[2], just above those slots, is empty.
        for (int code = 1; code <= 16; ++code) QCOMPARE(TestData::Scrambled[code].size(), 1);
        QVERIFY(TestData::Answer[2].isEmpty());
    }
};

QTEST_GUILESS_MAIN(QuestionSetsTest)
#include "test_question_sets.moc"
