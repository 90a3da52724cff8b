// The setup page's geometry and its category picker's rules, without widgets.

#include "screens/puzzles/SetupLayout.h"
#include "store/Words.h"

#include <QtTest>

using namespace SetupLayout;

namespace {

// Sizes as the page's update gives them at text size 14 (text height 17).
Inputs sampleInputs(QSize canvas) {
    Inputs in;
    in.canvas = canvas;
    in.textHeight = 17;
    in.headHeight = 22;
    in.rbX = {180, 19};
    in.rbWG = {330, 19};
    in.rbCommon = {160, 19};
    in.rbLearned = {175, 19};
    in.rbCustom0 = {140, 19};
    in.rbCustom1 = {152, 19};
    in.spinCanvas = {QSize(190, 30), QSize(190, 30), QSize(190, 30)};
    in.spinner = {QSize(15, 23), QSize(15, 23), QSize(15, 23)};
    in.start = {220, 23};
    in.secondColumnRows = 4;
    // Text widths are 7 pixels per character, so "All words are used", 18 characters, is 126 wide.
    in.stringWidth = [](const QString& t) { return 7 * int(t.size()); };
    return in;
}

// The hit record of a list area 20 pixels a row from (100, 50), 300 wide,
// with the column border at 250.
HitRecord sampleHit() {
    HitRecord hit;
    // One edge more than rows: rows[0] = 50 is row 0's top and rows[15] = 350 the last row's
    // bottom.
    for (int k = 0; k <= PickerRows; ++k) hit.rows[k] = 50.0f + 20.0f * k;
    // Left edge, column border and right edge of the list area.
    hit.cols = {100, 250, 400};
    return hit;
}

bool hasNote(const Geometry& g, int step, const QString& text) {
    // True when any note in the given step has exactly this text.
    for (const Note& n : g.notes[step])
        if (n.text == text) return true;
    return false;
}

}  // namespace

class SetupLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Built-in categories come back and every custom name is cleared, so no custom list exists
        // until a test names some, as pickerCells does.
        Words::InitCategories();
        for (int k = Words::FirstCustomCategory; k <= Words::MaxCategory; ++k) Words::CategoryStr[k].clear();
    }

    void boxesFollowTheCanvas_data() {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<int>("LW");
        QTest::addColumn<int>("RW");
        QTest::addColumn<int>("H1");
        QTest::addColumn<int>("H2");
        QTest::addColumn<int>("LX");
        QTest::addColumn<int>("RX");
        QTest::addColumn<int>("TY");
        QTest::addColumn<int>("BY");
        // About 20 pixels to spare each way, in three gaps.
        QTest::newRow("1000 x 600") << QSize(1000, 600) << 500 << 480 << 400 << 180 << 7 << 514 << 7 << 414;
        // Wider than 1200: the left boxes stop at 600.
        QTest::newRow("1400 wide") << QSize(1400, 600) << 600 << 580 << 400 << 180 << 73 << 746 << 7 << 414;
        // No growth at 520 or less; the gaps go negative below 500.
        QTest::newRow("520 high") << QSize(1000, 520) << 500 << 480 << 340 << 160 << 7 << 514 << 7 << 354;
        // At 400 high the boxes still take 340 + 160, so the spare (400 - 500) / 3 is about -33
        // and the top gap goes negative: BY = -33 + 340 - 33 = 274.
        QTest::newRow("400 high") << QSize(1000, 400) << 500 << 480 << 340 << 160 << 7 << 514 << -33 << 274;
        // The growth stops at 300: 900 more above, 300 below.
        QTest::newRow("1800 high") << QSize(1000, 1800) << 500 << 480 << 1240 << 460 << 7 << 514 << 33 << 1306;
    }
    void boxesFollowTheCanvas() {
        QFETCH(QSize, canvas);
        const Geometry g = Compute(sampleInputs(canvas));
        QTEST(g.LW, "LW");
        QTEST(g.RW, "RW");
        QTEST(g.H1, "H1");
        QTEST(g.H2, "H2");
        QTEST(g.LX, "LX");
        QTEST(g.RX, "RX");
        QTEST(g.TY, "TY");
        QTEST(g.BY, "BY");
        // Steps 0 and 1 are the left column, top and bottom; steps 2 and 3 the right column,
        // sharing TY and BY.
        QCOMPARE(g.steps[0], QRect(g.LX, g.TY, g.LW, g.H1));
        QCOMPARE(g.steps[1], QRect(g.LX, g.BY, g.LW, g.H2));
        QCOMPARE(g.steps[2], QRect(g.RX, g.TY, g.RW, g.H1));
        QCOMPARE(g.steps[3], QRect(g.RX, g.BY, g.RW, g.H2));
    }

    void startIsCentredInStepFour_data() {
        QTest::addColumn<QSize>("canvas");
        QTest::newRow("1000 x 600") << QSize(1000, 600);
        QTest::newRow("1400 x 900") << QSize(1400, 900);
    }
    void startIsCentredInStepFour() {
        QFETCH(QSize, canvas);
        const Inputs in = sampleInputs(canvas);
        const Geometry g = Compute(in);
        // The start button's rectangle from its computed corner and its given size.
        const QRect start(g.start, in.start);
        const QRect box = g.steps[3];
        // Across the box, and in the part below the header band (to a pixel).
        QVERIFY(qAbs((start.left() - box.left()) - (box.right() - start.right())) <= 1);
        QVERIFY(qAbs((start.top() - (box.top() + in.headHeight)) - (box.bottom() - start.bottom())) <= 1);
    }

    void crosswordStepOne() {
        const Inputs in = sampleInputs({1000, 600});
        const Geometry g = Compute(in);
        // Margin: (250 - 180) / 2 = 35. Bands of (400 - 22 - 24) / 4 = 88.5.
        QCOMPARE(g.rbX[0], QPoint(7 + 35, 7 + 22 + 4 + 35));  // centred in band 0
        // Step one for crosswords has three frames.
        QCOMPARE(g.frames[0].size(), size_t(3));
        // The first frame sits 4 inside the box: x 7 + 4 = 11, y 7 + 22 + 4 = 33, width 500 - 8 =
        // 492, and one band of 88.5 rounded to 89.
        QCOMPARE(g.frames[0][0], QRect(11, 33, 492, 89));
        QCOMPARE(g.frames[0][2].top(), 7 + 22 + 16 + 177);  // the word-search panel
        // The spinners end the margin inside the box; their arrows 3 inside the strip.
        QCOMPARE(g.spinCanvas[0].x() + 190, 7 + 500 - 35);
        QCOMPARE(g.spinCanvas[2].x(), g.spinCanvas[0].x());
        // Spinner canvas x is 7 + 500 - 35 - 190 = 282, so its arrows start at 282 + 190 - 15 - 3
        // = 454.
        QCOMPARE(g.spinner[1], QPoint(g.spinCanvas[1].x() + 190 - 15 - 3, g.spinCanvas[1].y() + 4));
        // Each word-search button has its note a line below it, 28 in.
        QCOMPARE(g.notes[0].size(), size_t(2));
        QCOMPARE(g.notes[0][0].text, QStringLiteral("(Forward directions only)"));
        // The offset is the button's height 19 plus one text height 17 down, and 28 across.
        QCOMPARE(g.notes[0][0].at, g.rbX[2] + QPoint(28, 19 + 17));
        QCOMPARE(g.notes[0][1].text, QStringLiteral("(Words in all directions)"));
        QCOMPARE(g.notes[0][1].at, g.rbX[3] + QPoint(28, 19 + 17));
        // The group's frame: 4 pixels round the four buttons.
        QCOMPARE(g.rectX, QRect(g.rbX[0] - QPoint(4, 4), QPoint(g.rbX[0].x() + 183, g.rbX[3].y() + 22)));
    }

    void wordGameStepOne() {
        Inputs in = sampleInputs({1000, 600});
        in.crosswords = false;
        const Geometry g = Compute(in);
        // Without crosswords step one has neither frames nor notes.
        QVERIFY(g.frames[0].empty());
        QVERIFY(g.notes[0].empty());
        // A centred column with five equal gaps of (400 - 22 - 76) / 5 = 60.4.
        QCOMPARE(g.rbWG[0], QPoint(7 + 85, 7 + 22 + 60));
        // Each step is one rounded gap of 60 plus a button height of 19: 79.
        QCOMPARE(g.rbWG[3].y(), 7 + 22 + 60 + 3 * 79);  // each gap rounded on the way
        // The group frame ends 3 pixels below the last button.
        QCOMPARE(g.rectWG.bottom(), g.rbWG[3].y() + 19 + 3);
        // The learned-words buttons are never hidden on the game screen.
        in.standard = true;
        QVERIFY(Compute(in).learnedShown);
    }

    void stepTwoNotesFollowTheState_data() {
        QTest::addColumn<bool>("commonShown");
        QTest::addColumn<bool>("standard");
        QTest::addColumn<bool>("customNote");
        QTest::addColumn<bool>("standardNote");
        QTest::newRow("fixed categories") << true << false << false << false;
        QTest::newRow("custom lists") << false << false << true << false;
        QTest::newRow("standard crossword") << true << true << false << true;
        QTest::newRow("custom lists, then standard") << false << true << true << true;
    }
    void stepTwoNotesFollowTheState() {
        QFETCH(bool, commonShown);
        QFETCH(bool, standard);
        Inputs in = sampleInputs({1000, 600});
        in.commonShown = commonShown;
        in.standard = standard;
        const Geometry g = Compute(in);
        QTEST(hasNote(g, 1, QStringLiteral("for custom categories")), "customNote");
        QTEST(hasNote(g, 1, QStringLiteral("for standard crosswords")), "standardNote");
        // The learned-words buttons show only when the crossword is not a standard one.
        QCOMPARE(g.learnedShown, !standard);
        // Hidden or not, the buttons keep their places and frames.
        QCOMPARE(g.rbCommon[0].x(), 7 + (250 - 160) / 2);
        // The learned-words buttons are centred in the right half: (250 - 175) / 2 = 37.5, rounded
        // to 38.
        QCOMPARE(g.rbLearned[0].x(), 7 + 250 + 38);
        QCOMPARE(g.rectCommon, GroupFrame(g.rbCommon[0], g.rbCommon[2], in.rbCommon));
        // The notes are centred in their half: "All words are used" is 126 wide.
        for (const Note& n : g.notes[1])
            if (n.text == QStringLiteral("All words are used"))
                QVERIFY(n.at.x() == 7 + 62 || n.at.x() == 7 + 250 + 62);
    }

    void pickerAreaAndHitRecord_data() {
        QTest::addColumn<bool>("customLists");
        QTest::addColumn<int>("nCustomLists");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("columnWidth");
        // List area: 460 wide from 524; rows of (400 - 22 - 38 - 12) / 15.
        QTest::newRow("fixed categories") << false << 0 << 2 << 230;
        // Fifteen lists fit one column; twenty need the second column, each half the area.
        QTest::newRow("15 lists") << true << 15 << 1 << 459;
        QTest::newRow("20 lists") << true << 20 << 2 << 230;
    }
    void pickerAreaAndHitRecord() {
        QFETCH(bool, customLists);
        QFETCH(int, nCustomLists);
        QFETCH(int, columnWidth);
        Inputs in = sampleInputs({1000, 600});
        in.customLists = customLists;
        in.nCustomLists = nCustomLists;
        const Geometry g = Compute(in);
        QVERIFY(g.customShown);
        QTEST(int(g.columns.size()), "columns");
        // The area starts at 7 + 22 + 38 + 6 = 73 and rows are (400 - 22 - 38 - 12) / 15 = 21.9,
        // rounded to 22.
        QCOMPARE(g.columns[0].rect, QRect(524, 7 + 22 + 38 + 6, columnWidth, 15 * 22));
        // The hit record keeps the area's left edge, the column border and the right edge at 524 +
        // 460.
        QCOMPARE(g.hit.cols, (std::array<int, 3>{524, 524 + columnWidth, 524 + 460}));
        QCOMPARE(g.hit.rows[0], float(73));
        QCOMPARE(g.hit.rows[15], float(73 + 15 * 22));
        if (!customLists) QCOMPARE(g.columns[1].rect.height(), 4 * 22);  // as long as its entries
        // The source buttons are centred under the header band, by the wider one.
        QCOMPARE(g.rbCustom[0], QPoint(514 + (480 - 152) / 2, 7 + 22 + 2));
        // The second source button sits 21 below the first, at the same x.
        QCOMPARE(g.rbCustom[1], QPoint(g.rbCustom[0].x(), g.rbCustom[0].y() + 21));
    }

    void standardCrosswordEmptiesThePicker() {
        Inputs in = sampleInputs({1000, 600});
        in.standard = true;
        const Geometry g = Compute(in);
        // A standard crossword hides the picker and gives it no columns; a note takes its place.
        QVERIFY(!g.customShown);
        QVERIFY(g.columns.empty());
        QVERIFY(hasNote(g, 2, QStringLiteral("All categories are used for standard crosswords")));
        // No click passes the column test, anywhere.
        for (int x = 0; x < 1000; x += 7)
            for (int y = 0; y < 600; y += 7) QVERIFY(!HitPicker(g.hit, x, y));
    }

    void tinyAndTallCanvases_data() {
        QTest::addColumn<QSize>("canvas");
        QTest::newRow("empty") << QSize(0, 0);
        QTest::newRow("tiny") << QSize(30, 20);
        QTest::newRow("tall and narrow") << QSize(60, 4000);
    }
    void tinyAndTallCanvases() {
        QFETCH(QSize, canvas);
        // Both kinds of step one are computed on degenerate canvases; a zero-height list area must
        // take no click.
        for (bool crosswords : {true, false}) {
            Inputs in = sampleInputs(canvas);
            in.crosswords = crosswords;
            const Geometry g = Compute(in);
            // A list area without height takes no click.
            if (g.hit.rows[1] <= g.hit.rows[0])
                QVERIFY(!HitPicker(g.hit, g.hit.cols[0], int(g.hit.rows[0])));
        }
    }

    void hitTest_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("column");  // -1: no cell
        QTest::addColumn<int>("row");
        // The row edges include the top and exclude the bottom, so y 350 is outside and y 349 is
        // row 14.
        QTest::newRow("top edge belongs to row 0") << QPoint(100, 50) << 0 << 0;
        QTest::newRow("bottom edge of the last row") << QPoint(120, 350) << -1 << 0;
        QTest::newRow("last pixel of the last row") << QPoint(120, 349) << 0 << 14;
        QTest::newRow("column border belongs to the right") << QPoint(250, 60) << 1 << 0;
        // Both left and right edges count as inside, and the border pixel at 250 belongs to column
        // 1.
        QTest::newRow("right edge") << QPoint(400, 71) << 1 << 1;
        QTest::newRow("left of the area") << QPoint(99, 60) << -1 << 0;
        QTest::newRow("right of the area") << QPoint(401, 60) << -1 << 0;
        QTest::newRow("above the area") << QPoint(120, 49) << -1 << 0;
        // Row is the whole part: (89 - 50) / 20 = 1.95 gives row 1.
        QTest::newRow("whole part, not rounded") << QPoint(120, 89) << 0 << 1;
    }
    void hitTest() {
        QFETCH(QPoint, at);
        QFETCH(int, column);
        const auto cell = HitPicker(sampleHit(), at.x(), at.y());
        // A point outside any cell gives no value; its row is then not checked.
        QCOMPARE(cell.has_value(), column >= 0);
        if (!cell) return;
        QCOMPARE(cell->column, column);
        QTEST(cell->row, "row");
    }

    void clicks_data() {
        QTest::addColumn<bool>("customLists");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("subCategory");
        QTest::addColumn<bool>("allSelected");
        QTest::addColumn<int>("nCustomLists");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("newCategory");
        QTest::addColumn<int>("newSubCategory");
        QTest::addColumn<bool>("newAll");
        // Food (5) has 7 named sub-categories; City (3) has 3.
        QTest::newRow("whole category stays whole") << false << 3 << 3 << true << 0 << 0 << 5 << true << 5 << 7 << true;
        // Column 0 picks a category. A whole category stays whole on a new one, its sub-category
        // set to that one's All row (Food's 7); otherwise the first sub-category is taken.
        QTest::newRow("named sub-category: the first") << false << 3 << 1 << false << 0 << 0 << 5 << true << 5 << 0 << false;
        QTest::newRow("the chosen category") << false << 3 << 1 << false << 0 << 0 << 3 << false << 3 << 1 << false;
        // Column 1 picks a sub-category. City's All row is index 3, after its three named ones,
        // and selects the whole category.
        QTest::newRow("All") << false << 3 << 1 << false << 0 << 1 << 3 << true << 3 << 3 << true;
        QTest::newRow("named after All") << false << 3 << 3 << true << 0 << 1 << 2 << true << 3 << 2 << false;
        // Rows below All are empty, and clicking them or the entry already chosen changes nothing.
        QTest::newRow("below All") << false << 3 << 1 << false << 0 << 1 << 4 << false << 3 << 1 << false;
        QTest::newRow("last row below All") << false << 3 << 1 << false << 0 << 1 << 14 << false << 3 << 1 << false;
        QTest::newRow("the chosen sub-category") << false << 3 << 2 << false << 0 << 1 << 2 << false << 3 << 2 << false;
        // With custom lists column 0 holds lists 1 to 15 (categories 15 to 29), column 1 lists 16
        // to 30: column 1 row 2 is list 18, category 32.
        QTest::newRow("list 18 of 20") << true << 15 << 0 << true << 20 << 1 << 2 << true << 32 << 0 << true;
        QTest::newRow("list 3 of 20") << true << 32 << 0 << true << 20 << 0 << 2 << true << 17 << 0 << true;
        // A slot past the last list, or a list click when there are no lists, changes nothing.
        QTest::newRow("empty slot right") << true << 15 << 0 << true << 20 << 1 << 5 << false << 15 << 0 << true;
        QTest::newRow("empty slot left") << true << 15 << 0 << true << 4 << 0 << 4 << false << 15 << 0 << true;
        QTest::newRow("right column of 15 lists") << true << 15 << 0 << true << 15 << 1 << 0 << false << 15 << 0 << true;
        QTest::newRow("no lists") << true << 15 << 0 << true << 0 << 0 << 0 << false << 15 << 0 << true;
        QTest::newRow("the chosen list") << true << 17 << 0 << true << 20 << 0 << 2 << false << 17 << 0 << true;
        // A damaged file: a custom slot named while fixed categories show.
        QTest::newRow("damaged: sub-category click") << false << 20 << 0 << false << 0 << 1 << 0 << false << 20 << 0 << false;
        // With a custom slot named while fixed categories show, a sub-category click is ignored,
        // while a category click still picks category 2 and its first sub-category.
        QTest::newRow("damaged: category click") << false << 20 << 0 << false << 0 << 0 << 2 << true << 2 << 0 << false;
    }
    void clicks() {
        QFETCH(bool, customLists);
        QFETCH(int, category);
        QFETCH(int, subCategory);
        QFETCH(bool, allSelected);
        QFETCH(int, nCustomLists);
        QFETCH(int, column);
        QFETCH(int, row);
        Selection s{customLists, category, subCategory, allSelected};
        // ApplyPickerClick reports whether the selection changed; a click never changes the
        // source.
        QTEST(ApplyPickerClick(s, {column, row}, nCustomLists), "changed");
        QTEST(s.category, "newCategory");
        QTEST(s.subCategory, "newSubCategory");
        QTEST(s.allSelected, "newAll");
        QCOMPARE(s.customLists, customLists);
    }

    void switchingTheSource_data() {
        QTest::addColumn<bool>("fromCustom");
        QTest::addColumn<bool>("toCustom");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("allSelected");
        // Switching to custom lists picks the first list whole; switching to fixed categories
        // picks category 0, not whole; the same source again changes nothing.
        QTest::newRow("to custom lists") << false << true << true << 15 << true;
        QTest::newRow("to fixed categories") << true << false << true << 0 << false;
        QTest::newRow("fixed again") << false << false << false << 7 << false;
        QTest::newRow("custom again") << true << true << false << 7 << false;
    }
    void switchingTheSource() {
        QFETCH(bool, fromCustom);
        QFETCH(bool, toCustom);
        Selection s{fromCustom, 7, 2, false};
        QTEST(SwitchSource(s, toCustom), "changed");
        QCOMPARE(s.customLists, toCustom);
        QTEST(s.category, "category");
        QTEST(s.allSelected, "allSelected");
    }

    void commonFilterOnOffer() {
        // The filter is hidden only when the first argument is true and the second false.
        QVERIFY(CommonFilterShown(false, false));
        QVERIFY(CommonFilterShown(false, true));
        QVERIFY(!CommonFilterShown(true, false));
        QVERIFY(CommonFilterShown(true, true));
    }

    void pickerCells_data() {
        QTest::addColumn<bool>("customLists");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("subCategory");
        QTest::addColumn<int>("nCustomLists");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<int>>("selected");
        // Rows is the count of entries per column, selected the chosen row or -1. City shows 15
        // categories, then its 3 named entries plus All.
        QTest::newRow("City, its second entry") << false << 3 << 1 << 0 << QList<int>{15, 4} << QList<int>{3, 1};
        QTest::newRow("list 18 of 20") << true << 32 << 0 << 20 << QList<int>{15, 15} << QList<int>{-1, 2};
        QTest::newRow("10 lists") << true << 15 << 0 << 10 << QList<int>{15} << QList<int>{0};
        QTest::newRow("no lists") << true << 15 << 0 << 0 << QList<int>{15} << QList<int>{0};
        QTest::newRow("damaged: custom slot with fixed categories") << false << 20 << 0 << 0 << QList<int>{15} << QList<int>{-1};
        QTest::newRow("damaged: fixed category with custom lists") << true << 3 << 0 << 20 << QList<int>{15, 15} << QList<int>{-1, -1};
        QTest::newRow("damaged: sub-category past All") << false << 4 << 9 << 0 << QList<int>{15, 3} << QList<int>{4, -1};
    }
    void pickerCells() {
        QFETCH(bool, customLists);
        QFETCH(int, category);
        QFETCH(int, subCategory);
        QFETCH(int, nCustomLists);
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, selected);
        // Names the first nCustomLists custom slots "list 1" onward, starting at category 15.
        for (int k = 15; k < 15 + nCustomLists; ++k) Words::CategoryStr[k] = QStringLiteral("list %1").arg(k - 14);
        // The selection's last field is set to customLists, so custom lists are picked whole and
        // fixed categories not.
        const auto columns = PickerCells({customLists, category, subCategory, customLists}, nCustomLists);
        QCOMPARE(int(columns.size()), int(rows.size()));
        for (int c = 0; c < int(columns.size()); ++c) {
            QCOMPARE(columns[c].rows, rows[c]);
            QCOMPARE(columns[c].selected, selected[c]);
            // Each column's cells form one string with a '>' after every entry, empty ones
            // included, so the '>' count equals its rows.
            QCOMPARE(int(columns[c].cells.count(QLatin1Char('>'))), rows[c]);
        }
        if (!customLists && category == 3)
            QCOMPARE(columns[1].cells, QStringLiteral("Buildings>In the city>Shops>All>"));
        if (customLists && nCustomLists == 20)
            QVERIFY(columns[1].cells.startsWith(QStringLiteral("list 16>list 17>list 18>list 19>list 20>>")));
    }
};

QTEST_GUILESS_MAIN(SetupLayoutTest)
#include "test_setup_layout.moc"
