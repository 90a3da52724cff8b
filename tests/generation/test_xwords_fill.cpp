/*
 * Checks XWords::FillXWordGrid, which fills a grid template answer by answer in step order from
 * the per-length candidate lists, and XWords::FillStartPosns, which works out where across and
 * down runs start and how long they are. Fixtures are written as Answer lists (column, row,
 * across, length, step), which CrosswordFixture turns into templates; candidates are added by
 * hand, and Preferences::RndNum is seeded so each run repeats. The tests then read the shared grid
 * state back: the letters, FillNo (the step that first wrote a cell), WordsUsedIdx per step,
 * UsedStep per candidate, and the clue tables the fill builds. init clears all of it, since every
 * one of these tables is global.
 */
#include "TestSupport.h"
#include "CrosswordFixture.h"
#include "generation/TestData.h"
#include "generation/XWords.h"
#include "store/Preferences.h"
#include "tools/template_gen/TemplateRules.h"

#include <QtTest>

using CrosswordFixture::AddCandidate;
using CrosswordFixture::Answer;

namespace {

// Seven answers on an 11-cell grid whose seventh step crosses letters first
// written at steps 2 and 5 (and nothing of step 6).
const std::vector<Answer> kBacktrack = {
    {0, 1, true, 11, 1},  // abcdefghijk
    {1, 0, false, 5, 2},  // crosses step 1 at its 2nd letter
    {9, 0, false, 5, 3},  // crosses step 1 at its 2nd letter
    {8, 3, true, 3, 4},   // crosses step 3
    {5, 0, false, 7, 5},  // crosses step 1
    {4, 5, true, 5, 6},   // crosses step 5
    {0, 3, true, 7, 7},   // crosses steps 2 and 5
};

// Three answers in a chain: step 3 crosses step 2, which crosses step 1.
const std::vector<Answer> kChain = {
    {0, 1, true, 5, 1},
    {3, 0, false, 9, 2},
    {2, 7, true, 7, 3},
};

// Puts the grid given as rows ('#' black) into GridColor.
void SetGrid(const QStringList& rows) {
    // The row count is used as both height and width, so the rows must form a square. GridColor is
    // indexed column first, with 1 for a black cell and 0 for a white one.
    XWords::ThisGridSize = static_cast<int>(rows.size());
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 0; col < rows.size(); ++col)
            XWords::GridColor[col][row] = rows.at(row).at(col) == QLatin1Char('#') ? 1 : 0;
}

}  // namespace

class XWordsFillTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The empty vocabulary and cleared lists leave only the candidates each test adds.
        TestSupport::ResetAll(TestSupport::Vocabulary::Empty);
        CrosswordFixture::ClearLists();
    }

    void fixturesAreTemplates() {
        // Both fixtures get no problems from TemplateRules for an 11-cell grid, so the fill tests
        // run on templates it accepts.
        QVERIFY(TemplateRules::Check(CrosswordFixture::TemplateFrom(11, kBacktrack), 11).problems.isEmpty());
        QVERIFY(TemplateRules::Check(CrosswordFixture::TemplateFrom(11, kChain), 11).problems.isEmpty());
    }

    // The dead end at step 7 goes back to step 5: the letters first written
    // at steps 5 and 6 go, the candidate of step 6 is freed, the one of step
    // 5 stays marked, and the fill goes on at step 5 with another candidate.
    void deadEndGoesBackToTheCulprit() {
        CrosswordFixture::Parse(0, CrosswordFixture::TemplateFrom(11, kBacktrack));
        AddCandidate(QStringLiteral("abcdefghijk"));
        AddCandidate(QStringLiteral("ubucu"));
        AddCandidate(QStringLiteral("vjvdv"));
        // The values AddCandidate returns are used below as indices into the list of the answer's
        // own length.
        const int firstOfStep6 = AddCandidate(QStringLiteral("wmwww"));
        const int secondOfStep6 = AddCandidate(QStringLiteral("wnwwz"));
        AddCandidate(QStringLiteral("kdk"));
        // sfsxsms puts x at column 5, row 3, where step 7 needs the y of rcrrryr. With it, step 6
        // takes wmwww through the m at row 5, and step 7 then has no candidate.
        const int firstOfStep5 = AddCandidate(QStringLiteral("sfsxsms"));  // leaves step 7 nothing
        // tftytnt puts y at row 3 and n at row 5, so step 6 then has to take wnwwz.
        const int secondOfStep5 = AddCandidate(QStringLiteral("tftytnt"));
        AddCandidate(QStringLiteral("rcrrryr"));
        // Rows run top to bottom; row 3 reads rcrrryr from step 7, crossing the c of step 2 and
        // the y of step 5.
        const QStringList solution = {
            QStringLiteral("#u###t###v#"), QStringLiteral("abcdefghijk"), QStringLiteral("#u###t###v#"),
            QStringLiteral("rcrrryr#kdk"), QStringLiteral("#u###t###v#"), QStringLiteral("####wnwwz##"),
            QStringLiteral("#####t#####"), QStringLiteral("###########"), QStringLiteral("###########"),
            QStringLiteral("###########"), QStringLiteral("###########")};
        int backtracked = 0;
        // Twenty seeds vary which step 5 candidate is tried first, and every seed must end on the
        // same grid.
        for (int seed = 1; seed <= 20; ++seed) {
            Preferences::RndNum.Seed(seed);
            QVERIFY(XWords::FillXWordGrid());
            QCOMPARE(CrosswordFixture::Letters(), solution);
            QCOMPARE(XWords::WordsUsedIdx[5], secondOfStep5);
            QCOMPARE(XWords::WordsUsedIdx[6], secondOfStep6);
            // wmwww was freed when the fill went back past step 6, so it reads -1; wnwwz carries
            // the step that holds it.
            QCOMPARE(XWords::XWordList[5][firstOfStep6].UsedStep, -1);
            QCOMPARE(XWords::XWordList[5][secondOfStep6].UsedStep, 6);
            // A cell keeps the step that wrote it first.
            QCOMPARE(XWords::FillNo[9][3], 3);
            // (5,1) is the f of step 1, also crossed by step 5, and it keeps 1.
            QCOMPARE(XWords::FillNo[5][1], 1);
            QCOMPARE(XWords::FillNo[1][3], 2);
            QCOMPARE(XWords::FillNo[5][5], 5);
            QCOMPARE(XWords::FillNo[6][5], 6);
            // A candidate tried at the step the fill goes back to stays marked, so a mark of 5 on
            // firstOfStep5 shows that this seed took it first and hit the dead end.
            if (XWords::XWordList[7][firstOfStep5].UsedStep == 5) {
                ++backtracked;  // this seed chose the first candidate of step 5 first
            } else {
                // Otherwise it was never tried and is still free.
                QCOMPARE(XWords::XWordList[7][firstOfStep5].UsedStep, -1);
            }
        }
        // At least one seed must go through the backtrack, or the test would not exercise it.
        QVERIFY(backtracked > 0);
    }

    void hundredDeadEndsAreSurvived_data() {
        QTest::addColumn<int>("badOnes");
        QTest::addColumn<bool>("completesAfterBadStart");
        // With 99 bad ones, the fill meets 99 dead ends at step 3 and a 100th when step 2 runs
        // out, and still finishes; with 100 bad ones, the 101st dead end stops it.
        QTest::newRow("99 at step 3, the 100th at step 2") << 99 << true;
        QTest::newRow("100 at step 3, the 101st at step 2") << 100 << false;
    }

    // Step 1 has two candidates; after the first, every candidate of step 2
    // leaves step 3 without one (one dead end each), then step 2 has none
    // left. After the second, one candidate of step 2 leads to a fill.
    void hundredDeadEndsAreSurvived() {
        QFETCH(int, badOnes);
        QFETCH(bool, completesAfterBadStart);
        CrosswordFixture::Parse(0, CrosswordFixture::TemplateFrom(11, kChain));
        // bad1 and good1 differ only in their fourth letter, p or q, which step 2 crosses as its
        // own second letter.
        const int bad1 = AddCandidate(QStringLiteral("xxxpx"));
        const int good1 = AddCandidate(QStringLiteral("yyyqy"));
        // Each bad one is bp, then k in base 5 as letters f to j, lowest first, then zb: 9
        // letters. k = 7 gives bphgfffzb. Its second letter p fits bad1, and its eighth letter z
        // fits no step 3 candidate.
        for (int k = 0; k < badOnes; ++k) {
            QString w = QStringLiteral("bp");
            for (int p = 0, v = k; p < 5; ++p, v /= 5) w += QChar(u'f' + v % 5);
            AddCandidate(w + QStringLiteral("zb"));
        }
        // good2 has q second, which fits good1, and e eighth, which is the second letter of
        // reeeeee, the only step 3 candidate.
        const int good2 = AddCandidate(QStringLiteral("cqcccccec"));
        AddCandidate(QStringLiteral("reeeeee"));
        int badStarts = 0;
        for (int seed = 1; seed <= 16; ++seed) {
            Preferences::RndNum.Seed(seed);
            const bool done = XWords::FillXWordGrid();
            // The first candidate tried for step 1 keeps its mark 1 even after good1 replaces it,
            // so the mark shows which seeds began with bad1.
            const bool badStart = XWords::XWordList[5][bad1].UsedStep == 1;
            if (!badStart) {
                QVERIFY(done);  // the good start needs no dead end
                QCOMPARE(XWords::WordsUsedIdx[1], good1);
                continue;
            }
            ++badStarts;
            QCOMPARE(done, completesAfterBadStart);
            int marked = 0;
            // The bad ones were added first to list 9, so they fill indices 0 to badOnes - 1.
            for (int i = 0; i < badOnes; ++i) marked += XWords::XWordList[9][i].UsedStep == 2 ? 1 : 0;
            if (done) {
                QCOMPARE(XWords::WordsUsedIdx[1], good1);
                QCOMPARE(XWords::WordsUsedIdx[2], good2);
                QCOMPARE(marked, badOnes - 1);  // the last one was freed on the way back
            } else {
                // The 101st dead end ends the fill although step 1 has a
                // candidate left to try.
                QCOMPARE(XWords::WordsUsedIdx[1], bad1);
                // good1 was never tried, because the fill stopped first.
                QCOMPARE(XWords::XWordList[5][good1].UsedStep, -1);
                QCOMPARE(marked, badOnes);
            }
        }
        // Some seed must begin with bad1, or neither limit case is exercised.
        QVERIFY(badStarts > 0);
    }

    void firstAnswerWithoutCandidate() {
        XWords::Init();
        // The grid comes from GetGridFromStr while the vocabulary is empty, so its first answer
        // has no candidate.
        XWords::GetGridFromStr(0, 7);
        // Stale entries in TestDataIdx show whether the failed fill still clears that table.
        for (int d = 0; d < 2; ++d) XWords::TestDataIdx[d][3][2] = 17;
        Preferences::RndNum.Seed(5);
        Preferences::Random copy = Preferences::RndNum;
        QVERIFY(!XWords::FillXWordGrid());
        // The fill fails without drawing a random number.
        QCOMPARE(Preferences::RndNum.InRange(1, 1000000), copy.InRange(1, 1000000));
        // Every cell of the 11 by 11 grid is left blank, with no step and no candidate.
        for (int col = 0; col < 11; ++col) {
            for (int row = 0; row < 11; ++row) {
                QCOMPARE(XWords::LetterActual[col][row], QStringLiteral(" "));
                QCOMPARE(XWords::FillNo[col][row], 0);
                QCOMPARE(XWords::TestDataIdx[0][col][row], -1);
            }
        }
        for (int s = 0; s <= 60; ++s) QCOMPARE(XWords::WordsUsedIdx[s], -1);
    }

    void deadEndAcrossNoLetterEndsTheFill() {
        // Two answers that do not cross; the second has no candidate.
        CrosswordFixture::Parse(0, CrosswordFixture::TemplateFrom(11, {{0, 1, true, 5, 1}, {6, 5, true, 5, 2}}));
        // perro is the only 5-letter candidate. Step 1 takes it, step 2 has nothing left, and with
        // no crossing letter there is no earlier step to go back to.
        const int only = AddCandidate(QStringLiteral("perro"));
        Preferences::RndNum.Seed(2);
        QVERIFY(!XWords::FillXWordGrid());
        QCOMPARE(XWords::WordsUsedIdx[1], only);
        QCOMPARE(XWords::LetterActual[0][1], QStringLiteral("p"));  // nothing was undone
        QCOMPARE(XWords::TestDataIdx[0][0][1], only);              // a candidate index, not a slot
    }

    void numberingAcrossBeforeDown() {
        // (0,0) starts an across and a down answer; the down one is filled first.
        CrosswordFixture::Parse(0, CrosswordFixture::TemplateFrom(
                                       11, {{0, 0, false, 5, 1}, {0, 0, true, 3, 2}, {0, 2, true, 7, 3}}));
        // The candidates carry their own clue text, so the clue order can be read back from
        // TestData::EngTrans.
        AddCandidate(QStringLiteral("acbxy"), QStringLiteral("down (5)"));
        AddCandidate(QStringLiteral("aqq"), QStringLiteral("top (3)"));
        AddCandidate(QStringLiteral("bzzzzzz"), QStringLiteral("middle (7)"));
        // Stale values from an earlier puzzle, which the fill must reset: positions and clue
        // indices to -1, ClueFilled to false and LetterTyped to empty.
        XWords::ClueToGridCol[1][5] = 9;  // left by an earlier puzzle
        XWords::ClueToGridRow[0][7] = 4;
        XWords::CluesIdx[0][3] = 12;
        XWords::ClueFilled[1][0] = true;
        XWords::LetterTyped[2][2] = QStringLiteral("q");
        Preferences::RndNum.Seed(1);
        QVERIFY(XWords::FillXWordGrid());

        // The entries follow start cells, with across before down at a shared cell: top and down
        // both start at (0,0) and take clue number 1, while middle at (0,2) takes 2.
        QCOMPARE(TestData::EngTrans[0], QStringLiteral("top (3)"));
        QCOMPARE(TestData::EngTrans[1], QStringLiteral("down (5)"));
        QCOMPARE(TestData::EngTrans[2], QStringLiteral("middle (7)"));
        QCOMPARE(TestData::ClueNo[0], 1);
        QCOMPARE(TestData::ClueNo[1], 1);
        QCOMPARE(TestData::ClueNo[2], 2);
        // Index holds the word number of the candidate used.
        QCOMPARE(TestData::Index[0], XWords::XWordList[3][0].WordIdx);
        QCOMPARE(TestData::Index[1], XWords::XWordList[5][0].WordIdx);
        QCOMPARE(XWords::CluesIdx[0][0], 0);
        QCOMPARE(XWords::CluesIdx[0][1], 2);
        QCOMPARE(XWords::CluesIdx[1][0], 1);
        QCOMPARE(XWords::CluesIdx[0][3], -1);
        // TestDataIdx[direction][col][row] does the same from a start cell; (0,2) lies inside the
        // down answer, so it starts no down entry.
        QCOMPARE(XWords::TestDataIdx[0][0][0], 0);
        QCOMPARE(XWords::TestDataIdx[1][0][0], 1);
        QCOMPARE(XWords::TestDataIdx[0][0][2], 2);
        QCOMPARE(XWords::TestDataIdx[1][0][2], -1);
        // ClueNoIdx gives the clue line of the answer that starts at a cell, in each direction.
        QCOMPARE(XWords::ClueNoIdx[0][0][0], 0);
        QCOMPARE(XWords::ClueNoIdx[1][0][0], 0);
        QCOMPARE(XWords::ClueNoIdx[0][0][2], 1);
        QCOMPARE(XWords::ClueToGridCol[0][1], 0);
        QCOMPARE(XWords::ClueToGridRow[0][1], 2);
        QCOMPARE(XWords::ClueToGridCol[1][0], 0);
        QCOMPARE(XWords::ClueToGridRow[1][0], 0);
        QCOMPARE(XWords::nClueLines, 2);
        // Lines without an answer hold no position from an earlier puzzle.
        for (int line = 2; line <= 30; ++line) {
            QCOMPARE(XWords::ClueToGridCol[0][line], -1);
            QCOMPARE(XWords::ClueToGridRow[0][line], -1);
        }
        for (int line = 1; line <= 30; ++line) {
            QCOMPARE(XWords::ClueToGridCol[1][line], -1);
            QCOMPARE(XWords::ClueToGridRow[1][line], -1);
            QCOMPARE(XWords::CluesIdx[1][line], -1);
        }
        QVERIFY(!XWords::ClueFilled[1][0]);
        QVERIFY(XWords::LetterTyped[2][2].isEmpty());
        // nCharsAns keeps each answer's length at its start cell.
        QCOMPARE(XWords::nCharsAns[1][0][0], 5);
        QCOMPARE(XWords::nCharsAns[0][0][2], 7);
        // The cursor is on the first across answer.
        QCOMPARE(XWords::SelectedCol, 0);
        QCOMPARE(XWords::SelectedRow, 0);
        QVERIFY(XWords::SelectedAcross);
        // The first five rows show the down answer acbxy in column 0, sharing its a with aqq and
        // its b with bzzzzzz.
        QCOMPARE(CrosswordFixture::Letters().mid(0, 5),
                 QStringList({QStringLiteral("aqq########"), QStringLiteral("c##########"),
                              QStringLiteral("bzzzzzz####"), QStringLiteral("x##########"),
                              QStringLiteral("y##########")}));
    }

    void startPositions_data() {
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<QList<int>>("lengthsAtStarts");  // nCharsAns(0, col, row), -9 unchanged
        const QStringList six = {QStringLiteral("..#..."), QStringLiteral("######"), QStringLiteral("######"),
                                 QStringLiteral("######"), QStringLiteral("######"), QStringLiteral("######")};
        // In ..#... the across runs start at columns 0 and 3. The black cell gets start -1, and
        // its length slot is left as it was.
        QTest::newRow("two, black, three") << six << 0 << QList<int>{0, 0, -1, 3, 3, 3}
                                           << QList<int>{2, -9, -9, 3, -9, -9};
        const QStringList single = {QStringLiteral("#.#..."), QStringLiteral("######"), QStringLiteral("######"),
                                    QStringLiteral("######"), QStringLiteral("######"), QStringLiteral(".#####")};
        // A white cell between black ones starts no run: its start is -1, but its length slot is
        // set to 0.
        QTest::newRow("lone white cell") << single << 0 << QList<int>{-1, -1, -1, 3, 3, 3}
                                         << QList<int>{-9, 0, -9, 3, -9, -9};
        // A lone cell at the left edge is handled the same way.
        QTest::newRow("lone cell at the edge") << single << 5 << QList<int>{-1, -1, -1, -1, -1, -1}
                                               << QList<int>{0, -9, -9, -9, -9, -9};
    }

    void startPositions() {
        QFETCH(QStringList, grid);
        QFETCH(int, row);
        QFETCH(QList<int>, starts);
        QFETCH(QList<int>, lengthsAtStarts);
        SetGrid(grid);
        // -9 marks the slots that FillStartPosns did not write.
        for (int col = 0; col < 6; ++col) XWords::nCharsAns[0][col][row] = -9;
        XWords::FillStartPosns();
        for (int col = 0; col < 6; ++col) {
            QCOMPARE(XWords::StartColPosn[col][row], starts.at(col));
            QCOMPARE(XWords::nCharsAns[0][col][row], lengthsAtStarts.at(col));
        }
    }

    void downStartsAndLengths() {
        // In rows #.#, #.. and ..#, row 0 holds only a lone cell, so the first across run is at
        // column 1 of row 1.
        SetGrid({QStringLiteral("#.#"), QStringLiteral("#.."), QStringLiteral("..#")});
        XWords::FillStartPosns();
        // Column 1 is white in all three rows, so each of its cells has start row 0 and the run is
        // 3 long.
        QCOMPARE(XWords::StartRowPosn[1][0], 0);
        QCOMPARE(XWords::StartRowPosn[1][1], 0);
        QCOMPARE(XWords::StartRowPosn[1][2], 0);
        QCOMPARE(XWords::nCharsAns[1][1][0], 3);  // closed by the edge
        // Column 0 is white only in row 2, a run of one, so that cell gets start -1 and length 0,
        // as lone cells across do.
        QCOMPARE(XWords::StartRowPosn[0][2], -1);
        QCOMPARE(XWords::nCharsAns[1][0][2], 0);
        // Column 2, row 1 also lies alone between black cells.
        QCOMPARE(XWords::StartRowPosn[2][1], -1);
        // The cursor goes to the first across answer in reading order.
        QCOMPARE(XWords::SelectedCol, 1);
        QCOMPARE(XWords::SelectedRow, 1);
    }

    void cursorOnTheFirstRow() {
        SetGrid({QStringLiteral("..."), QStringLiteral(".#."), QStringLiteral("...")});
        // The old selection points down at clue 1,4; placing the cursor resets it to across and to
        // clue 0,0.
        XWords::SelectedAcross = false;
        XWords::SelectedClueCol = 1;
        XWords::SelectedClueRow = 4;
        XWords::FillStartPosns();
        QCOMPARE(XWords::SelectedCol, 0);
        QCOMPARE(XWords::SelectedRow, 0);
        QVERIFY(XWords::SelectedAcross);
        QCOMPARE(XWords::SelectedClueCol, 0);
        QCOMPARE(XWords::SelectedClueRow, 0);
    }

    void noAcrossAnswerLeavesNoCursor() {
        // In rows .#., .#. and ###, every across run is a single cell, so there is no across
        // answer.
        SetGrid({QStringLiteral(".#."), QStringLiteral(".#."), QStringLiteral("###")});
        XWords::SelectedCol = 2;
        XWords::SelectedRow = 2;
        XWords::SelectedAcross = false;
        XWords::SelectedClueCol = 1;
        XWords::SelectedClueRow = 3;
        // FillStartPosns also clears check marks, even when it places no cursor.
        XWords::CheckMode[0][0] = true;
        XWords::FillStartPosns();
        QCOMPARE(XWords::SelectedCol, -1);
        QCOMPARE(XWords::SelectedRow, -1);
        QVERIFY(!XWords::SelectedAcross);
        // With no answer to point at, the cell cursor goes to -1 while the clue selection keeps
        // its old values.
        QCOMPARE(XWords::SelectedClueCol, 1);
        QCOMPARE(XWords::SelectedClueRow, 3);
        QVERIFY(!XWords::CheckMode[0][0]);
    }

    void clearCheckModeStaysInTheGrid() {
        // Only the 11 by 11 area given by ThisGridSize is cleared; [11][3] lies outside it and
        // keeps its mark.
        XWords::ThisGridSize = 11;
        XWords::CheckModeOn = true;
        XWords::CheckMode[0][0] = true;
        XWords::CheckMode[10][10] = true;
        XWords::CheckMode[11][3] = true;
        XWords::ClearCheckMode();
        QVERIFY(!XWords::CheckModeOn);
        QVERIFY(!XWords::CheckMode[0][0]);
        QVERIFY(!XWords::CheckMode[10][10]);
        QVERIFY(XWords::CheckMode[11][3]);
    }
};

QTEST_APPLESS_MAIN(XWordsFillTest)
#include "test_xwords_fill.moc"
