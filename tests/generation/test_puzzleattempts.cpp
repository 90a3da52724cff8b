// The standard crossword's attempts: when no template of the size can be
// filled, the message after the last attempt, and nothing changed.

#include "PuzzleFixture.h"
#include "generation/PuzzleAttempts.h"

#include <QTemporaryDir>
#include <QtTest>

class TestPuzzleAttempts : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    PuzzleFixture::MessageLog log_;

private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
    }
    void init() {
        log_.entries.clear();
        log_.Install();
    }
    void cleanup() { Preferences::SetMessageHandler(nullptr); }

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

        QCOMPARE(log_.entries.size(), 1);
        QCOMPARE(log_.entries[0].message,
                 QStringLiteral("The options selected do not provide enough variety for the "
                                "specified crossword puzzle"));
        QCOMPARE(log_.entries[0].explanation,
                 QStringLiteral("Please expand the selection criteria, and/or reduce the "
                                "crossword size."));
        QVERIFY(!log_.entries[0].showCancel);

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
};

QTEST_GUILESS_MAIN(TestPuzzleAttempts)
#include "test_puzzleattempts.moc"
