// The puzzle page's geometry without widgets: the button text size and
// sizes, the bands, grid and clue columns with their hit-test boundaries,
// the button band, the widest clue texts and the printed page.

#include "generation/TestData.h"
#include "generation/XWords.h"
#include "screens/puzzles/CrosswordLayout.h"

#include <QMap>
#include <QtTest>

using namespace CrosswordLayout;

namespace {

// Measurements from a table at one text size; any other text or size is
// 0.6 x size per character, and the text height is size + 4.
TextMeasure TableMeasure(int tableSize, const QMap<QString, int>& widths) {
    // The two lambdas are the width and height callbacks in that order; the table and its size are
    // captured by value, so the measure stays valid after the caller's map is gone.
    return TextMeasure{
        [tableSize, widths](const QString& text, int size) {
            if (size == tableSize && widths.contains(text)) return widths.value(text);
            // The product is taken before dividing, so 14 points over 3 characters gives 3 * 14 *
            // 6 / 10 = 25, not 3 * 8. With an empty table every call lands here, which is how the
            // tests below predict widths by hand.
            return int(text.size() * size * 6 / 10);
        },
        [](int size) { return size + 4; },
    };
}

// The tables below give this string 330 and 360 at size 14, so the worked examples control its
// width instead of falling back to the per-character rule.
const QString Sample = QStringLiteral("AxxBxxx44x44");  // MaxText "A" and "B"

// Only W, L and the word-search flag vary between callers. Height 495, bands of 20, font 14 and a
// 15-cell grid are the numbers the worked examples are traced from.
PageInput WorkedPage(int W, int L, bool wordSearch) {
    PageInput in;
    in.W = W;
    in.H = 495;
    in.HeadHeight = 20;
    in.ButtonHeight = 20;
    in.MainFont = 14;
    in.N = 15;
    in.L = L;
    in.WordSearch = wordSearch;
    in.MaxText0 = QStringLiteral("A");
    in.MaxText1 = QStringLiteral("B");
    return in;
}

// Both ends are inclusive: Slice(a, 1, 3) copies a[1], a[2] and a[3]. Converting to QList lets
// QCOMPARE print both sides when they differ.
template <typename T, size_t N>
QList<T> Slice(const std::array<T, N>& a, int from, int to) {
    QList<T> out;
    for (int i = from; i <= to; ++i) out << a[size_t(i)];
    return out;
}

template <typename T>
QList<T> Slice(const std::vector<T>& a, int from, int to) {
    QList<T> out;
    for (int i = from; i <= to; ++i) out << a[size_t(i)];
    return out;
}

// Exact equality, floats included, because the check is that two runs on the same input give
// identical geometry, not nearly identical.
bool Same(const PageGeometry& a, const PageGeometry& b) {
    return a.CWClueFont == b.CWClueFont && a.CWTop == b.CWTop && a.CWHeight == b.CWHeight &&
           a.CWLeft == b.CWLeft && a.CWWidth == b.CWWidth && a.ColStartPos == b.ColStartPos &&
           a.RowStartPos == b.RowStartPos && a.nCols == b.nCols && a.nRows == b.nRows;
}

// Puts the clue texts in the question slots: list 0 across, list 1 down.
void SetClues(const QStringList& across, const QStringList& down) {
    XWords::ResetForTest();
    TestData::ResetForTest();
    XWords::nClueLines = int(std::max(across.size(), down.size()));
    for (auto& list : XWords::CluesIdx) list.fill(-1);
    // Slots run on from across into down: two across clues and one down clue fill slots 0 and 1
    // across and slot 2 down.
    int slot = 0;
    const QStringList lists[2] = {across, down};
    for (int dir = 0; dir < 2; ++dir) {
        for (int i = 0; i < lists[dir].size(); ++i) {
            TestData::EngTrans[slot] = lists[dir][i];
            XWords::CluesIdx[dir][i] = slot++;
        }
    }
}

// Measuring by character count makes the widest clue simply the longest string, so the expected
// texts can be read off the data.
int Length(const QString& t) { return int(t.size()); }

}  // namespace

class CrosswordLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Traced numbers: the bands sit at 5, 30 and 425, 5 apart, and end at 485 on a 495 page. The
    // grid is 390 = 15 cells of 26. The clue lefts are running sums: 10 + 390 + 10 = 410, then
    // 443, 605 and 638, ending at 638 + 132 = 770, which leaves a 10-pixel right margin.
    void standardCrosswordWorkedExample() {
        const TextMeasure m = TableMeasure(
            14, {{QStringLiteral("44x"), 30}, {QStringLiteral("Axx"), 150},
                 {QStringLiteral("Bxx"), 120}, {Sample, 330}});
        const PageGeometry p = ComputePage(WorkedPage(780, 10, false), m);

        QCOMPARE(p.CWClueFont, 14);
        QCOMPARE(Slice(p.CWTop, 1, 3), (QList<int>{5, 30, 425}));
        QCOMPARE(Slice(p.CWHeight, 1, 3), (QList<int>{20, 390, 60}));
        QCOMPARE(Slice(p.CWWidth, 1, 5), (QList<int>{390, 33, 162, 33, 132}));
        QCOMPARE(Slice(p.CWLeft, 1, 5), (QList<int>{10, 410, 443, 605, 638}));
        for (int k = 0; k <= 15; ++k) {
            QCOMPARE(p.ColStartPos[k], 10 + 26 * k);
            QCOMPARE(p.RowStartPos[k], float(30 + 26 * k));
        }
        // The clue rows start 20 below the grid top at 50, and the remaining 370 pixels split over
        // L = 10 lines of 37.
        for (int i = 0; i <= 10; ++i) QCOMPARE(p.RowStartPos[16 + i], float(50 + 37 * i));
        // Past the 16 grid boundaries the column edges are the two clue columns' lefts and the
        // right edge 770. That gives 15 + 3 = 18 columns and 15 + 10 + 1 = 26 rows.
        QCOMPARE(Slice(p.ColStartPos, 16, 18), (QList<int>{410, 605, 770}));
        QCOMPARE(p.nCols, 18);
        QCOMPARE(p.nRows, 26);
    }

    // Here the grid is offset by 20: 20 + 390 + 20 = 430, then 430 + 140 = 570 and 570 + 210 =
    // 780. The last column ends at 820, 20 short of the width of 840.
    void wordSearchWorkedExample() {
        const TextMeasure m = TableMeasure(
            14, {{QStringLiteral("44x"), 30}, {QStringLiteral("Axx"), 120},
                 {QStringLiteral("Bxx"), 180}, {Sample, 360}});
        const PageGeometry p = ComputePage(WorkedPage(840, 12, true), m);

        QCOMPARE(Slice(p.CWTop, 1, 3), (QList<int>{5, 30, 425}));
        QCOMPARE(p.CWHeight[2], 390);
        QCOMPARE(Slice(p.CWWidth, 1, 4), (QList<int>{390, 140, 210, 40}));
        QCOMPARE(Slice(p.CWLeft, 1, 4), (QList<int>{20, 430, 570, 780}));
        QCOMPARE(Slice(p.ColStartPos, 16, 19), (QList<int>{430, 570, 780, 820}));
        // The word-search rows start at the grid top, 30, and divide its full 390 pixels over 12
        // lines: 32.5 each, kept fractional in the float boundaries.
        for (int i = 0; i <= 12; ++i) QCOMPARE(p.RowStartPos[16 + i], float(30 + 32.5 * i));
        QCOMPARE(p.nCols, 19);
        QCOMPARE(p.nRows, 28);
    }

    // A page too narrow for the clues: the grid takes five eighths of the
    // width, the clue size stops at 5, and the layout is the same every time.
    void narrowPage_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("N");
        QTest::addColumn<bool>("wordSearch");
        QTest::newRow("crossword 19") << 260 << 19 << false;
        QTest::newRow("crossword 11") << 200 << 11 << false;
        QTest::newRow("word search 25") << 260 << 25 << true;
    }
    void narrowPage() {
        QFETCH(int, width);
        QFETCH(int, N);
        QFETCH(bool, wordSearch);
        PageInput in = WorkedPage(width, 20, wordSearch);
        in.N = N;
        in.MaxText0 = QStringLiteral("a rather long clue for the first column");
        in.MaxText1 = QStringLiteral("another long clue");
        const TextMeasure m = TableMeasure(0, {});
        const PageGeometry p = ComputePage(in, m);
        QCOMPARE(p.CWClueFont, 5);
        // At width 260 with N = 19 the bound is 162.5 + 38 = 200.5. Allowing one extra even cell,
        // 2 * N, tolerates rounding but no more.
        QVERIFY(p.CWHeight[2] <= 5.0 * width / 8 + 2 * N);
        QCOMPARE(p.CWHeight[2] % (2 * N), 0);
        // Boundary N is the grid's bottom and right edge, so hit-testing on the last row or column
        // ends exactly where the grid is drawn.
        QCOMPARE(p.RowStartPos[N], float(p.CWTop[2] + p.CWHeight[2]));
        QCOMPARE(p.ColStartPos[N], p.CWLeft[1] + p.CWHeight[2]);
        QVERIFY(Same(ComputePage(in, m), p));
    }

    // The grid takes the largest even cell that fits its room (the height
    // left by the bands, or five eighths of the width), never more: the
    // bands stay on the page and keep their spacing.
    void gridFitsItsRoom_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("N");
        QTest::addColumn<bool>("wordSearch");
        QTest::addColumn<int>("room");
        // Bands of 20 and 60 and spacing of 25 leave 413 and 407 pixels:
        // 16.5 and 21.4 a cell.
        QTest::newRow("25-word search, smallest window") << 800 << 518 << 25 << true << 413;
        QTest::newRow("19 x 19 crossword") << 800 << 512 << 19 << false << 407;
        // At height 1400 the band room is large, so 5/8 of 800 = 500 limits instead: 500 / 15 =
        // 33.3, so even cells of 32 make 480.
        QTest::newRow("five eighths of the width") << 800 << 1400 << 15 << false << 500;
    }
    void gridFitsItsRoom() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, N);
        QFETCH(bool, wordSearch);
        QFETCH(int, room);
        PageInput in = WorkedPage(width, 20, wordSearch);
        in.H = height;
        in.N = N;
        const PageGeometry p = ComputePage(in, TableMeasure(0, {}));
        QVERIFY2(p.CWHeight[2] <= room, qPrintable(QString::number(p.CWHeight[2])));
        // The bound from below proves the largest even cell was chosen. Example: 400 + 50 = 450 >
        // 413, so a cell of 18 would not have fit.
        QVERIFY(p.CWHeight[2] + 2 * N > room);
        QCOMPARE(p.CWHeight[2] % (2 * N), 0);
        QVERIFY(p.CWTop[1] >= 0);
        QVERIFY(p.CWTop[2] >= p.CWTop[1] + p.CWHeight[1]);
        QVERIFY(p.CWTop[3] >= p.CWTop[2] + p.CWHeight[2]);
        QVERIFY(p.CWTop[3] + p.CWHeight[3] <= height);
    }

    // Spacing 20 at most on a tall page; widening 10 at most and a gap of 40
    // at most on a wide one.
    void largePageLimits() {
        PageInput tall = WorkedPage(800, 10, false);
        tall.H = 1400;
        const PageGeometry t = ComputePage(tall, TableMeasure(0, {}));
        QCOMPARE(t.CWHeight[2], 480);  // five eighths of the width in even cells of 32
        QCOMPARE(t.CWTop[2] - t.CWTop[1] - t.CWHeight[1], 20);
        QCOMPARE(t.CWTop[3] - t.CWTop[2] - t.CWHeight[2], 20);

        const PageGeometry w = ComputePage(WorkedPage(1900, 10, false), TableMeasure(0, {}));
        // 3 * 14 * 6 / 10 = 25, the fallback width of any three characters at the main font. The
        // expected column widths are 35 and 65.
        const int numberWidth = 3 * 14 * 6 / 10;
        QCOMPARE(w.CWWidth[2], numberWidth + 10);
        QCOMPARE(w.CWWidth[3], numberWidth + 40);
        QCOMPARE(w.CWLeft[2] - w.CWLeft[1] - w.CWWidth[1], 40);
    }

    // No clue lines, or no cells: nothing is divided by zero.
    void emptyPuzzle_data() {
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("L");
        QTest::newRow("no clue lines") << 11 << 0;
        QTest::newRow("no cells") << 0 << 3;
    }
    void emptyPuzzle() {
        QFETCH(int, N);
        QFETCH(int, L);
        PageInput in = WorkedPage(780, L, false);
        in.N = N;
        const PageGeometry p = ComputePage(in, TableMeasure(0, {}));
        // Even with no lines or no cells, the counts follow N + L + 1 and the boundary list keeps
        // one more entry than there are rows.
        QCOMPARE(p.nRows, N + L + 1);
        QCOMPARE(int(p.RowStartPos.size()), N + L + 2);
        // The first clue row boundary is still 20 below the grid top, which shows it is computed
        // without dividing by L or N.
        QCOMPARE(p.RowStartPos[N + 1], float(p.CWTop[2] + 20));
        if (N == 0) QCOMPARE(p.CWHeight[2], 0);
    }

    void buttonSizes_data() {
        QTest::addColumn<int>("pagesWidth");
        QTest::addColumn<bool>("crossword");
        QTest::addColumn<int>("textSize");
        // With the fallback measure, a line of n characters is 0.6 * size * n wide. This is how
        // the page widths below pick the text size.
        const int line = int(CrosswordInstruction.size());
        // 0.6 x size per character: the line fits at 14 on a page wider than
        // 0.6 x 14 x line + 10.
        QTest::newRow("wide crossword") << line * 9 + 10 << true << 14;
        QTest::newRow("wide word search") << line * 9 + 10 << false << 14;
        // At size 11 the line needs int(6.6 * line) + 10, which is more than line * 6 + 11 for any
        // line of two or more characters. At 10 it needs line * 6 + 10, so 10 is the first size
        // that fits.
        QTest::newRow("fits at 10") << line * 6 + 11 << true << 10;
        QTest::newRow("too narrow") << 100 << true << 5;
        QTest::newRow("too narrow word search") << 20 << false << 5;
    }
    void buttonSizes() {
        QFETCH(int, pagesWidth);
        QFETCH(bool, crossword);
        QFETCH(int, textSize);
        const TextMeasure m = TableMeasure(0, {});
        const ButtonSizes b = SizeButtons(pagesWidth, 14, crossword, m);
        QCOMPARE(b.TextSize, textSize);
        QCOMPARE(b.Crossword, crossword);
        // Push buttons are 4 higher than the text height, with 40 added to the text width; bevel
        // buttons are 6 higher, with no width padding.
        const int th = textSize + 4;
        QCOMPARE(b.PushButtons[0], QSize(m.Width(QStringLiteral("Change options"), textSize) + 40, th + 4));
        // Buttons come in pairs of equal size, 0 with 1, 2 with 3 and, for a word search, 4 with
        // 5, so each column lines up.
        QCOMPARE(b.PushButtons[1], b.PushButtons[0]);
        QCOMPARE(b.PushButtons[2], QSize(m.Width(QStringLiteral("Print answer"), textSize) + 40, th + 4));
        QCOMPARE(b.PushButtons[3], b.PushButtons[2]);
        if (crossword) {
            QCOMPARE(b.BevelButton, QSize(m.Width(QStringLiteral("Letterxx"), textSize), th + 6));
        } else {
            QCOMPARE(b.PushButtons[4], QSize(m.Width(QStringLiteral("Clear"), textSize) + 40, th + 4));
            QCOMPARE(b.PushButtons[5], b.PushButtons[4]);
        }
    }

    // The two button rows: 12 pixels apart in a tall band, three equal gaps
    // in a short one; bevel buttons on the box's bottom line.
    void buttonBand_data() {
        QTest::addColumn<int>("bandHeight");
        QTest::addColumn<int>("row1");
        QTest::addColumn<int>("row2");
        // Push buttons 22 high, bevel buttons 24 (text height 18).
        QTest::newRow("tall band") << 120 << 400 + 30 << 400 + 30 + 22 + 12;
        // The expected rows put 8 pixels above the first row and 8 between the rows.
        QTest::newRow("short band") << 72 << 400 + 8 << 400 + 8 + 22 + 8;
    }
    void buttonBand() {
        QFETCH(int, bandHeight);
        QFETCH(int, row1);
        QFETCH(int, row2);
        const TextMeasure m = TableMeasure(0, {});
        BandInput in;
        in.CanvasWidth = 1000;
        in.BandTop = 400;
        in.BandHeight = bandHeight;
        // Page width 2000 keeps the text size at 14, so the text height is 18, push buttons are 22
        // high and bevel buttons 24.
        in.Buttons = SizeButtons(2000, 14, true, m);
        in.MainFont = 14;
        const BandLayout b = ComputeBand(in, m);
        QCOMPARE(b.Row1, row1);
        QCOMPARE(b.Row2, row2);
        QCOMPARE(b.PushButtons[0].y(), row1);
        QCOMPARE(b.PushButtons[3].y(), row2);
        const int w = in.Buttons.BevelButton.width();
        for (int k = 0; k < 3; ++k) {
            const QRect box = b.GroupBoxes[k];
            // A box spans both button rows and one pixel more: for the tall band, 464 + 22 - 430 +
            // 1 = 57.
            QCOMPARE(box.height(), row2 + 22 - row1 + 1);
            QCOMPARE(box.width(), 3 * w);
            for (int i = 0; i < 3; ++i) {
                const QPoint at = b.BevelButtons[3 * k + i];
                // Each bevel button starts w - 1 after the previous one, so neighbours share one
                // pixel of border. All three start one pixel inside the box.
                QCOMPARE(at.x(), box.x() + 1 + i * (w - 1));
                QCOMPARE(at.y() + 24, box.y() + box.height() - 1);
            }
        }
        // The boxes and the push-button columns in that order, left to right.
        QVERIFY(b.GroupBoxes[2].right() < b.PushButtons[0].x());
        QVERIFY(b.PushButtons[0].x() + in.Buttons.PushButtons[0].width() < b.PushButtons[2].x());
    }

    void wordSearchBand() {
        const TextMeasure m = TableMeasure(0, {});
        BandInput in;
        in.CanvasWidth = 1000;
        in.BandTop = 400;
        in.BandHeight = 72;
        in.Buttons = SizeButtons(2000, 14, false, m);
        in.MainFont = 14;
        const BandLayout b = ComputeBand(in, m);
        const auto& sizes = in.Buttons.PushButtons;
        // In a word search, pair 4 and 5 takes the middle column. The checks below put the columns
        // in the order 0, 4, 2 from the left, followed by the info box.
        QCOMPARE(b.PushButtons[4].y(), b.Row1);
        QCOMPARE(b.PushButtons[5].y(), b.Row2);
        QVERIFY(b.PushButtons[0].x() + sizes[0].width() < b.PushButtons[4].x());
        QVERIFY(b.PushButtons[4].x() + sizes[4].width() < b.PushButtons[2].x());
        QVERIFY(b.PushButtons[2].x() + sizes[2].width() < b.InfoBox.x());
        // The info box is as wide as its second line plus five fallback characters at the main
        // font, and as tall as the two button rows.
        QCOMPARE(b.InfoBox.width(), m.Width(WordSearchBoxLine2 + QStringLiteral("xxxxx"), 14));
        QCOMPARE(b.InfoBox.height(), b.Row2 + sizes[1].height() - b.Row1);
        QVERIFY(b.InfoLines[0].y() < b.InfoLines[1].y());
        QVERIFY(b.InfoBox.contains(b.InfoLines[1]));
    }

    // The widest clue of each column: skipped empty lines, the first of two
    // equal widths, "" for a column without text.
    void widestClues_data() {
        QTest::addColumn<QStringList>("across");
        QTest::addColumn<QStringList>("down");
        QTest::addColumn<QString>("widest0");
        QTest::addColumn<QString>("widest1");
        QStringList across, down;
        // Across clues grow from 1 to 12 characters. Down has nine clues with a long one at index
        // 4, so down rows 9 to 11 keep slot -1 and must be skipped.
        for (int i = 0; i < 12; ++i) across << QString(i + 1, QLatin1Char('a'));
        for (int i = 0; i < 9; ++i) down << QString(i == 4 ? 20 : 3, QLatin1Char('d'));
        QTest::newRow("12 across, 9 down") << across << down << QString(12, QLatin1Char('a'))
                                           << QString(20, QLatin1Char('d'));
        // All three across clues are three characters long, so the result shows that a later clue
        // of equal width does not replace the first.
        QTest::newRow("tie keeps the first")
            << QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("six")}
            << QStringList{QStringLiteral("ab")} << QStringLiteral("one") << QStringLiteral("ab");
        QTest::newRow("empty down column")
            << QStringList{QStringLiteral("alone")} << QStringList{} << QStringLiteral("alone")
            << QString();
    }
    void widestClues() {
        QFETCH(QStringList, across);
        QFETCH(QStringList, down);
        QFETCH(QString, widest0);
        QFETCH(QString, widest1);
        // The first argument of WidestClueTexts is false, meaning a crossword: column 0 reads the
        // across list and column 1 the down list.
        SetClues(across, down);
        const auto widest = WidestClueTexts(false, Length);
        QCOMPARE(widest[0], widest0);
        QCOMPARE(widest[1], widest1);
    }

    // A word search measures its Spanish and English texts through its
    // first list, whatever the second list holds from an earlier crossword.
    void widestWordSearchTexts() {
        // The down clue is the longest text at 16 characters. It wins only when the page is not a
        // word search, which is what the two printed-clue checks tell apart.
        SetClues({QStringLiteral("dog"), QStringLiteral("butterfly")}, {QStringLiteral("an old long clue")});
        // Slots 0 and 1 are the across clues, so these answers pair with "dog" and "butterfly".
        // "mariposa" at 8 characters beats "perro" at 5.
        TestData::Answer[0] = QStringLiteral("perro");
        TestData::Answer[1] = QStringLiteral("mariposa");
        const auto widest = WidestClueTexts(true, Length);
        QCOMPARE(widest[0], QStringLiteral("mariposa"));
        QCOMPARE(widest[1], QStringLiteral("butterfly"));
        QCOMPARE(WidestPrintedClue(true, Length), QStringLiteral("butterfly"));
        QCOMPARE(WidestPrintedClue(false, Length), QStringLiteral("an old long clue"));
        SetClues({}, {});
        QCOMPARE(WidestPrintedClue(true, Length), QString());
    }

    void printedPage_data() {
        QTest::addColumn<bool>("wordSearch");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("L");
        QTest::addColumn<double>("scale");
        // The expected scale depends only on the kind of page: 1.5 for any crossword, 1.0 for a
        // word-search puzzle and 10.0 for its answer.
        QTest::newRow("crossword puzzle") << false << false << 15 << 20 << 1.5;
        QTest::newRow("crossword answer") << false << true << 19 << 26 << 1.5;
        QTest::newRow("word search puzzle") << true << false << 25 << 25 << 1.0;
        QTest::newRow("word search answer") << true << true << 12 << 10 << 10.0;
        QTest::newRow("small crossword") << false << false << 3 << 1 << 1.5;
    }
    void printedPage() {
        QFETCH(bool, wordSearch);
        QFETCH(bool, answers);
        QFETCH(int, N);
        QFETCH(int, L);
        QFETCH(double, scale);
        PrintInput in;
        in.W = 595;
        in.H = 842;
        in.N = N;
        in.L = L;
        in.WordSearch = wordSearch;
        in.Answers = answers;
        in.WidestClue = QStringLiteral("a clue of middling length");
        const TextMeasure m = TableMeasure(0, {});
        const PrintGeometry p = ComputePrint(in, m);
        QCOMPARE(p.Scale, scale);
        QVERIFY(p.Cell > 0);
        QVERIFY(p.Cell * N < in.W);
        QCOMPARE(p.GridWidth, p.Cell * N);
        // The grid is centred on the page, and the remaining height splits into L + 2 list lines.
        // The list starts one line below the grid.
        QCOMPARE(p.GridLeft, qRound((in.W - p.GridWidth) / 2.0));
        QCOMPARE(p.LineHeight, float(double(in.H - p.GridWidth) / (L + 2)));
        QCOMPARE(p.ListTop, qRound(p.GridWidth + double(p.LineHeight)));
        // The page splits into halves at 298, which is 595 / 2 = 297.5 rounded, with 594 as the
        // last pixel. Each half starts with a number column as wide as " 20. ", or none in a word
        // search.
        QCOMPARE(p.E[2], 298);
        QCOMPARE(p.E[4], 594);
        QCOMPARE(p.E[0], 0);
        QCOMPARE(p.E[1], wordSearch ? 0 : m.Width(QStringLiteral(" 20. "), p.ListTextSize));
        QCOMPARE(p.E[3], p.E[2] + p.E[1]);
        QVERIFY(p.ListTextSize <= 16);
        // The list size shrinks until its text height fits the line, but never below 5. At 5 it
        // may overflow, as the next test shows.
        QVERIFY(m.Height(p.ListTextSize) < p.LineHeight || p.ListTextSize == 5);
        QVERIFY(m.Width(QStringLiteral(" 20.x ") + in.WidestClue, p.ListTextSize) < in.W / 2.0);
    }

    // The page height sets the cell when the page is wide enough, the width
    // when it is not.
    void printedCellFillsThePage() {
        PrintInput in;
        in.W = 595;
        in.H = 842;
        in.N = 15;
        in.L = 10;
        in.WordSearch = true;
        in.Answers = true;
        const PrintGeometry p = ComputePrint(in, TableMeasure(0, {}));
        // 10 x 15 + 12 units over 842 - 14: the grid would be 766 high, so
        // the width limits it.
        QCOMPARE(p.Cell, 39);
        // With W = 2000 the width no longer limits, and the cell is the rounded height share:
        // qRound(10 * 828 / 162) = qRound(51.1) = 51.
        in.W = 2000;
        QCOMPARE(ComputePrint(in, TableMeasure(0, {})).Cell, qRound(10 * (842.0f - 14) / 162));
    }

    void printedFontStopsAtFive() {
        PrintInput in;
        in.W = 40;
        in.H = 30;
        in.N = 19;
        in.L = 26;
        in.WidestClue = QStringLiteral("clue");
        // On a 40 x 30 page, 19 cells must stay under 40 pixels, so the cell can be at most 2 and
        // may be 0.
        const PrintGeometry p = ComputePrint(in, TableMeasure(0, {}));
        QCOMPARE(p.ListTextSize, 5);
        QVERIFY(p.Cell * 19 < 40);
        QVERIFY(p.Cell >= 0);
    }
};

// Runs the test class without a GUI application, since the layout is pure arithmetic. The moc
// include below builds the Q_OBJECT class declared in this .cpp file.
QTEST_GUILESS_MAIN(CrosswordLayoutTest)
#include "test_crossword_layout.moc"
