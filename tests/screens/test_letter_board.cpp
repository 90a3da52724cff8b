// Letter-game board rules without widgets: letter positions, complete and
// solved rows and boards, and the row and page buttons (Show English, Clue,
// Fill, Check).

#include "LetterBoardFixture.h"
#include "TestSupport.h"
#include "generation/TestData.h"
#include "screens/word_games/LetterBoard.h"

#include <QtTest>

using namespace LetterBoardFixture;
using LetterBoard::RowFlags;

// Every slot works on the shared TestData globals through the fixture helpers, so init runs before
// each one and no board is carried over from the previous slot.
class LetterBoardTest : public QObject {
    Q_OBJECT

    RowFlags showEng_{};

private slots:
    void init() {
        TestSupport::ResetAll(TestSupport::Vocabulary::Empty);
        // The flags are cleared so each slot starts with every row's English hidden.
        showEng_.fill(false);
    }

    // A cell string is a sign and then its content: "+" marks a free cell and "-" a used one. Used
    // sets the sign to "-" and Freed sets it to "+", keeping the content. In "--" only the first
    // character is read as the sign, so it counts as used and frees to "+-".
    void cellStrings_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("free");
        QTest::addColumn<bool>("used");
        QTest::addColumn<QString>("usedCell");
        QTest::addColumn<QString>("freedCell");
        QTest::newRow("free letter") << "+a" << true << false << "-a" << "+a";
        QTest::newRow("used letter") << "-\u00f1" << false << true << "-\u00f1" << "+\u00f1";
        QTest::newRow("pool cell without letter") << "+=" << true << false << "-=" << "+=";
        QTest::newRow("alpha cell without letter") << "- " << false << true << "- " << "+ ";
        QTest::newRow("hyphen as the letter") << "--" << false << true << "--" << "+-";
    }
    void cellStrings() {
        QFETCH(QString, cell);
        QFETCH(bool, free);
        QFETCH(bool, used);
        QFETCH(QString, usedCell);
        QFETCH(QString, freedCell);
        QCOMPARE(LetterBoard::IsFree(cell), free);
        QCOMPARE(LetterBoard::IsUsed(cell), used);
        QCOMPARE(LetterBoard::Used(cell), usedCell);
        QCOMPARE(LetterBoard::Freed(cell), freedCell);
    }

    // The game column uses 0 for scrambled words, 2 for codewords and 3 for select letters. A
    // position takes a letter only when the answer has a real letter there: "=", padding, spaces,
    // apostrophes, hyphens and positions at or past the answer's length all give false.
    void takesLetter_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("codeCell");
        QTest::addColumn<bool>("takes");
        QTest::newRow("scrambled letter") << 0 << "pavo=real" << 3 << "+o" << true;
        QTest::newRow("scrambled blank") << 0 << "pavo=real" << 4 << "+=" << false;
        // "pavo" has positions 0 to 3, so position 4 is refused even though its code cell holds a
        // letter.
        QTest::newRow("past the end") << 0 << "pavo" << 4 << "+o" << false;
        QTest::newRow("select padding") << 3 << "==taza" << 1 << "-=" << false;
        // In codewords the code cell holds a code number such as "+12" rather than a letter, and
        // "o" at position 0 still takes one.
        QTest::newRow("codewords code") << 2 << "o'hara" << 0 << "+12" << true;
        QTest::newRow("codewords blank") << 2 << "de la" << 2 << "+ " << false;
        QTest::newRow("codewords apostrophe") << 2 << "o'hara" << 1 << "+'" << false;
        QTest::newRow("codewords hyphen") << 2 << "e-mail" << 1 << "+-" << false;
    }
    void takesLetter() {
        QFETCH(int, game);
        QFETCH(QString, answer);
        QFETCH(int, position);
        QFETCH(QString, codeCell);
        QFETCH(bool, takes);
        QCOMPARE(LetterBoard::TakesLetter(game, answer, position, codeCell), takes);
    }

    // One scrambled-words row: Show1 as one character a cell.
    void scrambledRow_data() {
        // A space where the answer has "=" counts as right, while a space at a letter leaves the
        // row incomplete. Solving ignores case but not accents: "TAZA" solves "taza", but "esta"
        // does not solve the accented word.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("solved");
        QTest::newRow("two words right, blank left empty") << "pavo=real" << "pavo real" << true << true;
        QTest::newRow("after Fill") << "pavo=real" << "pavo=real" << true << true;
        QTest::newRow("one wrong letter") << "pavo=real" << "pavo rael" << true << false;
        QTest::newRow("one letter missing") << "pavo=real" << "pav  real" << false << false;
        QTest::newRow("other case counts as right") << "taza" << "TAZA" << true << true;
        QTest::newRow("accent differs") << "est\u00e1" << "esta" << true << false;
        QTest::newRow("untouched") << "taza" << "    " << false << false;
    }
    void scrambledRow() {
        QFETCH(QString, answer);
        QFETCH(QString, placed);
        QFETCH(bool, complete);
        QFETCH(bool, solved);
        // The same word is given as both the answer and the pool, so only the placed string
        // decides the result.
        ScrambledBoard({answer}, {answer});
        SetPlaced(0, placed);
        QCOMPARE(LetterBoard::RowComplete(LetterBoard::Scrambled, 0), complete);
        QCOMPARE(LetterBoard::RowSolved(LetterBoard::Scrambled, 0), solved);
    }

    // Rows 3 to 5 keep an earlier board's cells; they never hold a board up.
    void rowsWithoutWordNeverBlock() {
        // Six words are laid out first. Then nWordsInTest drops to 3 and answers 3 to 5 are
        // cleared, so those rows keep the six-word board's cells but have no word.
        ScrambledBoard({"sol", "mar", "pan", "ojo", "uva", "ola"}, {"los", "ram", "nap", "joo", "avu", "alo"});
        TestData::nWordsInTest = 3;
        for (int k = 3; k <= 5; ++k) TestData::Answer[k].clear();
        for (int k = 0; k < 3; ++k) SetPlaced(k, TestData::Answer[k]);
        // A row without a word has no cells, so it cannot make the board incomplete or unsolved,
        // and RowSolved reports it as solved.
        QVERIFY(!LetterBoard::RowHasWord(3));
        QCOMPARE(LetterBoard::RowCells(3), 0);
        QVERIFY(LetterBoard::BoardComplete(LetterBoard::SelectLetters));
        QVERIFY(LetterBoard::BoardSolved(LetterBoard::SelectLetters));
        QVERIFY(LetterBoard::RowSolved(LetterBoard::Scrambled, 4));
    }

    void codewordBoard_data() {
        QTest::addColumn<bool>("lettersRight");
        QTest::addColumn<int>("codesLeftOpen");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("solved");
        QTest::newRow("every code, right") << true << 0 << true << true;
        QTest::newRow("every code, two swapped") << false << 0 << true << false;
        QTest::newRow("one code open") << true << 1 << false << false;
    }
    // "o'hara-s.a" and "de la": blanks and the characters without a code
    // stand as they are and count as right.
    void codewordBoard() {
        QFETCH(bool, lettersRight);
        QFETCH(int, codesLeftOpen);
        QFETCH(bool, complete);
        QFETCH(bool, solved);
        CodewordBoard({"o'hara-s.a", "de la"});
        QCOMPARE(TestData::nCodes, 8);  // a d e h l o r s
        // Scrambled[n] is taken as code n's letter, so copying it into Show4 for codes 1 to nCodes
        // writes a fully right legend.
        for (int n = 1; n <= TestData::nCodes; ++n) TestData::Show4[n] = TestData::Scrambled[n];
        // Swapping the first two entries keeps every code filled but makes two letters wrong: the
        // board is complete but not solved.
        if (!lettersRight) std::swap(TestData::Show4[1], TestData::Show4[2]);
        // A space marks a code as open, so even one open code makes the board incomplete.
        for (int n = 1; n <= codesLeftOpen; ++n) TestData::Show4[n] = QStringLiteral(" ");
        // The word rows are rebuilt from the legend. The checks below confirm that the apostrophe
        // at 1 and hyphen at 6 of "o'hara-s.a", and the blank at 2 of "de la", are copied through
        // unchanged.
        LetterBoard::RecomputeCodewordRows();
        QCOMPARE(Placed(0, 10).mid(1, 1), QStringLiteral("'"));
        QCOMPARE(Placed(0, 10).mid(6, 1), QStringLiteral("-"));
        QCOMPARE(Placed(1, 5).mid(2, 1), QStringLiteral(" "));
        QCOMPARE(LetterBoard::BoardComplete(LetterBoard::Codewords), complete);
        QCOMPARE(LetterBoard::BoardSolved(LetterBoard::Codewords), solved);
    }

    // Clue on row 0 of "taza" with the pool "atza" (a at 0 and 3).
    void clue_data() {
        // Clue places the answer's next letter in the first empty cell and marks the leftmost free
        // pool copy of that letter as used. For example, from "    " the letter is "t", found at
        // pool index 1, so "+t" becomes "-t" and the row reads "t   ".
        QTest::addColumn<QString>("placedBefore");
        QTest::addColumn<QString>("poolBefore");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<bool>("repaint");
        QTest::addColumn<QString>("placedAfter");
        QTest::addColumn<QString>("poolAfter");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("english");
        QTest::newRow("untouched: first letter from the leftmost free cell")
            << "    " << "+a+t+z+a" << false << true << "t   " << "+a-t+z+a" << false << false;
        // For the second letter "a", pool index 0 is chosen over index 3 because it is the
        // leftmost free copy.
        QTest::newRow("repeated letter: leftmost free copy")
            << "t   " << "+a-t+z+a" << false << true << "ta  " << "-a-t+z+a" << false << false;
        // With a wrong letter already in front, Clue places nothing and only sets CheckIt to
        // colour the row, yet still asks for a repaint.
        QTest::newRow("wrong letter: colours only")
            << "z   " << "+a+t-z+a" << false << true << "z   " << "+a+t-z+a" << true << false;
        QTest::newRow("after Check: reveal switches colours off")
            << "t   " << "+a-t+z+a" << true << true << "ta  " << "-a-t+z+a" << false << false;
        // Placing the last letter completes "taza", so both CheckIt and the row's Show English
        // flag are set.
        QTest::newRow("last letter solves")
            << "taz " << "-a-t-z+a" << false << true << "taza" << "-a-t-z-a" << true << true;
        QTest::newRow("nothing to do: no repaint")
            << "taza" << "-a-t-z-a" << false << false << "taza" << "-a-t-z-a" << false << false;
        // Both "a" pool cells are already used, so the letter is placed while the pool stays as it
        // was.
        QTest::newRow("no free copy: letter revealed all the same")
            << "t   " << "-a-t+z-a" << false << true << "ta  " << "-a-t+z-a" << false << false;
    }
    void clue() {
        QFETCH(QString, placedBefore);
        QFETCH(QString, poolBefore);
        QFETCH(bool, checkedBefore);
        QFETCH(bool, repaint);
        QFETCH(QString, placedAfter);
        QFETCH(QString, poolAfter);
        QFETCH(bool, checked);
        QFETCH(bool, english);
        ScrambledBoard({"taza"}, {"atza"});
        SetPlaced(0, placedBefore);
        SetPool(0, poolBefore);
        TestData::CheckIt[0] = checkedBefore;
        // The return value tells whether the row needs repainting; it is false only when there is
        // nothing left to reveal.
        QCOMPARE(LetterBoard::ClueRow(LetterBoard::Scrambled, 0, showEng_), repaint);
        QCOMPARE(Placed(0, 4), placedAfter);
        QCOMPARE(Pool(0, 4), poolAfter);
        QCOMPARE(TestData::CheckIt[0], checked);
        QCOMPARE(showEng_[0], english);
    }

    void clueSkipsTheBlank() {
        ScrambledBoard({"pavo=real"}, {"vpao=lear"});
        // The cell after "pavo" is the "=" blank. Clue leaves it as a space and places "r" at
        // position 5.
        SetPlaced(0, "pavo     ");
        SetPool(0, "-v-p-a-o+=+l+e+a+r");
        QVERIFY(LetterBoard::ClueRow(LetterBoard::Scrambled, 0, showEng_));
        QCOMPARE(Placed(0, 9), QStringLiteral("pavo r   "));
    }

    void fillRow() {
        ScrambledBoard({"sol", "pavo=real"}, {"los", "vpao=lear"});
        // The placed letters start out of order and only the first four pool cells are used. Fill
        // overwrites the whole row with the answer, including "=", and marks every pool cell used.
        SetPlaced(1, "pvao     ");
        SetPool(1, "-v-p-a-o+=+l+e+a+r");
        QVERIFY(LetterBoard::FillRow(LetterBoard::Scrambled, 1, showEng_));
        QCOMPARE(Placed(1, 9), QStringLiteral("pavo=real"));
        QCOMPARE(Pool(1, 9), QStringLiteral("-v-p-a-o-=-l-e-a-r"));
        QVERIFY(TestData::CheckIt[1]);
        QVERIFY(showEng_[1]);
        QVERIFY(LetterBoard::RowSolved(LetterBoard::Scrambled, 1));
        // Row 0 is untouched.
        QCOMPARE(Placed(0, 3), QStringLiteral("   "));
        QVERIFY(!TestData::CheckIt[0]);
        QVERIFY(!showEng_[0]);
    }

    void rowButtonsOnRowWithoutWord() {
        // On a one-word board row 2 has no word, so Fill and Clue return false and leave its stale
        // Show1 cell alone.
        ScrambledBoard({"sol"}, {"los"});
        TestData::Show1[2][0] = QStringLiteral("x");
        QVERIFY(!LetterBoard::FillRow(LetterBoard::Scrambled, 2, showEng_));
        QVERIFY(!LetterBoard::ClueRow(LetterBoard::Scrambled, 2, showEng_));
        QCOMPARE(TestData::Show1[2][0], QStringLiteral("x"));
        // CheckRow returns true on each call, and the second call leaves CheckIt as the first one
        // set it.
        QVERIFY(LetterBoard::CheckRow(0));
        QVERIFY(LetterBoard::CheckRow(0));  // twice acts as once
        QVERIFY(TestData::CheckIt[0]);
    }

    // The page's Fill on codewords with a wrong legend and a selection.
    void fillCodewords() {
        CodewordBoard({"de la", "e-mail"});
        const int codes = TestData::nCodes;
        // Every legend entry is set to the wrong letter "z", and alpha cell [3][4] is marked used
        // with "z". Fill must undo both and still leave the selection at row 2, column 3.
        for (int n = 1; n <= codes; ++n) TestData::Show4[n] = QStringLiteral("z");
        TestData::Show3[3][4] = QStringLiteral("-z");
        TestData::FromRow = 2;
        TestData::FromCol = 3;
        LetterBoard::FillBoard(LetterBoard::Codewords, showEng_);
        for (int n = 1; n <= codes; ++n) QCOMPARE(TestData::Show4[n], TestData::Scrambled[n]);
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 6; ++c) QVERIFY(LetterBoard::IsUsed(TestData::Show3[r][c]));
        QCOMPARE(TestData::Show3[3][5], QStringLiteral("- "));
        QCOMPARE(Placed(0, 5), QStringLiteral("de la"));
        QCOMPARE(Placed(1, 6), QStringLiteral("e-mail"));
        QCOMPARE(TestData::FromRow, 2);
        QCOMPARE(TestData::FromCol, 3);
        // CheckIt is set on all six rows, but Show English is set only on rows 0 and 1, the ones
        // with a word.
        for (int k = 0; k < 6; ++k) QVERIFY(TestData::CheckIt[k]);
        QVERIFY(showEng_[0] && showEng_[1]);
        QVERIFY(!showEng_[2]);
        QVERIFY(LetterBoard::BoardSolved(LetterBoard::Codewords));
    }

    // The page's Fill on select letters keeps the pool as it was.
    void fillSelectLetters() {
        SelectLetterBoard({"sol", "pavo real", "ajo"});
        // PoolRows and PlacedRows join the first three rows of nine cells with "|". Each placed
        // row is padded with "=", so "ajo" reads "===ajo===".
        const QString poolBefore = PoolRows(3, 9);
        LetterBoard::FillBoard(LetterBoard::SelectLetters, showEng_);
        QCOMPARE(PoolRows(3, 9), poolBefore);
        QCOMPARE(PlacedRows(3, 9), QStringLiteral("sol======|pavo=real|===ajo==="));
        QVERIFY(LetterBoard::BoardSolved(LetterBoard::SelectLetters));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no widgets are created.
QTEST_GUILESS_MAIN(LetterBoardTest)
#include "test_letter_board.moc"
