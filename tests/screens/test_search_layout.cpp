// Geometry of the vocabulary search page: its bands from the top down, the
// centred search row, the list's columns and rows, the instruction box.

#include "screens/vocabulary/SearchLayout.h"

#include <QtTest>

using namespace SearchLayout;

namespace {

Input Page(int width, int height) {
    Input in;
    in.Panel = QSize(width, height);
    in.TextHeight = 16;
    in.HeadHeight = 20;
    in.FieldWidth = 169;
    in.RadioCaptionWidth = 217;   // radio buttons 237 wide
    in.SearchCaptionWidth = 100;  // search buttons 168
    in.ReturnCaptionWidth = 170;  // Return 238
    in.ClearCaptionWidth = 40;    // Clear 48
    in.TypeWidth = 50;
    return in;
}

}  // namespace

class SearchLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void tallPageWorkedExample() {
        // Rows: (616 - 48 - 66 - 96) / 22 = 18.5, at most 15; the list is
        // 15 * 22 + 1 high and its header 20 more. Gap: (616 - 48 - 66 - 16
        // - 351) / 5 = 27.
        const Geometry g = LayOut(Page(1000, 616));
        QCOMPARE(g.RowHeight, 22);
        QCOMPARE(g.VisibleRows, 15);
        QCOMPARE(g.List.height(), 15 * 22 + 1);
        QCOMPARE(g.Header.height(), g.List.height() + 20);
        QCOMPARE(g.Gap, 27);
        QCOMPARE(g.Canvas, QRect(0, 27, 1000, 48));
        QCOMPARE(g.Radios[0], QRect(179, 102, 237, 22));
        QCOMPARE(g.Radios[1], QRect(179, 132, 237, 22));  // 8 below the first
        // Centred on the band of the two radio buttons: (44 + 8 - 22) / 2.
        QCOMPARE(g.Field, QRect(426, 117, 169, 22));
        QCOMPARE(g.Clear, QRect(595, 117, 48, 22));
        QCOMPARE(g.Search[0], QRect(653, 102, 168, 22));
        QCOMPARE(g.Search[1], QRect(653, 132, 168, 22));
        QCOMPARE(g.Header.top(), 132 + 22 + 27);
        QCOMPARE(g.List.top(), g.Header.top() + 20);
        QCOMPARE(g.Return, QRect(381, g.List.bottom() + 1 + 27, 238, 22));
    }

    void shortPageShowsFewerRows() {
        // (450 - 210) / 22 = 10.9 rows.
        const Geometry g = LayOut(Page(1000, 450));
        QCOMPARE(g.VisibleRows, 11);
        QCOMPARE(g.List.height(), 11 * 22 + 1);
        QVERIFY(g.Return.bottom() < 450);
        // A page too short for any row gives an empty list, not a negative one.
        const Geometry tiny = LayOut(Page(1000, 150));
        QCOMPARE(tiny.VisibleRows, 0);
        QCOMPARE(tiny.List.height(), 1);
    }

    void columns_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("listLeft");
        // (1000 - 50 - 60) / 3 = 296.7; the list is 50 + 3 * 297 + 15 = 956.
        QTest::newRow("window") << 1000 << 297 << 22;
        // (2000 - 110) / 3 = 630, at most 500; (2000 - 1565) / 2 = 217.5.
        QTest::newRow("wide") << 2000 << 500 << 218;
    }
    void columns() {
        QFETCH(int, width);
        QFETCH(int, unit);
        QFETCH(int, listLeft);
        const Geometry g = LayOut(Page(width, 616));
        QCOMPARE(g.ColumnUnit, unit);
        QCOMPARE(g.ColumnEdges,
                 (std::array<int, 4>{50, 50 + unit - 20, 50 + 2 * unit - 40, 50 + 3 * unit + 30}));
        QCOMPARE(g.ColumnWidths, (std::array<int, 4>{50, unit - 20, unit - 20, unit + 40}));
        QCOMPARE(ColumnWidthsText(g), QStringLiteral("50,%1,%1,%2").arg(unit - 20).arg(unit + 40));
        QCOMPARE(g.List.width(), 50 + 3 * unit + 15);
        QCOMPARE(g.List.left(), listLeft);
        QCOMPARE(g.Header.left(), g.List.left());
        QCOMPARE(g.Header.width(), g.List.width());
        // The category title's span ends 15 beyond the list and its header.
        QCOMPARE(g.ColumnEdges[3], g.Header.width() + 15);
    }

    void searchRow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("spacing");
        // The four controls take 622; the rest in four gaps, at most 10.
        QTest::newRow("roomy") << 1000 << 10;
        QTest::newRow("just ten") << 660 << 10;  // 9.5 rounds up
        QTest::newRow("seven") << 650 << 7;
        QTest::newRow("narrow") << 640 << 5;
    }
    void searchRow() {
        QFETCH(int, width);
        QFETCH(int, spacing);
        const Geometry g = LayOut(Page(width, 616));
        QCOMPARE(g.Spacing, spacing);
        QCOMPARE(g.Field.left(), g.Radios[0].right() + 1 + spacing);
        QCOMPARE(g.Clear.left(), g.Field.right() + 1);  // touching the field
        QCOMPARE(g.Clear.height(), g.Field.height());
        QCOMPARE(g.Search[0].left(), g.Clear.right() + 1 + spacing);
        // Centred: what is left over lies on both sides alike, within a pixel.
        const int leftOver = g.Radios[0].left() - (width - 1 - g.Search[0].right());
        QVERIFY2(qAbs(leftOver) <= 1, qPrintable(QString::number(leftOver)));
    }

    void instructionBox() {
        // Box as wide as "xxxxxxxx" and the second line (600), centred;
        // y0 = (48 - 32 - 8) / 2 = 4.
        const Instructions box = InstructionBox(QSize(1000, 48), 16, 600, 400, 540);
        QCOMPARE(box.Box, QRect(200, 0, 600, 48));
        QCOMPARE(box.Lines[0], QPoint(300, 20));
        QCOMPARE(box.Lines[1], QPoint(230, 40));
        // A larger text widens the box, which stays centred.
        const Instructions larger = InstructionBox(QSize(1000, 66), 22, 826, 550, 743);
        QCOMPARE(larger.Box, QRect(87, 0, 826, 66));
        QCOMPARE(larger.Lines[1].y(), (66 - 44 - 8) / 2 + 44 + 4);
    }

    void titlesCentredInTheirColumns_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("expected");
        QTest::newRow("type") << 0 << 50 << 28 << 11;
        QTest::newRow("odd half") << 50 << 327 << 48 << 50 + 115;  // 114.5
        QTest::newRow("wider than column") << 0 << 20 << 28 << -4;
    }
    void titlesCentredInTheirColumns() {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, title);
        QFETCH(int, expected);
        QCOMPARE(CentredLeft(left, right, title), expected);
    }
};

QTEST_MAIN(SearchLayoutTest)
#include "test_search_layout.moc"
