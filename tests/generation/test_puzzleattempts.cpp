// The standard crossword's attempts: when no template of the size can be
// filled, the message after the last attempt, and nothing changed.

#include "CrosswordFixture.h"
#include "PuzzleFixture.h"
#include "generation/PuzzleAttempts.h"

#include <QtTest>

class TestPuzzleAttempts : public QObject, public SelectionFixture::TestSession {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartSession()); }
    void cleanupTestCase() { EndSession(); }
    void init() { log_.clear(); }

    void standardFailure_data() {
        QTest::addColumn<bool>("noWords");
        QTest::addColumn<int>("gridSizeIdx");
        QTest::newRow("no candidates, side 11") << true << 1;
        QTest::newRow("built-in words, side 19") << false << 5;
    }
    void standardFailure() {
        QFETCH(bool, noWords);
        QFETCH(int, gridSizeIdx);
        PuzzleFixture::LoadVocabulary(PuzzleFixture::GeneratedWords(100, 31, 3, 8));
        XWords::Init();
        // A word search on show.
        PuzzleFixture::SelectPuzzle(3, 12);
        QVERIFY(TestData::BuildPuzzle());
        const auto letters = XWords::LetterActual;
        const auto typed = XWords::LetterTyped;
        const auto colours = XWords::GridColor;
        const auto starts = XWords::TestDataIdx;
        const auto clues = XWords::CluesIdx;
        const int side = XWords::ThisGridSize;
        const int lines = XWords::nClueLines;
        const auto index = TestData::Index;
        const auto answers = TestData::AnswerNoSpace;
        const auto prompts = TestData::EngTrans;
        XWords::LastGridIdx = 6;

        // Candidate lists of the built-in words only, or of none.
        Words::nWords = noWords ? 0 : Words::nFixedWords;
        XWords::FillXWordList();
        Preferences::GridSizeIdx = gridSizeIdx;
        PuzzleFixture::SelectPuzzle(1, 0);
        Preferences::RndNum.Seed(99);
        QVERIFY(!TestData::BuildPuzzle());

        QCOMPARE(log_.shown,
                 SelectionFixture::OnlyMessage(
                     QStringLiteral("The options selected do not provide enough variety for the "
                                    "specified crossword puzzle"),
                     QStringLiteral("Please expand the selection criteria, and/or reduce the "
                                    "crossword size.")));

        QCOMPARE(XWords::LastGridIdx, 6);
        QCOMPARE(XWords::ThisGrid, -1);
        QCOMPARE(XWords::ThisGridSize, side);
        QCOMPARE(XWords::nClueLines, lines);
        QVERIFY(XWords::LetterActual == letters);
        QVERIFY(XWords::LetterTyped == typed);
        QVERIFY(XWords::GridColor == colours);
        QVERIFY(XWords::TestDataIdx == starts);
        QVERIFY(XWords::CluesIdx == clues);
        QVERIFY(TestData::Index == index);
        QVERIFY(TestData::AnswerNoSpace == answers);
        QVERIFY(TestData::EngTrans == prompts);
    }

    // Fifteen small templates of side 11, each one answer long; those listed
    // in `fillable` take the one candidate, the others have no candidate.
    static void SmallTemplates(const QList<int>& fillable) {
        PuzzleFixture::LoadVocabulary(PuzzleFixture::GeneratedWords(20, 32, 3, 8));
        for (int t = 0; t <= XWords::MaxTemplateIdx; ++t) {
            const int length = fillable.contains(t) ? 3 : 4;
            XWords::CrossGrid[0][t] = CrosswordFixture::TemplateFrom(11, {{2, 5, true, length, 1}});
        }
        CrosswordFixture::ClearLists();
        CrosswordFixture::AddCandidate(QStringLiteral("sol"), QStringLiteral("sun (3)"));
        Preferences::GridSizeIdx = 1;
        PuzzleFixture::SelectPuzzle(1, 0);
    }

    // The template drawn is never the one of the last standard crossword, of
    // any size; at program start that is template 0.
    void standardNeverRepeatsTemplate() {
        SmallTemplates({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        std::array<int, 15> drawn{};
        for (std::uint32_t seed = 1; seed <= 150; ++seed) {
            Preferences::RndNum.Seed(seed);
            const int last = static_cast<int>(seed % 15);
            XWords::LastGridIdx = last;
            QVERIFY(TestData::BuildPuzzle());
            QCOMPARE(TestData::PuzzleAttemptsUsed, 1);
            QVERIFY(XWords::ThisGrid != last);
            QCOMPARE(XWords::LastGridIdx, XWords::ThisGrid);
            QCOMPARE(XWords::LetterActual[2][5] + XWords::LetterActual[3][5] + XWords::LetterActual[4][5],
                     QStringLiteral("sol"));
            QCOMPARE(TestData::EngTrans[0], QStringLiteral("sun (3)"));
            ++drawn[XWords::ThisGrid];
        }
        for (int t = 0; t <= 14; ++t) QVERIFY(drawn[t] > 0);
        QVERIFY(log_.shown.isEmpty());

        // The first standard crossword after start.
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            Preferences::RndNum.Seed(seed);
            XWords::LastGridIdx = 0;
            QVERIFY(TestData::BuildPuzzle());
            QVERIFY(XWords::ThisGrid != 0);
        }
    }

    // Only template 14 can be filled: the attempts go on until it is drawn,
    // at most 41 of them; once it was built, the next crossword cannot use
    // it, so all 41 attempts fail.
    void standardAttemptsUntilFilled() {
        SmallTemplates({14});
        int built = 0;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            Preferences::RndNum.Seed(seed);
            XWords::LastGridIdx = 0;
            log_.shown.clear();
            if (!TestData::BuildPuzzle()) {
                QCOMPARE(TestData::PuzzleAttemptsUsed, 41);
                QCOMPARE(XWords::LastGridIdx, 0);
                QCOMPARE(log_.shown.size(), 1);
                continue;
            }
            ++built;
            QVERIFY(TestData::PuzzleAttemptsUsed <= 41);
            QCOMPARE(XWords::ThisGrid, 14);
            QCOMPARE(XWords::LastGridIdx, 14);
            QVERIFY(log_.shown.isEmpty());
            QVERIFY(!TestData::BuildPuzzle());
            QCOMPARE(TestData::PuzzleAttemptsUsed, 41);
            QCOMPARE(XWords::LastGridIdx, 14);
            QCOMPARE(XWords::ThisGrid, 14);
            QCOMPARE(log_.shown.size(), 1);
        }
        QVERIFY(built > 30);
    }
};

QTEST_GUILESS_MAIN(TestPuzzleAttempts)
#include "test_puzzleattempts.moc"
