// The seams the pages share: shared values, the page accessor, canvas drags,
// the print and file-dialog seams, the list box, the setting spinners, and
// the real main window opened by the shared test helper.

#include "TestSupport.h"
#include "generation/TestData.h"
#include "generation/XWords.h"
#include "screens/board_game/BoardPlayPage.h"
#include "screens/board_game/BoardSetupPage.h"
#include "screens/custom_lists/CustomListsPage.h"
#include "screens/custom_lists/ListEditorPage.h"
#include "screens/options_help/AboutPage.h"
#include "screens/options_help/OptionsPage.h"
#include "screens/options_help/OverviewPage.h"
#include "screens/puzzles/CrosswordPage.h"
#include "screens/puzzles/PuzzleSetupPage.h"
#include "screens/vocabulary/SearchPage.h"
#include "screens/vocabulary/WordListPage.h"
#include "screens/vocabulary/WordTestPage.h"
#include "screens/word_games/LetterGamesPage.h"
#include "screens/word_games/MatchWordsPage.h"
#include "shell/Canvas.h"
#include "shell/FileDialogs.h"
#include "shell/Graphics.h"
#include "shell/ListBox.h"
#include "shell/Printing.h"
#include "shell/UpDownArrows.h"
#include "shell/WindowLayout.h"
#include "store/Words.h"

#include <QFile>
#include <QRadioButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Presses the upper or lower half of spinner `index`'s arrows.
void clickSpinner(wndMain& w, int index, bool up) {
    // Spinner holds one arrows widget per setting: 0 free words, 1 grid size, 2 search words, 3
    // font, and 4 up to 7 the player targets.
    QWidget* arrows = w.Spinner[index];
    // Clicks at the horizontal centre, 2 pixels below the top for up or 3 pixels above the bottom
    // for down, so the click lands well inside the chosen half.
    QTest::mouseClick(arrows, Qt::LeftButton, {},
                      QPoint(arrows->width() / 2, up ? 2 : arrows->height() - 3));
}

}  // namespace

// QtTest calls init before every test function, so each test starts from the state
// TestSupport::ResetAll restores rather than from values an earlier test wrote into Preferences or
// other shared variables.
class SeamsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { TestSupport::ResetAll(); }

    // ---- one copy of every shared value --------------------------------

    void windowSharesModuleValues() {
        TestSupport::TestWindow w;
        QVERIFY(w.ok());
        // Each entry pairs the address of a window member with the address of the module variable.
        // Equal addresses prove the window refers to the one shared object.
        const struct {
            const char* name;
            const void* window;
            const void* module;
        } shared[] = {
            {"WordTests", &w->WordTests, &TestData::WordTests},
            {"Crosswords", &w->Crosswords, &TestData::Crosswords},
            {"WordGames", &w->WordGames, &TestData::WordGames},
            {"BoardGame", &w->BoardGame, &TestData::BoardGame},
            {"WordSearch", &w->WordSearch, &TestData::WordSearch},
            {"FromRow", &w->FromRow, &TestData::FromRow},
            {"FromCol", &w->FromCol, &TestData::FromCol},
            {"SelectedCol", &w->SelectedCol, &XWords::SelectedCol},
            {"SelectedRow", &w->SelectedRow, &XWords::SelectedRow},
            {"SelectedAcross", &w->SelectedAcross, &XWords::SelectedAcross},
            {"SelectedClueCol", &w->SelectedClueCol, &XWords::SelectedClueCol},
            {"SelectedClueRow", &w->SelectedClueRow, &XWords::SelectedClueRow},
        };
        // Addresses are compared, not values, so a copy with equal contents still fails.
        for (const auto& s : shared) {
            if (s.window != s.module) QFAIL(qPrintable(QStringLiteral("%1 is a second copy").arg(s.name)));
        }
    }

    void pagesByName() {
        TestSupport::TestWindow w;
        QVERIFY(w.ok());
        // Each page is fetched by type and must sit at the stack index equal to its PageNo, and it
        // must report that same number itself.
        const std::pair<QWidget*, PageNo> pages[] = {
            {w.page<WordListPage>(), PageWordLists},     {w.page<WordTestPage>(), PageWordTest},
            {w.page<PuzzleSetupPage>(), PagePuzzleSetup}, {w.page<CrosswordPage>(), PageCrossword},
            {w.page<LetterGamesPage>(), PageLetterGames}, {w.page<MatchWordsPage>(), PageMatchWords},
            {w.page<BoardSetupPage>(), PageBoardSetup},   {w.page<BoardPlayPage>(), PageBoardPlay},
            {w.page<CustomListsPage>(), PageCustomLists}, {w.page<ListEditorPage>(), PageListEditor},
            {w.page<OptionsPage>(), PageOptions},         {w.page<SearchPage>(), PageSearch},
            {w.page<AboutPage>(), PageAbout},             {w.page<OverviewPage>(), PageOverview},
        };
        for (const auto& [page, number] : pages) {
            QVERIFY(page);
            // indexOf gives -1 for a widget not in the stack, which fails against every PageNo.
            QCOMPARE(w->Pages->indexOf(page), static_cast<int>(number));
            QCOMPARE(static_cast<Page*>(page)->Number(), number);
        }
    }

    // ---- the window through the shared helper ---------------------------

    void topButtonsOnCustomLists() {
        // Seed 7 and the two-list file give two custom lists. The checks below rely on that file's
        // contents: category 15 is named Kitchen and category 16 holds 12 words.
        TestSupport::TestWindow w({.seed = 7, .customLists = QStringLiteral("two_lists.txt")});
        QVERIFY(w.ok());
        QCOMPARE(Preferences::nCustomLists, 2);
        QCOMPARE(Words::CategoryStr[15], QStringLiteral("Kitchen"));
        QCOMPARE(Words::nInCategory[16], 12);
        // The window is expected at a fixed 1000 by 678.
        QCOMPARE(w->geometry().size(), QSize(1000, 678));

        // Top buttons 0 to 7, in order, map to these screens. Each click must set ThisScreen, show
        // that screen's page through iPage and record the button index in ThisBtn.
        const int screens[8] = {ScreenWordLists,    ScreenWordTests,   ScreenPuzzleSetup,
                                ScreenGameSetup,    ScreenBoardSetup,  ScreenCustomLists,
                                ScreenOptions,      ScreenAbout};
        for (int i = 0; i < 8; ++i) {
            w.clickTopButton(i);
            QCOMPARE(w->ThisScreen, screens[i]);
            QCOMPARE(w->Pages->currentIndex(), w->iPage[screens[i]]);
            QCOMPARE(w->ThisBtn, i);
        }
        // QTRY_VERIFY polls until either HintsShowing is set or OpenHintsSmall() returns true,
        // since the help window may open after the click returns.
        w.clickTopButton(8);  // Help opens the help window of the screen
        QTRY_VERIFY(w->HintsShowing || w->OpenHintsSmall());
    }

    // ---- canvas drags ---------------------------------------------------

    void dragsFollowOnlyATakenPress_data() {
        QTest::addColumn<bool>("taken");
        QTest::newRow("refused press") << false;
        QTest::newRow("taken press") << true;
    }
    // MouseDown's return value decides whether the press is taken. Only a taken press turns later
    // moves into drags and delivers the release, so a refused press yields just the down entry.
    void dragsFollowOnlyATakenPress() {
        QFETCH(bool, taken);
        Canvas canvas;
        canvas.resize(100, 100);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        QStringList seen;
        canvas.MouseDown = [&](int x, int y) {
            seen << QStringLiteral("down %1,%2").arg(x).arg(y);
            return taken;
        };
        canvas.MouseDrag = [&](int x, int y) { seen << QStringLiteral("drag %1,%2").arg(x).arg(y); };
        canvas.MouseUp = [&](int x, int y) { seen << QStringLiteral("up %1,%2").arg(x).arg(y); };

        QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(10, 10));
        // Built by hand so the move event carries the left button as held, which makes it a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), canvas.mapToGlobal(QPointF(30, 40)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&canvas, &move);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(50, 60));
        // A move after the release is no drag.
        QMouseEvent after(QEvent::MouseMove, QPointF(70, 70), canvas.mapToGlobal(QPointF(70, 70)),
                          Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(&canvas, &after);

        const QStringList expected =
            taken ? QStringList{"down 10,10", "drag 30,40", "up 50,60"} : QStringList{"down 10,10"};
        QCOMPARE(seen, expected);
    }

    // ---- printing -------------------------------------------------------

    void printsOnAnImagePage() {
        QImage page;
        // The image handler renders into page at 300 by 400, and the draw callback must receive
        // exactly those sizes.
        Printing::SetHandler(Printing::ImageHandler(&page, 300, 400));
        int seenWidth = 0, seenHeight = 0;
        QVERIFY(Printing::PrintOnePage([&](Graphics& g, int w, int h) {
            seenWidth = w;
            seenHeight = h;
            g.SetForeColor(QColor(0, 0, 0));
            g.FillRect(10, 20, 30, 40);
        }));
        QCOMPARE(QSize(seenWidth, seenHeight), QSize(300, 400));
        QCOMPARE(page.size(), QSize(300, 400));
        // The rectangle covers x 10 to 39 and y 20 to 59, so (25, 40) is inside it and black. (5,
        // 5) lies outside it, which shows the page starts white.
        QCOMPARE(page.pixelColor(25, 40), QColor(0, 0, 0));
        QCOMPARE(page.pixelColor(5, 5), QColor(255, 255, 255));
    }

    void printsOnePdfPageInPoints() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("page.pdf"));
        // The PDF handler writes to path and passes the page size in points to the callback.
        Printing::SetHandler(Printing::PdfHandler(path));
        int seenWidth = 0;
        QVERIFY(Printing::PrintOnePage([&](Graphics& g, int w, int) {
            seenWidth = w;
            g.DrawString(QStringLiteral("hola"), 72, 72);
        }));
        // US Letter is 612 points wide; the printable area lies within it.
        QVERIFY(seenWidth > 400 && seenWidth <= 612);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString pdf = QString::fromLatin1(file.readAll());
        QVERIFY(pdf.startsWith(QLatin1String("%PDF")));
        // The [^s] counts "/Type /Page" objects but not the "/Type /Pages" tree node, so a count
        // of one means exactly one page was written.
        QCOMPARE(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1);
    }

    void cancelledPrintDrawsNothing() {
        // With the cancelled handler, PrintOnePage returns false and must never call the draw
        // callback.
        Printing::SetHandler(Printing::CancelledHandler());
        bool drawn = false;
        QVERIFY(!Printing::PrintOnePage([&](Graphics&, int, int) { drawn = true; }));
        QVERIFY(!drawn);
    }

    // ---- file dialogs ---------------------------------------------------

    void fileDialogs() {
        // Before SetHandler is called in this test, opening is expected to yield an empty name.
        QCOMPARE(FileDialogs::OpenTextFile(QStringLiteral("SpanishData.txt")), QString());
        QStringList asked;
        // The handler receives the save flag and the suggested name. It returns a path for save
        // and an empty string for open.
        FileDialogs::SetHandler([&](bool save, const QString& name) {
            asked << (save ? QStringLiteral("save ") : QStringLiteral("open ")) + name;
            return save ? QStringLiteral("/tmp/out.txt") : QString();
        });
        QCOMPARE(FileDialogs::SaveTextFile(QStringLiteral("SpanishData.txt")), QStringLiteral("/tmp/out.txt"));
        QCOMPARE(FileDialogs::OpenTextFile(QStringLiteral("SpanishData.txt")), QString());
        // The handler saw both calls in order, with the suggested name passed through unchanged.
        QCOMPARE(asked, (QStringList{"save SpanishData.txt", "open SpanishData.txt"}));
    }

    // ---- list box -------------------------------------------------------

    void listBoxCellsAndColumns() {
        ListBox list(4);
        list.resize(600, 200);
        list.setRowCount(3);
        list.SetCell(0, 1, QStringLiteral("casa"));
        list.SetCellTag(0, 1, QStringLiteral("17"));
        // A tag can be set on a cell that has no text; the text stays empty, and cells never
        // touched give empty text and tags.
        list.SetCellTag(2, 3, QStringLiteral("x"));
        QCOMPARE(list.Cell(0, 1), QStringLiteral("casa"));
        QCOMPARE(list.CellTag(0, 1), QStringLiteral("17"));
        QCOMPARE(list.CellTag(2, 3), QStringLiteral("x"));
        QCOMPARE(list.Cell(2, 3), QString());
        QCOMPARE(list.CellTag(1, 1), QString());

        // The comma-separated widths are applied column by column, starting at column 0.
        list.SetColumnWidths(QStringLiteral("61,240,240,26"));
        QCOMPARE(list.columnWidth(0), 61);
        QCOMPARE(list.columnWidth(1), 240);
        QCOMPARE(list.columnWidth(3), 26);
        // A shorter list changes only the columns it names, so column 1 keeps 240.
        list.SetColumnWidths(QStringLiteral("50"));
        QCOMPARE(list.columnWidth(0), 50);
        QCOMPARE(list.columnWidth(1), 240);

        list.SetColumnCentred(2, true);
        QVERIFY(list.ColumnCentred(2));
        QVERIFY(!list.ColumnCentred(1));
        // Column 9 is beyond the four columns and reads as not centred rather than failing.
        QVERIFY(!list.ColumnCentred(9));

        list.SetDefaultRowHeight(18);
        QCOMPARE(list.DefaultRowHeight(), 18);
        QCOMPARE(list.rowHeight(1), 18);
        // The vertical scroll bar's width is fixed at ScrollBarWidth.
        QCOMPARE(list.verticalScrollBar()->width(), ListBox::ScrollBarWidth);
    }

    void listBoxScrollsInRows() {
        ListBox list(1);
        list.resize(200, 100);
        list.SetDefaultRowHeight(20);
        list.setRowCount(50);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.ScrollPosition(), 0);
        // Positions count rows, not pixels: at position 10 the row at viewport y 1 is row 10.
        list.SetScrollPosition(10);
        QCOMPARE(list.ScrollPosition(), 10);
        QCOMPARE(list.rowAt(1), 10);
        // A far position is limited, so the position stays below the row count.
        list.SetScrollPosition(1000);  // no further than the last page
        QVERIFY(list.ScrollPosition() < 50);

        // Rows added just now can be scrolled to at once.
        list.setRowCount(100);
        // After growing to 100 rows, position 80 must be reachable at once, with no wait for
        // relayout.
        list.SetScrollPosition(80);
        QCOMPARE(list.ScrollPosition(), 80);
    }

    // A background handler that returns false keeps what it drew; only the
    // selected row gets the highlight over it.
    void listBoxKeepsWhatAHandlerDrew() {
        ListBox list(1);
        list.resize(120, 90);
        list.SetDefaultRowHeight(20);
        list.setRowCount(3);
        // Paints the left 60 pixels of each 20-pixel row green and returns false, so the list
        // keeps that paint instead of drawing its own background.
        list.CellBackgroundPaint = [](Graphics& g, int, int) {
            g.SetForeColor(QColor(0x80, 0xFA, 0xB6));
            g.FillRect(0, 0, 60, 20);
            return false;
        };
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.selectRow(1);
        const QImage image = list.viewport()->grab().toImage();
        // Rows 0 and 2, at y 10 and 50, keep the handler's green. Row 1, at y 30, is selected and
        // shows the highlight colour.
        QCOMPARE(image.pixelColor(10, 10), QColor(0x80, 0xFA, 0xB6));
        QCOMPARE(image.pixelColor(10, 50), QColor(0x80, 0xFA, 0xB6));
        QCOMPARE(image.pixelColor(10, 30), list.palette().color(QPalette::Highlight));
    }

    // ---- setting spinners -----------------------------------------------

    void spinnerSteps_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("to");
        // Columns are spinner index, start value, direction and expected value. A step that would
        // pass a bound leaves the value unchanged: free words stay at 10 going down and at 20
        // going up. A value outside the range still steps inward: grid 7 down gives 6, but grid 7
        // up stays 7.
        QTest::newRow("words down at 10") << 0 << 10 << false << 10;
        QTest::newRow("words up") << 0 << 15 << true << 16;
        QTest::newRow("words up at 20") << 0 << 20 << true << 20;
        QTest::newRow("grid up at 5") << 1 << 5 << true << 5;
        QTest::newRow("grid 0 up") << 1 << 0 << true << 1;
        QTest::newRow("grid 7 down") << 1 << 7 << false << 6;
        QTest::newRow("grid 7 up") << 1 << 7 << true << 7;
        QTest::newRow("search up at 25") << 2 << 25 << true << 25;
        QTest::newRow("search down") << 2 << 11 << false << 10;
        // Indices 4 to 7 are player targets 0 to 3, which move by 5 within 10 to 40. So 37 up
        // would give 42 and stays 37, and 12 down would give 7 and stays 12.
        QTest::newRow("target 20 down") << 4 << 20 << false << 15;
        QTest::newRow("target 15 down") << 5 << 15 << false << 10;
        QTest::newRow("target 10 down") << 6 << 10 << false << 10;
        QTest::newRow("target 35 up") << 7 << 35 << true << 40;
        QTest::newRow("target 40 up") << 4 << 40 << true << 40;
        QTest::newRow("target 17 down") << 4 << 17 << false << 12;
        QTest::newRow("target 12 down") << 4 << 12 << false << 12;
        QTest::newRow("target 37 up") << 4 << 37 << true << 37;
    }
    void spinnerSteps() {
        QFETCH(int, index);
        QFETCH(int, from);
        QFETCH(bool, up);
        QFETCH(int, to);
        TestSupport::TestWindow w;
        QVERIFY(w.ok());
        // Maps the spinner index to its setting; indices 4 and up select PlayerTarget from 0.
        int* setting = index == 0   ? &Preferences::nFreeWords
                       : index == 1 ? &Preferences::GridSizeIdx
                       : index == 2 ? &Preferences::nSearchWords
                                    : &Preferences::PlayerTarget[index - 4];
        *setting = from;
        // XWordIdx starts at 3, so a change to 0 or 1 shows that the spinner chose that puzzle.
        Preferences::XWordIdx = 3;
        clickSpinner(w.main(), index, up);
        QCOMPARE(*setting, to);
        // Stepping a puzzle's setting chooses that puzzle, at a bound too; the
        // word-search count keeps the all-directions search.
        const int expectedType = index <= 1 ? index : 3;
        // Index 0 gives 0 and index 1 gives 1. Every other index, 2 included, must leave the 3.
        QCOMPARE(Preferences::XWordIdx, expectedType);
    }

    void searchSpinnerChoosesForwardSearch() {
        TestSupport::TestWindow w;
        QVERIFY(w.ok());
        Preferences::XWordIdx = 0;
        // Starting from 0, the search-words spinner switches XWordIdx to 2, whereas spinnerSteps
        // started it at 3 and it stayed 3.
        w.main().Spinner_Up(2);
        QCOMPARE(Preferences::XWordIdx, 2);
    }

    void fontSpinnerStopsAtFontMax() {
        TestSupport::TestWindow w;
        QVERIFY(w.ok());
        // Needs room above 14 so both bounds can be tested; 14 is the lower bound checked below.
        QVERIFY(w->FontMax >= 14);
        Preferences::MainFont = w->FontMax;
        // At FontMax the up step leaves the font unchanged. HeadHeight must still equal the text
        // height at that font plus 5, with a floor of 20.
        w.main().Spinner_Up(3);
        QCOMPARE(Preferences::MainFont, w->FontMax);
        QCOMPARE(w->HeadHeight, std::max(20, WindowLayout::TextHeightAt(Preferences::MainFont) + 5));
        Preferences::MainFont = 14;
        // 14 is the floor, so stepping down leaves it.
        w.main().Spinner_Down(3);
        QCOMPARE(Preferences::MainFont, 14);
    }

    void spinnerTexts_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        // Captions keep their trailing space, and value texts keep their padding. Grid index 1
        // shows 11 x 11 and index 5 shows 19 x 19, two cells per step, while index 0 is outside
        // the range and gives an empty text.
        QTest::newRow("free words") << 0 << 15 << "# Words " << " 15  ";
        QTest::newRow("grid 1") << 1 << 1 << "Grid Size " << " 11 x 11 ";
        QTest::newRow("grid 5") << 1 << 5 << "Grid Size " << " 19 x 19 ";
        QTest::newRow("grid out of range") << 1 << 0 << "Grid Size " << "";
        QTest::newRow("search words") << 2 << 25 << "# Words " << " 25  ";
        QTest::newRow("font") << 3 << 16 << "Font Size " << " 16 ";
        QTest::newRow("target") << 6 << 35 << "Target Points " << " 35 ";
    }
    void spinnerTexts() {
        QFETCH(int, index);
        QFETCH(int, value);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        int* setting = index == 0   ? &Preferences::nFreeWords
                       : index == 1 ? &Preferences::GridSizeIdx
                       : index == 2 ? &Preferences::nSearchWords
                       : index == 3 ? &Preferences::MainFont
                                    : &Preferences::PlayerTarget[index - 4];
        *setting = value;
        // Both are static and read straight from Preferences, so no window is needed.
        QCOMPARE(wndMain::SpinnerCaption(index), caption);
        QCOMPARE(wndMain::SpinnerValueText(index), text);
    }

    // The value box ends at the strip's right edge and reaches under the
    // arrows; the caption ends where it begins.
    void spinnerStripDrawing() {
        TestSupport::TestWindow w;
        QVERIFY(w.ok());
        Preferences::nFreeWords = 15;
        // SpinCanvas[0] is the strip for the free-words setting, which was set to 15 just above.
        QWidget* strip = w->SpinCanvas[0];
        QImage image(strip->size(), QImage::Format_ARGB32);
        image.fill(QColor(0xE6, 0xE6, 0xE6));
        QPainter painter(&image);
        Graphics g(painter);
        // Paints into an off-screen image through the same routine the window uses, with the light
        // grey fill standing for the strip's background.
        w.main().SpinCanvas_Paint(0, g);
        g.SetTextSize(Preferences::MainFont);
        // The box's left edge is the strip width minus the arrows' width minus the width of the
        // padded value text at the main font, so the box ends at the right edge and runs under the
        // arrows.
        const int boxLeft = strip->width() - w->Spinner[0]->width() - g.StringWidth(QStringLiteral(" 15  "));
        painter.end();
        // The box edge is black at boxLeft and its inside is white near the right edge. Just left
        // of the box, near the top, the grey background is untouched, so the caption ends before
        // the box.
        QCOMPARE(image.pixelColor(boxLeft, strip->height() / 2), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(strip->width() - 2, strip->height() / 2), QColor(255, 255, 255));
        QCOMPARE(image.pixelColor(boxLeft - 1, 2), QColor(0xE6, 0xE6, 0xE6));
    }
};

QTEST_MAIN(SeamsTest)
#include "test_seams.moc"
