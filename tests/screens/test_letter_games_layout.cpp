// Geometry of the letter-games page as a pure function: widths, heights,
// the recorded cell edges, the buttons and the instruction box.

#include "screens/word_games/LetterBoard.h"
#include "screens/word_games/LetterGamesLayout.h"

#include <QtTest>

using LetterGamesLayout::Compute;
using LetterGamesLayout::Input;

namespace {

Input Scrambled801x701() {
    Input in;
    in.game = LetterBoard::Scrambled;
    in.width = 801;
    in.height = 701;
    in.letters = 9;
    in.check = QSize(60, 20);
    in.clueWidth = 60;
    in.fillWidth = 60;
    in.showEng = QSize(134, 25);
    in.band.button0 = QSize(123, 22);
    in.band.button1 = QSize(123, 22);
    in.band.button2Width = 80;
    in.band.textHeight = 16;
    in.band.line1Width = 400;
    in.band.line2Width = 250;
    in.band.boxWidth = 435;
    return in;
}

}  // namespace

class LetterGamesLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void scrambledWords() {
        const auto g = Compute(Scrambled801x701());
        QCOMPARE(g.LetterLeft, 123);
        QCOMPARE(g.LetterAreaW, 315);
        QCOMPARE(g.ButtonColLeft, 438);
        QCOMPARE(g.Pitch, 33);
        QCOMPARE(g.hits.ColStartPos[0], 128);
        QCOMPARE(g.hits.ColStartPos[9], 425);
        QCOMPARE(g.hits.ColStartPos[10], -1);
        QCOMPARE(g.GridTop, 114);
        QCOMPARE(g.GridH, 432);
        QCOMPARE(g.hits.RowStartPos[0], 119.0f);
        QCOMPARE(g.hits.RowEndPos[0], 150.0f);
        QCOMPARE(g.hits.RowStartPos[1], 150.0f);
        QCOMPARE(g.hits.RowEndPos[1], 181.0f);
        QCOMPARE(g.hits.RowStartPos[2], 191.0f);
        QCOMPARE(g.hits.RowEndPos[11], 114 + 432 - 5.0f);
        QCOMPARE(g.hits.RowStartPos[12], -1.0f);
        QCOMPARE(g.BoxTop, 586);
        QCOMPARE(g.hits.nRows, 12);
        QCOMPARE(g.hits.nCols, 9);
        QCOMPARE(g.hits.ColEndPos[0], -1);

        // Row 0's buttons: Show English centred in the button column, Clue,
        // Fill and Check below it, each overlapping its left neighbour.
        QCOMPARE(g.showEng[0], QRect(438 + (240 - 134) / 2, 114 + 11, 134, 25));
        QCOMPARE(g.clue[0].topLeft(), QPoint(438 + 30, 114 + 21 + 25));
        QCOMPARE(g.fill[0].left(), g.clue[0].left() + 59);
        QCOMPARE(g.check[0].left(), g.fill[0].left() + 59);
        QCOMPARE(g.english[0], QRect(438, 125, 238, 25));
        QVERIFY(g.placesRowTools);

        // Box, a gap of 12 and the page buttons, centred; buttons 2 and 3 stay.
        QCOMPARE(g.band.box.left(), (801 - 123 - 435 - 12 + 1) / 2);
        QCOMPARE(g.band.button[0].left(), g.band.box.left() + 435 + 12);
        QCOMPARE(g.band.button[0].top(), 586 + 7);
        QCOMPARE(g.band.button[1].top(), 586 + 7 + 22 + 7);
        QCOMPARE(g.band.box.top(), g.band.button[0].top());
        QCOMPARE(g.band.box.bottom(), g.band.button[1].bottom());
        QVERIFY(!g.placesButtons23);
    }

    void narrowCanvas_data() {
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("pitch");
        QTest::newRow("5 letters") << 5 << 13;
        QTest::newRow("10 letters") << 10 << 14;
    }
    void narrowCanvas() {
        QFETCH(int, letters);
        QFETCH(int, pitch);
        Input in = Scrambled801x701();
        in.width = 300;
        in.letters = letters;
        const auto g = Compute(in);
        QCOMPARE(g.LetterAreaW, 15 * letters);
        QCOMPARE(g.Pitch, pitch);
    }

    // A low canvas keeps the minimum row height; the gaps may be negative.
    void lowCanvas() {
        Input in = Scrambled801x701();
        in.height = 300;
        const auto g = Compute(in);
        QCOMPARE(g.GridH, 6 * (2 * 20 + 12));
        QVERIFY(g.GridTop < 25);
    }

    void codewords() {
        Input in = Scrambled801x701();
        in.game = LetterBoard::Codewords;
        in.codes = 7;
        in.headHeight = 20;
        const auto g = Compute(in);
        QCOMPARE(g.ButtonColW, 180);
        // The free width in three equal gaps.
        const int side = 801 - g.LetterAreaW - 180;
        QCOMPARE(g.LetterLeft, qRound(side / 3.0));
        QCOMPARE(g.ButtonColLeft, qRound(g.LetterLeft + g.LetterAreaW + side / 3.0));
        QCOMPARE(g.LegendRows, 4);
        QVERIFY(g.hasPanel);
        // Alpha grid: 7 columns over the button column, 5 rows.
        QCOMPARE(g.hits.ColStartPos[0], g.ButtonColLeft);
        // Each column edge is the last one plus a seventh, rounded.
        QCOMPARE(g.hits.ColStartPos[1], g.ButtonColLeft + 26);
        QCOMPARE(g.hits.ColStartPos[7], g.ButtonColLeft + 7 * 26);
        QCOMPARE(g.hits.RowStartPos[0], float(g.alpha.top()));
        QCOMPARE(qRound(g.hits.RowStartPos[5]), g.alpha.top() + g.alpha.height());
        // Legend: middle five columns, two blocks, 4 rows.
        QCOMPARE(g.hits.ColStartPos[10], g.hits.ColStartPos[1]);
        QCOMPARE(g.hits.ColStartPos[12], g.hits.ColStartPos[6]);
        QCOMPARE(g.hits.ColStartPos[11],
                 qRound(g.hits.ColStartPos[1] + 4 + (g.hits.ColStartPos[6] - g.hits.ColStartPos[1]) / 2.0));
        QCOMPARE(g.hits.RowStartPos[10], float(g.legend.top()));
        QCOMPARE(qRound(g.hits.RowStartPos[14]), g.legend.bottom() + 1);
        QCOMPARE(g.hits.RowStartPos[15], -1.0f);
        // The word rows are drawn from their own edges; Show English sits
        // under each code row, at the first letter column.
        QCOMPARE(g.showEng[0].topLeft(), QPoint(g.LetterLeft + 5, qRound(g.rowBottom[1])));
        QCOMPARE(g.english[2].width(), 9 * g.Pitch);
        QVERIFY(g.placesButtons23);
        QCOMPARE(g.band.button[2].left(), g.band.button[0].left() + 123 + 12);
        QCOMPARE(g.band.button[3].top(), g.band.button[1].top());
    }

    void codewordLegendRows_data() {
        QTest::addColumn<int>("codes");
        QTest::addColumn<int>("legendRows");
        QTest::newRow("1 code") << 1 << 1;
        QTest::newRow("7 codes") << 7 << 4;
        QTest::newRow("8 codes") << 8 << 4;
        QTest::newRow("33 codes") << 33 << 17;
    }
    void codewordLegendRows() {
        QFETCH(int, codes);
        QFETCH(int, legendRows);
        Input in = Scrambled801x701();
        in.game = LetterBoard::Codewords;
        in.codes = codes;
        const auto g = Compute(in);
        QCOMPARE(g.LegendRows, legendRows);
        QVERIFY(g.hits.RowStartPos[10 + legendRows] > g.hits.RowStartPos[9 + legendRows]);
    }

    void selectLetters() {
        Input in = Scrambled801x701();
        in.game = LetterBoard::SelectLetters;
        const auto g = Compute(in);
        const float rowH = float(g.GridH / 12);
        QCOMPARE(g.RowH, rowH);
        QCOMPARE(g.hits.RowStartPos[5], g.GridTop + 5 * rowH);
        QCOMPARE(g.hits.RowEndPos[5], g.GridTop + 6 * rowH);
        QCOMPARE(g.hits.RowStartPos[6], g.GridTop + 6 * rowH + 6);
        // Show English beside its answer row, at the button column's left.
        QCOMPARE(g.showEng[0].left(), g.ButtonColLeft);
        QCOMPARE(g.showEng[0].top(), qRound(g.GridTop + (rowH - 25) / 2.0));
        QCOMPARE(g.english[0].width(), g.ButtonColW);
        QVERIFY(!g.placesRowTools);
    }

    // No letters, no codes: nothing divides by them; the box still stands.
    void boardWithoutLetters_data() {
        QTest::addColumn<int>("game");
        QTest::newRow("scrambled") << int(LetterBoard::Scrambled);
        QTest::newRow("codewords") << int(LetterBoard::Codewords);
        QTest::newRow("select letters") << int(LetterBoard::SelectLetters);
    }
    void boardWithoutLetters() {
        QFETCH(int, game);
        Input in = Scrambled801x701();
        in.game = game;
        in.letters = 0;
        const auto g = Compute(in);
        QCOMPARE(g.Pitch, 0);
        QCOMPARE(g.hits.nCols, 0);
        QVERIFY(!g.hasPanel);
        QCOMPARE(g.hits.ColStartPos[1], -1);
        QVERIFY(g.band.box.width() > 0);
        QVERIFY(g.band.button[0].isValid());
    }
};

QTEST_GUILESS_MAIN(LetterGamesLayoutTest)
#include "test_letter_games_layout.moc"
