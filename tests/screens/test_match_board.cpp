// The match-words board without widgets: its geometry as a pure function,
// and the presses and buttons that move words between pool and slots.

#include "TestSupport.h"
#include "generation/TestData.h"
#include "screens/word_games/MatchBoard.h"
#include "screens/word_games/MatchWordsLayout.h"

#include <QtTest>

namespace {

// Builds layout input for an 800 by 700 page with fixed measured text and button sizes, so each
// position in geometry() can be traced by hand; `words` sets how many rows the grid gets.
MatchWordsLayout::Input Page800x700(int words = 16) {
    MatchWordsLayout::Input in;
    in.width = 800;
    in.height = 700;
    in.words = words;
    in.englishWidth = 150;
    in.answerWidth = 120;
    in.band.button0 = QSize(160, 22);
    in.band.button1 = QSize(160, 22);
    in.band.button2Width = 80;
    in.band.textHeight = 16;
    in.band.line1Width = 390;
    in.band.line2Width = 380;
    in.band.boxWidth = 425;
    return in;
}

// "uno| |cuatro| " sets and reads the answer slots, "+dos|-cuatro" the pool.
void SetSlots(const QString& slotTexts) {
    // Writes one slot per '|'-separated piece from row 0 on and leaves later slots as they were,
    // so "dos| " on a two-word board sets both.
    const QStringList s = slotTexts.split(QLatin1Char('|'));
    for (int k = 0; k < s.size(); ++k) TestData::Show1[0][k] = s[k];
}
// A pool entry carries its state in its first character: '+' is still free, '-' is already placed
// in a slot.
void SetPool(const QString& pool) {
    const QStringList s = pool.split(QLatin1Char('|'));
    for (int k = 0; k < s.size(); ++k) TestData::Show2[0][k] = s[k];
}
// Reads only MatchBoard::Rows() entries, so slots past the board's rows never show up in a
// comparison.
QString Slots() {
    QStringList s;
    for (int k = 0; k < MatchBoard::Rows(); ++k) s << TestData::Show1[0][k];
    return s.join(QLatin1Char('|'));
}
QString Pool() {
    QStringList s;
    for (int k = 0; k < MatchBoard::Rows(); ++k) s << TestData::Show2[0][k];
    return s.join(QLatin1Char('|'));
}

}  // namespace

// Drives MatchBoard through TestData and a layout computed here, with no widgets, so each press is
// checked only by the state it leaves and its repaint result.
class MatchBoardTest : public QObject {
    Q_OBJECT

    MatchWordsLayout::Geometry geometry_;

    // Sets the answers and English words and computes geometry_ for that many rows; every press
    // then hits that geometry, which must be recomputed whenever the word count changes.
    void board(const QStringList& answers) {
        TestData::nWordsInTest = int(answers.size());
        for (int k = 0; k < answers.size(); ++k) {
            TestData::Answer[k] = answers[k];
            TestData::EngTrans[k] = QStringLiteral("word %1").arg(k);
        }
        geometry_ = MatchWordsLayout::Compute(Page800x700(int(answers.size())));
    }
    // The middle of column c (0 English, 1 answer, 2 pool) in row r.
    QPoint cell(int c, int r) const {
        // The row's lower edge is RowStartPos[r + 1]; for the last row this is the grid's bottom
        // edge, which Compute stores one past the rows (RowStartPos[16] = 569 on a 16-row board).
        const auto& h = geometry_.hits;
        return QPoint((h.ColStartPos[c] + h.ColEndPos[c]) / 2,
                      int((h.RowStartPos[r] + h.RowStartPos[r + 1]) / 2));
    }
    // The result is the repaint flag: false means the press changed nothing that needs drawing.
    bool press(QPoint p) { return MatchBoard::Click(geometry_.hits, p.x(), p.y()); }

private slots:
    // Qt calls init before every test function, so no test depends on another's board, selection
    // or check.
    void init() { TestSupport::ResetAll(TestSupport::Vocabulary::Empty); }

    // Traced for 16 rows: margins are 45 on each side (800 - 755), the answer and pool columns are
    // 220 wide with a 20 px gap (515 to 535), and rows are 30 high from 89, so row 16 starts at 89
    // + 16 * 30 = 569. Unused entries hold -1.
    void geometry() {
        const auto g = MatchWordsLayout::Compute(Page800x700());
        const auto& h = g.hits;
        QCOMPARE(h.ColStartPos[0], 45);
        QCOMPARE(h.ColEndPos[0], 295);
        QCOMPARE(h.ColStartPos[1], 295);
        QCOMPARE(h.ColEndPos[1], 515);
        QCOMPARE(h.ColStartPos[2], 535);
        QCOMPARE(h.ColEndPos[2], 755);
        QCOMPARE(h.RowStartPos[0], 89.0f);
        QCOMPARE(g.RowH, 30.0f);
        QCOMPARE(h.RowStartPos[1], 119.0f);
        QCOMPARE(h.RowStartPos[16], 569.0f);
        for (int i = 17; i <= 30; ++i) QCOMPARE(h.RowStartPos[i], -1.0f);
        for (int i = 3; i <= 30; ++i) {
            QCOMPARE(h.ColStartPos[i], -1);
            QCOMPARE(h.ColEndPos[i], -1);
        }
        QCOMPARE(h.nRows, 16);
        // The band sits below the grid: box top 601 = 569 + 32, the first button line at 608, and
        // the second at 608 + 22 + 7 = 637.
        QCOMPARE(g.BoxTop, 601);
        QCOMPARE(g.band.button[0].top(), 608);
        QCOMPARE(g.band.button[1].top(), 637);
        QCOMPARE(g.band.button[2].top(), 608);
        QCOMPARE(g.band.button[3].top(), 637);
        QCOMPARE(g.band.button[2].left(), g.band.button[0].left() + 160 + 12);
        QCOMPARE(g.band.button[0].left(), g.band.box.left() + 425 + 12);
        // Box left is qRound((800 - 160 - 80 - 24 - 425) / 2.0) = qRound(55.5) = 56, so button 0
        // starts at 56 + 425 + 12 = 493 and button 2 at 493 + 172 = 665.
        QCOMPARE(g.band.box.left(), qRound((800 - 160 - 80 - 24 - 425) / 2.0));
        QCOMPARE(g.band.box.top(), 608);
        // QRect::bottom is top + height - 1, so 658 puts the box's last line on the last line of
        // the 22-high button 1.
        QCOMPARE(g.band.box.bottom(), 637 + 21);
    }

    // Too narrow: the measured widths stay and the gap is negative; too
    // low: rows stay 20 high.
    void narrowAndLowCanvas() {
        auto in = Page800x700();
        in.width = 380;
        in.height = 300;
        const auto g = MatchWordsLayout::Compute(in);
        QCOMPARE(g.W0, 150);
        QCOMPARE(g.W1, 120);
        QCOMPARE(g.W2, 120);
        QVERIFY(g.PoolLeft < g.hits.ColEndPos[1]);
        QCOMPARE(g.RowH, 20.0f);
        // GridH is 16 rows of 20, so the grid is taller than the 300-high canvas.
        QCOMPARE(g.GridH, 320);
    }

    void shorterBoardAndNoWords() {
        auto g = MatchWordsLayout::Compute(Page800x700(5));
        QCOMPARE(g.RowH, 30.0f);
        // Five rows of 30 span 150 px; RowStartPos[5] holds the bottom edge and RowStartPos[6] is
        // the first -1.
        QCOMPARE(g.hits.RowStartPos[5] - g.hits.RowStartPos[0], 150.0f);
        QCOMPARE(g.hits.RowStartPos[6], -1.0f);
        // With no words the band is still laid out, so the box and buttons stay usable.
        g = MatchWordsLayout::Compute(Page800x700(0));
        QCOMPARE(g.hits.nRows, 0);
        QCOMPARE(g.hits.ColStartPos[0], -1);
        QCOMPARE(g.GridH, 0);
        QVERIFY(g.band.box.width() > 0);
        QVERIFY(g.band.button[3].isValid());
    }

    // Slots "uno| |cuatro| " for answers uno, dos, tres, cuatro; pool
    // "+dos|-cuatro|-uno|+tres"; checked before every press.
    void presses_data() {
        // Each row gives the selection before the press (-1 for none), the target cell, and the
        // expected slots, pool, selection, check flag and repaint result.
        QTest::addColumn<int>("fromCol");
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<int>("col");  // 0 English, 1 answer, 2 pool, -1 outside
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("slotTexts");
        QTest::addColumn<QString>("pool");
        QTest::addColumn<int>("selCol");
        QTest::addColumn<int>("selRow");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("repaint");
        const QString slotTexts0 = QStringLiteral("uno| |cuatro| ");
        const QString pool0 = QStringLiteral("+dos|-cuatro|-uno|+tres");

        // With nothing picked, a press on an empty slot or a placed pool word changes nothing and
        // asks for no repaint, yet the check is still cleared.
        QTest::newRow("none, empty slot") << -1 << -1 << 1 << 1 << slotTexts0 << pool0 << -1 << -1 << false << false;
        QTest::newRow("none, placed pool word") << -1 << -1 << 2 << 1 << slotTexts0 << pool0 << -1 << -1 << false << false;
        QTest::newRow("none, filled slot") << -1 << -1 << 1 << 0 << slotTexts0 << pool0 << 1 << 0 << false << true;
        QTest::newRow("none, free pool word") << -1 << -1 << 2 << 0 << slotTexts0 << pool0 << 2 << 0 << false << true;
        QTest::newRow("slot, itself") << 1 << 0 << 1 << 0 << slotTexts0 << pool0 << -1 << -1 << false << true;
        // Moving a slot's word to another slot leaves the source empty; on a filled target the
        // displaced word goes back to the pool (+cuatro) instead of swapping.
        QTest::newRow("slot, empty slot")
            << 1 << 0 << 1 << 1 << " |uno|cuatro| " << pool0 << -1 << -1 << false << true;
        QTest::newRow("slot, filled slot: no swap")
            << 1 << 0 << 1 << 2 << " | |uno| " << "+dos|+cuatro|-uno|+tres" << -1 << -1 << false << true;
        // A word sent back from a slot frees its own pool entry (-uno becomes +uno in pool row 2),
        // whichever pool row was pressed.
        QTest::newRow("slot, free pool row")
            << 1 << 0 << 2 << 3 << " | |cuatro| " << "+dos|-cuatro|+uno|+tres" << -1 << -1 << false << true;
        QTest::newRow("slot, placed pool row")
            << 1 << 0 << 2 << 1 << " | |cuatro| " << "+dos|-cuatro|+uno|+tres" << -1 << -1 << false << true;
        // Picking a pool word and then a placed one keeps the first pick and does not repaint.
        QTest::newRow("pool, placed pool word") << 2 << 0 << 2 << 1 << slotTexts0 << pool0 << 2 << 0 << false << false;
        QTest::newRow("pool, other free word") << 2 << 0 << 2 << 3 << slotTexts0 << pool0 << 2 << 3 << false << true;
        QTest::newRow("pool, itself") << 2 << 0 << 2 << 0 << slotTexts0 << pool0 << 2 << 0 << false << true;
        QTest::newRow("pool, empty slot")
            << 2 << 0 << 1 << 1 << "uno|dos|cuatro| " << "-dos|-cuatro|-uno|+tres" << -1 << -1 << false << true;
        QTest::newRow("pool, filled slot")
            << 2 << 0 << 1 << 2 << "uno| |dos| " << "-dos|+cuatro|-uno|+tres" << -1 << -1 << false << true;
        QTest::newRow("pool, last empty slot: checked")
            << 2 << 3 << 1 << 1 << "uno|tres|cuatro| " << "+dos|-cuatro|-uno|-tres" << -1 << -1 << false << true;
        // Presses in the English column or outside the grid only drop the selection; they leave
        // the check on.
        QTest::newRow("English column clears, keeps the check")
            << 2 << 0 << 0 << 1 << slotTexts0 << pool0 << -1 << -1 << true << true;
        QTest::newRow("outside clears, keeps the check")
            << 1 << 0 << -1 << 0 << slotTexts0 << pool0 << -1 << -1 << true << true;
    }
    void presses() {
        QFETCH(int, fromCol);
        QFETCH(int, fromRow);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, slotTexts);
        QFETCH(QString, pool);
        QFETCH(int, selCol);
        QFETCH(int, selRow);
        QFETCH(bool, checked);
        QFETCH(bool, repaint);
        // The board is rebuilt with the same start every row; slotTexts0 and pool0 serve only as
        // expected values.
        board({"uno", "dos", "tres", "cuatro"});
        SetSlots(QStringLiteral("uno| |cuatro| "));
        SetPool(QStringLiteral("+dos|-cuatro|-uno|+tres"));
        TestData::FromCol = fromCol;
        TestData::FromRow = fromRow;
        TestData::CheckIt[0] = true;
        // (5, 5) lies above row 0 (y 89) and left of column 0 (x 45).
        const QPoint p = col < 0 ? QPoint(5, 5) : cell(col, row);
        QCOMPARE(press(p), repaint);
        QCOMPARE(Slots(), slotTexts);
        QCOMPARE(Pool(), pool);
        QCOMPARE(TestData::FromCol, selCol);
        QCOMPARE(TestData::FromRow, selRow);
        QCOMPARE(TestData::CheckIt[0], checked);
    }

    // The last slot filled checks the board, right or wrong; picking a
    // placed word keeps the colours, putting it down again removes them.
    void fullBoardIsChecked() {
        board({"uno", "dos"});
        SetSlots(QStringLiteral("dos| "));
        SetPool(QStringLiteral("-dos|+uno"));
        // Pool row 1 (+uno) into slot 1 fills the last empty slot, which checks the board even
        // though both words are wrong.
        QVERIFY(press(cell(2, 1)));
        QVERIFY(press(cell(1, 1)));
        QCOMPARE(Slots(), QStringLiteral("dos|uno"));
        QVERIFY(TestData::CheckIt[0]);
        QVERIFY(!MatchBoard::Solved());
        // Picking slot 0 keeps the check; pressing it again puts the word back and clears the
        // check.
        QVERIFY(press(cell(1, 0)));
        QVERIFY(TestData::CheckIt[0]);
        QVERIFY(press(cell(1, 0)));
        QVERIFY(!TestData::CheckIt[0]);
    }

    void edges_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("selCol");
        QTest::addColumn<int>("selRow");
        QTest::newRow("English column's right edge: answer column") << "colEnd0" << 1 << 1;
        QTest::newRow("line between rows 0 and 1: row 1") << "rowLine1" << 1 << 1;
        QTest::newRow("top edge of row 0") << "top" << 1 << 0;
        QTest::newRow("bottom edge of the last row") << "bottom" << 1 << 3;
        QTest::newRow("gap before the pool: nothing") << "gap" << -1 << -1;
        QTest::newRow("above the rows: nothing") << "above" << -1 << -1;
        QTest::newRow("below the rows: nothing") << "below" << -1 << -1;
    }
    // Every slot filled, two of them wrong, nothing picked: a press on a
    // slot picks it, so the selection tells which cell the press hit.
    void edges() {
        QFETCH(QString, where);
        QFETCH(int, selCol);
        QFETCH(int, selRow);
        board({"uno", "dos", "tres", "cuatro"});
        SetSlots(QStringLiteral("dos|uno|tres|cuatro"));
        SetPool(QStringLiteral("-dos|-cuatro|-uno|-tres"));
        const auto& h = geometry_.hits;
        const int midAnswer = (h.ColStartPos[1] + h.ColEndPos[1]) / 2;
        const int midRow1 = int((h.RowStartPos[1] + h.RowStartPos[2]) / 2);
        // RowStartPos[1] must be a whole number so that int() lands exactly on the line between
        // rows.
        QCOMPARE(h.RowStartPos[1], float(int(h.RowStartPos[1])));
        QPoint p;
        // ColEndPos[0] equals ColStartPos[1] (295), and the expected column 1 shows the shared
        // edge belongs to the answer column.
        if (where == "colEnd0") p = QPoint(h.ColEndPos[0], midRow1);
        if (where == "rowLine1") p = QPoint(midAnswer, int(h.RowStartPos[1]));
        if (where == "top") p = QPoint(midAnswer, int(h.RowStartPos[0]));
        // RowStartPos[4] is the grid's bottom edge; a press there still picks row 3, so both outer
        // edges count as inside.
        if (where == "bottom") p = QPoint(midAnswer, int(h.RowStartPos[4]));
        // Ten pixels past the answer column's end falls in the 20 px gap before the pool.
        if (where == "gap") p = QPoint(h.ColEndPos[1] + 10, midRow1);
        if (where == "above") p = QPoint(midAnswer, int(h.RowStartPos[0]) - 1);
        if (where == "below") p = QPoint(midAnswer, int(h.RowStartPos[4]) + 1);
        // Even a miss returns true, because clearing the selection asks for a repaint.
        QVERIFY(press(p));
        QCOMPARE(TestData::FromCol, selCol);
        QCOMPARE(TestData::FromRow, selRow);
    }

    // A solved board takes no moves: a press in its columns only clears the
    // check, without a repaint; Check brings the colours back.
    void solvedBoard() {
        board({"uno", "dos"});
        SetSlots(QStringLiteral("uno|dos"));
        SetPool(QStringLiteral("-dos|-uno"));
        TestData::CheckIt[0] = true;
        // On the solved board, presses in the answer and pool columns return false and pick
        // nothing.
        QVERIFY(!press(cell(1, 0)));
        QVERIFY(!press(cell(2, 1)));
        QCOMPARE(TestData::FromCol, -1);
        QVERIFY(!TestData::CheckIt[0]);
        QCOMPARE(Slots(), QStringLiteral("uno|dos"));
        QVERIFY(press(cell(0, 0)));  // English column: repaints, no colours
        QVERIFY(!TestData::CheckIt[0]);
        MatchBoard::Check();
        QVERIFY(TestData::CheckIt[0]);
    }

    // Fill puts every answer in its own row, uses every pool word, checks,
    // and leaves a selection as it was; it runs over the board's rows.
    void fill() {
        board({"uno", "dos", "tres"});
        SetSlots(QStringLiteral("tres| | "));
        SetPool(QStringLiteral("+dos|-tres|+uno"));
        // A fourth slot beyond the three rows must survive Fill, which works only on the board's
        // rows.
        TestData::Show1[0][3] = QStringLiteral("old");
        TestData::FromCol = 2;
        TestData::FromRow = 0;
        MatchBoard::Fill();
        QCOMPARE(Slots(), QStringLiteral("uno|dos|tres"));
        QCOMPARE(Pool(), QStringLiteral("-dos|-tres|-uno"));
        QVERIFY(TestData::CheckIt[0]);
        QVERIFY(MatchBoard::Solved());
        QCOMPARE(TestData::FromCol, 2);
        QCOMPARE(TestData::FromRow, 0);
        QCOMPARE(TestData::Show1[0][3], QStringLiteral("old"));
    }

    // Two rows with one Spanish word: both copies placed, one returned:
    // exactly one pool entry is free again, and it can be placed once.
    void duplicateAnswers() {
        // Two rows share one answer, so the two "+banco" pool entries can each fill either row.
        board({"banco", "banco", "mesa"});
        SetSlots(QStringLiteral(" | | "));
        SetPool(QStringLiteral("+banco|+mesa|+banco"));
        QVERIFY(press(cell(2, 0)));
        QVERIFY(press(cell(1, 0)));
        // The second banco comes from pool row 2 into slot 1, so both copies are now marked
        // placed.
        QVERIFY(press(cell(2, 2)));
        QVERIFY(press(cell(1, 1)));
        QCOMPARE(Pool(), QStringLiteral("-banco|+mesa|-banco"));
        QVERIFY(press(cell(1, 1)));  // pick row 1's copy
        // Either banco entry may be the one freed, so the check counts free copies instead of
        // naming a row.
        QVERIFY(press(cell(2, 1)));  // and send it back
        QCOMPARE(Slots(), QStringLiteral("banco| | "));
        int free = 0;
        for (int k = 0; k < 3; ++k) free += TestData::Show2[0][k] == QLatin1String("+banco");
        QCOMPARE(free, 1);
        // The placed copy stays placed: only one copy can go down again.
        const int freed = TestData::Show2[0][0] == QLatin1String("+banco") ? 0 : 2;
        QVERIFY(press(cell(2, freed)));
        QVERIFY(press(cell(1, 2)));
        QCOMPARE(Slots(), QStringLiteral("banco| |banco"));
        // With nothing picked, a press on a placed pool word returns false, so the other copy
        // cannot be placed again.
        QVERIFY(!press(cell(2, 2 - freed)));  // the other copy is used
    }
};

// Runs without a GUI application, which is enough because nothing here creates a widget.
QTEST_GUILESS_MAIN(MatchBoardTest)
#include "test_match_board.moc"
