// Presses on the letter-games board: the cell they hit in the recorded
// layout, and the moves of scrambled words, select letters and codewords.

#include "LetterBoardFixture.h"
#include "TestSupport.h"
#include "generation/TestData.h"
#include "screens/word_games/LetterMoves.h"

#include <QSet>
#include <QtTest>

#include <algorithm>
#include <random>

using namespace LetterBoardFixture;
using LetterBoard::RowFlags;
using LetterGamesLayout::Geometry;

// Tests how LetterMoves::Click handles presses on the three letter games: scrambled words, select
// letters and codewords. Each test builds a board with the fixture helpers, and all board state
// sits in the shared TestData globals. layOut then stores the game and its PageGeometry, and press
// sends points through that stored geometry, so layOut must follow the board setup and come before
// any press. After the presses, the tests check the placed letters (Show1), pool cells (Show2),
// alpha grid (Show3), legend (Show4), the CheckIt colours, the FromRow/FromCol pick and showEng_.
// init resets TestData and showEng_ before every test function and data row, so no board carries
// over.
class LetterMovesTest : public QObject {
    Q_OBJECT

    RowFlags showEng_{};
    // Hit geometry of the current game; press reads its hits, and the point helpers read its rows
    // and columns.
    Geometry geometry_;
    // Game id passed to every Click; only layOut changes it.
    int game_ = 0;

    // The geometry follows the board's words (nCols is 9 beside a 9-letter word), so tests call
    // this after filling the board.
    void layOut(int game) {
        game_ = game;
        geometry_ = PageGeometry(game);
    }
    // The result is whatever Click returns, and the tests read it as whether the screen must
    // repaint; Click may set flags in showEng_.
    bool press(QPoint p) {
        return LetterMoves::Click(game_, geometry_.hits, p.x(), p.y(), showEng_);
    }
    bool press(int x, int y) { return press(QPoint(x, y)); }

    // Scrambled words: "1p3" is pool cell 3 of word 1, "0a2" answer cell 2
    // of word 0. Returns whether the last press repainted.
    bool pressAll(const QString& presses) {
        bool repaint = false;
        // Empty tokens are skipped, so an empty string makes no press and the result stays false.
        for (const QString& t : presses.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int k = t.left(1).toInt();
            // Word k has answer row 2k and pool row 2k+1; any letter other than 'p' counts as the
            // answer row. For example, "1p3" gives k = 1 and row 3, cell 3.
            const int a = 2 * k + (t.at(1) == QLatin1Char('p') ? 1 : 0);
            // The cell number is everything after the first two characters, so "0p8" is cell 8;
            // only the last press's result is kept.
            repaint = press(CellPoint(geometry_, a, t.mid(2).toInt()));
        }
        return repaint;
    }

    // Select letters: in every column, the used pool letters are the placed
    // letters.
    static bool PoolMatchesPlaced(int width) {
        // For each column, collects the letters of used pool cells and of filled answer cells over
        // the rows that have words, then compares them as sorted multisets. On the select-letters
        // board, column 0 has pools "+d", "-a", "-=" (used: "a") and placed "a", " ", " ", so it
        // matches.
        for (int c = 0; c < width; ++c) {
            QString used, placed;
            for (int k = 0; k < LetterBoard::Rows; ++k) {
                if (!LetterBoard::RowHasWord(k)) continue;
                const QString pool = TestData::Show2[k][c];
                // Pool cells are a sign followed by the letter, so mid(1) keeps the letter; a used
                // "-=" cell carries no letter and is left out.
                if (LetterBoard::IsUsed(pool) && pool != QLatin1String("-=")) used += pool.mid(1);
                const QString cell = TestData::Show1[k][c];
                if (cell != QLatin1String(" ")) placed += cell;
            }
            std::sort(used.begin(), used.end());
            std::sort(placed.begin(), placed.end());
            if (used != placed) return false;
        }
        return true;
    }

private slots:
    // The empty vocabulary and cleared English flags give every data row the same clean start.
    void init() {
        TestSupport::ResetAll(TestSupport::Vocabulary::Empty);
        showEng_.fill(false);
    }

    // Each row gives one word with '=' as its blank, presses in pressAll notation, the expected
    // answer and pool rows, CheckIt[0], showEng_[0] and the last press's repaint flag.
    void scrambled_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("scrambled");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<QString>("pool");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("repaint");

        // On "vpao=lear", pool cells 1, 2, 0 and 3 give p, a, v, o for positions 0 to 3; cells 8,
        // 6, 7 and 5 give r, e, a, l for positions 5 to 8, skipping the blank at 4.
        const QString pavo = QStringLiteral("0p1 0p2 0p0 0p3 0p8 0p6 0p7 0p5");
        QTest::newRow("pool presses fill 0 to 3, then 5 to 8: solved")
            << "pavo=real" << "vpao=lear" << pavo << "pavo real" << "-v-p-a-o+=-l-e-a-r" << true
            << true << true;
        QTest::newRow("the blank's pool cell takes no press")
            << "pavo=real" << "vpao=lear" << "0p4" << "         " << "+v+p+a+o+=+l+e+a+r" << false
            << false << false;
        QTest::newRow("a solved row takes no press")
            << "pavo=real" << "vpao=lear" << pavo + " 0a0 0p4" << "pavo real"
            << "-v-p-a-o+=-l-e-a-r" << true << true << false;
        // After t, a, a go to positions 0 to 2, the 'a' at position 1 goes back; pool cells 0 and
        // 3 both hold a used 'a', and cell 3 is freed.
        QTest::newRow("placed letter back to the used cell with the higher position")
            << "taza" << "atza" << "0p1 0p0 0p3 0a1" << "t a " << "-a-t+z+a" << false << false
            << true;
        // Presses 1, 0, 3, 2 fill "taaz": the row is full but wrong, so it is coloured and its
        // English shows.
        QTest::newRow("wrong full row: English and colours, still open")
            << "taza" << "atza" << "0p1 0p0 0p3 0p2" << "taaz" << "-a-t-z-a" << true << true
            << true;
        // Sending the 'z' at position 3 back frees pool cell 2.
        QTest::newRow("taking a letter back: colours off, English stays")
            << "taza" << "atza" << "0p1 0p0 0p3 0p2 0a3" << "taa " << "-a-t+z-a" << false << true
            << true;
        // After the 't' at position 0 goes back, pressing it again fills position 0, the first
        // empty one, and not position 2.
        QTest::newRow("a pool letter goes to the first empty position")
            << "taza" << "atza" << "0p1 0p0 0a0 0p1" << "ta  " << "-a-t+z+a" << false << false
            << true;
        QTest::newRow("used pool cell: nothing")
            << "taza" << "atza" << "0p1 0p1" << "t   " << "+a-t+z+a" << false << false << false;
        QTest::newRow("empty answer cell: nothing")
            << "taza" << "atza" << "0a2" << "    " << "+a+t+z+a" << false << false << false;
    }
    // Scrambled presses never pick a cell, so FromRow must stay -1 on every row.
    void scrambled() {
        QFETCH(QString, answer);
        QFETCH(QString, scrambled);
        QFETCH(QString, presses);
        QFETCH(QString, placed);
        QFETCH(QString, pool);
        QFETCH(bool, checked);
        QFETCH(bool, english);
        QFETCH(bool, repaint);
        ScrambledBoard({answer}, {scrambled});
        layOut(LetterBoard::Scrambled);
        QCOMPARE(pressAll(presses), repaint);
        QCOMPARE(Placed(0, answer.size()), placed);
        QCOMPARE(Pool(0, answer.size()), pool);
        QCOMPARE(TestData::CheckIt[0], checked);
        QCOMPARE(showEng_[0], english);
        QCOMPARE(TestData::FromRow, -1);
    }

    // After Check, a move that leaves the row open switches the colours off.
    void scrambledCheckedRowOpenedAgain() {
        ScrambledBoard({"taza"}, {"atza"});
        layOut(LetterBoard::Scrambled);
        pressAll("0p1");
        TestData::CheckIt[0] = true;
        QVERIFY(pressAll("0p0"));
        QVERIFY(!TestData::CheckIt[0]);
    }

    // Edges: a press on ColStartPos(3) is column 3; one on the line between
    // the answer and pool rows is the pool row.
    void scrambledEdges() {
        // With "pavo" placed, a press exactly on ColStartPos[3] inside word 0's answer row removes
        // the 'o' at column 3, so a column's start edge belongs to that column.
        ScrambledBoard({"pavo=real"}, {"vpao=lear"});
        layOut(LetterBoard::Scrambled);
        pressAll("0p1 0p2 0p0 0p3");
        const auto& h = geometry_.hits;
        QVERIFY(press(h.ColStartPos[3], int(geometry_.rowTop[0]) + 2));
        QCOMPARE(Placed(0, 9), QStringLiteral("pav      "));

        // The board is rebuilt with the same words and no layOut, so the earlier geometry still
        // fits.
        ScrambledBoard({"pavo=real"}, {"vpao=lear"});
        const QPoint middle = CellPoint(geometry_, 0, 1);
        QCOMPARE(h.RowEndPos[0], h.RowStartPos[1]);
        // RowEndPos[0] is a whole number, so int() lands exactly on the boundary; pool cell 1
        // ('p') is taken, which shows the boundary belongs to the pool row.
        QCOMPARE(h.RowEndPos[0], float(int(h.RowEndPos[0])));
        QVERIFY(press(middle.x(), int(h.RowEndPos[0])));
        QCOMPARE(Placed(0, 9), QStringLiteral("p        "));
    }

    // Column 7 of a 5-letter word beside a 9-letter one: nothing.
    void scrambledRightOfShorterWord() {
        // nCols is the length of the longer word, so columns 5 to 8 of the 5-letter word have no
        // cells; rows 0 and 1 are that word's answer and pool rows.
        ScrambledBoard({"playa", "pavo=real"}, {"aylpa", "vpao=lear"});
        layOut(LetterBoard::Scrambled);
        QCOMPARE(geometry_.hits.nCols, 9);
        QVERIFY(!press(CellPoint(geometry_, 1, 7)));
        QVERIFY(!press(CellPoint(geometry_, 0, 7)));
        // ColStartPos[9] is the right edge of column 8, so this press lands past the grid on the
        // 5-letter word's pool row.
        QVERIFY(!press(geometry_.hits.ColStartPos[9] + 3, int(geometry_.rowTop[1]) + 2));
        QCOMPARE(Pool(0, 5), QStringLiteral("+a+y+l+p+a"));
        // The rows of the missing words 2 to 5 take no press either.
        QVERIFY(!press(CellPoint(geometry_, 5, 0)));
    }

    // Select letters on "abc", "de=", "=f=" (L 3), with "a" placed:
    // pool rows "+d+e+c", "-a+f-=", "-=+b-=".
    void selectLetters_data() {
        // In this game the rows are not interleaved: CellPoint row k below 6 is answer row k, and
        // 6 + k is pool row k. FromRow uses the same numbering.
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<int>("fromCol");
        QTest::addColumn<int>("row");  // 0..5 answer rows, 6..11 pool rows; -1 outside
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<QString>("pool");
        QTest::addColumn<int>("selRow");
        QTest::addColumn<int>("selCol");
        QTest::addColumn<bool>("repaint");
        // Expected rows are the three rows of each kind joined with '|'.
        const QString placed0 = QStringLiteral("a  |   |   ");
        const QString pool0 = QStringLiteral("+d+e+c|-a+f-=|-=+b-=");

        // Picking the placed 'a' sets the pick to its own cell (0, 0).
        QTest::newRow("none: placed letter picked") << -1 << -1 << 0 << 0 << placed0 << pool0 << 0 << 0 << true;
        QTest::newRow("none: empty answer cell") << -1 << -1 << 1 << 0 << placed0 << pool0 << -1 << -1 << true;
        QTest::newRow("none: free pool letter picked") << -1 << -1 << 6 << 0 << placed0 << pool0 << 6 << 0 << true;
        QTest::newRow("none: used pool letter") << -1 << -1 << 7 << 0 << placed0 << pool0 << -1 << -1 << true;
        QTest::newRow("none: pool cell without letter") << -1 << -1 << 8 << 0 << placed0 << pool0 << -1 << -1 << true;
        // Column 2 of "de=" is the blank, so the picked 'c' goes nowhere and the pick clears.
        QTest::newRow("any: position that takes no letter") << 6 << 2 << 1 << 2 << placed0 << pool0 << -1 << -1 << true;
        // Row 3 has cells left from an earlier board but no word, since only three answers are
        // set.
        QTest::newRow("any: answer row without a word") << 6 << 0 << 3 << 0 << placed0 << pool0 << -1 << -1 << true;
        QTest::newRow("any: pool row without a word") << 6 << 0 << 9 << 0 << placed0 << pool0 << -1 << -1 << true;
        QTest::newRow("any: outside the grid") << 0 << 0 << -1 << 0 << placed0 << pool0 << -1 << -1 << true;
        QTest::newRow("answer: moved to an empty cell")
            << 0 << 0 << 1 << 0 << "   |a  |   " << pool0 << -1 << -1 << true;
        // The 'a' at (0, 0) came from pool row 1, whose "-a" turns back into "+a".
        QTest::newRow("answer: itself goes back to the pool")
            << 0 << 0 << 0 << 0 << "   |   |   " << "+d+e+c|+a+f-=|-=+b-=" << -1 << -1 << true;
        // Row 8 is pool row 2, whose column-0 cell is "-="; any pool cell of the letter's column
        // takes it back.
        QTest::newRow("answer: any pool cell of the column sends it back")
            << 0 << 0 << 8 << 0 << "   |   |   " << "+d+e+c|+a+f-=|-=+b-=" << -1 << -1 << true;
        QTest::newRow("pool: placed in an empty cell")
            << 6 << 0 << 1 << 0 << "a  |d  |   " << "-d+e+c|-a+f-=|-=+b-=" << -1 << -1 << true;
        // The 'd' replaces the 'a', which returns to its pool cell in row 1; the pick then clears.
        QTest::newRow("pool: placed on a letter, which goes back")
            << 6 << 0 << 0 << 0 << "d  |   |   " << "-d+e+c|+a+f-=|-=+b-=" << -1 << -1 << true;
        QTest::newRow("pool: itself stays picked") << 6 << 0 << 6 << 0 << placed0 << pool0 << 6 << 0 << true;
        QTest::newRow("pool: another free letter of the column") << 6 << 1 << 7 << 1 << placed0 << pool0 << 7 << 1 << true;
        QTest::newRow("pool: used letter of the column") << 6 << 0 << 7 << 0 << placed0 << pool0 << -1 << -1 << true;
        // Letters never leave their column, so an empty answer cell in column 1 only clears a pick
        // from column 0.
        QTest::newRow("pool: empty cell of another column") << 6 << 0 << 0 << 1 << placed0 << pool0 << -1 << -1 << true;
        QTest::newRow("pool: free letter of another column") << 6 << 0 << 7 << 1 << placed0 << pool0 << 7 << 1 << true;
        QTest::newRow("answer: letter of another column picked") << 0 << 0 << 6 << 2 << placed0 << pool0 << 6 << 2 << true;
    }
    void selectLetters() {
        QFETCH(int, fromRow);
        QFETCH(int, fromCol);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, placed);
        QFETCH(QString, pool);
        QFETCH(int, selRow);
        QFETCH(int, selCol);
        QFETCH(bool, repaint);
        // Answers "abc", "de=", "=f=" with length 3; rows 3 to 5 have no words.
        SetAnswers({"abc", "de=", "=f="});
        TestData::MaxLen[0] = 3;
        SetPlaced(0, "a  ");
        SetPlaced(1, "   ");
        SetPlaced(2, "   ");
        SetPool(0, "+d+e+c");
        SetPool(1, "-a+f-=");
        SetPool(2, "-=+b-=");
        // Rows 3 to 5 keep cells of an earlier board.
        SetPlaced(3, "xyz");
        SetPool(3, "+x-y+z");
        layOut(LetterBoard::SelectLetters);
        TestData::FromRow = fromRow;
        TestData::FromCol = fromCol;

        // A row below 0 asks for a point 40 pixels right of column 2's end, near the top: outside
        // the grid.
        const QPoint p = row < 0 ? QPoint(geometry_.hits.ColStartPos[3] + 40, 5)
                                 : CellPoint(geometry_, row, col);
        QCOMPARE(press(p), repaint);
        QCOMPARE(PlacedRows(3, 3), placed);
        QCOMPARE(PoolRows(3, 3), pool);
        QCOMPARE(TestData::FromRow, selRow);
        QCOMPARE(TestData::FromCol, selCol);
        // Row 3's stale cells must survive every press, so moves touch only rows that have words.
        QCOMPARE(Pool(3, 3), QStringLiteral("+x-y+z"));
    }

    // A picked letter moved onto a filled cell sends that cell's letter
    // back; the two are not swapped.
    void selectLettersNoSwap() {
        // Column 0 holds 'c' in row 0 and 'a' in row 1; the 'c' is picked and pressed onto row 1.
        SetAnswers({"ab", "cd"});
        TestData::MaxLen[0] = 2;
        SetPlaced(0, "c ");
        SetPlaced(1, "a ");
        SetPool(0, "-a+b");
        SetPool(1, "-c+d");
        layOut(LetterBoard::SelectLetters);
        QVERIFY(press(CellPoint(geometry_, 0, 0)));
        QVERIFY(press(CellPoint(geometry_, 1, 0)));
        // Row 0 ends up empty: the 'a' went back to pool row 0 and did not move up to where the
        // 'c' was.
        QCOMPARE(PlacedRows(2, 2), QStringLiteral("  |c "));
        QCOMPARE(PoolRows(2, 2), QStringLiteral("+a+b|-c+d"));
    }

    // Filling the last position colours all six rows and shows every
    // English; emptying one switches every row's colours off again.
    void selectLettersCompletion() {
        // The '=' of "c=" takes no letter, so the board is full once (0, 0) and (1, 0) are filled.
        SetAnswers({"ab", "c="});
        TestData::MaxLen[0] = 2;
        SetPlaced(0, " b");
        SetPlaced(1, "  ");
        SetPool(0, "+c-b");
        SetPool(1, "+a-=");
        layOut(LetterBoard::SelectLetters);
        QVERIFY(press(CellPoint(geometry_, 7, 0)));  // pick "a"
        QVERIFY(press(CellPoint(geometry_, 0, 0)));
        // Row 0 is full after the first placement, but the board is not, so nothing is coloured
        // yet.
        QVERIFY(!TestData::CheckIt[0]);
        QVERIFY(press(CellPoint(geometry_, 6, 0)));  // pick "c"
        QVERIFY(press(CellPoint(geometry_, 1, 0)));
        QCOMPARE(PlacedRows(2, 2), QStringLiteral("ab|c "));
        // All six flags are set even though rows 2 to 5 have no words, while English shows only
        // for the two rows that do.
        for (int k = 0; k < 6; ++k) QVERIFY(TestData::CheckIt[k]);
        QVERIFY(showEng_[0] && showEng_[1]);
        QVERIFY(!showEng_[2]);
        // Solved: presses on cells change nothing and repaint nothing; a
        // press outside still clears.
        TestData::FromRow = 0;
        TestData::FromCol = 0;
        QVERIFY(!press(CellPoint(geometry_, 0, 0)));
        QCOMPARE(TestData::FromRow, 0);
        // (1, 1) lies outside the grid, and that press still returns true and clears the pick.
        QVERIFY(press(1, 1));
        QCOMPARE(TestData::FromRow, -1);
    }

    // The board is full with both rows wrong, already checked, and row 0's English is showing.
    void selectLettersIncompleteAfterCheck() {
        SetAnswers({"ab", "ba"});
        TestData::MaxLen[0] = 2;
        SetPlaced(0, "ba");
        SetPlaced(1, "ab");
        SetPool(0, "-a-b");
        SetPool(1, "-b-a");
        TestData::CheckIt.fill(true);
        showEng_[0] = true;
        layOut(LetterBoard::SelectLetters);
        // This picks the 'b' at (0, 0); the next press sends it back to pool row 0.
        QVERIFY(press(CellPoint(geometry_, 0, 0)));
        QVERIFY(press(CellPoint(geometry_, 6, 0)));  // back to the pool
        for (int k = 0; k < 6; ++k) QVERIFY(!TestData::CheckIt[k]);
        QVERIFY(showEng_[0]);
    }

    // Lengths 9, 4, 5, 6, 9, 2 on random presses: no letter ever leaves its
    // column or counts twice.
    void selectLettersRandomPresses() {
        // Each seed builds its own board and press sequence, so a failure can be replayed; rows 0
        // to 11 and columns 0 to 8 also hit cells past the shorter words.
        for (int seed = 1; seed <= 20; ++seed) {
            SelectLetterBoard({"abcdefghi", "jklm", "nopqr", "stuvwx", "yzabcdefg", "hi"}, seed);
            layOut(LetterBoard::SelectLetters);
            QCOMPARE(geometry_.hits.nCols, 9);
            std::mt19937 rnd(seed);
            for (int i = 0; i < 300; ++i) {
                const int row = int(rnd() % 12);
                const int col = int(rnd() % 9);
                press(CellPoint(geometry_, row, col));
                // The check runs after every press, and the message gives the seed and press
                // number of the first failure.
                QVERIFY2(PoolMatchesPlaced(9), qPrintable(QStringLiteral("seed %1 press %2").arg(seed).arg(i)));
            }
        }
    }

    // Seven codes: four legend rows, codes 5 to 7 in the second block.
    void codewordLegendBlocks() {
        // "abc" and "defg" have seven distinct letters, so there are seven codes; with four legend
        // rows, codes 1 to 4 fill block 1 and codes 5 to 7 block 2.
        CodewordBoard({"abc", "defg"});
        layOut(LetterBoard::Codewords);
        QCOMPARE(TestData::nCodes, 7);
        QCOMPARE(geometry_.LegendRows, 4);
        const QPoint a = AlphaCellOf(QChar('a'));
        QVERIFY(press(AlphaPoint(geometry_, a.x(), a.y())));
        // A picked alpha letter is stored as its alpha-grid row and column.
        QCOMPARE(TestData::FromRow, a.x());
        QCOMPARE(TestData::FromCol, a.y());
        // Legend row 0 of block 2 is code 5.
        QVERIFY(press(LegendPoint(geometry_, 5)));
        QCOMPARE(TestData::Show4[5], QStringLiteral("a"));
        // The letter's alpha cell turns to "-a", marked used while code 5 holds it.
        QCOMPARE(TestData::Show3[0][0], QStringLiteral("-a"));
        QCOMPARE(TestData::FromRow, -1);
        // Legend row 3 of block 2 holds no code: the press clears.
        QVERIFY(press(LegendPoint(geometry_, 5)));
        // Pressing code 5 again picks it, and a picked code has FromCol 10, as in
        // codewordSelection.
        QCOMPARE(TestData::FromCol, 10);
        const auto& h = geometry_.hits;
        // The middle of column 11 between rows 13 and 14 is an empty legend slot; pressing it
        // clears the pick and leaves code 5's letter.
        QVERIFY(press((h.ColStartPos[11] + h.ColStartPos[12]) / 2, int((h.RowStartPos[13] + h.RowStartPos[14]) / 2)));
        QCOMPARE(TestData::FromRow, -1);
        QCOMPARE(TestData::FromCol, -1);
        QCOMPARE(TestData::Show4[5], QStringLiteral("a"));
    }

    void codewordSelection_data() {
        // "a:$35" means alpha row 3, column 5, taken from the two digits.
        QTest::addColumn<QString>("presses");  // "a:x" alpha cell of x, "c:n" code n, "o" outside
        QTest::addColumn<QString>("legend");   // Show4(1..nCodes)
        QTest::addColumn<QString>("usedLetters");
        QTest::addColumn<int>("selRow");
        QTest::addColumn<int>("selCol");
        QTest::addColumn<bool>("repaint");
        QTest::newRow("free letter picked") << "a:b" << "   " << "" << 0 << 1 << true;
        QTest::newRow("letter given to a code") << "a:b c:2" << " b " << "b" << -1 << -1 << true;
        QTest::newRow("cells without a letter clear")
            << "a:b a:$35" << "   " << "" << -1 << -1 << true;
        QTest::newRow("second cell without a letter clears")
            << "a:b a:$36" << "   " << "" << -1 << -1 << true;
        QTest::newRow("other free letter picked instead") << "a:b a:c" << "   " << "" << 0 << 2 << true;
        QTest::newRow("used letter clears") << "a:b c:2 a:c a:b" << " b " << "b" << -1 << -1 << true;
        QTest::newRow("empty code clears") << "c:1" << "   " << "" << -1 << -1 << true;
        // A picked code stores its code number in FromRow and 10 in FromCol.
        QTest::newRow("code with a letter picked") << "a:b c:2 c:2" << " b " << "b" << 2 << 10 << true;
        QTest::newRow("letter moved to another code") << "a:b c:2 c:2 c:3" << "  b" << "b" << -1 << -1 << true;
        QTest::newRow("new letter for a code frees the old")
            << "a:b c:2 a:c c:2" << " c " << "c" << -1 << -1 << true;
        QTest::newRow("picked code pressed again: letter removed")
            << "a:b c:2 c:2 c:2" << "   " << "" << -1 << -1 << true;
        QTest::newRow("picked code then alpha grid: letter removed")
            << "a:b c:2 c:2 a:z" << "   " << "" << -1 << -1 << true;
        // Here b goes to code 2 and c to code 3; picking code 2 and moving it onto code 3 sends c
        // back to the alpha grid.
        QTest::newRow("moved onto a code with a letter: that one goes back")
            << "a:b c:2 a:c c:3 c:2 c:3" << "  b" << "b" << -1 << -1 << true;
        QTest::newRow("outside clears") << "a:b o" << "   " << "" << -1 << -1 << true;
    }
    // Answers "abc": three codes; the legend is set to codes in letter order
    // below by giving the letters as the presses say.
    void codewordSelection() {
        QFETCH(QString, presses);
        QFETCH(QString, legend);
        QFETCH(QString, usedLetters);
        QFETCH(int, selRow);
        QFETCH(int, selCol);
        QFETCH(bool, repaint);
        CodewordBoard({"abc"});
        layOut(LetterBoard::Codewords);
        bool last = false;
        // Tokens are split without skipping empties; every data row has at least one press.
        for (const QString& t : presses.split(QLatin1Char(' '))) {
            if (t == QLatin1String("o")) {
                // The point lies 5 pixels right of ColStartPos[7], past the seven alpha columns.
                last = press(geometry_.hits.ColStartPos[7] + 5, int(geometry_.hits.RowStartPos[0]) + 5);
            } else if (t.startsWith(QLatin1String("a:$"))) {
                const int cell = t.mid(3).toInt();  // row and column digits
                last = press(AlphaPoint(geometry_, cell / 10, cell % 10));
            } else if (t.startsWith(QLatin1String("a:"))) {
                const QPoint rc = AlphaCellOf(t.at(2));
                last = press(AlphaPoint(geometry_, rc.x(), rc.y()));
            } else {
                last = press(LegendPoint(geometry_, t.mid(2).toInt()));
            }
        }
        QCOMPARE(last, repaint);
        QString shown;
        for (int n = 1; n <= 3; ++n) shown += TestData::Show4[n];
        QCOMPARE(shown, legend);
        QString used;
        // Scans the 5-by-7 alpha grid; "- " is a used-marked cell without a letter and is left
        // out.
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 6; ++c)
                if (TestData::Show3[r][c].startsWith('-') && TestData::Show3[r][c] != QLatin1String("- "))
                    used += TestData::Show3[r][c].mid(1);
        QCOMPARE(used, usedLetters);
        QCOMPARE(TestData::FromRow, selRow);
        QCOMPARE(TestData::FromCol, selCol);
    }

    // Every answer cell of a code shows its letter; once every code has
    // one, all rows are coloured even when wrong; taking one out clears.
    void codewordCompletion() {
        // "taza" and "de la" use the letters a, d, e, l, t, z, so there are six codes.
        CodewordBoard({"taza", "de la"});
        layOut(LetterBoard::Codewords);
        const int codes = TestData::nCodes;
        QCOMPARE(codes, 6);  // a d e l t z
        // Give each code the letter of the next code: all wrong.
        for (int n = 1; n <= codes; ++n) {
            // Scrambled[m] holds code m's right letter, so code n gets code n % codes + 1's
            // letter. For n = 6 that is code 1's letter, so each letter is used once and every
            // code is wrong.
            const QChar letter = TestData::Scrambled[n % codes + 1].at(0);
            const QPoint rc = AlphaCellOf(letter);
            QVERIFY(press(AlphaPoint(geometry_, rc.x(), rc.y())));
            QVERIFY(press(LegendPoint(geometry_, n)));
            if (n < codes) QVERIFY(!TestData::CheckIt[0]);
        }
        const int codeOfA = CodeOfLetter(QChar('a'));
        // Both 'a' cells of "taza" (positions 1 and 3) show the letter now held by a's code, and
        // the space in "de la" stays blank.
        QCOMPARE(TestData::Show1[0][1], TestData::Show4[codeOfA]);
        QCOMPARE(TestData::Show1[0][3], TestData::Show4[codeOfA]);
        QCOMPARE(TestData::Show1[1][2], QStringLiteral(" "));
        for (int k = 0; k < 6; ++k) QVERIFY(TestData::CheckIt[k]);
        QVERIFY(showEng_[0] && showEng_[1] && !showEng_[2]);
        // Coloured is not solved: every code has a letter, but all are wrong.
        QVERIFY(!LetterBoard::BoardSolved(LetterBoard::Codewords));
        // Code 1's letter back to the alpha grid.
        QVERIFY(press(LegendPoint(geometry_, 1)));
        QVERIFY(press(LegendPoint(geometry_, 1)));
        QCOMPARE(TestData::Show4[1], QStringLiteral(" "));
        for (int k = 0; k < 6; ++k) QVERIFY(!TestData::CheckIt[k]);
    }

    // A digit of an answer has no code: its code cell holds the digit
    // itself, which no letter of the legend may overwrite. Every code given
    // its right letter solves the board with the digits in place.
    void codewordDigitsStandAsTheyAre() {
        // Row 0 starts as "    2000": the digits are in place before any code has a letter.
        CodewordBoard({"a\u00f1o 2000", "24 horas", "7 d\u00edas"});
        layOut(LetterBoard::Codewords);
        QCOMPARE(Placed(0, 8), QStringLiteral("    2000"));
        for (int n = 1; n <= TestData::nCodes; ++n) {
            const QPoint rc = AlphaCellOf(TestData::Scrambled[n].at(0));
            QVERIFY(press(AlphaPoint(geometry_, rc.x(), rc.y())));
            QVERIFY(press(LegendPoint(geometry_, n)));
            // After each code is given its letter, the digit-only rows must still hold their
            // digits.
            QCOMPARE(Placed(1, 2), QStringLiteral("24"));
            QCOMPARE(Placed(2, 1), QStringLiteral("7"));
        }
        QCOMPARE(Placed(0, 8), QStringLiteral("a\u00f1o 2000"));
        QVERIFY(LetterBoard::BoardSolved(LetterBoard::Codewords));
        QVERIFY(TestData::CheckIt[0]);
        // Position 0 of "24 horas" is the digit '2', a cell that takes no letter.
        QVERIFY(!LetterBoard::TakesLetter(LetterBoard::Codewords, TestData::Answer[1], 0,
                                          TestData::Show2[1][0]));
        // Solved: no more moves.
        QVERIFY(!press(AlphaPoint(geometry_, 0, 1)));
    }

    void codewordSolvedTakesNoPress() {
        CodewordBoard({"sol"});
        layOut(LetterBoard::Codewords);
        // FillBoard solves the board; the pick is then set by hand to a code pick (code 1, column
        // 10).
        LetterBoard::FillBoard(LetterBoard::Codewords, showEng_);
        TestData::FromRow = 1;
        TestData::FromCol = 10;
        // Presses on the legend and the alpha grid of a solved board return false and keep the
        // pick, while the press at (2, 2) outside still clears it.
        QVERIFY(!press(LegendPoint(geometry_, 1)));
        QVERIFY(!press(AlphaPoint(geometry_, 0, 0)));
        QCOMPARE(TestData::FromRow, 1);
        QVERIFY(press(2, 2));
        QCOMPARE(TestData::FromRow, -1);
    }

    // Random presses keep every alpha letter used exactly while it stands in
    // the legend, and a letter for at most one code.
    void codewordRandomPresses() {
        // Each step picks at random between an alpha cell and a code; after every press, no letter
        // may appear twice in the legend.
        for (int seed = 1; seed <= 10; ++seed) {
            CodewordBoard({"\u00f1and\u00fa", "caf\u00e9 con leche", "e-mail"}, seed);
            layOut(LetterBoard::Codewords);
            std::mt19937 rnd(seed);
            for (int i = 0; i < 300; ++i) {
                if (rnd() % 2)
                    press(AlphaPoint(geometry_, int(rnd() % 5), int(rnd() % 7)));
                else
                    press(LegendPoint(geometry_, 1 + int(rnd() % TestData::nCodes)));
                QStringList legend;
                for (int n = 1; n <= TestData::nCodes; ++n)
                    if (TestData::Show4[n] != QLatin1String(" ")) legend << TestData::Show4[n];
                QCOMPARE(QSet<QString>(legend.begin(), legend.end()).size(), legend.size());
                for (int r = 0; r <= 4; ++r)
                    for (int c = 0; c <= 6; ++c) {
                        const QString cell = TestData::Show3[r][c];
                        if (cell == QLatin1String("- ")) continue;
                        // Each alpha cell with a letter is marked used exactly when its letter
                        // stands in the legend.
                        QCOMPARE(LetterBoard::IsUsed(cell), legend.contains(cell.mid(1)));
                    }
            }
        }
    }
};

// Runs the suite without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(LetterMovesTest)
#include "test_letter_moves.moc"
