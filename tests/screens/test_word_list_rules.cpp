// The rules of the category pickers, the word lists page's geometry, the
// filling of its lists and the learned flags of custom-list entries, without
// widgets.

#include "TestSupport.h"
#include "screens/CategoryPicker.h"
#include "screens/vocabulary/PickerLayout.h"
#include "screens/vocabulary/WordListLayout.h"
#include "screens/vocabulary/WordListRules.h"
#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <QtTest>

using CategoryPicker::Selection;

namespace {

// Seven pixels a character, as the recording drawing context measures.
int Width7(const QString& s) { return 7 * int(s.size()); }

// Tests the widget-free logic behind the word lists page and the test page's picker. This covers
// picker hit-testing and the click rules that rewrite a Selection, and the picker and page
// geometry computed with a fake 7-pixels-a-character measure. It also covers how FillLists splits
// words into to-learn and learned lists by Words::Learned, and how learned flags are written back
// into custom-list entry strings. The Selection fields are, in order, the custom-lists flag,
// category, sub-category and the "All" flag. init resets the global state before each test, since
// custom lists and learned marks are shared globals.
Selection Fixed(int category, int sub, bool all = false) { return {false, category, sub, all}; }
// A custom selection always has sub-category 0 and "All" on, the state the page reaches when it
// switches to custom lists.
Selection Custom(int category) { return {true, category, 0, true}; }

// Hit edges of a picker: rows 20 high from y 40, columns from x 100 to 300
// split at 200.
CategoryPicker::HitRecord SampleHit() {
    CategoryPicker::HitRecord hit;
    // Sixteen edges give 15 rows: row 14 covers y 320 to 339, and 340 is the bottom edge.
    for (int i = 0; i <= 15; ++i) hit.rows[i] = 40 + 20 * i;
    // The middle edge 200 belongs to the second column, and the right edge 300 still counts as
    // inside.
    hit.cols = {100, 200, 300};
    return hit;
}

QStringList EnglishOf(const std::vector<WordListRules::Row>& rows) {
    QStringList out;
    // Each row is mapped to its English text through its word number.
    for (const auto& r : rows) out << Words::English[r.word];
    return out;
}

// Custom lists from entries; the word table rebuilt from them.
void MakeCustomLists(const QList<QStringList>& lists) {
    // Lists are named "List k" and their entries fill slots from 0. List k becomes category 15 + k
    // once the word table is rebuilt.
    for (int k = 0; k < lists.size(); ++k) {
        Preferences::CustomListNames[k] = QStringLiteral("List %1").arg(k);
        for (int j = 0; j < lists[k].size(); ++j) Preferences::CustomListStrs[k][j] = lists[k][j];
    }
    Preferences::nCustomLists = int(lists.size());
    Words::InitCustom();
}

}  // namespace

Q_DECLARE_METATYPE(Selection)

class WordListRulesTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before every test function, so each case sees fresh preferences and learned
    // marks.
    void init() { TestSupport::ResetAll(); }

    // ------------------------------------------------------------------
    // Picker clicks

    void pickerHit_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("column");  // -1: outside
        QTest::addColumn<int>("row");
        QTest::newRow("top edge of row 0") << 100 << 40 << 0 << 0;
        QTest::newRow("just above row 0") << 150 << 39 << -1 << 0;
        QTest::newRow("last pixel of row 0") << 150 << 59 << 0 << 0;
        QTest::newRow("bottom edge of row 14") << 150 << 340 << -1 << 0;
        QTest::newRow("row 14") << 150 << 339 << 0 << 14;
        QTest::newRow("left of the picker") << 99 << 100 << -1 << 0;
        // At y 100 the row is (100 − 40) / 20 = 3.
        QTest::newRow("border counts as column 2") << 200 << 100 << 1 << 3;
        QTest::newRow("right edge in column 2") << 300 << 100 << 1 << 3;
        QTest::newRow("right of the picker") << 301 << 100 << -1 << 0;
    }
    void pickerHit() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, column);
        QFETCH(int, row);
        const auto hit = CategoryPicker::HitPicker(SampleHit(), x, y);
        // A hit exists exactly when the expected column is 0 or more.
        QCOMPARE(hit.has_value(), column >= 0);
        if (!hit) return;
        QCOMPARE(hit->column, column);
        QCOMPARE(hit->row, row);
    }

    // One table for both pages: the word lists page applies a click on the
    // chosen category or sub-category again, the test page ignores it.
    void pickerClick_data() {
        QTest::addColumn<Selection>("before");
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("reapply");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<Selection>("after");

        // Animals has six sub-categories: "All" is row 6.
        QTest::newRow("category: first sub-category") << Fixed(0, 3) << 0 << 0 << 1 << false << true
                                                      << Fixed(1, 0);
        // Clicking category 1 while "All" is on keeps "All" and moves to sub-category 5, the "All"
        // row of that category.
        QTest::newRow("category keeps All") << Fixed(0, 6, true) << 0 << 0 << 1 << false << true
                                            << Fixed(1, 5, true);
        QTest::newRow("chosen category, test page") << Fixed(0, 3) << 0 << 0 << 0 << false << false
                                                    << Fixed(0, 3);
        // With reapply, clicking the chosen category again resets its sub-category to 0. If "All"
        // was on, the next row shows that it stays on.
        QTest::newRow("chosen category, lists page") << Fixed(0, 3) << 0 << 0 << 0 << true << true
                                                     << Fixed(0, 0);
        QTest::newRow("chosen category with All, lists page") << Fixed(0, 6, true) << 0 << 0 << 0
                                                              << true << true << Fixed(0, 6, true);
        QTest::newRow("sub-category") << Fixed(0, 0) << 0 << 1 << 4 << false << true << Fixed(0, 4);
        QTest::newRow("All row") << Fixed(0, 0) << 0 << 1 << 6 << false << true << Fixed(0, 6, true);
        // Row 7 lies below "All", so nothing changes even with reapply.
        QTest::newRow("below All") << Fixed(0, 0) << 0 << 1 << 7 << true << false << Fixed(0, 0);
        QTest::newRow("chosen sub-category, test page") << Fixed(0, 2) << 0 << 1 << 2 << false
                                                        << false << Fixed(0, 2);
        QTest::newRow("chosen sub-category, lists page") << Fixed(0, 2) << 0 << 1 << 2 << true
                                                         << true << Fixed(0, 2);
        QTest::newRow("no custom list") << Custom(15) << 0 << 0 << 0 << true << false << Custom(15);
        // Fifteen lists fit in one column, so row 14 is list 14, which is category 15 + 14 = 29.
        QTest::newRow("fifteen lists, last") << Custom(15) << 15 << 0 << 14 << false << true
                                             << Custom(29);
        // The sixteenth list opens a second column at row 0, giving category 30. Row 1 of that
        // column holds no list.
        QTest::newRow("sixteen lists, row 0 of column 2") << Custom(15) << 16 << 1 << 0 << false
                                                          << true << Custom(30);
        QTest::newRow("sixteen lists, row 1 of column 2") << Custom(15) << 16 << 1 << 1 << false
                                                          << false << Custom(15);
        // Custom lists have no sub-categories, so clicking the chosen list again changes nothing
        // even with reapply.
        QTest::newRow("chosen list, lists page") << Custom(17) << 5 << 0 << 2 << true << false
                                                 << Custom(17);
        // Category 15 while fixed categories show offers no column 2. A click in column 1 selects
        // a real category and repairs the state.
        QTest::newRow("damaged: list named while fixed show, column 2")
            << Fixed(15, 0) << 3 << 1 << 0 << true << false << Fixed(15, 0);
        QTest::newRow("damaged: column 1 mends it") << Fixed(15, 0) << 3 << 0 << 2 << false << true
                                                    << Fixed(2, 0);
        // Sub-category 9 lies past "All". Any row of column 2 replaces it, here with 1.
        QTest::newRow("damaged: sub-category 9, column 2 mends it")
            << Fixed(0, 9) << 0 << 1 << 1 << false << true << Fixed(0, 1);
    }
    void pickerClick() {
        QFETCH(Selection, before);
        QFETCH(int, lists);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, reapply);
        QFETCH(bool, changed);
        QFETCH(Selection, after);
        Selection s = before;
        // ApplyPickerClick edits the selection in place and returns whether it changed it.
        QCOMPARE(CategoryPicker::ApplyPickerClick(s, {column, row}, lists, reapply), changed);
        QVERIFY(s == after);
    }

    void pickerCellsOfADamagedSelection() {
        // A sub-category past "All" marks no row; a custom list named while
        // fixed categories show offers no sub-categories.
        auto cells = CategoryPicker::PickerCells(Fixed(0, 9), 0);
        // The damaged selection still gives two columns, 7 rows in the second (six sub-categories
        // and "All"), and -1 for no marked row.
        QCOMPARE(cells.size(), size_t(2));
        QCOMPARE(cells[1].selected, -1);
        QCOMPARE(cells[1].rows, 7);
        // With category 16 while fixed categories show, only the category column remains and no
        // row is marked.
        cells = CategoryPicker::PickerCells(Fixed(16, 0), 3);
        QCOMPARE(cells.size(), size_t(1));
        QCOMPARE(cells[0].selected, -1);
    }

    // ------------------------------------------------------------------
    // Picker geometry

    void listPickerAcross_data() {
        QTest::addColumn<int>("W");
        QTest::addColumn<QList<int>>("APGLX");
        // In every row L + A + G gives X (8 + 388 + 8 = 404) and L + A + G + P + L gives W (8 +
        // 489 + 8 + 488 + 8 = 1001). The narrow case keeps both sums with negative A and P.
        QTest::newRow("800") << 800 << QList<int>{388, 388, 8, 8, 404};
        QTest::newRow("odd width") << 1001 << QList<int>{489, 488, 8, 8, 505};
        QTest::newRow("narrow: no gap") << 20 << QList<int>{-2, -2, 8, 8, 14};
    }
    void listPickerAcross() {
        QFETCH(int, W);
        QFETCH(QList<int>, APGLX);
        PickerLayout::ListPickerInputs in;
        in.canvas = {W, 400};
        in.textHeight = 16;
        in.stringWidth = Width7;
        in.rbCustom0 = in.rbCustom1 = {150, 18};
        in.rbCommon = {160, 18};
        const auto p = PickerLayout::ComputeListPicker(in);
        QCOMPARE((QList<int>{p.A, p.P, p.G, p.L, p.X}), APGLX);
    }

    void listPickerRowsAndLines() {
        PickerLayout::ListPickerInputs in;
        in.canvas = {800, 900};  // tall: the line gap stops at 10
        in.canvasAt = {0, 30};
        in.textHeight = 16;
        in.stringWidth = Width7;
        in.rbCustom0 = {150, 18};
        in.rbCustom1 = {160, 18};
        in.rbCommon = {160, 18};
        // These are fixed categories with seven rows in the sub-category column.
        in.content = {false, 0, 7};
        const auto p = PickerLayout::ComputeListPicker(in);
        QCOMPARE(p.lineGap, 10);
        // The switch buttons are centred in the right half using the wider width, 160, so both sit
        // at x 404 + 114 = 518. The second button is 20 lower.
        QCOMPARE(p.rbCustom[0], QPoint(404 + (388 - 160) / 2, 32));
        QCOMPARE(p.rbCustom[1], QPoint(404 + (388 - 160) / 2, 52));
        QCOMPARE(p.T, 41);                  // below the switch
        // Fifteen rows share the height below T: (900 − 41 − 1) / 15 = 57 in integer division.
        QCOMPARE(p.R, (900 - 41 - 1) / 15);
        QCOMPARE(p.hit.rows[0], 41.f);
        // The right half of width 388 splits into two columns of 194.
        QCOMPARE(p.hit.cols, (std::array<int, 3>{404, 404 + 194, 404 + 388}));
        QCOMPARE(p.lines.size(), size_t(7));
        // The lines step by the width of "- ", 2 characters × 7 = 14.
        QCOMPARE(p.lines[1].second.x() - p.lines[0].second.x(), 14);  // the width of "- "
        // Two columns: categories and the seven sub-category rows.
        QCOMPARE(p.columns.size(), size_t(2));
        // The second column is one pixel narrower than its 194 share and seven rows high.
        QCOMPARE(p.columns[1].rect, QRect(404 + 194, 41, 193, 7 * p.R));
        // The filter box from row 9.5 to 14.5 of column 2.
        QCOMPARE(p.filter.box.top(), TextRules::ToInt(41 + 9.5 * p.R));
        QCOMPARE(p.filter.box.height(), 5 * p.R);
        // The container adds the canvas offset, 30 in y, so it sits in the canvas parent's
        // coordinates.
        QCOMPARE(p.filter.container.topLeft(), QPoint(404 + 194, 30 + TextRules::ToInt(41 + 9.5 * p.R)));
        QCOMPARE(p.filter.container.width(), 194);
        QVERIFY(p.filter.box.top() >= p.T + 9 * p.R);  // below the ninth row
    }

    void listPickerFitsItsCanvas_data() {
        QTest::addColumn<int>("H");
        // These heights sample both sides of 360 and 361, plus a very low and a tall case.
        for (int h : {200, 301, 360, 361, 362, 408, 500}) QTest::newRow(qPrintable(QString::number(h))) << h;
    }
    void listPickerFitsItsCanvas() {
        QFETCH(int, H);
        PickerLayout::ListPickerInputs in;
        in.canvas = {800, H};
        in.textHeight = 19;
        in.stringWidth = Width7;
        in.rbCustom0 = in.rbCustom1 = {150, 21};
        in.rbCommon = {160, 21};
        const auto p = PickerLayout::ComputeListPicker(in);
        // The picker's box height B must never exceed the canvas height. The failure message
        // reports B.
        QVERIFY2(p.B <= H, qPrintable(QStringLiteral("boxes %1 high").arg(p.B)));
    }

    void pickerColumnsOfCustomLists_data() {
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("wlColumn1");
        QTest::addColumn<int>("wtColumn1");
        QTest::addColumn<int>("columns");
        // With up to fifteen lists one column spans the width less a pixel, 387. With sixteen the
        // width splits in two, giving 194, and 150 in the 300-wide test picker.
        QTest::newRow("none") << 0 << 387 << 300 << 1;
        QTest::newRow("fifteen") << 15 << 387 << 300 << 1;
        QTest::newRow("sixteen") << 16 << 194 << 150 << 2;
    }
    void pickerColumnsOfCustomLists() {
        QFETCH(int, lists);
        QFETCH(int, wlColumn1);
        QFETCH(int, wtColumn1);
        QFETCH(int, columns);
        PickerLayout::ListPickerInputs wl;
        wl.canvas = {800, 400};
        wl.textHeight = 16;
        wl.stringWidth = Width7;
        wl.content = {true, lists, 0};
        const auto p = PickerLayout::ComputeListPicker(wl);
        QCOMPARE(p.columns[0].rect.width(), wlColumn1);
        QCOMPARE(int(p.columns.size()), columns);
        QCOMPARE(p.hit.cols[1], p.X + wlColumn1);

        PickerLayout::TestPickerInputs wt;
        wt.canvas = {300, 451};
        wt.stringWidth = Width7;
        wt.content = {true, lists, 0};
        const auto t = PickerLayout::ComputeTestPicker(wt);
        // The test picker's rows split 451 − 1 = 450 pixels into 15 rows of 30.
        QCOMPARE(t.R, 30);
        QCOMPARE(t.columns[0].rect.width(), wtColumn1);
        QCOMPARE(int(t.columns.size()), columns);
        // The second test-picker column starts at 150, is 149 wide and 15 × 30 = 450 high.
        if (columns == 2) QCOMPARE(t.columns[1].rect, QRect(150, 0, 149, 450));
    }

    void testPickerFixedColumns() {
        PickerLayout::TestPickerInputs wt;
        wt.canvas = {294, 451};
        wt.canvasAt = {50, 100};
        wt.stringWidth = Width7;
        wt.rbCommon = {120, 20};
        wt.content = {false, 0, 9};
        const auto t = PickerLayout::ComputeTestPicker(wt);
        QCOMPARE(t.K, 7 * 17);  // "xxMiscellaneousxx"
        // S is the width left after K: 294 − 119 = 175.
        QCOMPARE(t.S, 294 - 119);
        // The sub-category column is 175 − 1 = 174 wide and 9 rows of 30 high.
        QCOMPARE(t.columns[1].rect, QRect(119, 0, 174, 9 * 30));
        QCOMPARE(t.hit.cols, (std::array<int, 3>{0, 119, 294}));
        // The filter sits 9.5 rows down (285) and 5 rows high (150), offset by the canvas position
        // (50, 100).
        QCOMPARE(t.filter.container, QRect(50 + 119, 100 + 285, 175, 150));
        // Spacing: Sy = (150 - 60) / 4 = 22.5, Sx = (175 - 120 - 20) / 2 = 17.5.
        QCOMPARE(t.filter.box, QRect(TextRules::ToInt(119 + 17.5), 285, 140, 150));
        QCOMPARE(t.filter.members[0].y(), TextRules::ToInt(100 + 285 + 22.5));
        QCOMPARE(t.filter.members[0].x(), TextRules::ToInt(50 + 119 + 27.5));
    }

    // ------------------------------------------------------------------
    // Page geometry

    void pageColumns() {
        WordListLayout::Inputs in;
        in.page = {1064, 640};
        in.textHeight = 16;
        // " Type x" is measured as 61, and that width becomes the type column in both lists.
        in.stringWidth = [](const QString& s) { return s == QLatin1String(" Type x") ? 61 : Width7(s); };
        in.headHeight = 21;
        in.arrow = {16, 14};
        const auto g = WordListLayout::Compute(in);
        QCOMPARE(g.U, 120);
        // List 0 columns are type, 2U, 2U and the arrow width 26. List 1 columns are the arrow, 3U
        // and type.
        QCOMPARE(g.columnWidths[0], QStringLiteral("61,240,240,26"));
        QCOMPARE(g.columnWidths[1], QStringLiteral("26,360,61"));
        // Each list is 15 wider than its column sum: 567 + 15 = 582 and 447 + 15 = 462.
        QCOMPARE(g.list[0].width(), 582);
        QCOMPARE(g.list[1].width(), 462);
        // The header edges are running sums of the column widths: 61, 61 + 240, 301 + 240.
        QCOMPARE(g.header0Columns, (std::array<int, 3>{61, 301, 541}));
        QCOMPARE(g.header1Columns, (std::array<int, 3>{26, 386, 447}));
        // Same top and height; headers behind the lists; buttons under them.
        QCOMPARE(g.list[0].top(), g.list[1].top());
        // A list is N rows high plus one pixel.
        QCOMPARE(g.list[0].height(), g.N * g.R + 1);
        // Each header starts headHeight (21) above its list and reaches down to the list's bottom.
        QCOMPARE(g.header[0], QRect(g.list[0].left(), g.list[0].top() - 21, 582, g.list[0].height() + 21));
        QCOMPARE(g.button[0].right(), g.list[0].right());
        QCOMPARE(g.button[1].left(), g.list[1].left());
        QCOMPARE(g.button[0].top(), g.list[0].bottom() + 2);
        QCOMPARE(g.labelTop[1], g.button[1].top());
        // The gap between the two lists equals the left margin of the first.
        QCOMPARE(g.list[1].left() - g.list[0].right() - 1, g.list[0].left());
    }

    void pageLimits_data() {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<int>("arrowHeight");
        QTest::newRow("tall and wide") << QSize(4000, 3000) << 16 << 14;
        QTest::newRow("usual") << QSize(1000, 618) << 19 << 14;
        QTest::newRow("tall arrow") << QSize(1000, 618) << 10 << 30;
        QTest::newRow("tiny") << QSize(100, 60) << 19 << 14;
    }
    void pageLimits() {
        QFETCH(QSize, page);
        QFETCH(int, textHeight);
        QFETCH(int, arrowHeight);
        WordListLayout::Inputs in;
        in.page = page;
        in.textHeight = textHeight;
        in.stringWidth = Width7;
        in.headHeight = 24;
        in.arrow = {16, arrowHeight};
        const auto g = WordListLayout::Compute(in);
        QVERIFY(g.U >= 0 && g.U <= 400);
        QVERIFY(g.N >= 1 && g.N <= 15);
        // The picker canvas takes at most 7/12 of the page height.
        QVERIFY(g.canvas.height() <= TextRules::ToInt(page.height() * 7 / 12.0));
        // R is the larger of text height + 6 and arrow height + 4. The "tall arrow" case gives
        // max(16, 34) = 34.
        QCOMPARE(g.R, std::max(textHeight + 6, arrowHeight + 4));
        QCOMPARE(g.canvas.width(), page.width());
    }

    void labelsBesideTheirButtons() {
        WordListLayout::Geometry g;
        g.list = {QRect(10, 0, 500, 100), QRect(530, 0, 400, 100)};
        g.allButton = {80, 20};
        // The first label sits at its list's left plus the given 140. The second follows its
        // list's "All" button: 530 + 80 + 90.
        QCOMPARE(WordListLayout::LabelLefts(g, 140), (std::array<int, 2>{10 + 140, 530 + 80 + 90}));
    }

    // ------------------------------------------------------------------
    // Filling

    void fillBirds_data() {
        QTest::addColumn<int>("common");
        QTest::addColumn<int>("count");
        QTest::newRow("common only") << 0 << 10;
        QTest::newRow("less common only") << 1 << 5;
        QTest::newRow("all") << 2 << 15;
    }
    void fillBirds() {
        QFETCH(int, common);
        QFETCH(int, count);
        // FillLists returns the to-learn list at index 0 and the learned list at index 1. The
        // second argument is the common-words filter.
        const auto lists = WordListRules::FillLists(Fixed(0, 0), common);
        QCOMPARE(int(lists[0].size()), count);
        QVERIFY(lists[1].empty());
        // Rows come in rising word-number order.
        for (size_t r = 1; r < lists[0].size(); ++r) QVERIFY(lists[0][r - 1].word < lists[0][r].word);
    }

    void fillSplitsByLearnedMark() {
        Words::Learned[21] = true;  // nurse
        const auto lists = WordListRules::FillLists(Fixed(1, 0), 2);
        QCOMPARE(lists[0].size(), size_t(14));
        QCOMPARE(lists[1].size(), size_t(1));
        QCOMPARE(lists[1][0].word, 21);
        // A learned row has a blank arrow cell, English with the Spanish and its addition in
        // brackets, and then the type.
        QCOMPARE(lists[1][0].cells, (QStringList{"", "nurse (enfermero/a)", "m/f"}));
        Words::Learned[21] = false;
        const auto again = WordListRules::FillLists(Fixed(1, 0), 2);
        QCOMPARE(again[0][6].word, 21);  // back at its word-number place
        // Once unlearned, the word is back in row 6 by word number, with type, English, Spanish
        // and a blank arrow cell.
        QCOMPARE(again[0][6].cells, (QStringList{"m/f", "nurse", "enfermero/a", ""}));
    }

    void fillAllSubCategoriesAndDamage_data() {
        QTest::addColumn<Selection>("selection");
        QTest::addColumn<int>("count");
        // "All" of category 1 with filter 0 gives 10 words.
        QTest::newRow("All of Body, common words") << Fixed(1, 5, true) << 10;
        QTest::newRow("a sub-category without words") << Fixed(1, 2) << 0;
        QTest::newRow("sub-category past All") << Fixed(1, 9) << 0;
        QTest::newRow("list named while fixed categories show") << Fixed(15, 0, true) << 0;
        QTest::newRow("fixed category while custom lists show") << Custom(1) << 0;
        // Category 45 is out of range and fills neither list.
        QTest::newRow("category out of range") << Fixed(45, 0, true) << 0;
    }
    void fillAllSubCategoriesAndDamage() {
        QFETCH(Selection, selection);
        QFETCH(int, count);
        // One custom list exists, so that the custom cases have something they could wrongly show.
        MakeCustomLists({{"one,m,uno,,N"}});
        const auto lists = WordListRules::FillLists(selection, 0);
        QCOMPARE(int(lists[0].size() + lists[1].size()), count);
    }

    void customListIgnoresTheCommonFilter() {
        MakeCustomLists({{"one,m,uno,,N", "two,m,dos,,Y", "three,m,tres,/x,N"}, {"four,m,cuatro,,N"}});
        for (int common : {0, 1, 2}) {
            const auto lists = WordListRules::FillLists(Custom(15), common);
            // The filter value does not matter for custom lists. Words flagged Y go to the learned
            // list.
            QCOMPARE(EnglishOf(lists[0]), (QStringList{"one", "three"}));
            QCOMPARE(EnglishOf(lists[1]), QStringList{"two"});
            // The addition "/x" is joined to the Spanish word in the to-learn list's Spanish
            // column.
            QCOMPARE(lists[0][1].cells[2], QStringLiteral("tres/x"));
        }
    }

    // ------------------------------------------------------------------
    // Learned flags of custom-list entries

    void flagRewrite_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("learned");
        QTest::addColumn<QString>("expected");
        // Entries are padded to five fields, the fifth field is set to Y or N, fields past the
        // fifth are dropped, and an empty entry stays empty.
        QTest::newRow("five fields") << "dog,m,perro,/a,N" << true << "dog,m,perro,/a,Y";
        QTest::newRow("five fields back") << "dog,m,perro,/a,Y" << false << "dog,m,perro,/a,N";
        QTest::newRow("four fields") << "dog,m,perro,/a" << true << "dog,m,perro,/a,Y";
        QTest::newRow("four fields, no addition") << "dog,m,perro," << true << "dog,m,perro,,Y";
        QTest::newRow("three fields") << "dog,m,perro" << false << "dog,m,perro,,N";
        QTest::newRow("one field") << "dog" << true << "dog,,,,Y";
        QTest::newRow("six fields") << "dog,m,perro,/a,N,x" << true << "dog,m,perro,/a,Y";
        QTest::newRow("empty stays empty") << "" << true << "";
    }
    void flagRewrite() {
        QFETCH(QString, entry);
        QFETCH(bool, learned);
        QFETCH(QString, expected);
        QCOMPARE(WordListRules::WithLearnedFlag(entry, learned), expected);
    }

    void learningAWordRewritesOnlyItsEntry() {
        const QStringList entries = {"a,m,uno,,N", "b,m,dos,,N", "c,m,tres,,N", "d,m,cuatro,,N",
                                     "e,m,cinco,,N"};
        MakeCustomLists({entries});
        // The fifth word of list 0 is the first custom word number plus 4.
        const int fifth = Words::CategoryFirstWord(15) + 4;
        WordListRules::SetLearned(fifth, true);
        QVERIFY(Words::Learned[fifth]);
        for (int j = 0; j < 5; ++j)
            QCOMPARE(Preferences::CustomListStrs[0][j],
                     j == 4 ? QStringLiteral("e,m,cinco,,Y") : entries[j]);
        // Unlearning writes N back into the same entry only.
        WordListRules::SetLearned(fifth, false);
        QCOMPARE(Preferences::CustomListStrs[0][4], QStringLiteral("e,m,cinco,,N"));
    }

    void entriesAfterAGapAndOfFourFields() {
        Preferences::CustomListNames[0] = QStringLiteral("Gaps");
        Preferences::CustomListStrs[0][0] = QStringLiteral("a,m,uno,,N");
        // Slot 1 stays empty, so "b" in slot 2 becomes the list's second word. Writing its flag
        // must still target slot 2.
        Preferences::CustomListStrs[0][2] = QStringLiteral("b,m,dos,/s");
        Preferences::nCustomLists = 1;
        Words::InitCustom();
        const int b = Words::CategoryFirstWord(15) + 1;
        QCOMPARE(Words::English[b], QStringLiteral("b"));
        WordListRules::SetLearned(b, true);
        QCOMPARE(Preferences::CustomListStrs[0][0], QStringLiteral("a,m,uno,,N"));
        QVERIFY(Preferences::CustomListStrs[0][1].isEmpty());
        QCOMPARE(Preferences::CustomListStrs[0][2], QStringLiteral("b,m,dos,/s,Y"));
        // The mark survives the rebuilding of the custom words.
        Words::InitCustom();
        QVERIFY(Words::Learned[b]);
    }

    void builtInWordKeepsEveryEntry() {
        MakeCustomLists({{"a,m,uno,,N"}});
        // Word 3 is one of the category 0 words, and marking it learned touches no custom entry.
        WordListRules::SetLearned(3, true);
        QVERIFY(Words::Learned[3]);
        QCOMPARE(Preferences::CustomListStrs[0][0], QStringLiteral("a,m,uno,,N"));
    }

    void allFlagsOfAList() {
        MakeCustomLists({{"a,m,uno,,N", "", "b,m,dos,,Y", "c,m,tres"}});
        // Every non-empty entry gets the flag, padded to five fields ("c,m,tres" becomes
        // "c,m,tres,,Y"). Empty slots, including the gap at slot 1, stay empty.
        WordListRules::SetListFlags(0, true);
        QCOMPARE(Preferences::CustomListStrs[0][0], QStringLiteral("a,m,uno,,Y"));
        QVERIFY(Preferences::CustomListStrs[0][1].isEmpty());
        QCOMPARE(Preferences::CustomListStrs[0][2], QStringLiteral("b,m,dos,,Y"));
        QCOMPARE(Preferences::CustomListStrs[0][3], QStringLiteral("c,m,tres,,Y"));
        QVERIFY(Preferences::CustomListStrs[0][4].isEmpty());
        WordListRules::SetListFlags(0, false);
        for (int j : {0, 2, 3}) QVERIFY(Preferences::CustomListStrs[0][j].endsWith(QLatin1String(",N")));
    }
};

QTEST_MAIN(WordListRulesTest)
#include "test_word_list_rules.moc"
