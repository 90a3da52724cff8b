// Standard crosswords from every template, filled from a vocabulary of a few
// thousand words (the English-Spanish FreeDict dictionary as custom lists),
// checked for what every finished crossword must hold.

#include "TestSupport.h"
#include "generation/TestData.h"
#include "generation/XWords.h"
#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"
#include "tools/vocabulary/FreeDictVocabulary.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks the finished crossword; the first problem found, or "".
QString Problem() {
    const int size = XWords::ThisGridSize;
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            const QString& letter = XWords::LetterActual[col][row];
            const bool black = XWords::GridColor[col][row] == 1;
            // Every cell must be black (GridColor 1) holding a single space, or white holding
            // exactly one non-space letter; after a finished fill no letter the player typed may
            // remain.
            if (black ? letter != QLatin1String(" ") : (letter.size() != 1 || letter == QLatin1String(" ")))
                return QStringLiteral("cell (%1, %2) holds '%3'").arg(col).arg(row).arg(letter);
            if (!XWords::LetterTyped[col][row].isEmpty()) return QStringLiteral("typed letter left");
        }
    }
    // slotCount counts clue lines in use across both directions, used holds each answer in lower
    // case to catch repeats, slotsSeen collects the TestData slot of each line, and lines counts
    // the lines of each direction.
    int slotCount = 0;
    QSet<QString> used;
    QSet<int> slotsSeen;
    int lines[2] = {0, 0};
    for (int d = 0; d < 2; ++d) {
        int lastNumber = 0;
        // A negative CluesIdx marks an unused clue line, and such a line must also have its start
        // column reset to -1.
        for (int line = 0; line <= XWords::MaxClueLine; ++line) {
            const int k = XWords::CluesIdx[d][line];
            if (k < 0) {
                if (XWords::ClueToGridCol[d][line] != -1) return QStringLiteral("stale clue line");
                continue;
            }
            ++slotCount;
            ++lines[d];
            slotsSeen.insert(k);
            if (line >= XWords::nClueLines) return QStringLiteral("line beyond nClueLines");
            const int w = TestData::Index[k];
            // Within one direction the clue numbers must strictly rise down the list, so a
            // repeated or smaller number fails.
            if (TestData::ClueNo[k] <= lastNumber) return QStringLiteral("clue numbers out of order");
            lastNumber = TestData::ClueNo[k];
            // Read the answer off the grid along its clue line.
            int col = XWords::ClueToGridCol[d][line];
            int row = XWords::ClueToGridRow[d][line];
            if (XWords::ClueNo[col][row] != TestData::ClueNo[k]) return QStringLiteral("clue number differs");
            if (XWords::TestDataIdx[d][col][row] != k || XWords::ClueNoIdx[d][col][row] != line)
                return QStringLiteral("cell tables differ");
            QString answer;
            // d 0 steps along the columns and d 1 down the rows until the edge or a cell that is
            // not white; in side 11, an across answer starting at column 8 reads columns 8, 9 and
            // 10.
            while (col < size && row < size && XWords::GridColor[col][row] == 0) {
                answer += XWords::LetterActual[col][row];
                d == 0 ? ++col : ++row;
            }
            // col and row have moved past the answer by now, so the expected length is looked up
            // again at the start cell.
            if (answer.size() != XWords::nCharsAns[d][XWords::ClueToGridCol[d][line]][XWords::ClueToGridRow[d][line]])
                return QStringLiteral("length differs");
            const QString singular = Words::English[w] + QLatin1Char(' ') + Words::nCharsStr[w];
            const QString plural = Words::EnglishPlural[w] + QLatin1Char(' ') + Words::nCharsPluralStr[w];
            // The answer must match word w in the singular or in the plural, and the English clue
            // must be the matching English form followed by its length text; the plural counts
            // only when the word has one.
            const bool isSingular = TextRules::Equal(answer, Words::SpanishNoSpace[w]) &&
                                    TestData::EngTrans[k] == singular;
            const bool isPlural = !Words::SpanishPluralNoSpace[w].isEmpty() &&
                                  TextRules::Equal(answer, Words::SpanishPluralNoSpace[w]) &&
                                  TestData::EngTrans[k] == plural;
            if (!isSingular && !isPlural)
                return QStringLiteral("'%1' / '%2' is not word %3").arg(answer, TestData::EngTrans[k]).arg(w);
            // Repeats are found case-insensitively, so the same word twice in different cases
            // fails.
            const QString key = answer.toLower();
            if (used.contains(key)) return QStringLiteral("'%1' used twice").arg(answer);
            used.insert(key);
        }
    }
    // The clue list is as long as the longer of the two directions.
    if (XWords::nClueLines != std::max(lines[0], lines[1])) return QStringLiteral("nClueLines differs");
    // Slots must be exactly 0 to slotCount-1; since slotCount counts lines, a slot used twice
    // leaves some slot missing here.
    for (int k = 0; k < slotCount; ++k)
        if (!slotsSeen.contains(k)) return QStringLiteral("slot %1 missing").arg(k);
    int starts = 0;
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col)
            for (int d = 0; d < 2; ++d) starts += XWords::TestDataIdx[d][col][row] >= 0 ? 1 : 0;
    if (starts != slotCount) return QStringLiteral("%1 answer starts for %2 slotCount").arg(starts).arg(slotCount);
    int steps = 0;
    while (XWords::FillOrder[steps + 1].Col != -1) ++steps;
    if (slotCount != steps) return QStringLiteral("%1 slotCount for %2 answers").arg(slotCount).arg(steps);
    QSet<int> candidates;
    for (int s = 1; s <= steps; ++s) {
        // Length and candidate index are combined into one key, e.g. length 5 and index 12 give
        // 5012.
        const int key = XWords::WordsUsedLen[s] * 1000 + XWords::WordsUsedIdx[s];
        if (XWords::WordsUsedIdx[s] < 0 || candidates.contains(key)) return QStringLiteral("candidate reused");
        candidates.insert(key);
    }
    return QString();
}

}  // namespace

class XWordsPropertyTest : public QObject {
    Q_OBJECT

private:
    // HOME points here for the whole run, so files the code places under HOME land in a directory
    // removed with the test object.
    QTemporaryDir home_;

private slots:
    // HOME must be set before anything is loaded; the test skips when the dictionary is absent,
    // and every loaded entry must become a custom-list row before the word list is built and the
    // templates are parsed.
    void initTestCase() {
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        const QStringList entries = FreeDictVocabulary::LoadEntries();
        if (entries.isEmpty()) QSKIP("the dict-freedict-eng-spa dictionary is not installed");
        QVERIFY(entries.size() > 3000);
        TestSupport::ResetAll(TestSupport::Vocabulary::BuiltIn);
        QCOMPARE(FreeDictVocabulary::LoadAsCustomLists(entries), entries.size());
        Preferences::Common = 2;
        XWords::FillXWordList();
        XWords::Init();
    }

    void everySizeFills_data() {
        QTest::addColumn<int>("sizeIdx");
        // Size indices 0 to 4 stand for sides 11, 13, 15, 17 and 19.
        for (int s = 0; s <= 4; ++s) QTest::addRow("side %d", 11 + 2 * s) << s;
    }

    void everySizeFills() {
        QFETCH(int, sizeIdx);
        int fills = 0;
        int failures = 0;
        constexpr int kSeeds = 90;  // six fills of each template
        for (int seed = 1; seed <= kSeeds; ++seed) {
            // Each seed and size gets its own random sequence; seed 1 at size 2 gives 7921.
            Preferences::RndNum.Seed(static_cast<unsigned>(seed * 7919 + sizeIdx));
            // Templates cycle 0 to 14, so 90 seeds fill each one six times.
            const int t = (seed - 1) % 15;
            XWords::GetGridFromStr(sizeIdx, t);
            // A fill that gives up is counted but not checked.
            if (!XWords::FillXWordGrid()) {
                ++failures;
                continue;
            }
            ++fills;
            const QString problem = Problem();
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("template %1, seed %2: %3")
                                                       .arg(t).arg(seed).arg(problem)));
        }
        // The templates fill for nearly every seed.
        QVERIFY2(failures * 10 <= kSeeds, qPrintable(QStringLiteral("%1 failed fills").arg(failures)));
        qInfo("%d of %d fills completed", fills, kSeeds);
        // At most one fill in ten may fail, and at least one must be checked.
        QVERIFY(fills > 0);
    }
};

QTEST_GUILESS_MAIN(XWordsPropertyTest)
#include "test_xwords_property.moc"
