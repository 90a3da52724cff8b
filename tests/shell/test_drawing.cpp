// The main window's shared drawing routines: cell grids, framed boxes and
// multi-line panels, watched through a recording drawing context with fixed
// text metrics (every character 7 pixels wide, 8 when bold; text height 16).

#include "RecordingGraphics.h"
#include "shell/Graphics.h"
#include "shell/Pictures.h"
#include "shell/wndMain.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A canvas to draw on and a recording context over it.
struct Surface {
    // The canvas is 400 by 400 pixels and starts white, so any pixel no routine painted reads back
    // as FFFFFF.
    QImage image{400, 400, QImage::Format_ARGB32_Premultiplied};
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<RecordingGraphics> g;
    // The painter opens on the image before the recording context is built over it, because the
    // context is constructed from that painter.
    Surface() {
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        g = std::make_unique<RecordingGraphics>(*painter);
    }
    // The recording context is destroyed before the painter is ended, the reverse of the order in
    // which they were made.
    ~Surface() {
        g.reset();
        painter->end();
    }
};

// Forces full opacity onto a 24-bit RGB value, so for example C(0x0080FF) becomes 0xFF0080FF and
// the data tables can give colours as plain six-digit numbers.
QColor C(QRgb rgb) { return QColor::fromRgb(rgb | 0xFF000000u); }

using ColorMap = QList<QPair<int, int>>;  // GridColors index, RGB

}  // namespace

// Checks DrawAll, DrawBox and DrawMult on one shared wndMain by comparing the recorded operation
// strings with exact expected lists. Window state and the drawing context's state before and after
// each call are checked too.
class TestDrawing : public QObject {
    Q_OBJECT

private:
    // HOME is pointed at this directory before the window is built, so the window finds an empty
    // home directory.
    QTemporaryDir home_;
    // One window serves every test; init() resets the fields the tests change, so the rows do not
    // depend on each other.
    std::unique_ptr<wndMain> main_;

    // Word games off and every GridColors entry black is the baseline that each test starts from;
    // tests that need per-cell colours set them afresh.
    void ResetWindow() {
        main_->WordGames = false;
        for (QColor& c : main_->GridColors) c = C(0x000000);
    }

private slots:
    // The HOME variable must be changed before wndMain is constructed; the QVERIFY stops the run
    // if no temporary directory could be made.
    void initTestCase() {
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        main_ = std::make_unique<wndMain>(PageFactory{});
    }
    void cleanupTestCase() { main_.reset(); }
    // QtTest calls init before each test function and before each data row, so changes to
    // WordGames or GridColors never leak into the next case.
    void init() { ResetWindow(); }

    // ---- DrawAll: the text pass ----
    void drawAllTexts_data() {
        // cellColor and the colours in gridColors are plain 0xRRGGBB numbers turned into opaque
        // colours with C; a black cellColor tells DrawAll to use GridColors per cell.
        QTest::addColumn<QString>("cells");
        QTest::addColumn<int>("cellColor");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QRect>("box");  // left, top, width, height
        QTest::addColumn<int>("leftAlign");
        QTest::addColumn<int>("textOffset");
        QTest::addColumn<bool>("wordGames");
        QTest::addColumn<ColorMap>("gridColors");
        QTest::addColumn<QStringList>("expected");

        const QRect col60(0, 0, 60, 20);
        // Rows are 300/15 = 20 pixels high, so item 3 sits at 100 + 3*20 = 160 with its baseline
        // at 176. The text 'd' is 7 wide and centred in the 100-wide column at 10 + (100-7)/2,
        // giving 57 after rounding.
        QTest::newRow("baseline of row 3 in 15 rows")
            << ">>>d" << 0xFFFFFF << 1 << 15 << QRect(10, 100, 100, 300) << 0 << 0 << false
            << ColorMap{} << QStringList{"text d 57,176 000000"};
        // A trailing ** or ## is taken off the text and drawn as a small picture to its right,
        // with the digit and the picture centred together in the cell.
        QTest::newRow("score with a tick")
            << "1**" << 0xFFFFFF << 1 << 1 << col60 << 0 << 0 << false << ColorMap{}
            << QStringList{"text 1 12,16 000000", "picture CorrectSmall 31,2"};
        QTest::newRow("score with a cross")
            << "0##" << 0xFFFFFF << 1 << 1 << col60 << 0 << 0 << false << ColorMap{}
            << QStringList{"text 0 12,16 000000", "picture WrongSmall 31,2"};
        // Only the first character of a marked score is drawn, so '12' shows just '1'.
        QTest::newRow("two digits show the first")
            << "12**" << 0xFFFFFF << 1 << 1 << col60 << 0 << 0 << false << ColorMap{}
            << QStringList{"text 1 12,16 000000", "picture CorrectSmall 31,2"};
        QTest::newRow("mark between letters")
            << "a**b" << 0xFFFFFF << 1 << 1 << col60 << 0 << 0 << false << ColorMap{}
            << QStringList{"text a 12,16 000000", "picture CorrectSmall 31,2"};
        QTest::newRow("mark alone")
            << "**" << 0xFFFFFF << 1 << 1 << col60 << 0 << 0 << false << ColorMap{}
            << QStringList{"text * 12,16 000000", "picture CorrectSmall 31,2"};
        QTest::newRow("both marks give the tick")
            << "3##**" << 0xFFFFFF << 1 << 1 << col60 << 0 << 0 << false << ColorMap{}
            << QStringList{"text 3 12,16 000000", "picture CorrectSmall 31,2"};
        QTest::newRow("marked item in a selected cell stays black")
            << "1**" << 0x000000 << 1 << 1 << col60 << 0 << 0 << false
            << ColorMap{{0, 0x0080FF}}
            << QStringList{"text 1 12,16 000000", "picture CorrectSmall 31,2"};
        QTest::newRow("used item with a tick while word games")
            << "-1**" << 0xFFFFFF << 1 << 1 << col60 << 0 << 0 << true << ColorMap{}
            << QStringList{"text 1 12,16 999999", "picture CorrectSmall 31,2"};
        // In a 14-pixel cell at x 100 the digit lands at 97 and ends at 104, while the picture
        // starts at 101 and overlaps it.
        QTest::newRow("narrow cell: negative gap")
            << "1**" << 0xFFFFFF << 1 << 1 << QRect(100, 0, 14, 20) << 0 << 0 << false
            << ColorMap{} << QStringList{"text 1 97,16 000000", "picture CorrectSmall 101,2"};

        const QRect cell(0, 0, 40, 20);
        // With word games on, a leading '+' is removed and the text drawn black, and a leading '-'
        // is removed and the text drawn grey 999999. Only one prefix character goes, so '++a'
        // shows '+a', centred as 14 pixels at (40-14)/2 = 13.
        QTest::newRow("free item while word games")
            << "+a" << 0xFFFFFF << 1 << 1 << cell << 0 << 0 << true << ColorMap{}
            << QStringList{"text a 17,16 000000"};
        QTest::newRow("used item while word games")
            << "-a" << 0xFFFFFF << 1 << 1 << cell << 0 << 0 << true << ColorMap{}
            << QStringList{"text a 17,16 999999"};
        QTest::newRow("double plus keeps one")
            << "++a" << 0xFFFFFF << 1 << 1 << cell << 0 << 0 << true << ColorMap{}
            << QStringList{"text +a 13,16 000000"};
        QTest::newRow("lone minus shows nothing")
            << "-" << 0xFFFFFF << 1 << 1 << cell << 0 << 0 << true << ColorMap{}
            << QStringList{};
        QTest::newRow("prefixes kept without word games")
            << "+a>-b" << 0xFFFFFF << 2 << 1 << QRect(0, 0, 80, 20) << 0 << 0 << false
            << ColorMap{} << QStringList{"text +a 13,16 000000", "text -b 53,16 000000"};
        // A cell whose GridColors entry is 0080FF counts as selected and gets white bold text.
        // Bold 'ab' is 16 wide, so it is centred at (40-16)/2 = 12.
        QTest::newRow("used item in a selected cell is white and bold")
            << "-ab" << 0x000000 << 1 << 1 << cell << 0 << 0 << true << ColorMap{{0, 0x0080FF}}
            << QStringList{"text ab 12,16 FFFFFF bold"};
        QTest::newRow("selection colour given directly is no selection")
            << "ab" << 0x0080FF << 1 << 1 << cell << 0 << 0 << false << ColorMap{}
            << QStringList{"text ab 13,16 000000"};
        QTest::newRow("equals sign drawn as it stands")
            << "=" << 0xFFFFFF << 1 << 1 << cell << 0 << 0 << true << ColorMap{}
            << QStringList{"text = 17,16 000000"};
        // With a non-zero leftAlign each text starts 7 pixels past its column's left edge: 10+7 =
        // 17 in the first column and 10+40+7 = 57 in the second.
        QTest::newRow("left aligned in every column")
            << "ab>cd" << 0xFFFFFF << 2 << 1 << QRect(10, 0, 80, 20) << 1 << 0 << false
            << ColorMap{} << QStringList{"text ab 17,16 000000", "text cd 57,16 000000"};
        QTest::newRow("any non-zero left align")
            << "ab" << 0xFFFFFF << 1 << 1 << cell << -1 << 0 << false << ColorMap{}
            << QStringList{"text ab 7,16 000000"};
        QTest::newRow("left align 6")
            << "ab" << 0xFFFFFF << 1 << 1 << cell << 6 << 0 << false << ColorMap{}
            << QStringList{"text ab 7,16 000000"};
        // textOffset shifts each centred position to the right: 'ab' moves from (60-14)/2 = 23 to
        // 28, and the marked '1' moves from 12 to 17 with its picture from 31 to 36.
        QTest::newRow("text offset moves texts and marks")
            << "ab>1**" << 0xFFFFFF << 1 << 2 << QRect(0, 0, 60, 40) << 0 << 5 << false
            << ColorMap{}
            << QStringList{"text ab 28,16 000000", "text 1 17,36 000000",
                           "picture CorrectSmall 36,22"};
        QTest::newRow("no items")
            << "" << 0xFFFFFF << 2 << 2 << cell << 0 << 0 << false << ColorMap{}
            << QStringList{};
        QTest::newRow("empty middle item keeps its place")
            << "a>>c" << 0xFFFFFF << 1 << 3 << QRect(0, 0, 40, 60) << 0 << 0 << false
            << ColorMap{} << QStringList{"text a 17,16 000000", "text c 17,56 000000"};
        // With one column of two rows, the third item is placed in a further column one cell width
        // (40) to the right, at the top row.
        QTest::newRow("items past the grid go on to the right")
            << "a>b>c" << 0xFFFFFF << 1 << 2 << QRect(0, 0, 40, 40) << 0 << 0 << false
            << ColorMap{}
            << QStringList{"text a 17,16 000000", "text b 17,36 000000",
                           "text c 57,16 000000"};
        // Text is not clipped: 56 pixels centred in a 40-wide cell at 20 starts at 20 + (40-56)/2
        // = 12.
        QTest::newRow("wide text runs past both edges")
            << "abcdefgh" << 0xFFFFFF << 1 << 1 << QRect(20, 0, 40, 20) << 0 << 0 << false
            << ColorMap{} << QStringList{"text abcdefgh 12,16 000000"};
        // Columns are 100/3 wide; 'ab' lands at (33.3-14)/2 = 9.7, rounded to 10, and the third
        // text at 66.7 + 9.7 = 76.4, rounded to 76.
        QTest::newRow("fractional cells")
            << "ab>cd>ef" << 0xFFFFFF << 3 << 1 << QRect(0, 0, 100, 25) << 0 << 0 << false
            << ColorMap{}
            << QStringList{"text ab 10,19 000000", "text cd 43,19 000000",
                           "text ef 76,19 000000"};
    }

    void drawAllTexts() {
        QFETCH(QString, cells);
        QFETCH(int, cellColor);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QRect, box);
        QFETCH(int, leftAlign);
        QFETCH(int, textOffset);
        QFETCH(bool, wordGames);
        QFETCH(ColorMap, gridColors);
        QFETCH(QStringList, expected);

        // Only the GridColors entries listed in the row are overwritten; the others keep the black
        // set by init.
        main_->WordGames = wordGames;
        for (const auto& [i, rgb] : gridColors) main_->GridColors[size_t(i)] = C(QRgb(rgb));
        Surface canvas;
        // DrawAll takes off prefixes and marks while drawing, but the caller's string must come
        // back unchanged.
        const QString before = cells;
        // DrawAll takes top before left and height before width, unlike the left, top, width,
        // height order of QRect.
        main_->DrawAll(*canvas.g, leftAlign, textOffset, cells, C(QRgb(cellColor)), columns, rows,
                       box.top(), box.left(), box.height(), box.width());
        QCOMPARE(canvas.g->Written(), expected);
        QCOMPARE(cells, before);
    }

    // ---- DrawAll: fills and lines ----
    void drawAllFillsAndLines() {
        // Five items in 2 columns by 3 rows: the sixth cell is the place of
        // the trailing empty item and stays unfilled.
        Surface canvas;
        // The box is 100 by 60 at left 20, top 10, so each cell is 50 by 20 and the items fill the
        // first column top to bottom before the second.
        main_->DrawAll(*canvas.g, 0, 0, "a>b>c>d>e>", C(0xB1FCF5), 2, 3, 10, 20, 60, 100);
        const QStringList fills = canvas.g->Only("fill");
        QCOMPARE(fills, (QStringList{"fill 20,10 50x20 B1FCF5", "fill 20,30 50x20 B1FCF5",
                                     "fill 20,50 50x20 B1FCF5", "fill 70,10 50x20 B1FCF5",
                                     "fill 70,30 50x20 B1FCF5"}));
        // Vertical lines sit at x 20, 70 and 120 and horizontal lines at y 10, 30, 50 and 70,
        // covering the whole grid even where a cell is unfilled.
        QCOMPARE(canvas.g->Only("line"),
                 (QStringList{"line 20,10 20,70 000000", "line 70,10 70,70 000000",
                              "line 120,10 120,70 000000", "line 20,10 120,10 000000",
                              "line 20,30 120,30 000000", "line 20,50 120,50 000000",
                              "line 20,70 120,70 000000"}));
        // Fills first, then lines, then texts.
        const QStringList& ops = canvas.g->ops;
        // The first line must come straight after the last fill, so no other operation falls
        // between the two passes.
        QCOMPARE(ops.indexOf(fills.last()) + 1, ops.indexOf(QRegularExpression("line .*")));
        QVERIFY(ops.lastIndexOf(QRegularExpression("line .*")) <
                ops.indexOf(QRegularExpression("text .*")));
        QCOMPARE(canvas.g->Only("text").size(), 5);
        // The unfilled cell shows the canvas.
        QCOMPARE(canvas.image.pixel(95, 60) & 0xFFFFFF, 0xFFFFFFu);
        // Pixel (95,60) is inside the sixth cell (70 to 120 by 50 to 70), and pixel (25,15) is
        // inside the first filled cell.
        QCOMPARE(canvas.image.pixel(25, 15) & 0xFFFFFF, 0xB1FCF5u);
    }

    void drawAllLinesOnFractionalEdges() {
        Surface canvas;
        // Edges at 100/3 and 200/3 are rounded to 33 and 67. An empty cells string with a white
        // cell colour gives lines but no fills.
        main_->DrawAll(*canvas.g, 0, 0, "", C(0xFFFFFF), 3, 3, 0, 0, 100, 100);
        QCOMPARE(canvas.g->Only("fill"), QStringList{});
        QCOMPARE(canvas.g->Only("line"),
                 (QStringList{"line 0,0 0,100 000000", "line 33,0 33,100 000000",
                              "line 67,0 67,100 000000", "line 100,0 100,100 000000",
                              "line 0,0 100,0 000000", "line 0,33 100,33 000000",
                              "line 0,67 100,67 000000", "line 0,100 100,100 000000"}));
    }

    // Entry 0 is a plain grey fill with black text, entry 1 fills black with black normal text,
    // and entry 2 (0080FF) is the selected colour with white bold text.
    void drawAllCellColours() {
        // Black switches to the per-cell colours; a per-cell black fills black.
        main_->GridColors[0] = C(0x4C4C4C);
        main_->GridColors[1] = C(0x000000);
        main_->GridColors[2] = C(0x0080FF);
        Surface canvas;
        // The ' ' item is a single space, 7 wide, centred in a 10-pixel column at (10-7)/2, giving
        // 2 after rounding.
        main_->DrawAll(*canvas.g, 0, 0, " >x>y", C(0x000000), 3, 1, 0, 0, 20, 30);
        QCOMPARE(canvas.g->Only("fill"), (QStringList{"fill 0,0 10x20 4C4C4C",
                                                      "fill 10,0 10x20 000000",
                                                      "fill 20,0 10x20 0080FF"}));
        QCOMPARE(canvas.g->Only("text"),
                 (QStringList{"text   2,16 000000", "text x 12,16 000000",
                              "text y 21,16 FFFFFF bold"}));
    }

    void drawAllCoversTheCodewordsLegend() {
        // The codewords legend draws 68 items, each in its own colour.
        QVERIFY(main_->GridColors.size() >= 68);
        QStringList cells;
        for (int i = 0; i < 68; ++i) {
            // Each colour has only the red byte set, from 010000 for item 0 up to 0x01 * 68 =
            // 0x44, so the last fill must read 440000.
            main_->GridColors[size_t(i)] = C(QRgb(0x010000 * (i + 1)));
            cells << QString::number(i);
        }
        Surface canvas;
        // 17 columns by 4 rows give exactly 68 cells; the trailing separator adds an empty 69th
        // item, which gets neither fill nor text.
        main_->DrawAll(*canvas.g, 0, 0, cells.join('>') + '>', C(0x000000), 17, 4, 0, 0, 80,
                       340);
        const QStringList fills = canvas.g->Only("fill");
        QCOMPARE(fills.size(), 68);
        QVERIFY(fills.last().endsWith(QStringLiteral("440000")));
        QCOMPARE(canvas.g->Only("text").size(), 68);
    }

    void drawAllItemsBeyondTheColoursAreNotFilled() {
        QStringList cells;
        // Three more items than GridColors has entries: each item gets its text, but only the
        // first GridColors.size() get a fill.
        const int n = int(main_->GridColors.size()) + 3;
        for (int i = 0; i < n; ++i) cells << QStringLiteral("w");
        Surface canvas;
        // One column of n rows, each 10 pixels high, in a box 20 wide.
        main_->DrawAll(*canvas.g, 0, 0, cells.join('>'), C(0x000000), 1, n, 0, 0, n * 10, 20);
        QCOMPARE(canvas.g->Only("fill").size(), int(main_->GridColors.size()));
        QCOMPARE(canvas.g->Only("text").size(), n);
    }

    void drawAllStateLeftBehind_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<bool>("wordGames");
        QTest::addColumn<bool>("callerBold");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("bold");
        // Each row gives the cells and the caller's bold setting, then the foreground colour and
        // bold state expected after DrawAll returns.
        QTest::newRow("plain item") << "a" << false << true << "000000" << false;
        QTest::newRow("used item last") << "-b" << true << false << "999999" << false;
        QTest::newRow("selected cell last") << "a>b" << false << false << "FFFFFF" << true;
        // The foreground still ends at 000000 here even though no text is drawn, while the
        // caller's bold survives.
        QTest::newRow("no items keep the caller's bold") << ">" << false << true << "000000"
                                                         << true;
    }
    // The caller's colour, bold, text size 17 and pen width 2 are set first. Text size and pen
    // width must come back unchanged, while colour and bold end as the last drawn text set them.
    void drawAllStateLeftBehind() {
        QFETCH(QString, cells);
        QFETCH(bool, wordGames);
        QFETCH(bool, callerBold);
        QFETCH(QString, color);
        QFETCH(bool, bold);
        main_->WordGames = wordGames;
        main_->GridColors[1] = C(0x0080FF);
        Surface canvas;
        canvas.g->SetForeColor(C(0x123456));
        canvas.g->SetBold(callerBold);
        canvas.g->SetTextSize(17);
        canvas.g->SetPenWidth(2);
        main_->DrawAll(*canvas.g, 0, 0, cells, C(0x000000), 2, 1, 0, 0, 20, 80);
        QCOMPARE(RecordingGraphics::Hex(canvas.g->ForeColor()), color);
        QCOMPARE(canvas.g->Bold(), bold);
        QCOMPARE(canvas.g->TextSize(), 17);
        QCOMPARE(canvas.g->PenWidth(), 2);
        // The caller's bold never reaches a cell that is not selected.
        for (const QString& op : canvas.g->Only("text"))
            if (!op.contains("FFFFFF")) QVERIFY2(!op.endsWith("bold"), qPrintable(op));
    }

    // ---- counts of zero draw nothing ----
    void zeroCountsDrawNothing_data() {
        // routine 0 calls DrawAll with columns by rows; routine 1 calls DrawMult, with rows as the
        // line-slot count.
        QTest::addColumn<int>("routine");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("grid without columns") << 0 << 0 << 3;
        QTest::newRow("grid without rows") << 0 << 2 << 0;
        QTest::newRow("grid with negative counts") << 0 << -1 << -2;
        QTest::newRow("panel without line slots") << 1 << 1 << 0;
        QTest::newRow("panel with negative slots") << 1 << 1 << -3;
    }
    void zeroCountsDrawNothing() {
        QFETCH(int, routine);
        QFETCH(int, columns);
        QFETCH(int, rows);
        Surface canvas;
        if (routine == 0)
            main_->DrawAll(*canvas.g, 0, 0, "a>b>c", C(0x000000), columns, rows, 0, 0, 100, 100);
        else
            main_->DrawMult(*canvas.g, true, true, "a>b", C(0xFFFFFF), rows, 0, 0, 100, 100);
        // A zero or negative count must suppress everything, including fills, frames and grid
        // lines, not only the texts.
        QCOMPARE(canvas.g->ops, QStringList{});
    }

    // ---- DrawBox ----
    void drawBox_data() {
        // DrawBox takes left, top, width, height in QRect order. A header of several lines is
        // split on '>'.
        QTest::addColumn<QRect>("box");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("fill");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("headerHeight");
        QTest::addColumn<QStringList>("expected");

        // The header band is a rounded 200x20 fill in B1FCF5 whose lower half, from y 60 to 70, is
        // refilled square. The rule at y 70 runs to left+width-1 = 209, and 'Title' (35 wide) is
        // centred at 10 + (200-35)/2, giving 93 after rounding, on baseline 66. The rounded frame
        // comes last, in the border colour.
        QTest::newRow("one-line header")
            << QRect(10, 50, 200, 100) << 0x000000 << 0xFFFFE0 << "Title" << 20
            << QStringList{"fillround 10,50 200x100 FFFFE0 arc 20x20",
                           "fillround 10,50 200x20 B1FCF5 arc 20x20",
                           "fill 10,60 200x10 B1FCF5",
                           "line 10,70 209,70 000000",
                           "text Title 93,66 000000",
                           "frameround 10,50 200x100 000000 arc 20x20"};
        QTest::newRow("two-line header")
            << QRect(0, 0, 100, 100) << 0x4C4C4C << 0xFFFFE0 << "ab>cd" << 40
            << QStringList{"fillround 0,0 100x100 FFFFE0 arc 20x20",
                           "fillround 0,0 100x40 B1FCF5 arc 20x20",
                           "fill 0,30 100x10 B1FCF5",
                           "line 0,40 99,40 000000",
                           "text ab 43,17 000000",
                           "text cd 43,36 000000",
                           "frameround 0,0 100x100 4C4C4C arc 20x20"};
        // A black fill draws no body fill, and an empty header draws no band at all, whatever
        // headerHeight is.
        QTest::newRow("black fill is no fill, no header")
            << QRect(5, 5, 50, 40) << 0x000000 << 0x000000 << "" << 30
            << QStringList{"frameround 5,5 50x40 000000 arc 20x20"};
        // 'ab>' is split into two slots, so 'ab' takes the first-slot baseline 17 of the two-line
        // case rather than a centred one-line position.
        QTest::newRow("trailing separator adds an empty slot")
            << QRect(0, 0, 100, 100) << 0x000000 << 0x000000 << "ab>" << 40
            << QStringList{"fillround 0,0 100x40 B1FCF5 arc 20x20",
                           "fill 0,30 100x10 B1FCF5",
                           "line 0,40 99,40 000000",
                           "text ab 43,17 000000",
                           "frameround 0,0 100x100 000000 arc 20x20"};
        // Three lines in a 20-pixel header fall on baselines 7, 16 and 25, so the last one lies
        // below the header rule at 20.
        QTest::newRow("crowded header overlaps")
            << QRect(0, 0, 100, 100) << 0x000000 << 0x000000 << "a>b>c" << 20
            << QStringList{"fillround 0,0 100x20 B1FCF5 arc 20x20",
                           "fill 0,10 100x10 B1FCF5",
                           "line 0,20 99,20 000000",
                           "text a 47,7 000000",
                           "text b 47,16 000000",
                           "text c 47,25 000000",
                           "frameround 0,0 100x100 000000 arc 20x20"};
    }
    void drawBox() {
        QFETCH(QRect, box);
        QFETCH(int, border);
        QFETCH(int, fill);
        QFETCH(QString, header);
        QFETCH(int, headerHeight);
        QFETCH(QStringList, expected);
        Surface canvas;
        // Text size 15 is the caller's; the check after the call proves DrawBox does not change
        // it.
        canvas.g->SetTextSize(15);
        main_->DrawBox(*canvas.g, box.left(), box.top(), box.width(), box.height(),
                       C(QRgb(border)), C(QRgb(fill)), header, headerHeight);
        QCOMPARE(canvas.g->ops, expected);
        // The outline colour is left behind; the text style is the caller's.
        QCOMPARE(RecordingGraphics::Hex(canvas.g->ForeColor()),
                 RecordingGraphics::Hex(C(QRgb(border))));
        // Bold and underline are expected false only because Surface starts with them off;
        // drawBoxKeepsTheCallersStyle shows that DrawBox carries them through unchanged.
        QCOMPARE(canvas.g->TextSize(), 15);
        QCOMPARE(canvas.g->Bold(), false);
        QCOMPARE(canvas.g->Underline(), false);
    }

    void drawBoxKeepsTheCallersStyle() {
        Surface canvas;
        canvas.g->SetBold(true);
        canvas.g->SetUnderline(true);
        main_->DrawBox(*canvas.g, 0, 0, 100, 60, C(0x4C4C4C), C(0xFFFFFF), "Hi", 20);
        // Bold 'Hi' is 16 wide, so it is centred at (100-16)/2 = 42. Header text is black even
        // though the border is 4C4C4C.
        QCOMPARE(canvas.g->Only("text"), QStringList{"text Hi 42,16 000000 bold underline"});
        QVERIFY(canvas.g->Bold());
        QVERIFY(canvas.g->Underline());
        QCOMPARE(RecordingGraphics::Hex(canvas.g->ForeColor()), QStringLiteral("4C4C4C"));
        // The unfilled part of the canvas under a black-filled box shows through.
        Surface open;
        // The canvas is filled with 336699 first, so the pixel check at (60,50) proves that a
        // black fill leaves the inside of the box unpainted.
        open.image.fill(QColor(0x33, 0x66, 0x99));
        main_->DrawBox(*open.g, 10, 10, 100, 80, C(0x000000), C(0x000000), "", 0);
        QCOMPARE(open.image.pixel(60, 50) & 0xFFFFFF, 0x336699u);
    }

    // ---- DrawMult ----
    void drawMult_data() {
        // DrawMult takes top, left, height, width. 'rounded' chooses rounded or square fill and
        // frame; with 'dark' true the text is black and with it false white.
        QTest::addColumn<bool>("rounded");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QRect>("box");  // left, top, width, height
        QTest::addColumn<QStringList>("expected");

        // Unlike DrawBox, DrawMult draws the fill and then the frame before any text. Three slots
        // in a 76-pixel box at top 100 give baselines 121, 144 and 167.
        QTest::newRow("three lines in three slots")
            << true << true << "a>b>c" << 0xFFFFFF << 3 << QRect(0, 100, 100, 76)
            << QStringList{"fillround 0,100 100x76 FFFFFF arc 20x20",
                           "frameround 0,100 100x76 000000 arc 20x20",
                           "text a 47,121 000000", "text b 47,144 000000",
                           "text c 47,167 000000"};
        QTest::newRow("one line")
            << false << true << "abc" << 0xB1FCF5 << 1 << QRect(10, 0, 100, 20)
            << QStringList{"fill 10,0 100x20 B1FCF5", "frame 10,0 100x20 000000",
                           "text abc 50,16 000000"};
        // A leading xBUx makes a line bold and underlined and xBx makes it bold; the prefix is not
        // drawn. Bold 'ab' (16 wide) is centred at 42 and plain 'ef' (14 wide) at 43.
        QTest::newRow("style prefixes")
            << false << false << "xBUxab>xBxcd>ef" << 0xFF0000 << 3 << QRect(0, 0, 100, 76)
            << QStringList{"fill 0,0 100x76 FF0000", "frame 0,0 100x76 000000",
                           "text ab 42,21 FFFFFF bold underline", "text cd 42,44 FFFFFF bold",
                           "text ef 43,67 FFFFFF"};
        // Prefix matching ignores letter case, so XBUX and xbx style their lines like xBUx and
        // xBx.
        QTest::newRow("prefixes compared as texts are")
            << false << true << "XBUXab>xbxcd" << 0xFFFFFF << 2 << QRect(0, 0, 100, 54)
            << QStringList{"fill 0,0 100x54 FFFFFF", "frame 0,0 100x54 000000",
                           "text ab 42,21 000000 bold underline", "text cd 42,45 000000 bold"};
        QTest::newRow("empty middle field keeps its slot")
            << false << true << "a>>c" << 0xFFFFFF << 3 << QRect(0, 100, 100, 76)
            << QStringList{"fill 0,100 100x76 FFFFFF", "frame 0,100 100x76 000000",
                           "text a 47,121 000000", "text c 47,167 000000"};
        // A third field beyond two slots goes to a new column one box width to the right, at x 147
        // on the first baseline.
        QTest::newRow("more fields than slots start a new column")
            << false << true << "a>b>c" << 0xFFFFFF << 2 << QRect(0, 0, 100, 54)
            << QStringList{"fill 0,0 100x54 FFFFFF", "frame 0,0 100x54 000000",
                           "text a 47,21 000000", "text b 47,45 000000",
                           "text c 147,21 000000"};
        // With no text only the fill and the frame are drawn, and a black fill is still drawn
        // here, unlike in DrawBox.
        QTest::newRow("empty text draws the box only")
            << true << true << "" << 0x000000 << 2 << QRect(0, 0, 100, 54)
            << QStringList{"fillround 0,0 100x54 000000 arc 20x20",
                           "frameround 0,0 100x54 000000 arc 20x20"};
        // Two slots in a 20-pixel box put the second baseline at 22, below the box's bottom edge
        // at 20.
        QTest::newRow("crowded lines reach past the box")
            << false << true << "a>b" << 0xFFFFFF << 2 << QRect(0, 0, 100, 20)
            << QStringList{"fill 0,0 100x20 FFFFFF", "frame 0,0 100x20 000000",
                           "text a 47,10 000000", "text b 47,22 000000"};
    }
    void drawMult() {
        QFETCH(bool, rounded);
        QFETCH(bool, dark);
        QFETCH(QString, lines);
        QFETCH(int, fill);
        QFETCH(int, rows);
        QFETCH(QRect, box);
        QFETCH(QStringList, expected);
        Surface canvas;
        // Passes box.top() before box.left() and height before width to match DrawMult's parameter
        // order.
        main_->DrawMult(*canvas.g, rounded, dark, lines, C(QRgb(fill)), rows, box.top(),
                        box.left(), box.height(), box.width());
        QCOMPARE(canvas.g->ops, expected);
    }

    void drawMultStateLeftBehind_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        // The caller starts with bold and underline on; each row states the colour, bold and
        // underline expected after the call.
        QTest::newRow("last line plain") << "xBUxa>b" << true << "000000" << false << false;
        QTest::newRow("last line bold and underlined") << "a>xBUxb" << false << "FFFFFF"
                                                       << true << true;
        // The first line switches bold on and underline off, and the empty last field leaves that
        // state as it is.
        QTest::newRow("empty last field changes nothing") << "xBxa>" << true << "000000" << true
                                                          << false;
        QTest::newRow("prefix alone sets bold") << "xBx" << true << "000000" << true << false;
        // With no lines the caller's bold and underline remain, but the colour is still set from
        // 'dark' (white here).
        QTest::newRow("no lines keep the caller's style") << "" << false << "FFFFFF" << true
                                                          << true;
    }
    void drawMultStateLeftBehind() {
        QFETCH(QString, lines);
        QFETCH(bool, dark);
        QFETCH(QString, color);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        Surface canvas;
        canvas.g->SetBold(true);
        canvas.g->SetUnderline(true);
        canvas.g->SetTextSize(19);
        // Text size 19 is set by the caller and must survive, while colour, bold and underline
        // follow the last non-empty line.
        main_->DrawMult(*canvas.g, false, dark, lines, C(0x0080FF), 2, 0, 0, 60, 100);
        QCOMPARE(RecordingGraphics::Hex(canvas.g->ForeColor()), color);
        QCOMPARE(canvas.g->Bold(), bold);
        QCOMPARE(canvas.g->Underline(), underline);
        QCOMPARE(canvas.g->TextSize(), 19);
    }
};

// QTEST_MAIN supplies main(): it creates the application object and runs the private slots in the
// order they are declared.
QTEST_MAIN(TestDrawing)
#include "test_drawing.moc"
