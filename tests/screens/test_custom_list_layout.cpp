// Geometry of the custom-list pages: the overview's box, list box and
// buttons, the editor's columns, rows and controls, and the cell editor's
// place.

#include "screens/custom_lists/CustomListsLayout.h"
#include "screens/custom_lists/ListEditorLayout.h"

#include <QtTest>

using namespace CustomLists;

namespace {

// Fixed measurements for the editor: a panel of the given size, text 16 high, and the widths of
// its columns, buttons and name-row parts. The expected values in the tests below are traced from
// these numbers.
EditorInput Editor(int width, int height) {
    EditorInput in;
    in.Panel = QRect(0, 0, width, height);
    in.TextHeight = 16;
    in.TypeWidth = 45;
    in.AdditionalWidth = 90;
    in.DeleteWidth = 45;
    in.ToolWidth = 110;  // tool buttons 170 wide
    in.CancelWidth = 190;
    in.NameWidth = 200;
    in.LabelWidth = 80;
    in.HeadHeight = 21;
    return in;
}

}  // namespace

class CustomListLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // For an 800-wide panel the columns are 45 + 195 + 195 + 90 + 45 = 570. ColumnEdges are the
    // running sums 45, 240, 435, 525, 570, and the grid is 15 wider than the last edge. The tools
    // sit at x = 15 and are 170 wide, so the grid starts at 15 + 170 + 15 = 200.
    void editorWorkedExample() {
        const EditorGeometry g = EditorLayout(Editor(800, 600));
        QCOMPARE(g.ColumnWidths, (std::array<int, 5>{45, 195, 195, 90, 45}));
        QCOMPARE(g.ColumnEdges, (std::array<int, 5>{45, 240, 435, 525, 570}));
        QCOMPARE(g.Grid.width(), 585);
        QCOMPARE(g.Header.width(), 585);
        for (const QRect& tool : g.Tools) {
            QCOMPARE(tool.left(), 15);
            QCOMPARE(tool.width(), 170);
        }
        QCOMPARE(g.Grid.left(), 15 + 170 + 15);
        QCOMPARE(g.Header.left(), g.Grid.left());
        QCOMPARE(g.RowHeight, 20);
    }

    void editorRowsAndHeights() {
        // (600 - 40 - 36 - 21) / 20 = 25.15: 25 rows.
        const EditorGeometry g = EditorLayout(Editor(800, 600));
        QCOMPARE(g.VisibleRows, 25);
        // The grid is 25 × 20 + 1 = 501 high, and the header adds 21 for 522 in all, the 522 used
        // in the gap arithmetic below.
        QCOMPARE(g.Grid.height(), 25 * 20 + 1);
        QCOMPARE(g.Header.height(), g.Grid.height() + 21);
        QCOMPARE(g.Grid.top(), g.Header.top() + 21);
        // gV = (600 - 522 - 40 - 10) / 3 = 9.33: 9; the block is centred:
        // (600 - 522 - 40 - 6 - 9) / 2 = 11.5: 12.
        QCOMPARE(g.Header.top(), 12);
        QCOMPARE(g.Cancel.top(), g.Grid.top() + g.Grid.height() + 9);
        QCOMPARE(g.Save.top(), g.Cancel.top() + 20 + 8);
        QCOMPARE(g.Save.left(), g.Cancel.left());
        // Six buttons with gaps of 10, centred against the header canvas.
        QCOMPARE(g.Tools[0].top(), g.Header.top() + (g.Header.height() - 120 - 50) / 2);
        QCOMPARE(g.Tools[5].top(), g.Tools[0].top() + 5 * 30);
        // The name row: label, field 5 further, Cancel 15 further, centred.
        QCOMPARE(g.Label.left(), (800 - 80 - 200 - 250 - 20) / 2);
        QCOMPARE(g.Name.left(), g.Label.right() + 1 + 5);
        QCOMPARE(g.Cancel.left(), g.Name.right() + 1 + 15);
        QCOMPARE(g.Name.size(), QSize(200, 22));
        QCOMPARE(g.Name.top(), g.Cancel.top() + (50 - 22) / 2);
        QCOMPARE(g.Label.top(), g.Cancel.top() + (50 - 18) / 2);
    }

    // A height of 500 leaves room for only 20 rows. A width of 2000 caps each language column at
    // 400, and a height of 1500 still shows no more than 25 rows.
    void editorCaps_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("rows");
        QTest::newRow("800 x 500") << 800 << 500 << 195 << 20;
        QTest::newRow("very wide: columns stop at 400") << 2000 << 600 << 400 << 25;
        QTest::newRow("very tall: 25 rows") << 800 << 1500 << 195 << 25;
    }
    void editorCaps() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, language);
        QFETCH(int, rows);
        const EditorGeometry g = EditorLayout(Editor(width, height));
        QCOMPARE(g.ColumnWidths[1], language);
        QCOMPARE(g.ColumnWidths[2], language);
        QCOMPARE(g.VisibleRows, rows);
        // The block of buttons, gap and grid is centred; its gaps stop at 50.
        const int gap = g.Grid.left() - g.Tools[0].right() - 1;
        QVERIFY(gap <= 50);
        // The left margin of the tools and the right margin of the grid may differ by 1 for
        // rounding, plus however far the gap would have gone past its cap of 50.
        QVERIFY(qAbs(g.Tools[0].left() - (width - 1 - g.Grid.right())) <= 1 + qMax(0, gap - 50));
        QVERIFY(qAbs(g.Header.top() - (height - 1 - g.Save.bottom())) <= 3);
        QVERIFY(g.Cancel.top() - g.Grid.bottom() - 1 <= 50);
    }

    // Each rect lies one pixel inside its cell. For row 2, English: left 200 + 45 + 1 = 246, top
    // 33 + 2 × 20 + 2 = 75, width 195 − 1 = 194, height 20 − 2 = 18.
    void cellEditor_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("shown");
        // Grid at (200, 33), rows 20 high, edges 45, 240, 435, 525.
        QTest::newRow("type of row 0") << 0 << 0 << 0 << QRect(201, 35, 44, 18) << true;
        QTest::newRow("English of row 2") << 2 << 1 << 0 << QRect(246, 75, 194, 18) << true;
        QTest::newRow("Additional") << 1 << 3 << 0 << QRect(636, 55, 89, 18) << true;
        // Scrolled by 10, row 12 is drawn as row 2 (top 75). Row 3 lands at 33 + (3 − 10) × 20 + 2
        // = −105, and row 35 at 535, which is past the 25 visible rows; both are hidden.
        QTest::newRow("scrolled") << 12 << 2 << 10 << QRect(441, 75, 194, 18) << true;
        QTest::newRow("above the view") << 3 << 2 << 10 << QRect(441, -105, 194, 18) << false;
        QTest::newRow("below the view") << 35 << 2 << 10 << QRect(441, 535, 194, 18) << false;
        // The delete column and column −1 get no editor, so these rows check only Shown.
        QTest::newRow("delete column") << 0 << 4 << 0 << QRect() << false;
        QTest::newRow("no column") << 0 << -1 << 0 << QRect() << false;
    }
    void cellEditor() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, scroll);
        QFETCH(QRect, rect);
        QFETCH(bool, shown);
        const EditorGeometry g = EditorLayout(Editor(800, 600));
        QCOMPARE(g.Grid.topLeft(), QPoint(200, 33));
        const CellEditorPlace p = CellEditorRect(g, 1, row, column, scroll);
        QCOMPARE(p.Shown, shown);
        if (!rect.isNull()) QCOMPARE(p.Rect, rect);
    }

    // With 25 visible rows, row 25 from scroll 0 needs scroll 1, making it the last visible row (1
    // + 24). Row 60 needs 36, and row 2 above the view becomes the top row.
    void scrollToShow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("expected");
        QTest::newRow("in view") << 5 << 0 << 0;
        QTest::newRow("below") << 25 << 0 << 1;
        QTest::newRow("far below") << 60 << 3 << 36;
        QTest::newRow("above") << 2 << 10 << 2;
    }
    void scrollToShow() {
        QFETCH(int, row);
        QFETCH(int, scroll);
        QFETCH(int, expected);
        QCOMPARE(ScrollToShow(row, scroll, 25), expected);
    }

    // From these rows, the overview shows the number of lists plus one, but never fewer than 6 nor
    // more than 15 rows.
    void overviewVisibleRows_data() {
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("rows");
        QTest::newRow("0") << 0 << 6;
        QTest::newRow("5") << 5 << 6;
        QTest::newRow("6") << 6 << 7;
        QTest::newRow("14") << 14 << 15;
        QTest::newRow("15") << 15 << 15;
        QTest::newRow("30") << 30 << 15;
    }
    void overviewVisibleRows() {
        QFETCH(int, lists);
        QFETCH(int, rows);
        QCOMPARE(OverviewVisibleRows(lists), rows);
    }

    // A list number of −1, one past the lists, or no lists at all checks list 0. With 30 lists and
    // 15 visible rows, list 14 needs no scroll, while lists 20 and 29 scroll to 14 and 23, six
    // rows above them.
    void currentList_data() {
        QTest::addColumn<int>("listNo");
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("scroll");
        QTest::newRow("-1 after a new list") << -1 << 3 << 0 << 0;
        QTest::newRow("past the lists") << 3 << 3 << 0 << 0;
        QTest::newRow("no lists") << 0 << 0 << 0 << 0;
        QTest::newRow("within the first page") << 14 << 30 << 14 << 0;
        QTest::newRow("half a page down") << 20 << 30 << 20 << 14;
        QTest::newRow("the last of 30") << 29 << 30 << 29 << 23;
    }
    void currentList() {
        QFETCH(int, listNo);
        QFETCH(int, lists);
        QFETCH(int, checked);
        QFETCH(int, scroll);
        QCOMPARE(CheckedListNo(listNo, lists), checked);
        QCOMPARE(OverviewScrollRow(checked, OverviewVisibleRows(lists)), scroll);
    }

    // With 3 lists the list box shows 6 rows: 6 × 22 + 1 = 133 high, and the canvas is 133 + 21 +
    // 88 = 242. At 700 the canvas is 525 wide (three quarters), and at 900 it is 600 (three
    // list-box widths).
    void overviewBox_data() {
        QTest::addColumn<int>("panelWidth");
        QTest::addColumn<int>("canvasWidth");
        QTest::newRow("700: three quarters") << 700 << 525;
        QTest::newRow("900: three list boxes") << 900 << 600;
    }
    void overviewBox() {
        QFETCH(int, panelWidth);
        QFETCH(int, canvasWidth);
        OverviewInput in;
        in.Panel = QRect(0, 0, panelWidth, 600);
        in.TextHeight = 16;
        in.CopyWidth = 120;
        in.SampleWidth = 160;  // a list box 200 wide
        in.HeadHeight = 21;
        in.Lists = 3;
        const OverviewGeometry g = OverviewLayout(in);
        QCOMPARE(g.List.width(), 200);
        QCOMPARE(g.Canvas.width(), canvasWidth);
        QCOMPARE(g.RowHeight, 22);
        QCOMPARE(g.List.height(), 6 * 22 + 1);
        QCOMPARE(g.Canvas.height(), 133 + 21 + 4 * 22);
        QCOMPARE(g.Canvas.left(), qRound((panelWidth - canvasWidth) / 2.0));
        QCOMPARE(g.Canvas.top(), (600 - 242) / 2);
        // The list box centred below the band; buttons and gaps across.
        QCOMPARE(g.List.top(), g.Canvas.top() + 21 + (242 - 21 - 133) / 2);
        // The gap is a third of the width left after one button and the list box. For 525: (525 −
        // 160 − 200) / 3 = 55.
        const int h = qRound((canvasWidth - 160 - 200) / 3.0);
        QCOMPARE(g.Buttons[0].left(), g.Canvas.left() + h);
        QCOMPARE(g.List.left(), g.Buttons[0].left() + 160 + h);
        QCOMPARE(g.Button, QSize(160, 18));
    }

    // 30 lists give a 15-row list box, tall enough that the gap between buttons would grow past
    // its cap of 20.
    void overviewButtonGapStopsAt20() {
        OverviewInput in;
        in.Panel = QRect(0, 0, 1000, 700);
        in.TextHeight = 16;
        in.CopyWidth = 120;
        in.SampleWidth = 160;
        in.Lists = 30;  // a list box 15 rows high
        const OverviewGeometry g = OverviewLayout(in);
        QCOMPARE(g.Buttons[1].top() - g.Buttons[0].bottom() - 1, 20);
        QCOMPARE(g.Buttons[3].top() - g.Buttons[2].bottom() - 1, 20);
        // The column is centred on the list box.
        QVERIFY(qAbs((g.Buttons[0].top() - g.List.top()) - (g.List.bottom() - g.Buttons[3].bottom())) <= 1);
    }
};

QTEST_GUILESS_MAIN(CustomListLayoutTest)
#include "test_custom_list_layout.moc"
