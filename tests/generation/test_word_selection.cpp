// Which words a selection marks, and how the question slots are drawn from
// them.

#include "SelectionFixture.h"

#include <QtTest>

#include <algorithm>
#include <set>

using namespace SelectionFixture;

// Each slot adds words, picks an activity and a category, and runs GetWordList, which marks words
// in Words::InThis and counts them in nWordsInList. It then checks the marks through Marked(), or
// draws question slots with GetNextWord or GetNextMinWord under a seeded RndNum.
class WordSelectionTest : public QObject, public TestSession {
    Q_OBJECT

    // Words of the filter fixture (category 0 "Animals", category 1 "Body"
    // and one custom list in category 15).
    static void filterFixture() {
        // The trailing comments give each word's index in the expected lists. The filter rows show
        // the fourth argument as the common flag and the fifth as the learned flag.
        AddWord("perro", 0, 0, true, true);          // 0
        AddWord("gato", 0, 0, true, false);          // 1
        AddWord("lobo marino", 0, 0, false, true);   // 2
        AddWord("oso", 0, 1, false, false);          // 3
        AddWord("pez", 0, 1, true, true);            // 4
        AddWord("yo", 0, 1, true, false);            // 5
        AddWord("mano", 1, 0, true, false);          // 6
        // Entries are comma-separated fields. The last field, Y or N, is what learned-only
        // selection goes by: only "dog" is kept with Learned at 0.
        AddCustomList({QStringLiteral("dog,m,can,,Y"),      // 7
                       QStringLiteral("cat,m,michi,,N")});  // 8
    }

private slots:
    void initTestCase() { QVERIFY(StartSession()); }
    void cleanupTestCase() { EndSession(); }
    void init() {
        ResetAll();
        log_.clear();
    }

    // From the rows, Common 0 means common only, 1 less common only and 2 both. Learned 0 means
    // learned only, 1 unlearned only and 2 both. minLen is passed to GetWordList as the shortest
    // length.
    void filters_data() {
        QTest::addColumn<Activity>("activity");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("sub");  // -1: the whole category
        QTest::addColumn<bool>("custom");
        QTest::addColumn<int>("common");
        QTest::addColumn<int>("learned");
        QTest::addColumn<int>("minLen");
        QTest::addColumn<QList<int>>("expected");

        using L = QList<int>;
        QTest::newRow("sub-category, all words") << Test << 0 << 0 << false << 2 << 2 << 0 << L{0, 1, 2};
        QTest::newRow("second sub-category") << Test << 0 << 1 << false << 2 << 2 << 0 << L{3, 4, 5};
        QTest::newRow("whole category") << Test << 0 << -1 << false << 2 << 2 << 0 << L{0, 1, 2, 3, 4, 5};
        QTest::newRow("other category") << Test << 1 << -1 << false << 2 << 2 << 0 << L{6};
        QTest::newRow("common only") << Test << 0 << -1 << false << 0 << 2 << 0 << L{0, 1, 4, 5};
        QTest::newRow("less common only") << Test << 0 << -1 << false << 1 << 2 << 0 << L{2, 3};
        // For the vocabulary test the Learned setting has no effect: learned-only and
        // unlearned-only give the same words as both.
        QTest::newRow("test ignores learned only") << Test << 0 << -1 << false << 2 << 0 << 0 << L{0, 1, 2, 3, 4, 5};
        QTest::newRow("test ignores unlearned only") << Test << 0 << 0 << false << 0 << 1 << 0 << L{0, 1};
        QTest::newRow("free format learned only") << FreeFormat << 0 << -1 << false << 2 << 0 << 3 << L{0, 2, 4};
        // "yo" (index 5) is unlearned but only two long, so the length bound of 3 drops it.
        QTest::newRow("free format unlearned, length 3") << FreeFormat << 0 << -1 << false << 2 << 1 << 3 << L{1, 3};
        QTest::newRow("word game common and learned") << Scrambled << 0 << -1 << false << 0 << 0 << 0 << L{0, 4};
        QTest::newRow("match words less common unlearned") << Match << 0 << -1 << false << 1 << 1 << 0 << L{3};
        QTest::newRow("word search unlearned") << SearchAll << 0 << 1 << false << 2 << 1 << 0 << L{3, 5};
        // "lobo marino" counts 11 with its blank, so a bound of 11 keeps only it and a bound of 12
        // keeps nothing.
        QTest::newRow("length counts blanks") << FreeFormat << 0 << -1 << false << 2 << 2 << 11 << L{2};
        QTest::newRow("longer than every word") << FreeFormat << 0 << -1 << false << 2 << 2 << 12 << L{};
        // In a custom list Common has no effect, since common-only still keeps both entries, and a
        // sub-category of 0 still gives the whole list.
        QTest::newRow("custom list ignores common only") << Test << 15 << -1 << true << 0 << 2 << 0 << L{7, 8};
        QTest::newRow("custom list, sub-category entry") << Test << 15 << 0 << true << 1 << 0 << 0 << L{7, 8};
        QTest::newRow("custom list learned only, game") << Codewords << 15 << -1 << true << 0 << 0 << 0 << L{7};
        QTest::newRow("custom list unlearned, crossword") << FreeFormat << 15 << -1 << true << 0 << 1 << 3 << L{8};
    }
    void filters() {
        QFETCH(Activity, activity);
        QFETCH(int, category);
        QFETCH(int, sub);
        QFETCH(bool, custom);
        QFETCH(int, common);
        QFETCH(int, learned);
        QFETCH(int, minLen);
        QFETCH(QList<int>, expected);
        // Every mark is set true before the call, so a mark GetWordList failed to clear would show
        // up in Marked().
        filterFixture();
        SetActivity(activity);
        SelectCategory(category, sub);
        Preferences::CustomListSelected = custom;
        Preferences::Common = common;
        Preferences::Learned = learned;
        // Stale marks of an earlier selection are dropped.
        Words::InThis.fill(true);

        TestData::GetWordList(Preferences::CustomListSelected, minLen);

        QCOMPARE(Marked(), expected);
        QCOMPARE(TestData::nWordsInList, expected.size());
    }

    // The letter boards hold 31 characters a row; match words place whole words.
    void boardLength_data() {
        QTest::addColumn<Activity>("activity");
        QTest::addColumn<QList<int>>("expected");
        // The 31-character word fits the letter-board games and the 32-character one does not. The
        // other activities keep both words.
        QTest::newRow("scrambled words") << Scrambled << QList<int>{0};
        QTest::newRow("codewords") << Codewords << QList<int>{0};
        QTest::newRow("select letters") << SelectLetters << QList<int>{0};
        QTest::newRow("match words") << Match << QList<int>{0, 1};
        QTest::newRow("vocabulary test") << Test << QList<int>{0, 1};
        QTest::newRow("word search") << SearchForward << QList<int>{0, 1};
    }
    void boardLength() {
        QFETCH(Activity, activity);
        QFETCH(QList<int>, expected);
        AddWord(QString(15, 'a') + ' ' + QString(15, 'b'), 0, 0, true, false);  // 31 characters
        AddWord(QString(16, 'a') + ' ' + QString(15, 'b'), 0, 0, true, false);  // 32 characters
        SetActivity(activity);
        SelectCategory(0, 0);
        TestData::GetWordList(false, 0);
        QCOMPARE(Marked(), expected);
        QCOMPARE(TestData::nWordsInList, expected.size());
    }

    // The free-format crossword selects only words whose letters (blanks
    // removed) can all be typed into its cells; every other activity keeps
    // the rest too.
    void crosswordAnswersCanBeTyped_data() {
        QTest::addColumn<Activity>("activity");
        QTest::addColumn<QList<int>>("expected");
        const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Only entries 0 to 3 pass for the crossword. The others carry digits, '.', '-',
        // apostrophes, '¿', '?', '¡', '!' or '/'.
        QTest::newRow("free-format crossword") << FreeFormat << QList<int>{0, 1, 2, 3};
        QTest::newRow("word search forward") << SearchForward << all;
        QTest::newRow("word search all ways") << SearchAll << all;
        QTest::newRow("vocabulary test") << Test << all;
        QTest::newRow("scrambled words") << Scrambled << all;
        QTest::newRow("match words") << Match << all;
        QTest::newRow("codewords") << Codewords << all;
        QTest::newRow("select letters") << SelectLetters << all;
    }
    void crosswordAnswersCanBeTyped() {
        QFETCH(Activity, activity);
        QFETCH(QList<int>, expected);
        AddCustomList({QStringLiteral("child,m,niño,,N"),                 // 0
                       QStringLiteral("penguin,m,pingüino,,N"),           // 1
                       QStringLiteral("peacock,m,pavo real,,N"),          // 2
                       QStringLiteral("he himself,m,él mismo,,N"),        // 3
                       QStringLiteral("mister,m,sr.,,N"),                 // 4
                       QStringLiteral("noughts and crosses,m,3 en raya,,N"),  // 5
                       QStringLiteral("email,f,e-mail,,N"),               // 6
                       QStringLiteral("rock and roll,m,rock'n'roll,,N"),  // 7
                       QStringLiteral("how are you,,¿cómo estás?,,N"),    // 8
                       QStringLiteral("hello,,¡hola!,,N"),                // 9
                       QStringLiteral("he or she,,él/ella,,N")});         // 10
        SetActivity(activity);
        SelectCategory(15, -1);
        Preferences::CustomListSelected = true;
        // A bound of 3 passes all eleven entries for the other activities, so only the characters
        // tell them apart.
        TestData::GetWordList(true, 3);
        QCOMPARE(Marked(), expected);
        QCOMPARE(TestData::nWordsInList, expected.size());
    }

    void seededDrawsRepeat() {
        QList<int> first, second;
        // Seeding twice with 1234 must give the same fifty draws, including across a range that
        // starts below zero.
        Preferences::RndNum.Seed(1234u);
        for (int k = 0; k < 50; ++k) first.append(Preferences::RndNum.InRange(-3, 40));
        Preferences::RndNum.Seed(1234u);
        for (int k = 0; k < 50; ++k) second.append(Preferences::RndNum.InRange(-3, 40));
        QCOMPARE(first, second);
    }

    void everyEndIsReached_data() {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::newRow("one to three") << 1 << 3;
        QTest::newRow("zero to eight") << 0 << 8;
        QTest::newRow("negative") << -2 << 1;
        QTest::newRow("single value") << 5 << 5;
    }
    void everyEndIsReached() {
        QFETCH(int, lo);
        QFETCH(int, hi);
        std::set<int> seen;
        // The 2000 draws are unseeded, so they run on from whatever state earlier slots left. Each
        // draw must stay within lo and hi inclusive and every value must occur: -2 to 1 needs all
        // four of -2, -1, 0 and 1, while 5 to 5 gives only 5.
        for (int k = 0; k < 2000; ++k) {
            const int v = Preferences::RndNum.InRange(lo, hi);
            QVERIFY(v >= lo && v <= hi);
            seen.insert(v);
        }
        QCOMPARE(static_cast<int>(seen.size()), hi - lo + 1);
    }

    void sameSeedSameQuestionSet() {
        AddWords(30, "pal", 0, 0, true, false);
        SetActivity(Test);
        SelectCategory(0, 0);
        TestData::GetWordList(false, 0);
        // Thirty words feed twenty slots. draw reseeds with 77 and resets LastTestIdx before
        // GetTestDataMain, so two calls must pick the same twenty indexes into Index.
        TestData::nWordsInTest = 20;
        auto draw = [] {
            Preferences::RndNum.Seed(77u);
            TestData::LastTestIdx = 0;
            const bool ok = TestData::GetTestDataMain();
            return ok ? QList<int>(TestData::Index.begin(), TestData::Index.begin() + 20) : QList<int>();
        };
        const QList<int> first = draw();
        QCOMPARE(first.size(), 20);
        QCOMPARE(draw(), first);
    }

    void everyWordDrawnOnce() {
        AddWords(12, "pal", 0, 0, true, false);
        SetActivity(Test);
        SelectCategory(0, 0);
        TestData::GetWordList(false, 0);
        for (int seed = 1; seed <= 20; ++seed) {
            Preferences::RndNum.Seed(seed);
            // Twelve draws over twelve words must fill Index[0..11] with 0 to 11 once each, and a
            // thirteenth draw must fail because no word is left.
            for (int k = 0; k < 12; ++k) QVERIFY(TestData::GetNextWord(k));
            std::set<int> drawn(TestData::Index.begin(), TestData::Index.begin() + 12);
            QCOMPARE(static_cast<int>(drawn.size()), 12);
            QCOMPARE(*drawn.begin(), 0);
            QCOMPARE(*drawn.rbegin(), 11);
            QVERIFY(!TestData::GetNextWord(12));
        }
    }

    void oneWordSelection() {
        AddWord("perro", 0, 0, true, false);
        AddWord("gato", 0, 1, true, false);
        SetActivity(Test);
        // Only "gato", index 1, is in sub-category 1. With LastTestIdx already 1 the first draw
        // still returns it. A second draw fails, and both Index[1] and LastTestIdx read 1
        // afterwards.
        SelectCategory(0, 1);
        TestData::GetWordList(false, 0);
        TestData::LastTestIdx = 1;
        QVERIFY(TestData::GetNextWord(0));
        QCOMPARE(TestData::Index[0], 1);
        QVERIFY(!TestData::GetNextWord(1));
        QCOMPARE(TestData::Index[1], 1);
        QCOMPARE(TestData::LastTestIdx, 1);
    }

    // A draw never follows the candidate the previous draw ended on.
    void skipsLastCandidate() {
        AddWords(2, "pal", 0, 0, true, false);
        SetActivity(Test);
        SelectCategory(0, 0);
        TestData::GetWordList(false, 0);
        for (int seed = 1; seed <= 10; ++seed) {
            Preferences::RndNum.Seed(seed);
            // With two candidates and LastTestIdx at 2, every seed must draw index 0 and leave
            // LastTestIdx at 1.
            TestData::LastTestIdx = 2;
            QVERIFY(TestData::GetNextWord(0));
            QCOMPARE(TestData::Index[0], 0);
            QCOMPARE(TestData::LastTestIdx, 1);
        }
    }

    void emptySelectionDrawsNothing() {
        SetActivity(Test);
        SelectCategory(0, 0);
        TestData::GetWordList(false, 0);
        QCOMPARE(TestData::nWordsInList, 0);
        Preferences::RndNum.Seed(9u);
        QVERIFY(!TestData::GetNextWord(0));
        // The failed draw must consume no random number: the next InRange after seed 9 equals the
        // first InRange after a fresh seed 9.
        const int next = Preferences::RndNum.InRange(0, 1000000);
        Preferences::RndNum.Seed(9u);
        QCOMPARE(Preferences::RndNum.InRange(0, 1000000), next);
    }

    void slotTextsByActivity_data() {
        QTest::addColumn<Activity>("activity");
        QTest::addColumn<QString>("engTrans");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("typeStr");
        QTest::addColumn<QString>("noSpace");
        // The prompt gains the piece lengths "(4,4)" except for match words. The type "m" appears
        // only for the test. AnswerNoSpace is filled only for the crossword, and scrambled words
        // write the blank as '='.
        QTest::newRow("vocabulary test") << Test << "peacock (4,4)" << "pavo real" << "m" << "";
        QTest::newRow("crossword") << FreeFormat << "peacock (4,4)" << "pavo real" << "" << "pavoreal";
        QTest::newRow("match words") << Match << "peacock" << "pavo real" << "" << "";
        QTest::newRow("codewords") << Codewords << "peacock (4,4)" << "pavo real" << "" << "";
        QTest::newRow("scrambled words") << Scrambled << "peacock (4,4)" << "pavo=real" << "" << "";
    }
    void slotTextsByActivity() {
        QFETCH(Activity, activity);
        QFETCH(QString, engTrans);
        QFETCH(QString, answer);
        QFETCH(QString, typeStr);
        QFETCH(QString, noSpace);
        AddWord("pavo real", 0, 0, true, false, "peacock");
        SetActivity(activity);
        SelectCategory(0, 0);
        TestData::GetWordList(false, 0);
        // Score, TotalScore and AnsShow are preset so that the draw's reset to -1, 0 and false can
        // be seen.
        TestData::Score[0] = 1;
        TestData::TotalScore[0] = 4;
        for (auto& row : TestData::AnsShow) row[0] = true;

        QVERIFY(TestData::GetNextWord(0));

        QCOMPARE(TestData::EngTrans[0], engTrans);
        QCOMPARE(TestData::Answer[0], answer);
        QCOMPARE(TestData::TypeStr[0], typeStr);
        QCOMPARE(TestData::AnswerNoSpace[0], noSpace);
        QCOMPARE(TestData::Score[0], -1);
        QCOMPARE(TestData::TotalScore[0], 0);
        for (const auto& row : TestData::AnsShow) QVERIFY(!row[0]);
    }

    void scrambleKeepsPieces() {
        AddWord("pavo real", 0, 0, true, false);
        SetActivity(Scrambled);
        SelectCategory(0, 0);
        TestData::GetWordList(false, 0);
        // Over thirty seeds the letters of "pavo" must stay in the first four cells and those of
        // "real" in the last four; only the order inside each piece changes.
        for (int seed = 1; seed <= 30; ++seed) {
            Preferences::RndNum.Seed(seed);
            TestData::LastTestIdx = 0;
            QVERIFY(TestData::GetNextWord(0));
            QCOMPARE(TestData::Answer[0], QStringLiteral("pavo=real"));
            const QString s = TestData::Scrambled[0];
            QCOMPARE(s.size(), 9);
            QCOMPARE(s.indexOf('='), 4);  // position 5
            QString first = s.left(4), second = s.mid(5);
            std::sort(first.begin(), first.end());
            std::sort(second.begin(), second.end());
            QCOMPARE(first, QStringLiteral("aopv"));
            QCOMPARE(second, QStringLiteral("aelr"));
        }
    }

    void scrambleReachesEveryOrder() {
        std::set<QString> seen;
        // 500 scrambles of "abc" must reach all six orders.
        for (int k = 0; k < 500; ++k) seen.insert(TestData::ScrambleAnswer("abc"));
        QCOMPARE(static_cast<int>(seen.size()), 6);
    }

    // After the first piece, a rest that begins with "=" is scrambled whole.
    void scrambleTwoBlanksInARow() {
        std::set<QString> seen;
        for (int k = 0; k < 200; ++k) {
            // In "ab==cd" the first piece is "ab". The rest, "=cd", is scrambled as one piece, so
            // index 2 always stays '=', and the last three cells hold every one of the six orders
            // of "=cd".
            const QString s = TestData::ScrambleAnswer("ab==cd");
            QCOMPARE(s.size(), 6);
            QCOMPARE(s.at(2), QChar('='));
            QString tail = s.mid(3);
            std::sort(tail.begin(), tail.end());
            QCOMPARE(tail, QStringLiteral("=cd"));
            seen.insert(s.mid(3));
        }
        QCOMPARE(static_cast<int>(seen.size()), 6);
    }

    void minWordPrefersLong() {
        // GetNextMinWord(8, 0) has only the 10-letter word at length 8 or more, so every seed must
        // pick it.
        AddWords(2, "ab", 0, 0, true, false);        // 3 letters
        AddWord("abcdefghij", 0, 0, true, false);   // 10 letters
        SetActivity(FreeFormat);
        SelectCategory(0, 0);
        TestData::MinLength = 3;
        TestData::GetWordList(false, 3);
        for (int seed = 1; seed <= 20; ++seed) {
            Preferences::RndNum.Seed(seed);
            QVERIFY(TestData::GetNextMinWord(8, 0));
            QCOMPARE(TestData::Answer[0], QStringLiteral("abcdefghij"));
        }
        // Without a long enough word the bound comes down to MinLength.
        Words::InThis[2] = false;
        // Unmarking index 2 and cutting nWordsInList to 2 by hand leaves only 3-letter words, and
        // the draw must then return one of them.
        TestData::nWordsInList = 2;
        QVERIFY(TestData::GetNextMinWord(8, 0));
        QCOMPARE(TestData::Answer[0].size(), 3);
    }

    void minWordBelowMinLength() {
        AddWords(3, "ab", 0, 0, true, false);
        SetActivity(FreeFormat);
        SelectCategory(0, 0);
        TestData::MinLength = 3;
        TestData::GetWordList(false, 3);
        // A request of 2, below MinLength 3, fails; a request of 3 is met by the 3-letter words.
        QVERIFY(!TestData::GetNextMinWord(2, 0));
        QVERIFY(TestData::GetNextMinWord(3, 0));
    }

    // A word search's words fit its board; blanks count.
    void minWordFitsWordSearch() {
        // "abcde fghij" is 11 characters with its blank, so a board side of 10 rejects it and a
        // side of 11 takes it. After "ab" is added, the side-10 draw takes "ab" instead.
        AddWord("abcde fghij", 0, 0, true, false);  // 11 characters, 10 letters
        SetActivity(SearchForward);
        SelectCategory(0, 0);
        TestData::GetWordList(false, 0);
        XWords::ThisGridSize = 10;
        QVERIFY(!TestData::GetNextMinWord(3, 0));
        XWords::ThisGridSize = 11;
        QVERIFY(TestData::GetNextMinWord(3, 0));
        AddWord("ab", 0, 0, true, false);
        TestData::GetWordList(false, 0);
        XWords::ThisGridSize = 10;
        QVERIFY(TestData::GetNextMinWord(3, 0));  // a shorter pass takes what fits
        QCOMPARE(TestData::Answer[0], QStringLiteral("ab"));
    }

    void minWordNothingMarked() {
        SetActivity(SearchAll);
        SelectCategory(0, 0);
        TestData::GetWordList(false, 0);
        XWords::ThisGridSize = 10;
        // With nothing marked, the word-search draw fails.
        QVERIFY(!TestData::GetNextMinWord(3, 0));
    }
};

QTEST_GUILESS_MAIN(WordSelectionTest)
#include "test_word_selection.moc"
