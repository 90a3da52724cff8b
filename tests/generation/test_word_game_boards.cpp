// The starting boards of scrambled words, match words, codewords and select
// letters.

#include "SelectionFixture.h"
#include "store/TextRules.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <set>

using namespace SelectionFixture;

namespace {

// Fills every board cell with a marker, so the tests see what is written.
void markBoards() {
    // Any cell still reading "old" after a build was never written, so the tests check the cell
    // just past each row's end to see where the builder stopped.
    for (auto& row : TestData::Show1) row.fill(QStringLiteral("old"));
    for (auto& row : TestData::Show2) row.fill(QStringLiteral("old"));
    for (auto& row : TestData::Show3) row.fill(QStringLiteral("old"));
    TestData::Show4.fill(QStringLiteral("old"));
}

// Copies the answers into TestData::Answer from slot 0 and sets nWordsInTest to their count; slots
// past the count keep what they held, and an empty list sets the count to 0.
void setAnswers(const QStringList& answers) {
    for (int k = 0; k < answers.size(); ++k) TestData::Answer[k] = answers[k];
    TestData::nWordsInTest = answers.size();
}

// The string is taken by value, so sorting its characters leaves the caller's string as it was; it
// is used to compare letter pools regardless of order.
QString sorted(QString s) {
    std::sort(s.begin(), s.end());
    return s;
}

}  // namespace

// Each slot builds one board, either directly or through the whole start, and then checks it.
// Show1 holds what each cell shows at the start. Show2 holds a one-character prefix followed by
// the cell's letter or code.
class WordGameBoardsTest : public QObject, public TestSession {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartSession()); }
    void cleanupTestCase() { EndSession(); }
    // The order matters. ResetAll clears the state and log_ is emptied so each slot sees only its
    // own messages. Category 0, sub-category 0 is selected. The boards are marked last, so every
    // write made by the build under test shows up.
    void init() {
        ResetAll();
        log_.clear();
        SelectCategory(0, 0);
        markBoards();
    }

    // From the word table to the board, through the whole Start.
    void scrambledTwoWords() {
        // The trailing "peacock" ends up as the word's English prompt, as slotTextsByActivity
        // shows.
        AddWord("pavo real", 0, 0, true, false, "peacock");
        SetActivity(Scrambled);
        QVERIFY(TestData::GetTestDataInit() == false);  // one word of six: refused
        // Forcing the count to 1 lets GetTestDataMain run on the single word; the blank of "pavo
        // real" becomes '=' in the answer.
        TestData::nWordsInTest = 1;
        QVERIFY(TestData::GetTestDataMain());
        QCOMPARE(TestData::Answer[0], QStringLiteral("pavo=real"));
        const QString s = TestData::Scrambled[0];
        // The scrambled string keeps '=' at index 4, the same place as in the answer, because each
        // piece is scrambled apart (see scrambleKeepsPieces).
        QCOMPARE(s.indexOf('='), 4);
        // There are nine cells, one per character of "pavo=real". Show1 is blank and Show2 is "+"
        // plus the scrambled character, so the separator shows as "+=".
        for (int j = 0; j < 9; ++j) {
            QCOMPARE(TestData::Show1[0][j], QStringLiteral(" "));
            QCOMPARE(TestData::Show2[0][j], QStringLiteral("+") + s.at(j));
        }
        QCOMPARE(TestData::Show2[0][4], QStringLiteral("+="));
        // Column 9 and row 1 still read "old", so only the answer's own row and width are written.
        QCOMPARE(TestData::Show1[0][9], QStringLiteral("old"));
        QCOMPARE(TestData::Show2[0][9], QStringLiteral("old"));
        QCOMPARE(TestData::Show2[1][0], QStringLiteral("old"));
    }

    // This is the one-character edge case. Scrambled[0] is set by hand and only
    // BuildScrambledBoard runs, so the expected cell is fixed.
    void scrambledOneLetter() {
        setAnswers({QStringLiteral("a")});
        TestData::Scrambled[0] = QStringLiteral("a");
        TestData::BuildScrambledBoard();
        QCOMPARE(TestData::Show1[0][0], QStringLiteral(" "));
        QCOMPARE(TestData::Show2[0][0], QStringLiteral("+a"));
        QCOMPARE(TestData::Show1[0][1], QStringLiteral("old"));
    }

    // The pools have sixteen, five or one word. A single word has only one order, so the variety
    // check at the end skips n == 1.
    void matchPool_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("sixteen") << 16;
        QTest::newRow("five") << 5;
        QTest::newRow("one") << 1;
    }
    void matchPool() {
        QFETCH(int, n);
        QStringList answers;
        for (int k = 0; k < n; ++k) answers << QStringLiteral("palabra%1").arg(k);
        std::set<QStringList> orders;
        // Each of the twenty seeds re-marks the boards and re-sets the answers, so every build
        // starts from the same state.
        for (int seed = 1; seed <= 20; ++seed) {
            Preferences::RndNum.Seed(seed);
            markBoards();
            setAnswers(answers);
            TestData::BuildMatchBoard();
            QStringList pool;
            // The pool lies in Scrambled[0..n-1] and is shown in row 0 as "+word" with Show1
            // blank; nothing is written past column n.
            for (int p = 0; p < n; ++p) {
                pool << TestData::Scrambled[p];
                QCOMPARE(TestData::Show2[0][p], QStringLiteral("+") + TestData::Scrambled[p]);
                QCOMPARE(TestData::Show1[0][p], QStringLiteral(" "));
            }
            QCOMPARE(TestData::Show1[0][n], QStringLiteral("old"));
            QCOMPARE(TestData::Show2[0][n], QStringLiteral("old"));
            for (int k = 0; k < n; ++k) QCOMPARE(TestData::Answer[k], answers[k]);  // prompts keep their order
            // The sorted copies must be equal, so the pool is a permutation of the answers, with
            // no word lost or doubled.
            QStringList a = pool, b = answers;
            a.sort();
            b.sort();
            QCOMPARE(a, b);
            // Each seed's pool order is collected. More than one distinct order across twenty
            // seeds shows the pool is shuffled by RndNum rather than left in answer order.
            orders.insert(pool);
        }
        if (n > 1) QVERIFY(orders.size() > 1);
    }

    void matchSameAnswerTwice() {
        // Both copies of "banco" must stay in the pool, so the build does not merge equal answers.
        setAnswers({QStringLiteral("banco"), QStringLiteral("banco"), QStringLiteral("mesa")});
        TestData::BuildMatchBoard();
        QStringList pool{TestData::Scrambled[0], TestData::Scrambled[1], TestData::Scrambled[2]};
        pool.sort();
        QCOMPARE(pool, (QStringList{"banco", "banco", "mesa"}));
    }

    void codewords() {
        // The six answers mix accented letters, the look-alike pair "año" and "ano", and a blank.
        // Over ten seeds the coded letters must be exactly the fifteen distinct non-blank
        // characters.
        const QStringList answers{QStringLiteral("año"), QStringLiteral("ano"), QStringLiteral("uñas"),
                                  QStringLiteral("pingüino"), QStringLiteral("menú"), QStringLiteral("la casa")};
        for (int seed = 1; seed <= 10; ++seed) {
            Preferences::RndNum.Seed(seed);
            markBoards();
            setAnswers(answers);
            TestData::BuildCodewordBoard();

            // Letters: a c e g i l m n o p s u ñ ü ú.
            QCOMPARE(TestData::nCodes, 15);
            // Codes run from 1. Scrambled[code] holds that code's letter and Show4[code] starts
            // blank. A set size of 15 shows that no letter took two codes.
            std::set<QString> letters;
            for (int code = 1; code <= 15; ++code) {
                QCOMPARE(TestData::Scrambled[code].size(), 1);
                letters.insert(TestData::Scrambled[code]);
                QCOMPARE(TestData::Show4[code], QStringLiteral(" "));
            }
            QCOMPARE(static_cast<int>(letters.size()), 15);
            // Codes past nCodes, from 16 to 33, stay empty and unwritten.
            for (int code = 16; code <= 33; ++code) {
                QVERIFY(TestData::Scrambled[code].isEmpty());
                QCOMPARE(TestData::Show4[code], QStringLiteral("old"));
            }

            // Every cell shows the code of its letter; one letter, one code.
            std::map<QChar, QString> codeOf;
            // A blank cell shows "+ " with no code. Any other cell shows "+" and a number from 1
            // to 15 whose Scrambled entry is that letter. For example, if 'a' took code 7, every
            // 'a' cell in "año", "ano", "uñas" and "la casa" must read "+7".
            for (int k = 0; k < 6; ++k) {
                for (int j = 0; j < answers[k].size(); ++j) {
                    const QChar c = answers[k].at(j);
                    QCOMPARE(TestData::Show1[k][j], QStringLiteral(" "));
                    const QString cell = TestData::Show2[k][j];
                    if (c == ' ') {
                        QCOMPARE(cell, QStringLiteral("+ "));
                        continue;
                    }
                    QVERIFY(cell.startsWith('+'));
                    const int code = cell.mid(1).toInt();
                    QVERIFY(code >= 1 && code <= 15);
                    QCOMPARE(TestData::Scrambled[code], QString(c));
                    // A later sight of a letter must equal its first cell, so one letter keeps one
                    // code across all answers.
                    if (codeOf.count(c)) QCOMPARE(cell, codeOf[c]);
                    codeOf[c] = cell;
                }
                // The cell just past each answer stays unwritten.
                QCOMPARE(TestData::Show1[k][answers[k].size()], QStringLiteral("old"));
            }
            // ñ, ú and ü each get a code of their own, apart from the plain n and u.
            QVERIFY(codeOf[QChar(u'n')] != codeOf[QChar(u'ñ')]);
            QVERIFY(codeOf[QChar(u'u')] != codeOf[QChar(u'ú')]);
            QVERIFY(codeOf[QChar(u'u')] != codeOf[QChar(u'ü')]);
        }
    }

    void codewordAlphabetGrid() {
        // With no answers nCodes is 0, but Show3 still gets the letter grid of 5 rows by 7. It
        // holds a to z, then "- " in the two spare cells, then the accented letters. Show1 and
        // Show4 stay unwritten.
        setAnswers({});
        TestData::BuildCodewordBoard();
        QCOMPARE(TestData::nCodes, 0);
        const QStringList rows[] = {
            {"+a", "+b", "+c", "+d", "+e", "+f", "+g"},
            {"+h", "+i", "+j", "+k", "+l", "+m", "+n"},
            {"+o", "+p", "+q", "+r", "+s", "+t", "+u"},
            {"+v", "+w", "+x", "+y", "+z", "- ", "- "},
            {QStringLiteral("+á"), QStringLiteral("+é"), QStringLiteral("+í"), QStringLiteral("+ó"),
             QStringLiteral("+ú"), QStringLiteral("+ñ"), QStringLiteral("+ü")},
        };
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 6; ++c) QCOMPARE(TestData::Show3[r][c], rows[r][c]);
        QCOMPARE(TestData::Show1[0][0], QStringLiteral("old"));
        QCOMPARE(TestData::Show4[1], QStringLiteral("old"));
    }

    // A character without a code stands as it is in both rows; it is no letter
    // to find.
    void codewordFixedCharacters() {
        // In "o'hara-s.a" the apostrophe sits at index 1, the hyphen at 6 and the dot at 8. None
        // of them gets a code: Show2 shows "+" with the character itself, and Show1 already shows
        // it.
        setAnswers({QStringLiteral("o'hara-s.a")});
        TestData::BuildCodewordBoard();
        QCOMPARE(TestData::nCodes, 5);  // o h a r s
        QCOMPARE(TestData::Show2[0][1], QStringLiteral("+'"));
        QCOMPARE(TestData::Show1[0][1], QStringLiteral("'"));
        QCOMPARE(TestData::Show2[0][6], QStringLiteral("+-"));
        QCOMPARE(TestData::Show1[0][6], QStringLiteral("-"));
        QCOMPARE(TestData::Show2[0][8], QStringLiteral("+."));
        QCOMPARE(TestData::Show1[0][8], QStringLiteral("."));
        // Index 0 holds 'o', which is coded: Show1 is blank and Show2 is "+" followed by a
        // positive code.
        QCOMPARE(TestData::Show1[0][0], QStringLiteral(" "));
        QCOMPARE(TestData::Show2[0][0].mid(1).toInt() > 0, true);
    }

    void selectLetters() {
        // The lengths are 5, 7, 3, 6, 7 and 4, so MaxLen[0] becomes 7. Each shorter answer is
        // padded with '=' at the places listed in rows, the same for every seed.
        const QStringList answers{"abcde", "fghijkl", "mno", "pqrstu", "vwxyzab", "cdef"};
        for (int seed = 1; seed <= 10; ++seed) {
            Preferences::RndNum.Seed(seed);
            markBoards();
            setAnswers(answers);
            TestData::BuildSelectLetterBoard();
            QCOMPARE(TestData::MaxLen[0], 7);
            const QStringList rows{"abcde==", "fghijkl", "==mno==", "=pqrstu", "vwxyzab", "===cdef"};
            for (int k = 0; k < 6; ++k) {
                QCOMPARE(TestData::Answer[k], rows[k]);
                // Show1 is blank across the width, and column 7 stays untouched in both rows.
                for (int j = 0; j < 7; ++j) QCOMPARE(TestData::Show1[k][j], QStringLiteral(" "));
                QCOMPARE(TestData::Show1[k][7], QStringLiteral("old"));
                QCOMPARE(TestData::Show2[k][7], QStringLiteral("old"));
            }
            // In each column, the column's letters (skipping '=') must fill the top cells of Show2
            // as "+letter" in some order, and the cells below must read "-=". For example, column
            // 0 holds a, f and v, so rows 0 to 2 hold a permutation of them and rows 3 to 5 read
            // "-=".
            for (int j = 0; j < 7; ++j) {
                QString column, pool;
                for (int k = 0; k < 6; ++k)
                    if (rows[k].at(j) != '=') column += rows[k].at(j);
                for (int i = 0; i < 6; ++i) {
                    const QString cell = TestData::Show2[i][j];
                    if (i < column.size()) {
                        QCOMPARE(cell.size(), 2);
                        QCOMPARE(cell.at(0), QChar('+'));
                        pool += cell.at(1);
                    } else {
                        QCOMPARE(cell, QStringLiteral("-="));
                    }
                }
                // Comparing sorted strings shows the column keeps its letters and only their order
                // may change.
                QCOMPARE(sorted(pool), sorted(column));
            }
        }
    }

    void selectLettersBlankAndLoneLetter() {
        // "a b" sets the width to 3, with its blank written as '='. "c" becomes "c==" and "d"
        // becomes "=d=". Column 1 then holds only d and column 2 only b, so each moves to the top
        // row of its column.
        setAnswers({QStringLiteral("a b"), QStringLiteral("c"), QStringLiteral("d")});
        TestData::BuildSelectLetterBoard();
        QCOMPARE(TestData::MaxLen[0], 3);
        QCOMPARE(TestData::Answer[0], QStringLiteral("a=b"));
        QCOMPARE(TestData::Answer[1], QStringLiteral("c=="));
        QCOMPARE(TestData::Answer[2], QStringLiteral("=d="));
        // Column 1 has one letter (row 2), column 2 one letter (row 0).
        QCOMPARE(TestData::Show2[0][1], QStringLiteral("+d"));
        QCOMPARE(TestData::Show2[1][1], QStringLiteral("-="));
        QCOMPARE(TestData::Show2[2][1], QStringLiteral("-="));
        QCOMPARE(TestData::Show2[0][2], QStringLiteral("+b"));
        QCOMPARE(TestData::Show2[1][2], QStringLiteral("-="));
        // Row 3 lies past the three answers and stays unwritten.
        QCOMPARE(TestData::Show2[3][0], QStringLiteral("old"));
    }

    void selectLettersNoWords() {
        // MaxLen[0] is set to 9 first so that its reset to 0 can be seen; with no answers no cell
        // is written.
        TestData::MaxLen[0] = 9;
        setAnswers({});
        TestData::BuildSelectLetterBoard();
        QCOMPARE(TestData::MaxLen[0], 0);
        QCOMPARE(TestData::Show1[0][0], QStringLiteral("old"));
        QCOMPARE(TestData::Show2[0][0], QStringLiteral("old"));
    }

    // A row as wide as the board: 31 characters.
    void selectLettersFullWidth() {
        // Fifteen a's, a blank and fifteen b's make 31 characters, the widest row. "ab" gets 29
        // '=' on the right. Column 30 then holds only the b of row 1, so that b moves to the top
        // row.
        const QString wide = QString(15, 'a') + ' ' + QString(15, 'b');
        setAnswers({QStringLiteral("ab"), wide});
        TestData::BuildSelectLetterBoard();
        QCOMPARE(TestData::MaxLen[0], 31);
        QCOMPARE(TestData::Answer[0], QStringLiteral("ab") + QString(29, '='));
        QCOMPARE(TestData::Answer[1], QString(15, 'a') + '=' + QString(15, 'b'));
        QCOMPARE(TestData::Show2[0][30], QStringLiteral("+b"));
        QCOMPARE(TestData::Show2[1][30], QStringLiteral("-="));
    }
};

QTEST_GUILESS_MAIN(WordGameBoardsTest)
#include "test_word_game_boards.moc"
