// The vocabulary test without widgets: its marking, the score cells and
// messages, where the focus goes, the page's geometry and the printed
// worksheet's layout.

#include "TestSupport.h"
#include "WorksheetChecks.h"
#include "generation/TestData.h"
#include "screens/vocabulary/WordTestLayout.h"
#include "screens/vocabulary/WordTestRules.h"
#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <QtTest>

using namespace WordTestRules;

namespace {

// Seven pixels a character at size 14, scaled with the size; text height
// the size plus 3.
WordTestLayout::Metrics Scaled() {
    // At size 16 a character is 8 pixels wide, which is where the later 8-per-character widths
    // come from; the integer division truncates odd products, so seven characters at size 15
    // measure 52, not 52.5.
    return {[](const QString& s, int size) { return int(s.size()) * size / 2; },
            [](int size) { return size + 3; }};
}

// A test of `n` questions with the answers "w0", "w1", ...
void MakeTest(int n) {
    // All 30 slots are reset, not only the first n, so rows past the test start unmarked, hidden
    // and with known answers, and tests that plant stray values there see only their own.
    TestData::nWordsInTest = n;
    for (int k = 0; k < 30; ++k) {
        TestData::Answer[k] = QStringLiteral("w%1").arg(k);
        TestData::Score[k] = -1;
        TestData::AnsShow[0][k] = false;
    }
    ClearCounters();
}

}  // namespace

// Each private slot is one test case, and the slots named with _data supply the rows that QFETCH
// reads in the slot of the same name.
class WordTestRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test case. The rules keep their state in shared globals (TestData,
    // Preferences), so each case starts from the same reset state.
    void init() { TestSupport::ResetAll(); }

    // ------------------------------------------------------------------
    // Marks

    void markingRule_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("score");
        // The rows below show that marking trims blanks and ignores case, but a missing accent or
        // an extra mark makes the answer wrong.
        QTest::newRow("right") << "casa" << "casa" << 1;
        QTest::newRow("blanks around") << "casa" << "  casa  " << 1;
        QTest::newRow("capitals") << "casa" << "Casa" << 1;
        QTest::newRow("CASA") << "casa" << "CASA" << 1;
        QTest::newRow("accent missing") << QStringLiteral("águila") << "aguila" << 0;
        QTest::newRow("trailing mark kept") << "casa" << "casa'" << 0;
        QTest::newRow("two words") << "pavo real" << "pavo real" << 1;
        QTest::newRow("wrong") << "casa" << "cosa" << 0;
        // MarkRow marks an empty field as wrong and returns true, unlike CheckAll, which leaves
        // blank fields unmarked.
        QTest::newRow("empty") << "casa" << "" << 0;
    }
    void markingRule() {
        QFETCH(QString, answer);
        QFETCH(QString, typed);
        QFETCH(int, score);
        MakeTest(3);
        TestData::Answer[1] = answer;
        QVERIFY(MarkRow(1, typed));
        QCOMPARE(TestData::Score[1], score);
        // TotalScore[0] counts right rows and TotalScore[1] marked rows, the two numbers
        // ScoreHeader shows as "right/marked".
        QCOMPARE(TestData::TotalScore[0], score);
        QCOMPARE(TestData::TotalScore[1], 1);
        // Marked once: never again, whatever the field holds later.
        QVERIFY(!MarkRow(1, answer));
        QCOMPARE(TestData::Score[1], score);
        QCOMPARE(TestData::TotalScore[1], 1);
    }

    void checkAllThenFillAll() {
        MakeTest(20);
        QStringList typed(20, QString());
        typed[0] = "w0";
        typed[5] = " w5 ";
        typed[9] = "nope";
        typed[12] = "   ";
        // The lambda reads typed by reference, so edits made between the CheckAll calls are what
        // CheckAll sees.
        const auto field = [&typed](int k) { return typed[k]; };
        // Rows 0 and 5 (" w5 " trimmed) are right and row 9 is wrong; row 12 and the empty rows
        // are skipped, giving 2 right of 3 marked.
        CheckAll(field);
        QCOMPARE(ScoreHeader(), QStringLiteral("2/3"));
        QCOMPARE(TestData::Score[12], -1);  // blanks only: not marked
        // The second pass changes nothing, because rows already marked are not marked again.
        CheckAll(field);
        QCOMPARE(ScoreHeader(), QStringLiteral("2/3"));

        // Editing the wrong row and checking again leaves it wrong.
        typed[9] = "w9";
        CheckAll(field);
        QCOMPARE(TestData::Score[9], 0);

        // A row typed right but not yet marked is filled as wrong.
        typed[3] = "w3";
        // FillAllMarks takes no field text: every unmarked row becomes 0 and every answer is
        // shown, so the header reads 2 right of all 20.
        FillAllMarks();
        QCOMPARE(ScoreHeader(), QStringLiteral("2/20"));
        QCOMPARE(TestData::Score[3], 0);
        QCOMPARE(TestData::Score[0], 1);
        for (int k = 0; k < 20; ++k) QVERIFY(TestData::AnsShow[0][k]);
    }

    void fillAndCheckStayInsideTheTest() {
        MakeTest(5);
        TestData::Score[7] = 1;  // left by an earlier test
        // The test has 5 rows, so row 7's stray 1 and row 5's hidden answer are left alone, and
        // the header counts 5 rows, none right.
        FillAllMarks();
        QCOMPARE(ScoreHeader(), QStringLiteral("0/5"));
        QVERIFY(!TestData::AnsShow[0][5]);
        QCOMPARE(TestData::Score[7], 1);
        MakeTest(5);
        // Every field holds a wrong "x", so the 5 rows are marked 0 and row 5, past the test,
        // stays at -1.
        CheckAll([](int) { return QStringLiteral("x"); });
        QCOMPARE(ScoreHeader(), QStringLiteral("0/5"));
        QCOMPARE(TestData::Score[5], -1);
    }

    void reveal() {
        MakeTest(5);
        // Revealing an unmarked row with an empty field marks it 0, counts it in the header and
        // shows its answer.
        RevealMarks(2, QString());
        QCOMPARE(TestData::Score[2], 0);
        QCOMPARE(ScoreHeader(), QStringLiteral("0/1"));
        QVERIFY(TestData::AnsShow[0][2]);
        // Once the answer is in the field the row shows 0 with a tick.
        QCOMPARE(ScoreCell(2, QStringLiteral("w2")), QStringLiteral("0**"));

        // Row 3 is marked right before the reveal, and revealing keeps its 1.
        MarkRow(3, QStringLiteral("w3"));
        RevealMarks(3, QStringLiteral("w3"));
        QCOMPARE(TestData::Score[3], 1);
        QCOMPARE(ScoreHeader(), QStringLiteral("1/2"));
        RevealMarks(4, QStringLiteral("w4"));  // the right answer typed: right
        QCOMPARE(ScoreHeader(), QStringLiteral("2/3"));
    }

    void scoreCells_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        // A cell is blank while unmarked; otherwise it holds the score, followed by ** when the
        // field matches the answer and ## when it does not.
        QTest::newRow("unmarked") << -1 << "w1" << " ";
        QTest::newRow("right, still right") << 1 << "w1" << "1**";
        QTest::newRow("right, edited since") << 1 << "w2" << "1##";
        QTest::newRow("wrong") << 0 << "x" << "0##";
        // The leading blank is ignored, so " w1" still counts as the answer shown.
        QTest::newRow("wrong, answer shown") << 0 << " w1" << "0**";
    }
    void scoreCells() {
        QFETCH(int, score);
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        MakeTest(3);
        TestData::Score[1] = score;
        QCOMPARE(ScoreCell(1, typed), cell);
    }

    void shortageMessages_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("message");
        QTest::newRow("0") << 0 << "There are no words for the selected option.";
        // One word takes the singular. At 20 the message is empty, since that many words fill a
        // test.
        QTest::newRow("1") << 1 << "There is only 1 word for the selected option.";
        QTest::newRow("2") << 2 << "There are only 2 words for the selected option.";
        QTest::newRow("7") << 7 << "There are only 7 words for the selected option.";
        QTest::newRow("19") << 19 << "There are only 19 words for the selected option.";
        QTest::newRow("20") << 20 << "";
    }
    void shortageMessages() {
        QFETCH(int, n);
        QFETCH(QString, message);
        QCOMPARE(ShortageMessage(n), message);
    }

    void nextField_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("next");
        // Focus moves to the next row and wraps to row 0 after the last; with no questions there
        // is no field, hence -1.
        QTest::newRow("row 0 of 20") << 0 << 20 << 1;
        QTest::newRow("row 19 of 20") << 19 << 20 << 0;
        QTest::newRow("row 4 of 5") << 4 << 5 << 0;
        QTest::newRow("row 6 of 7") << 6 << 7 << 0;
        QTest::newRow("row 2 of 7") << 2 << 7 << 3;
        QTest::newRow("one question") << 0 << 1 << 0;
        QTest::newRow("no questions") << 0 << 0 << -1;
    }
    void nextField() {
        QFETCH(int, row);
        QFETCH(int, n);
        QFETCH(int, next);
        QCOMPARE(NextField(row, n), next);
    }

    void printTitles_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("title");
        QTest::newRow("birds") << 0 << 0 << "Vocabulary Test - Animals - Birds";
        // Sub-category 5 of Body prints as All. Sub-categories 9 and 10 of Animals give an empty
        // name, and an unknown category leaves both names empty.
        QTest::newRow("all of body") << 1 << 5 << "Vocabulary Test - Body - All";
        QTest::newRow("sub-category 9") << 0 << 9 << "Vocabulary Test - Animals - ";
        QTest::newRow("sub-category 10") << 0 << 10 << "Vocabulary Test - Animals - ";
        QTest::newRow("custom list") << 15 << 0 << "Vocabulary Test - Kitchen - All";
        QTest::newRow("category out of range") << 50 << 0 << "Vocabulary Test -  - ";
    }
    void printTitles() {
        QFETCH(int, category);
        QFETCH(int, sub);
        QFETCH(QString, title);
        // One custom list named "Kitchen" with one entry; after InitCustom, category 15 reads its
        // name from this list, as the "custom list" row expects.
        Preferences::CustomListNames[0] = QStringLiteral("Kitchen");
        Preferences::CustomListStrs[0][0] = QStringLiteral("cup,f,taza,,N");
        Preferences::nCustomLists = 1;
        Words::InitCustom();
        QCOMPARE(PrintTitle(category, sub), title);
    }

    // ------------------------------------------------------------------
    // Geometry

    void tableRows_data() {
        QTest::addColumn<int>("spare");
        QTest::addColumn<int>("B");
        QTest::addColumn<int>("R");
        // Spare height is the canvas beyond the 400 base. Below zero it counts as none, and above
        // 200 it stops at 200.
        QTest::newRow("none") << 0 << 400 << 19;
        QTest::newRow("too little") << -80 << 400 << 19;
        // With 37 spare the body is 437 high; after the 20-pixel heading it holds 20 whole rows of
        // 20 (20 + 20 × 20 = 420), so the leftover 17 is dropped.
        QTest::newRow("37") << 37 << 420 << 20;
        QTest::newRow("200") << 200 << 600 << 29;
        QTest::newRow("more than 200") << 500 << 600 << 29;
    }
    void tableRows() {
        QFETCH(int, spare);
        QFETCH(int, B);
        QFETCH(int, R);
        WordTestLayout::GridInputs in;
        in.headHeight = 20;
        in.metrics = Scaled();
        in.measures.button0 = {150, 20};
        in.measures.field = {100, 17};
        // The expected T is G + A, so these locals are the heights above and below the table body
        // that the grid is expected to use.
        const int D = 30;
        const int A = 45;
        in.canvasHeight = A + 400 + D + 10 + spare;
        const auto g = WordTestLayout::ComputeGrid(in);
        QCOMPARE(g.B, B);
        QCOMPARE(g.R, R);
        QCOMPARE(g.T, g.G + A);
        QCOMPARE(double(g.rows[0]), double(g.T + 20));
        // rows holds 21 edges, with the heading row above rows[0], so rows[20] is the bottom of
        // the last of 20 rows.
        QCOMPARE(double(g.rows[20]), double(g.T + 20 + 20 * R));
    }

    void gridPlacesTheControls() {
        WordTestLayout::GridInputs in;
        in.canvasHeight = 600;
        in.headHeight = 20;
        in.mainFont = 14;
        in.metrics = Scaled();
        WordTestLayout::Measures& m = in.measures;
        m.button0 = {150, 20};
        m.button = {80, 20};
        m.rbCustom = {QSize(120, 16), QSize(130, 16)};
        m.pickerWidth = 290;
        m.pickerLeft = 30;
        m.spacerLeft = 350;
        m.colWidths = {40, 200, 180, 50};
        m.spacerWidth = 470;
        m.field = {176, 17};
        const auto g = WordTestLayout::ComputeGrid(in);
        // Column lefts add the widths from the spacer's left: 350, +40 = 390, +200 = 590, +180 =
        // 770. The English column is the second of them.
        QCOMPARE(g.colLeft, (std::array<int, 4>{350, 390, 590, 770}));
        QCOMPARE(g.englishLeft, 390);
        QCOMPARE(g.englishRight, 590);
        // A field sits 3 pixels inside the answer column (590 + 3).
        QCOMPARE(g.fields[0].x(), 593);
        // Field k is centred in row k below a 1-pixel line: the row top plus 1 plus half of the
        // row height left over after the field's 17.
        QCOMPARE(g.fields[3].y(), TextRules::ToInt(g.T + 20 + 3 * g.R + 1 + (g.R - 17) / 2.0));
        // Both boxes reach 5 pixels outside what they frame (350 − 5 and 470 + 10; 30 − 5 and 290
        // + 10), and both are A + B + D high.
        QCOMPARE(g.testBox, QRect(345, g.G, 480, g.A + g.B + g.D));
        QCOMPARE(g.categoryBox, QRect(25, g.G, 300, g.A + g.B + g.D));
        // Button 0 is centred over the picker, (290 − 150) / 2 = 70 in, and sits 25 above the box
        // bottom.
        QCOMPARE(g.buttons[0], QPoint(30 + 70, g.G + g.A + g.B + g.D - 25));
        // Three 80-wide buttons leave 470 − 240 = 230, split into four equal gaps of about 57.5,
        // rounded by ToInt.
        const int S = TextRules::ToInt((470 - 240) / 4.0);
        QCOMPARE(g.buttons[1].x(), 350 + S);
        QCOMPARE(g.buttons[2].x(), 350 + 2 * S + 80);
        QCOMPARE(g.buttons[3].x(), 350 + 470 - S - 80);
        // Both custom radio buttons are centred on the wider of the two: (290 − 130) / 2 = 80.
        QCOMPARE(g.rbCustom[0], QPoint(30 + 80, g.T + 2));
        QCOMPARE(g.rbCustom[1], QPoint(30 + 80, g.T + 20));
        QCOMPARE(g.picker, QRect(30, g.T + 40, 290, 18 * g.R));
        // The message row is body row 19, below the heading and 19 rows.
        QCOMPARE(g.messageRow, QRect(350, g.T + 20 + 19 * g.R, 470, g.R));
    }

    void headingSizeStopsAtFive() {
        WordTestLayout::GridInputs in;
        in.canvasHeight = 600;
        in.mainFont = 16;
        in.metrics = Scaled();
        // The heading size drops from the main size while the text is wider than the spacer, and
        // stops at 5.
        in.measures.spacerWidth = 10;  // nothing fits
        QCOMPARE(WordTestLayout::ComputeGrid(in).headingSize, 5);
        in.measures.spacerWidth = 1000;
        QCOMPARE(WordTestLayout::ComputeGrid(in).headingSize, 16);
    }

    void englishCell_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("row");
        QTest::newRow("row 0") << 150 << 105 << 0;
        QTest::newRow("left edge") << 100 << 105 << 0;
        QTest::newRow("right edge") << 200 << 105 << 0;
        QTest::newRow("left of the column") << 99 << 105 << -1;
        QTest::newRow("line between rows 0 and 1: the lower") << 150 << 120 << 1;
        QTest::newRow("row 19") << 150 << 495 << 19;
        QTest::newRow("bottom line") << 150 << 500 << 19;
        QTest::newRow("below the table") << 150 << 501 << -1;
        QTest::newRow("header row") << 150 << 99 << -1;
    }
    void englishCell() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, row);
        std::array<float, 21> rows{};
        // Edges at 100, 120, …, 500 give 20 rows of 20 below y = 100.
        for (int k = 0; k <= 20; ++k) rows[k] = 100 + 20 * k;
        // Both x edges of the column count as inside. A line shared by two rows belongs to the
        // lower one, but the bottom line at 500 stays with row 19.
        QCOMPARE(WordTestLayout::EnglishCellAt(rows, 100, 200, x, y), row);
    }

    void measuresOfTheTest() {
        WordTestLayout::MeasureInputs in;
        in.page = {1000, 600};
        in.mainFont = 16;
        in.metrics = Scaled();
        auto m = WordTestLayout::Measure(in);
        // With no prompts or answers the size stays 16, giving 8 pixels a character.
        QCOMPARE(m.calcFont, 16);
        QCOMPARE(m.englishSample, QStringLiteral("Test of English words"));
        // Each width is a character count at 8 pixels plus padding; the counts and paddings are
        // what the measures are expected to give.
        QCOMPARE(m.button.width(), 9 * 8 + 28);
        QCOMPARE(m.button0.width(), 16 * 8 + 68);
        QCOMPARE(m.rbCommon.width(), 13 * 8 + 20);
        QCOMPARE(m.colWidths[2], 25 * 8 + 4);
        // The field is 4 narrower than the answer column and one line of text (16 + 3) plus 1
        // high.
        QCOMPARE(m.field, QSize(m.colWidths[2] - 4, 16 + 3 + 1));
        QCOMPARE(m.spacerLeft, m.pickerLeft + m.pickerWidth + m.sideGap);

        // A long prompt widens its column and lowers the size.
        in.prompts = QStringList{QStringLiteral("short (5)"), QString(60, QLatin1Char('e'))};
        in.answers = QStringList{QStringLiteral("corto"), QStringLiteral("x")};
        m = WordTestLayout::Measure(in);
        QCOMPARE(m.englishSample, QString(60, QLatin1Char('e')));
        QCOMPARE(m.answerSample, QStringLiteral("Test of Spanish words"));
        QVERIFY(m.calcFont < 16);
        QVERIFY(m.calcFont >= 5);

        // However long, never below 5.
        in.prompts = QStringList{QString(400, QLatin1Char('e'))};
        // 400 characters would need a tiny size, but the size stops at 5.
        QCOMPARE(WordTestLayout::Measure(in).calcFont, 5);
    }

    void printedLayout() {
        WordTestLayout::PrintInputs in;
        in.pageWidth = 600;
        in.pageHeight = 900;
        in.metrics = Scaled();
        in.title = QStringLiteral("Vocabulary Test - Animals - Birds");
        for (int k = 0; k < 5; ++k) {
            in.types << QStringLiteral("m");
            in.prompts << QStringLiteral("falcon (6)");
            in.answers << QStringLiteral("halc\u00F3n");
        }
        auto p = WordTestLayout::ComputePrint(in);
        // Both expected heights equal half the page over the question count plus four: 450 / 9 =
        // 50 here, and 150 / 24 below.
        QCOMPARE(p.rowHeight, 50.0);
        QCOMPARE(p.textSize, 16);
        // The 33-character title is 264 wide at size 16, so it starts at (600 − 264) / 2 = 168.
        QCOMPARE(p.title, QPoint((600 - 33 * 8) / 2, 75));
        QCOMPARE(p.englishWidth, 13 * 8);  // "falcon (6)xxx"
        QCOMPARE(p.typeWidth, 6 * 8);      // "xTypex"
        // The answer column takes what is left of the page width after the other three columns and
        // 4 more.
        QCOMPARE(p.answerWidth, 600 - p.typeWidth - p.englishWidth - p.spanishWidth - 4);

        // 20 rows: the text shrinks until it is lower than a row.
        in.pageHeight = 300;
        for (int k = 5; k < 20; ++k) {
            in.types << "m";
            in.prompts << "x";
            in.answers << "y";
        }
        p = WordTestLayout::ComputePrint(in);
        QCOMPARE(p.rowHeight, 150.0 / 24);
        // At size 5 the text is 8 high, still taller than the 6.25 row: 5 is where the size stops.
        QCOMPARE(p.textSize, 5);
    }

    // Breaking a cell's text into lines, one character one unit wide.
    void wrappedLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<QStringList>("lines");
        // Width here is one unit per UTF-16 character, so room is a count of characters.
        QTest::newRow("fits") << "the fish" << 8 << QStringList{"the fish"};
        QTest::newRow("at blanks") << "the fisherman caught a fish" << 14
                                   << QStringList{"the fisherman", "caught a fish"};
        QTest::newRow("as many words as fit") << "a b c d e f g" << 5
                                              << QStringList{"a b c", "d e f", "g"};
        // Blanks at a break are dropped, so neither line keeps them.
        QTest::newRow("two blanks at a break") << "perro  grande" << 6
                                               << QStringList{"perro", "grande"};
        // A word wider than the room is cut into room-wide pieces, while the following word that
        // fits starts its own line.
        QTest::newRow("a word wider than the room") << "rock'n'roll band" << 5
                                                    << QStringList{"rock'", "n'rol", "l", "band"};
        QTest::newRow("an accent stays with its letter")
            << QStringLiteral("cae\u0301fe") << 3
            << QStringList{"ca", QStringLiteral("e\u0301f"), "e"};
        // With no room, each line still takes one character, so the wrapping always moves on.
        QTest::newRow("no room: a character a line") << "abc" << 0 << QStringList{"a", "b", "c"};
    }
    void wrappedLines() {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(QStringList, lines);
        const auto width = [](const QString& s) { return int(s.size()); };
        QCOMPARE(WordTestLayout::WrappedLines(text, room, width), lines);
        // Rejoins checks that the lines put back together give the original text, so breaking
        // loses nothing but the blanks at breaks.
        QVERIFY(WorksheetChecks::Rejoins(lines, text));
    }

    // Twenty questions of `length` characters on a page of 600 x 900, where
    // the rows allow size 15 (a row is 18.75 high, a text size + 3) and the
    // Answer column keeps ten "x" of it, 75: the text comes down until the
    // columns fit, not below 8; then the texts wrap and the rows grow; a
    // table too long for the page even so closes its rows up and goes below
    // 8. Whatever the texts, each prints whole in its cell, on the page.
    void worksheetOfLongTexts_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("blanks");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("20 characters: as the rows allow") << 20 << true << 15 << false;
        QTest::newRow("40 characters: smaller") << 40 << true << 11 << false;
        QTest::newRow("60 characters: at 8, sharing, one line") << 60 << true << 8 << false;
        QTest::newRow("100 characters: wrapped at 8") << 100 << true << 8 << true;
        QTest::newRow("one word of 100 characters: cut") << 100 << false << 8 << true;
        QTest::newRow("250 characters: below 8 to stay on the page") << 250 << true << 7 << true;
    }
    void worksheetOfLongTexts() {
        QFETCH(int, length);
        QFETCH(bool, blanks);
        QFETCH(int, size);
        QFETCH(bool, wrapped);
        WordTestLayout::PrintInputs in;
        in.pageWidth = 600;
        in.pageHeight = 900;
        in.metrics = Scaled();
        in.title = QStringLiteral("Vocabulary Test - Phrases - All");
        // Each text starts with its own letter and repeats the words up to length. Without blanks
        // it is a single unbroken word of x's, which can only be cut.
        const QString words = blanks ? QStringLiteral("abc defgh ij klmnop qr ") : QStringLiteral("x");
        for (int k = 0; k < 20; ++k) {
            QString text = QString(QLatin1Char(char('a' + k)));
            while (text.size() < length) text += words;
            in.types << QStringLiteral("m");
            in.prompts << text.left(length).trimmed();
            // Answers are the same texts in capitals.
            in.answers << text.left(length).trimmed().toUpper();
        }
        const auto p = WordTestLayout::ComputePrint(in);
        QCOMPARE(p.textSize, size);
        QCOMPARE(p.wrapped, wrapped);
        // At size 15, ten "x" measure 10 × 15 / 2 = 75, the least the Answer column keeps.
        QVERIFY(p.answerWidth >= 75);
        // Broken describes any text that does not print whole in its cell on the page, and is
        // empty when none fails.
        const QString broken = WorksheetChecks::Broken(in, p);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        // The heading row two rows down, whatever the texts; rows that grow
        // start a row under it.
        QCOMPARE(p.rowEdges[0], TextRules::ToInt(2 * p.rowHeight));
        if (wrapped) QCOMPARE(p.rowEdges[1], TextRules::ToInt(3 * p.rowHeight));
    }
};

// Supplies main, which runs every private slot; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(WordTestRulesTest)
#include "test_word_test_rules.moc"
