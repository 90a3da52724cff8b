// The puzzle page in the real main window: the grid and word-search drawing
// (recorded and as pixels), the paint's colours, the layout after resizes,
// and the page end to end from the setup page's Start: presses, typing,
// drags and the Clear/Fill/Check buttons.

#include "PuzzlePageFixture.h"
#include "PuzzlePageWindow.h"
#include "RecordingGraphics.h"
#include "TestSupport.h"
#include "generation/TestData.h"
#include "generation/XWords.h"
#include "screens/puzzles/CrosswordPage.h"
#include "screens/puzzles/PuzzleSetupPage.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "store/Preferences.h"

#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <set>

using namespace XWords;

using PuzzlePageWindow::Count;
using PuzzlePageWindow::Rgb;

namespace {

// A white image with a recording context on it.
struct Surface {
    QImage image;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<RecordingGraphics> g;
    explicit Surface(QSize size = {700, 700}) : image(size, QImage::Format_ARGB32) {
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        g = std::make_unique<RecordingGraphics>(*painter);
        g->SetTextSize(14);
    }
    void end() {
        g.reset();
        painter->end();
    }
};

// 15 x 15: black where row and column are both 3 mod 4, and at (13, 0) and
// (14, 0), side by side.
QStringList Grid15() {
    QStringList rows;
    for (int r = 0; r < 15; ++r) {
        QString row;
        for (int c = 0; c < 15; ++c)
            row += (r % 4 == 3 && c % 4 == 3) || (r == 0 && c >= 13) ? QLatin1Char('#') : QLatin1Char('a');
        rows << row;
    }
    return rows;
}

}  // namespace

class CrosswordPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestSupport::TestWindow> window_;

    CrosswordPage* page() { return window_->page<CrosswordPage>(); }
    wndMain& main() { return window_->main(); }

    void show(int screen) { PuzzlePageWindow::Show(*window_, screen); }

    QImage grab() { return page()->cw1Canvas->grab().toImage(); }

    // The centre of a cell's top-left quarter, clear of its letter and number
    // (canvas coordinates).
    QPoint cellCorner(int col, int row) {
        const int cell = page()->CWWidth[1] / ThisGridSize;
        return {page()->CWLeft[1] + col * cell + cell / 2 + cell / 4,
                page()->CWTop[2] + row * cell + cell / 2 + cell / 4};
    }

    // A point inside clue line `line` of clue column k (2 to 5), left of its text.
    QPoint clueCell(int k, int line) {
        const int n = ThisGridSize;
        const float top = main().RowStartPos[n + 1 + line];
        return {page()->CWLeft[k] + 3, int(top) + 3};
    }

    bool startFromSetup(int type) { return PuzzlePageWindow::StartFromSetup(*window_, type); }

    void click(QPoint p) { QTest::mouseClick(page()->cw1Canvas, Qt::LeftButton, {}, p); }

    // A word search in all directions of 25 words from the 30-word list,
    // started from the setup page.
    void startSearchOf25() {
        window_.reset();
        window_ = std::make_unique<TestSupport::TestWindow>(
            TestSupport::WindowOptions{.seed = 3, .customLists = QStringLiteral("search_words.txt")});
        QVERIFY(window_->ok());
        Preferences::nSearchWords = 25;
        QVERIFY(startFromSetup(3));
        QCOMPARE(nClueLines, 25);
        QCOMPARE(ThisGridSize, 25);
        // Words run in each of the eight directions.
        QCOMPARE(std::set<int>(AnsDir.begin(), AnsDir.begin() + 25), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }

    // The centre of a board cell, from the hit-test boundaries.
    QPoint cellCentre(int col, int row) {
        return {(main().ColStartPos[col] + main().ColStartPos[col + 1]) / 2,
                int((main().RowStartPos[row] + main().RowStartPos[row + 1]) / 2)};
    }
    QPoint wordEnd(int k, int end) { return cellCentre(ClueToGridCol[end][k], ClueToGridRow[end][k]); }

    int foundCount() { return int(std::count(ShowClue.begin(), ShowClue.begin() + nClueLines, true)); }

    // The words the paint outlines, and the list lines it greys.
    int outlinesDrawn() {
        Surface s(page()->cw1Canvas->size());
        page()->cw1Canvas_Paint(*s.g);
        const QStringList rounds = s.g->Only(QStringLiteral("frameround")).filter(QStringLiteral("FF2E00"));
        const QStringList lines = s.g->Only(QStringLiteral("line")).filter(QStringLiteral("FF2E00"));
        s.end();
        return int(rounds.size() + lines.size() / 6);
    }
    int linesGreyed(const QImage& image) {
        int n = 0;
        for (int i = 0; i < nClueLines; ++i)
            n += Rgb(image, page()->CWLeft[3] + 2, int(main().RowStartPos[ThisGridSize + 1 + i]) + 2) == 0x999999;
        return n;
    }
    // Found words, outlines and greyed list lines all number `n`, and no cell
    // is left marked.
    void expectFound(int n) {
        QCOMPARE(foundCount(), n);
        QCOMPARE(outlinesDrawn(), n);
        const QImage image = grab();
        QCOMPARE(linesGreyed(image), n);
        QCOMPARE(Count(image, 0x99CCFF), 0);
    }

private slots:
    void init() {
        window_ = std::make_unique<TestSupport::TestWindow>(
            TestSupport::WindowOptions{.seed = 7, .customLists = QStringLiteral("two_lists.txt")});
        QVERIFY(window_->ok());
    }
    void cleanup() { window_.reset(); }

    // Grid drawing -----------------------------------------------------------

    // Cells of width / n whole pixels, each fill one pixel over; the frame of
    // the whole width plus one.
    void gridCellsAndFrame() {
        PuzzlePageFixture::LoadCrossword(Grid15());
        Surface s;
        page()->DrawGrid(*s.g, 10, 20, 406, true);
        const QStringList fills = s.g->Only(QStringLiteral("fill"));
        QCOMPARE(fills.size(), 15 * 15);
        QCOMPARE(fills[1].section(QLatin1Char(' '), 0, 2), QStringLiteral("fill 47,10 28x28"));
        QCOMPARE(s.g->ops.last(), QStringLiteral("frame 20,10 407x407 000000"));
        QCOMPARE(s.g->PenWidth(), 1);
        QCOMPARE(s.g->TextSize(), 14);
        // Adjacent black cells (13, 0) and (14, 0) have a white line between them.
        QVERIFY(s.g->ops.contains(QStringLiteral("line %1,10 %1,37 FFFFFF").arg(20 + 14 * 27)));
        // Lines between white cells only.
        QVERIFY(s.g->ops.contains(QStringLiteral("line 47,10 47,37 000000")));
        QVERIFY(!s.g->ops.contains(QStringLiteral("line %1,10 %1,37 000000").arg(20 + 13 * 27)));
        s.end();
    }

    // The cursor cell, its answer's band, and the check frames.
    void gridColours_data() {
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("fill");
        // SmallGrid at (0, 0), width 400: cells of 80.
        QTest::newRow("cursor cell") << "2,0,A" << "2,0" << "0099CC";
        QTest::newRow("band across") << "2,0,A" << "0,0" << "B2D4FF";
        QTest::newRow("outside the band") << "2,0,A" << "2,1" << "FFFFFF";
        QTest::newRow("band down") << "2,0,D" << "2,4" << "B2D4FF";
        QTest::newRow("no cursor") << "-1,-1,A" << "0,0" << "FFFFFF";
        QTest::newRow("cursor without an across answer") << "0,1,A" << "0,1" << "FFFFFF";
    }
    void gridColours() {
        QFETCH(QString, cursor);
        QFETCH(QString, cell);
        QFETCH(QString, fill);
        PuzzlePageFixture::LoadCrossword(PuzzlePageFixture::SmallGrid);
        const QStringList c = cursor.split(QLatin1Char(','));
        main().SelectedCol = c[0].toInt();
        main().SelectedRow = c[1].toInt();
        main().SelectedAcross = c[2] == QLatin1String("A");
        const QStringList at = cell.split(QLatin1Char(','));
        Surface s;
        page()->DrawGrid(*s.g, 0, 0, 400, false);
        QVERIFY(s.g->ops.contains(
            QStringLiteral("fill %1,%2 81x81 %3").arg(at[0].toInt() * 80).arg(at[1].toInt() * 80).arg(fill)));
        // Black cells are left to the background.
        QVERIFY(!s.g->ops.contains(QStringLiteral("fill 80,80 81x81 000000")));
        s.end();
    }

    void checkFrames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("frame");
        QTest::newRow("right") << "c" << true << "00E031";
        QTest::newRow("right in capitals") << "C" << true << "00E031";
        QTest::newRow("wrong") << "x" << true << "FF2E00";
        QTest::newRow("pending mark") << "'" << true << "FF2E00";
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("blank") << " " << true << "";
        QTest::newRow("right, not checked") << "c" << false << "";
    }
    void checkFrames() {
        QFETCH(QString, typed);
        QFETCH(bool, checked);
        QFETCH(QString, frame);
        PuzzlePageFixture::LoadCrossword(PuzzlePageFixture::SmallGrid);
        LetterTyped[0][0] = typed;
        CheckMode[0][0] = checked;
        CheckModeOn = true;
        Surface s;
        page()->DrawGrid(*s.g, 0, 0, 400, true);
        const QStringList frames = s.g->Only(QStringLiteral("frame"));
        QCOMPARE(frames.size(), frame.isEmpty() ? 1 : 2);
        if (!frame.isEmpty()) QCOMPARE(frames[0], QStringLiteral("frame 0,0 81x81 %1").arg(frame));
        // The typed text is drawn as stored.
        if (!typed.isEmpty()) {
            const QString drawn = QStringLiteral("text %1 ").arg(typed);
            QVERIFY(std::any_of(s.g->ops.begin(), s.g->ops.end(),
                                [&drawn](const QString& op) { return op.startsWith(drawn); }));
        }
        s.end();
    }

    // A word search draws its letters only into the background, and its
    // marks only where asked.
    void wordSearchGrid() {
        PuzzlePageFixture::LoadWordSearch(10, PuzzlePageFixture::SmallSearch);
        LetterTyped[1][1] = QStringLiteral("*");
        LetterTyped[2][1] = QStringLiteral("+");
        Surface live;
        page()->DrawGrid(*live.g, 0, 0, 300, false);
        QVERIFY(live.g->Only(QStringLiteral("text")).isEmpty());
        QVERIFY(live.g->Only(QStringLiteral("line")).isEmpty());
        QVERIFY(live.g->ops.contains(QStringLiteral("fill 30,30 31x31 99CCFF")));
        QVERIFY(live.g->ops.contains(QStringLiteral("fill 60,30 31x31 99CCFF")));
        QVERIFY(live.g->ops.contains(QStringLiteral("fill 90,30 31x31 FFFFFF")));
        live.end();
        Surface back;
        page()->DrawGrid(*back.g, 0, 0, 300, true, false);
        QVERIFY(back.g->ops.contains(QStringLiteral("fill 30,30 31x31 FFFFFF")));
        QCOMPARE(back.g->Only(QStringLiteral("text")).size(), 100);
        back.end();
    }

    // A grid too small for one pixel a cell draws nothing.
    void tinyGridDrawsNothing() {
        PuzzlePageFixture::LoadCrossword(Grid15());
        Surface s;
        page()->DrawGrid(*s.g, 0, 0, 7, true);
        page()->DrawWordSearch(*s.g, 0, 0, 7);
        QVERIFY(s.g->ops.isEmpty());
        s.end();
    }

    // Word-search outlines ---------------------------------------------------

    void outlines_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("dir");
        QTest::addColumn<QStringList>("ops");
        QTest::newRow("down") << 4 << 2 << 1
                              << QStringList{"frameround 121,61 29x149 FF2E00 arc 20x20"};
        QTest::newRow("up over the same cells") << 4 << 6 << 5
                                                << QStringList{"frameround 121,61 29x149 FF2E00 arc 20x20"};
        QTest::newRow("right") << 1 << 3 << 2
                               << QStringList{"frameround 31,91 119x29 FF2E00 arc 20x20"};
        QTest::newRow("left") << 4 << 3 << 6
                              << QStringList{"frameround 31,91 119x29 FF2E00 arc 20x20"};
        // From (2, 2) to (5, 5): x1 = y1 = 60, x2 = y2 = 150, half 15.
        QTest::newRow("down-right") << 2 << 2 << 4
                                    << QStringList{"line 61,75 61,61 FF2E00", "line 61,61 75,61 FF2E00",
                                                   "line 75,61 178,165 FF2E00", "line 178,165 178,178 FF2E00",
                                                   "line 178,178 165,178 FF2E00", "line 165,178 61,75 FF2E00"};
        // From (2, 5) to (5, 2).
        QTest::newRow("up-right") << 2 << 5 << 3
                                  << QStringList{"line 61,165 165,61 FF2E00", "line 165,61 178,61 FF2E00",
                                                 "line 178,61 178,75 FF2E00", "line 178,75 75,178 FF2E00",
                                                 "line 75,178 61,178 FF2E00", "line 61,178 61,165 FF2E00"};
    }
    void outlines() {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, dir);
        QFETCH(QStringList, ops);
        const int len = dir == 2 || dir == 6 ? 4 : dir == 1 || dir == 5 ? 5 : 4;
        PuzzlePageFixture::LoadWordSearch(10, {{col, row, dir, QString(len, QLatin1Char('q')), QStringLiteral("q")},
                                               {0, 9, 2, QStringLiteral("zzz"), QStringLiteral("z")}});
        ShowClue[0] = true;
        LetterTyped[0][9] = QStringLiteral("+");
        Surface s;
        page()->DrawWordSearch(*s.g, 0, 0, 300);
        QCOMPARE(s.g->ops, ops);
        QCOMPARE(s.g->PenWidth(), 1);
        s.end();
    }

    // Paint ------------------------------------------------------------------

    // Crossword lines: selected beats filled, and each list keeps its colours.
    void clueLineColours() {
        PuzzlePageFixture::LoadCrossword(PuzzlePageFixture::SmallGrid);
        show(ScreenStandardCrossword);
        main().SelectedClueCol = 0;
        main().SelectedClueRow = 1;
        ClueFilled[0][1] = true;
        ClueFilled[1][0] = true;
        const QImage image = grab();
        QCOMPARE(Rgb(image, clueCell(2, 1).x(), clueCell(2, 1).y()), QRgb(0xB2D4FF));
        QCOMPARE(Rgb(image, clueCell(3, 1).x(), clueCell(3, 1).y()), QRgb(0xB2D4FF));
        QCOMPARE(Rgb(image, clueCell(4, 1).x(), clueCell(4, 1).y()), QRgb(0xF0F0F0));
        QCOMPARE(Rgb(image, clueCell(5, 1).x(), clueCell(5, 1).y()), QRgb(0xF0F0F0));
        QCOMPARE(Rgb(image, clueCell(2, 0).x(), clueCell(2, 0).y()), QRgb(0xF0F0F0));
        QCOMPARE(Rgb(image, clueCell(4, 0).x(), clueCell(4, 0).y()), QRgb(0x999999));
        QCOMPARE(Rgb(image, clueCell(5, 0).x(), clueCell(5, 0).y()), QRgb(0x999999));
        // The headings and the cursor.
        QCOMPARE(Rgb(image, page()->CWLeft[3] + 2, page()->CWTop[2] + 2), QRgb(Colors::ColorHeader));
        const QPoint cursor = cellCorner(0, 0);
        QCOMPARE(Rgb(image, cursor.x(), cursor.y()), QRgb(Colors::ColorCursor));
    }

    // Word-search list: a found word is grey, Spanish shown or not; the hint
    // cell is light blue only while the hint column is selected.
    void wordListColours() {
        PuzzlePageFixture::LoadWordSearch(10, PuzzlePageFixture::SmallSearch);
        main().WordSearch = true;
        show(ScreenWordSearch);
        ShowClue[1] = true;
        main().SelectedClueCol = 2;
        main().SelectedClueRow = 3;
        QImage image = grab();
        QCOMPARE(Rgb(image, clueCell(2, 1).x(), clueCell(2, 1).y()), QRgb(0x999999));
        QCOMPARE(Rgb(image, clueCell(3, 1).x(), clueCell(3, 1).y()), QRgb(0x999999));
        QCOMPARE(Rgb(image, clueCell(2, 0).x(), clueCell(2, 0).y()), QRgb(0xF0F0F0));
        QCOMPARE(Rgb(image, clueCell(4, 3).x(), clueCell(4, 3).y()), QRgb(0x99CCFF));
        QCOMPARE(Rgb(image, clueCell(4, 1).x(), clueCell(4, 1).y()), QRgb(0xF0F0F0));
        main().SelectedClueCol = 1;
        image = grab();
        QCOMPARE(Rgb(image, clueCell(4, 3).x(), clueCell(4, 3).y()), QRgb(0xF0F0F0));
        QCOMPARE(Rgb(image, clueCell(3, 3).x(), clueCell(3, 3).y()), QRgb(0xF0F0F0));
        // No heading row: the list starts at the grid's top.
        QCOMPARE(main().RowStartPos[11], float(page()->CWTop[2]));
    }

    // A hint showing while the page is rebuilt leaves no blue once it goes.
    void hintAfterResize() {
        PuzzlePageFixture::LoadWordSearch(10, PuzzlePageFixture::SmallSearch);
        main().WordSearch = true;
        show(ScreenWordSearch);
        CrosswordRules::PressWordList(2, 2);
        const int before = page()->CWBack.width();
        main().resize(main().width() - 40, main().height() - 20);
        QTRY_VERIFY(page()->CWBack.width() != before);
        const QPoint corner = cellCorner(2, 2);
        QCOMPARE(Rgb(grab(), corner.x(), corner.y()), QRgb(0x99CCFF));
        CrosswordRules::ClearMarks();
        QCOMPARE(Rgb(grab(), corner.x(), corner.y()), QRgb(0xFFFFFF));
    }

    // A resize keeps the selected clue on the cursor's answer.
    void resizeKeepsTheClue() {
        PuzzlePageFixture::LoadCrossword(PuzzlePageFixture::SmallGrid);
        show(ScreenStandardCrossword);
        QVERIFY(CrosswordRules::PressGridCell({4, 3}));
        QCOMPARE(main().SelectedClueCol, 1);
        QCOMPARE(main().SelectedClueRow, 2);
        const int before = page()->CWBack.width();
        main().resize(main().width() - 60, main().height() - 30);
        QTRY_VERIFY(page()->CWBack.width() != before);
        QCOMPARE(main().SelectedClueCol, 1);
        QCOMPARE(main().SelectedClueRow, 2);
        QVERIFY(!page()->CWBack.isNull());
        QCOMPARE(page()->CWBack.size(), main().Pages->size());
    }

    // One across and one down word make clue lists of one line: a press on
    // either line takes the cursor to its answer.
    void oneLineClueLists_data() {
        QTest::addColumn<int>("column");  // 3 across clue texts, 5 down clue texts
        QTest::addColumn<bool>("across");
        QTest::newRow("across line") << 3 << true;
        QTest::newRow("down line") << 5 << false;
    }
    void oneLineClueLists() {
        QFETCH(int, column);
        QFETCH(bool, across);
        PuzzlePageFixture::LoadCrossword(
            {QStringLiteral("sol"), QStringLiteral("a##"), QStringLiteral("l##")});
        QCOMPARE(nClueLines, 1);
        show(ScreenStandardCrossword);
        // The other answer's last cell first.
        click(across ? cellCorner(0, 2) : cellCorner(2, 0));
        QCOMPARE(main().SelectedAcross, !across);
        click(clueCell(column, 0) + QPoint(20, 0));
        QCOMPARE(main().SelectedAcross, across);
        QCOMPARE(main().SelectedClueCol, across ? 0 : 1);
        QCOMPARE(main().SelectedClueRow, 0);
        QCOMPARE(main().SelectedCol, 0);
        QCOMPARE(main().SelectedRow, 0);
    }

    // The smallest window and the largest text: the layout holds.
    void smallestWindowLargestText() {
        PuzzlePageFixture::LoadCrossword(Grid15());
        for (int k = 0; k < 26; ++k) TestData::EngTrans[k] = QStringLiteral("a very long clue text that does not fit at all %1").arg(k);
        Preferences::MainFont = 22;
        show(ScreenStandardCrossword);
        main().resize(800, 578);
        QTRY_COMPARE(page()->CWBack.width(), 800);
        QVERIFY(page()->CWClueFont >= 5);
        QVERIFY(page()->ButtonLayout().TextSize >= 5);
        QVERIFY(!grab().isNull());
    }

    // Buttons: the nine for a crossword, Fill and Clear for a word search,
    // placed in the band below the grid.
    void buttonsForEachKind_data() {
        QTest::addColumn<bool>("wordSearch");
        QTest::newRow("crossword") << false;
        QTest::newRow("word search") << true;
    }
    void buttonsForEachKind() {
        QFETCH(bool, wordSearch);
        if (wordSearch) {
            PuzzlePageFixture::LoadWordSearch(10, PuzzlePageFixture::SmallSearch);
        } else {
            PuzzlePageFixture::LoadCrossword(PuzzlePageFixture::SmallGrid);
        }
        main().WordSearch = wordSearch;
        show(wordSearch ? ScreenWordSearch : ScreenStandardCrossword);
        for (QPushButton* b : page()->cw1bn1) QCOMPARE(b->isVisible(), !wordSearch);
        QCOMPARE(page()->cw1bn[4]->isVisible(), wordSearch);
        QCOMPARE(page()->cw1bn[5]->isVisible(), wordSearch);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(page()->cw1bn[i]->isVisible());
            QVERIFY(page()->cw1bn[i]->y() >= page()->CWTop[3]);
        }
        QCOMPARE(page()->cw1bn[1]->width(), page()->cw1bn[0]->width());
        QCOMPARE(page()->cw1bn[2]->width(), page()->cw1bn[3]->width());
    }

    // End to end -------------------------------------------------------------

    void startCrossword() {
        QVERIFY(startFromSetup(0));
        QCOMPARE(window_->log.shown.size(), 1);  // fewer words than asked for: O.K.
        const QImage image = grab();
        QCOMPARE(Rgb(image, 7, page()->CWTop[1] + 2), QRgb(Colors::ColorBand));
        QCOMPARE(Rgb(image, page()->CWLeft[3] + 2, page()->CWTop[2] + 2), QRgb(Colors::ColorHeader));
        const QPoint cursor = cellCorner(main().SelectedCol, main().SelectedRow);
        QCOMPARE(Rgb(image, cursor.x(), cursor.y()), QRgb(Colors::ColorCursor));
        bool black = false;
        for (int c = 0; c < ThisGridSize && !black; ++c)
            for (int r = 0; r < ThisGridSize && !black; ++r)
                if (GridColor[c][r] == 1) {
                    QCOMPARE(Rgb(image, cellCorner(c, r).x(), cellCorner(c, r).y()), QRgb(0x000000));
                    black = true;
                }
        QVERIFY(black);
        QCOMPARE(QApplication::focusWidget(), page()->cw1Canvas);
    }

    void startWordSearch() {
        QVERIFY(startFromSetup(3));
        QVERIFY(main().WordSearch);
        const int cell = page()->CWWidth[1] / ThisGridSize;
        const QRect grid(page()->CWLeft[1], page()->CWTop[2], page()->CWWidth[1], page()->CWWidth[1]);
        QImage image = grab();
        QVERIFY(Count(image, 0x000000, grid) > 100);  // letters and lines
        QCOMPARE(Count(image, 0xFF2E00), 0);
        ShowClue[2] = true;
        image = grab();
        const QRect first(page()->CWLeft[1] + ClueToGridCol[0][2] * cell,
                          page()->CWTop[2] + ClueToGridRow[0][2] * cell, cell, cell);
        const QRect last(page()->CWLeft[1] + ClueToGridCol[1][2] * cell,
                         page()->CWTop[2] + ClueToGridRow[1][2] * cell, cell, cell);
        QVERIFY(Count(image, 0xFF2E00, first) > cell / 2);
        QVERIFY(Count(image, 0xFF2E00, last) > cell / 2);
        QCOMPARE(Count(image, 0xFF2E00), Count(image, 0xFF2E00, grid));
    }

    // A click on a cell and "'e": the accented letter, the cursor moved on.
    void typeAccentedLetter() {
        QVERIFY(startFromSetup(0));
        // The first across answer's second cell.
        const int col = ClueToGridCol[0][0] + 1;
        const int row = ClueToGridRow[0][0];
        click(cellCorner(col, row));
        QCOMPARE(main().SelectedCol, col);
        QVERIFY(main().SelectedAcross);
        QTest::keyClicks(page()->cw1Canvas, QStringLiteral("'"));
        QCOMPARE(LetterTyped[col][row], QStringLiteral("'"));
        QCOMPARE(main().SelectedCol, col);
        QTest::keyClicks(page()->cw1Canvas, QStringLiteral("e"));
        QCOMPARE(LetterTyped[col][row], QStringLiteral("é"));
        const QImage image = grab();
        const QPoint next = cellCorner(main().SelectedCol, main().SelectedRow);
        QCOMPARE(Rgb(image, next.x(), next.y()), QRgb(Colors::ColorCursor));
        QVERIFY(main().SelectedCol != col || main().SelectedRow != row);
        const QPoint typed = cellCorner(col, row);
        QVERIFY(Rgb(image, typed.x(), typed.y()) != QRgb(Colors::ColorCursor));
    }

    // Typing the whole solution: every cell framed right.
    void typeTheWholeGrid() {
        QVERIFY(startFromSetup(0));
        for (int i = 0; i < 500 && !CheckModeOn; ++i) {
            const QString letter = LetterActual[main().SelectedCol][main().SelectedRow];
            QString keys = letter;
            const int accented = QStringLiteral("áéíóúñ").indexOf(letter);
            if (accented >= 0) keys = QLatin1Char('\'') + QStringLiteral("aeioun").at(accented);
            if (letter == QLatin1String("ü")) keys = QStringLiteral("\"u");
            QTest::keyClicks(page()->cw1Canvas, keys);
        }
        QVERIFY(CheckModeOn);
        for (int c = 0; c < ThisGridSize; ++c)
            for (int r = 0; r < ThisGridSize; ++r)
                if (GridColor[c][r] == 0) QCOMPARE(LetterTyped[c][r], LetterActual[c][r]);
        const QImage image = grab();
        QVERIFY(Count(image, 0x00E031) > 0);
        QCOMPARE(Count(image, 0xFF2E00), 0);
    }

    // Presses on the clue lists and the buttons keep the focus on the grid;
    // a drag over a crossword changes nothing.
    void cluePressAndButtons() {
        QVERIFY(startFromSetup(0));
        const QPoint down = clueCell(5, 0) + QPoint(20, 0);
        click(down);
        QCOMPARE(main().SelectedClueCol, 1);
        QCOMPARE(main().SelectedCol, ClueToGridCol[1][0]);
        QCOMPARE(main().SelectedRow, ClueToGridRow[1][0]);
        QVERIFY(!main().SelectedAcross);
        QTest::mouseClick(page()->cw1bn1[4], Qt::LeftButton);  // Fill word
        QVERIFY(ClueFilled[1][0]);
        const bool secondDown = CluesIdx[1][1] >= 0;
        QCOMPARE(main().SelectedClueCol, secondDown ? 1 : 0);
        QCOMPARE(main().SelectedClueRow, secondDown ? 1 : 0);
        QCOMPARE(QApplication::focusWidget(), page()->cw1Canvas);

        const auto typed = LetterTyped;
        const QPoint from = cellCorner(0, 0);
        QTest::mousePress(page()->cw1Canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(page()->cw1Canvas, cellCorner(3, 3));
        QTest::mouseRelease(page()->cw1Canvas, Qt::LeftButton, {}, cellCorner(3, 3));
        QVERIFY(LetterTyped == typed);

        QTest::mouseClick(page()->cw1bn1[8], Qt::LeftButton);  // Check all
        QVERIFY(CheckModeOn);
        QTest::mouseClick(page()->cw1bn1[2], Qt::LeftButton);  // Clear all
        QVERIFY(!CheckModeOn);
        for (int c = 0; c < ThisGridSize; ++c)
            for (int r = 0; r < ThisGridSize; ++r) QVERIFY(LetterTyped[c][r].isEmpty());
    }

    // A drag along a word finds it: outlined, its Spanish shown.
    void dragFindsAWord() {
        QVERIFY(startFromSetup(3));
        const int k = 1;
        const QPoint from = cellCorner(ClueToGridCol[0][k], ClueToGridRow[0][k]);
        const QPoint to = cellCorner(ClueToGridCol[1][k], ClueToGridRow[1][k]);
        Canvas* canvas = page()->cw1Canvas;
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseMove(canvas, to);
        QVERIFY(Count(grab(), 0x99CCFF) > 0);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
        QVERIFY(ShowClue[k]);
        QVERIFY(ShowSpanish[k]);
        const QImage image = grab();
        QVERIFY(Count(image, 0xFF2E00) > 0);
        QCOMPARE(Count(image, 0x99CCFF), 0);
    }

    // Word search by clicks ---------------------------------------------------

    // Every word of the puzzle found by a click on one end and a click on the
    // other, in both orders, and by a drag; the first click shows its cell.
    void clicksFindEveryWord_data() {
        QTest::addColumn<int>("how");  // 0 first letter then last, 1 last then first, 2 drag
        QTest::newRow("click first, then last") << 0;
        QTest::newRow("click last, then first") << 1;
        QTest::newRow("drag") << 2;
    }
    void clicksFindEveryWord() {
        QFETCH(int, how);
        startSearchOf25();
        if (QTest::currentTestFailed()) return;
        Canvas* canvas = page()->cw1Canvas;
        const int cell = page()->CWWidth[1] / ThisGridSize;
        for (int k = 0; k < nClueLines; ++k) {
            const QPoint from = wordEnd(k, how == 1 ? 1 : 0);
            const QPoint to = wordEnd(k, how == 1 ? 0 : 1);
            if (how == 2) {
                QTest::mousePress(canvas, Qt::LeftButton, {}, from);
                QTest::mouseMove(canvas, (from + to) / 2);
                QTest::mouseMove(canvas, to);
                QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
            } else {
                click(from);
                const QImage image = grab();
                const QRect start(from - QPoint(cell / 2 + 2, cell / 2 + 2), QSize(cell + 4, cell + 4));
                QVERIFY(Count(image, 0x99CCFF, start) > 0);
                QCOMPARE(Count(image, 0x99CCFF), Count(image, 0x99CCFF, start));
                QCOMPARE(foundCount(), k);
                click(to);
            }
            QVERIFY2(ShowClue[k], qPrintable(QStringLiteral("word %1").arg(k)));
            QVERIFY(ShowSpanish[k]);
            expectFound(k + 1);
            if (QTest::currentTestFailed()) return;
        }
    }

    // A second click not in line with the first, or in line but not at the
    // word's end, finds nothing and leaves nothing selected.
    void clickNotOnAWordEnd_data() {
        QTest::addColumn<QPoint>("step");  // from the first letter
        QTest::addColumn<bool>("inLine");
        QTest::newRow("a knight's move away") << QPoint(1, 2) << false;
        QTest::newRow("one along the word") << QPoint(0, 0) << true;
    }
    void clickNotOnAWordEnd() {
        QFETCH(QPoint, step);
        QFETCH(bool, inLine);
        startSearchOf25();
        if (QTest::currentTestFailed()) return;
        const int n = ThisGridSize;
        // A word of three letters or more and a second cell in the board.
        for (int k = 0; k < nClueLines; ++k) {
            const QPoint first(ClueToGridCol[0][k], ClueToGridRow[0][k]);
            const QPoint last(ClueToGridCol[1][k], ClueToGridRow[1][k]);
            const QPoint along((last.x() > first.x()) - (last.x() < first.x()),
                               (last.y() > first.y()) - (last.y() < first.y()));
            QPoint second = inLine ? first + along : first + step;
            if (!inLine && (second.x() >= n || second.y() >= n)) second = first - step;
            if (second.x() < 0 || second.y() < 0 || second.x() >= n || second.y() >= n) continue;
            click(cellCentre(first.x(), first.y()));
            QVERIFY(Count(grab(), 0x99CCFF) > 0);
            click(cellCentre(second.x(), second.y()));
            expectFound(0);
            if (QTest::currentTestFailed()) return;
            for (int c = 0; c < n; ++c)
                for (int r = 0; r < n; ++r) QVERIFY(LetterTyped[c][r].isEmpty());
            // The next click starts again: with the word's last letter it
            // is only a first click.
            click(wordEnd(k, 1));
            QCOMPARE(foundCount(), 0);
            click(wordEnd(k, 0));
            expectFound(1);
            return;
        }
        QFAIL("no word to try");
    }

    // A first click waits until a click elsewhere: on the word list, or on a
    // button of the page.
    void clickElsewhereDropsTheFirstClick() {
        startSearchOf25();
        if (QTest::currentTestFailed()) return;
        click(wordEnd(0, 0));
        QVERIFY(Count(grab(), 0x99CCFF) > 0);
        click(clueCell(3, 1));
        QCOMPARE(Count(grab(), 0x99CCFF), 0);
        click(wordEnd(0, 1));
        QCOMPARE(foundCount(), 0);
        QVERIFY(Count(grab(), 0x99CCFF) > 0);
        QTest::mouseClick(page()->cw1bn[5], Qt::LeftButton);  // Clear
        QCOMPARE(Count(grab(), 0x99CCFF), 0);
        click(wordEnd(0, 0));
        QCOMPARE(foundCount(), 0);
        click(wordEnd(0, 1));
        expectFound(1);
    }
};

QTEST_MAIN(CrosswordPageTest)
#include "test_crossword_page.moc"
