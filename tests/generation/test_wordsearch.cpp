// The word search over many seeds: every word along its direction, filler
// letters, board sides by attempt, and the failure message.

#include "PuzzleFixture.h"
#include "generation/PuzzleAttempts.h"

#include <QtTest>

namespace {

// Each direction code from 1 to 8 gives one column step and one row step, and index 0 is no
// direction. Codes 1 to 4 never step the column down. Codes 5 to 8 reverse them: 5 reverses 1, 6
// reverses 2, 7 reverses 4 and 8 reverses 3.
constexpr int kColStep[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kRowStep[9] = {0, 1, 0, -1, 1, -1, 0, -1, 1};

// Empty when the current word search holds every property; else what is wrong.
QString CheckWordSearch(bool forwardOnly) {
    using namespace XWords;
    // The board side must lie between 10 and 25, ThisGrid must be -1, and there must be between 1
    // and nWordsInTest words. For each word, its clue line maps to itself, its direction is in
    // range for the puzzle type, its clue and Spanish text are hidden, and it ends at start plus
    // (len-1) steps. For example, a 5-letter word at (2,3) in direction 4 must end at (6,7).
    const int n = ThisGridSize;
    if (n < 10 || n > 25) return QStringLiteral("side %1").arg(n);
    if (ThisGrid != -1) return QStringLiteral("ThisGrid %1").arg(ThisGrid);
    const int words = nClueLines;
    if (words < 1 || words > TestData::nWordsInTest) return QStringLiteral("%1 words").arg(words);
    // Sized to the largest side, 25, so any board that passed the side check fits.
    bool covered[25][25] = {};
    for (int k = 0; k < words; ++k) {
        const QString& ans = TestData::AnswerNoSpace[k];
        const int dir = AnsDir[k];
        if (CluesIdx[0][k] != k) return QStringLiteral("clue line %1").arg(k);
        if (dir < 1 || dir > (forwardOnly ? 4 : 8)) return QStringLiteral("word %1 direction %2").arg(k).arg(dir);
        if (ShowClue[k] || ShowSpanish[k]) return QStringLiteral("word %1 shown").arg(k);
        const int len = static_cast<int>(ans.size());
        const int c0 = ClueToGridCol[0][k], r0 = ClueToGridRow[0][k];
        const int c1 = ClueToGridCol[1][k], r1 = ClueToGridRow[1][k];
        if (len < 1 || c1 != c0 + (len - 1) * kColStep[dir] || r1 != r0 + (len - 1) * kRowStep[dir])
            return QStringLiteral("word %1 '%2' ends at %3,%4").arg(k).arg(ans).arg(c1).arg(r1);
        // Each letter along the path must match LetterActual, and the cell is recorded as covered.
        for (int p = 0; p < len; ++p) {
            const int c = c0 + p * kColStep[dir], r = r0 + p * kRowStep[dir];
            if (c < 0 || r < 0 || c >= n || r >= n) return QStringLiteral("word %1 leaves the board").arg(k);
            if (LetterActual[c][r] != ans.mid(p, 1))
                return QStringLiteral("word %1 '%2' reads '%3' at letter %4").arg(k).arg(ans, LetterActual[c][r]).arg(p);
            covered[c][r] = true;
        }
    }
    // Slots from the word count up to 30 must have both ends at -1.
    for (int k = words; k <= 30; ++k)
        if (ClueToGridCol[0][k] != -1 || ClueToGridCol[1][k] != -1) return QStringLiteral("word %1 has ends").arg(k);
    // Every cell holds one character. Cells no word covers must hold a to z filler, while covered
    // cells may hold any letter of a word. No cell may have a colour or a typed letter, and no
    // cursor may be set.
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            const QString& l = LetterActual[c][r];
            if (l.size() != 1) return QStringLiteral("cell %1,%2 holds '%3'").arg(c).arg(r).arg(l);
            if (!covered[c][r] && (l.at(0).unicode() < 'a' || l.at(0).unicode() > 'z'))
                return QStringLiteral("filler '%1' at %2,%3").arg(l).arg(c).arg(r);
            if (GridColor[c][r] != 0 || !LetterTyped[c][r].isEmpty()) return QStringLiteral("cell %1,%2").arg(c).arg(r);
        }
    }
    if (SelectedCol != -1 || SelectedRow != -1) return QStringLiteral("a cursor");
    return {};
}

}  // namespace

// Each slot loads a generated vocabulary and selects puzzle type 2 (forward only) or 3 (all ways)
// with a wanted word count. It builds over many seeds and requires CheckWordSearch to find nothing
// wrong.
class TestWordSearch : public QObject, public SelectionFixture::TestSession {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartSession()); }
    void cleanupTestCase() { EndSession(); }
    void init() { log_.clear(); }

    void properties_data() {
        QTest::addColumn<int>("puzzleType");
        QTest::addColumn<int>("wanted");
        for (int type : {2, 3}) {
            for (int wanted : {7, 10, 15, 20, 25}) {
                const QString name = QStringLiteral("%1, %2 words").arg(type == 2 ? "forward" : "all ways").arg(wanted);
                QTest::newRow(qPrintable(name)) << type << wanted;
            }
        }
    }
    void properties() {
        QFETCH(int, puzzleType);
        QFETCH(int, wanted);
        PuzzleFixture::LoadVocabulary(PuzzleFixture::GeneratedWords(300, 21, 3, 14));
        PuzzleFixture::SelectPuzzle(puzzleType, wanted);
        // The first side is the wanted count, but at least 10, or 25 when more than 20 words are
        // wanted. Later attempts may grow the side by up to 4, never past 25. For example, 7 words
        // give 10 to 14, 15 give 15 to 19 and 25 give 25.
        const int first = wanted > 20 ? 25 : std::max(wanted, 10);
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            Preferences::RndNum.Seed(seed);
            QVERIFY2(TestData::BuildPuzzle(), qPrintable(QStringLiteral("seed %1").arg(seed)));
            const QString fault = CheckWordSearch(puzzleType == 2);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));
            QVERIFY(XWords::ThisGridSize >= first);
            QVERIFY(XWords::ThisGridSize <= std::min(first + 4, 25));
        }
        // No message may be shown for any seed.
        QVERIFY(log_.shown.isEmpty());
    }

    // With short words every word is placed at the first attempt, on the
    // board of the first attempt.
    void boardSide_data() {
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("side");
        // Each row matches the first side computed in properties: 7 words give 10, 16 give 16 and
        // 21 jump to 25.
        QTest::newRow("7 words") << 7 << 10;
        QTest::newRow("10 words") << 10 << 10;
        QTest::newRow("16 words") << 16 << 16;
        QTest::newRow("20 words") << 20 << 20;
        QTest::newRow("21 words") << 21 << 25;
        QTest::newRow("25 words") << 25 << 25;
    }
    void boardSide() {
        QFETCH(int, wanted);
        QFETCH(int, side);
        PuzzleFixture::LoadVocabulary(PuzzleFixture::GeneratedWords(200, 22, 3, 5));
        PuzzleFixture::SelectPuzzle(3, wanted);
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            Preferences::RndNum.Seed(seed);
            QVERIFY(TestData::BuildPuzzle());
            QCOMPARE(XWords::ThisGridSize, side);
            QCOMPARE(XWords::nClueLines, wanted);
            QVERIFY(CheckWordSearch(false).isEmpty());
        }
    }

    // Long words crowd the board, so the attempts place fewer words than
    // wanted, each a different number; the best attempt is the puzzle.
    void bestAttemptKept_data() {
        QTest::addColumn<int>("wanted");
        QTest::newRow("boards growing from 20") << 20;
        QTest::newRow("boards of 25") << 25;
    }
    void bestAttemptKept() {
        QFETCH(int, wanted);
        PuzzleFixture::LoadVocabulary(PuzzleFixture::GeneratedWords(300, 28, 12, 18));
        PuzzleFixture::SelectPuzzle(3, wanted);
        // fewer counts the seeds whose kept puzzle placed fewer words than wanted. At least one
        // such seed is needed, and each puzzle must still pass every check.
        int fewer = 0;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            Preferences::RndNum.Seed(seed);
            QVERIFY(TestData::BuildPuzzle());
            const QString fault = CheckWordSearch(false);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));
            if (XWords::nClueLines < wanted) ++fewer;
        }
        QVERIFY(fewer > 0);
    }

    // Words too long for the board end the list: the puzzle keeps the words
    // placed before them.
    void longWordsEndTheList() {
        // Six short words come before thirty long ones, and each seed must end with exactly six
        // lines.
        QStringList vocabulary = PuzzleFixture::GeneratedWords(6, 23, 3, 4);
        vocabulary += PuzzleFixture::GeneratedWords(30, 24, 16, 18);
        PuzzleFixture::LoadVocabulary(vocabulary);
        PuzzleFixture::SelectPuzzle(2, 10);
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            Preferences::RndNum.Seed(seed);
            QVERIFY(TestData::BuildPuzzle());
            QCOMPARE(XWords::nClueLines, 6);
            QVERIFY(CheckWordSearch(true).isEmpty());
        }
        QVERIFY(log_.shown.isEmpty());
    }

    // No word placed: the message, False, and the puzzle on show unchanged.
    void failure_data() {
        QTest::addColumn<QStringList>("vocabulary");
        QTest::addColumn<int>("wanted");
        QTest::newRow("every word too long") << PuzzleFixture::GeneratedWords(20, 25, 15, 20) << 10;
        QTest::newRow("no word wanted") << PuzzleFixture::GeneratedWords(20, 26, 3, 5) << 0;
    }
    void failure() {
        QFETCH(QStringList, vocabulary);
        QFETCH(int, wanted);
        // A valid puzzle for 12 words is built first and its state saved. The category then moves
        // to Words::FirstCustomCategory + 1 and the failing setup is built, which must return
        // false, show only the error message and leave every saved value as it was.
        PuzzleFixture::LoadVocabulary(PuzzleFixture::GeneratedWords(100, 27, 3, 8), vocabulary);
        PuzzleFixture::SelectPuzzle(3, 12);
        QVERIFY(TestData::BuildPuzzle());
        const auto letters = XWords::LetterActual;
        const auto ends = XWords::ClueToGridCol;
        const int side = XWords::ThisGridSize;
        const int lines = XWords::nClueLines;
        const auto answers = TestData::AnswerNoSpace;

        Preferences::SelectedCategory = Words::FirstCustomCategory + 1;
        PuzzleFixture::SelectPuzzle(3, wanted);
        QVERIFY(!TestData::BuildPuzzle());
        QCOMPARE(log_.shown, SelectionFixture::OnlyMessage(QStringLiteral("Error creating word search puzzle")));
        QCOMPARE(XWords::ThisGridSize, side);
        QCOMPARE(XWords::nClueLines, lines);
        QVERIFY(XWords::LetterActual == letters);
        QVERIFY(XWords::ClueToGridCol == ends);
        QVERIFY(TestData::AnswerNoSpace == answers);
        // nWordsInTest is set back to 12 so that CheckWordSearch's word-count bound fits the
        // puzzle still on show.
        TestData::nWordsInTest = 12;
        QVERIFY(CheckWordSearch(false).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWordSearch)
#include "test_wordsearch.moc"
