// The setup page in the real main window: its update per activity, the
// radio groups and the common-words offer, the category picker's clicks and
// drawing, the spinners' choice of puzzle, and Start's road to the puzzle and
// game screens.

#include "TestSupport.h"
#include "generation/TestData.h"
#include "generation/XWords.h"
#include "screens/Pages.h"
#include "screens/puzzles/PuzzleSetupPage.h"
#include "shell/Canvas.h"
#include "shell/Graphics.h"
#include "store/Preferences.h"
#include "tests/generation/CrosswordFixture.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

using TestSupport::TestWindow;
using TestSupport::WindowOptions;

namespace {

// Drives the real main window through TestWindow and checks the puzzle setup page through clicks,
// grabbed pixels and the stored Preferences. Each test sets Preferences before clickTopButton
// opens the page, because the page reads them when it is updated. QTest clicks then go to the
// page's radio buttons, the window's Spinner arrows and MainCanvas. Results are read back from
// Preferences, widget visibility and size, canvas images and the window's message log. Picker
// cells are found through the window's ColStartPos and RowStartPos hit record, so clicks land
// where the page itself tests hits. RecordingPage takes the place of pages 3 and 4 and logs the
// calls Start makes on them.
constexpr int CrosswordsButton = 2;
// Index passed to clickTopButton to open the setup page for word games, which makes ThisScreen
// ScreenGameSetup instead of ScreenPuzzleSetup.
constexpr int WordGamesButton = 3;

// Rebuilds the font the page lays out with: the program family at Preferences::MainFont pixels.
// Expected sizes are computed from it, so they follow any change to MainFont.
QFontMetrics pageMetrics() {
    QFont font(ProgramFontFamily());
    font.setPixelSize(Preferences::MainFont);
    return QFontMetrics(font);
}

// A click on a radio button's indicator, as the user makes it.
void clickRadio(QAbstractButton* b) {
    // The fixed x of 6 keeps the press on the indicator near the button's left edge, whatever the
    // caption's width; y is the vertical middle.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Presses spinner `index` in its horizontal middle, 3 pixels from the top for up or 3 from the
// bottom for down. For a 20-pixel-high spinner that is y = 3 or y = 17.
void clickSpinner(wndMain& main, int index, bool up) {
    QWidget* arrows = main.Spinner[index];
    QTest::mouseClick(arrows, Qt::LeftButton, {},
                      QPoint(arrows->width() / 2, up ? 3 : arrows->height() - 3));
}

// The middle of picker cell (column, row) by the page's hit record.
QPoint cellCentre(const wndMain& main, int column, int row) {
    // The row height comes from the first two row starts, so every row is taken as equally tall,
    // and ColStartPos[column + 1] must exist. Example: ColStartPos {10, 110, 210} and RowStartPos
    // {40, 58, …} give cell (1, 0) the centre (160, 49).
    const float rh = main.RowStartPos[1] - main.RowStartPos[0];
    return {(main.ColStartPos[column] + main.ColStartPos[column + 1]) / 2,
            int(main.RowStartPos[row] + rh / 2)};
}

// A point near the left end of a picker cell, clear of its centred text.
QPoint cellFill(const wndMain& main, int column, int row) {
    // Four pixels in from the cell's left bound, the sample reads the cell's fill colour and not
    // its glyphs; y is the row middle, as in cellCentre.
    const float rh = main.RowStartPos[1] - main.RowStartPos[0];
    return {main.ColStartPos[column] + 4, int(main.RowStartPos[row] + rh / 2)};
}

// A click in the middle of picker cell (column, row) of the setup page.
void clickCell(TestWindow& w, int column, int row) {
    // The click goes to MainCanvas itself, so the point is in canvas coordinates, the ones the hit
    // record uses.
    QTest::mouseClick(w.page<PuzzleSetupPage>()->MainCanvas, Qt::LeftButton, {},
                      cellCentre(w.main(), column, row));
}

// What a game's Start says of the five-word list.
const QString FiveWordsRefused =
    QStringLiteral("There are only 5 words that satisfy the selected options.\r\rRequest canceled");

// Counts the paints of a whole canvas (a button on it that redraws itself
// repaints only the canvas under it).
struct PaintCounter : QObject {
    // Tests zero this after the page has settled, just before the action they measure.
    int paints = 0;
    // Only paint events whose rect equals the whole widget count, so a partial repaint under a
    // button is ignored. Returning false passes every event on to the canvas.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(e)->rect() == static_cast<QWidget*>(o)->rect())
            ++paints;
        return false;
    }
};

// The pages of the program with pages 3 and 4 replaced by pages that record
// what the window and the setup page ask of them.
class RecordingPage : public Page {
public:
    // Holds a reference to the test's list, so that list must outlive the window that uses the
    // page.
    RecordingPage(wndMain& main, PageNo no, QStringList& log) : Page(main, no), log_(log) {}
    // Logs the page number and the screen asked for, e.g. "page 3: update 4" for a standard
    // crossword.
    void UpdateScreen(int screenNo) override {
        log_ << QStringLiteral("page %1: update %2").arg(Number()).arg(screenNo);
    }
    // The second call a crossword Start is expected to make, after the update.
    void CreateCWBack() override { log_ << QStringLiteral("page %1: background").arg(Number()); }
    // Logs Main.ThisWordGame as it stands at the call, so the log shows which game Start chose.
    void NewWordGame() override {
        log_ << QStringLiteral("page %1: new game %2").arg(Number()).arg(Main.ThisWordGame);
    }

private:
    QStringList& log_;
};

// Builds the normal page set, then swaps two entries. The lambda captures `log` by reference, so
// the list must live as long as the window.
PageFactory recordingPages(QStringList& log) {
    return [&log](wndMain& main) {
        PageSet pages = Screens::CreatePages(main);
        for (PageNo no : {PageCrossword, PageLetterGames}) {
            // The built page is deleted before its slot is overwritten, so it does not leak.
            delete pages[no];
            pages[no] = new RecordingPage(main, no, log);
        }
        return pages;
    };
}

// Every 11 x 11 template becomes two across answers of 4 and 5 letters, so
// that a standard crossword can be made from the built-in words.
void smallStandardTemplates() {
    // Builds one 11-wide template text from two across entries and copies it into every slot
    // 0..MaxTemplateIdx (inclusive) of CrossGrid[0]. Whichever template generation picks, it gets
    // this grid.
    const QString text = CrosswordFixture::TemplateFrom(11, {{0, 0, true, 4, 0}, {0, 2, true, 5, 1}});
    for (int k = 0; k <= XWords::MaxTemplateIdx; ++k) XWords::CrossGrid[0][k] = text;
}

// The window with the lists "Twenty" (20 words) and "Five" (5 words).
WindowOptions withLists(PageFactory pages = {}) {
    // customLists names the fixture file of lists the window loads. The page factory is passed on
    // as given, which may be empty.
    WindowOptions options;
    options.customLists = QStringLiteral("setup_lists.txt");
    options.pages = std::move(pages);
    return options;
}

// Custom list `list` of the fixture as the word source.
void chooseCustomList(int list) {
    // Custom lists take category numbers from 15 up, so list 0 is category 15 ("Twenty") and list
    // 1 is 16 ("Five"). Sub-category 0 together with AllSelected selects the whole list.
    Preferences::CustomListSelected = true;
    Preferences::SelectedCategory = 15 + list;
    Preferences::SelectedSubCategory = 0;
    Preferences::AllSelected = true;
}

}  // namespace

// Each slot builds its own TestWindow. Preferences are static fields, so each test sets the ones
// it depends on before the page is opened.
class PuzzleSetupPageTest : public QObject {
    Q_OBJECT

private slots:
    // ---- the update ----------------------------------------------------

    void updatePerActivity_data() {
        QTest::addColumn<int>("topButton");
        QTest::addColumn<bool>("crosswords");
        QTest::addColumn<QString>("startCaption");
        // Each row gives the top button, whether crossword setup is expected, and the caption
        // Start must carry.
        QTest::newRow("crosswords") << CrosswordsButton << true << "Start the crossword";
        QTest::newRow("word games") << WordGamesButton << false << "Start the game";
    }
    void updatePerActivity() {
        QFETCH(int, topButton);
        QFETCH(bool, crosswords);
        QFETCH(QString, startCaption);
        TestWindow w;
        QVERIFY(w.ok());
        // These are set before clickTopButton, so the update reads them. Crossword type 3, word
        // game 2, Common 1 and Learned 0 must come back as the checked button of each group.
        Preferences::XWordIdx = 3;
        Preferences::WordGameIdx = 2;
        Preferences::Common = 1;
        Preferences::Learned = 0;
        w.clickTopButton(topButton);
        auto* p = w.page<PuzzleSetupPage>();
        QCOMPARE(w->ThisScreen, crosswords ? ScreenPuzzleSetup : ScreenGameSetup);

        // Only one type group and its frame is visible at a time, and the three spinner strips
        // show only for crosswords.
        QCOMPARE(p->MainRectX->isVisible(), crosswords);
        QCOMPARE(p->MainRectWG->isVisible(), !crosswords);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(p->MainrbX[i]->isVisible(), crosswords);
            QCOMPARE(p->MainrbWG[i]->isVisible(), !crosswords);
        }
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(w->SpinCanvas[i]->isVisible(), crosswords);
            QCOMPARE(w->Spinner[i]->isVisible(), crosswords);
        }
        QVERIFY(crosswords ? p->MainrbX[3]->isChecked() : p->MainrbWG[2]->isChecked());
        QVERIFY(p->MainrbCommon[1]->isChecked());
        QVERIFY(p->MainrbLearned[0]->isChecked());
        // The first source button is expected checked here, with fixed categories as the source.
        QVERIFY(p->MainrbCustom[0]->isChecked());

        // Sizes at the page's text size: each group as wide as its widest caption.
        const QFontMetrics fm = pageMetrics();
        // Expected radio height is the text height plus 2, and width is the caption's advance plus
        // 20. The leading space in each caption is part of what is measured.
        const int h = fm.height() + 2;
        const auto widthOf = [&](const char* caption) {
            return fm.horizontalAdvance(QString::fromUtf8(caption)) + 20;
        };
        // Every button in a group shares one width, that of the named caption: " Free format
        // crossword" for crosswords, the select-letters caption for games.
        for (QRadioButton* b : crosswords ? p->MainrbX : p->MainrbWG)
            QCOMPARE(b->size(), QSize(widthOf(crosswords ? " Free format crossword"
                                                         : " Select letters (select letters to make words)"),
                                      h));
        for (QRadioButton* b : p->MainrbCommon) QCOMPARE(b->size(), QSize(widthOf(" Common words only"), h));
        for (QRadioButton* b : p->MainrbLearned) QCOMPARE(b->size(), QSize(widthOf(" Unlearned words only"), h));
        // Only the second source button's size is compared here.
        QCOMPARE(p->MainrbCustom[1]->size(), QSize(widthOf(" Custom categories"), h));
        QCOMPARE(p->MainbnStart->text(), startCaption);
        // Start gets 68 pixels beyond its caption and 6 beyond the text height. A caption 120 wide
        // at text height 16 gives 188 x 22.
        QCOMPARE(p->MainbnStart->size(),
                 QSize(fm.horizontalAdvance(startCaption) + 68, fm.height() + 6));
        // The grid-size strip is as wide as its arrows plus "  Grid Size  19 x 19 ", padding
        // spaces included.
        if (crosswords)
            QCOMPARE(w->SpinCanvas[1]->width(),
                     w->Spinner[1]->width() + fm.horizontalAdvance(QStringLiteral("  Grid Size  19 x 19 ")));

        // The canvas covers the page; each group's frame holds its buttons 4 pixels in.
        QCOMPARE(p->MainCanvas->geometry(), p->rect());
        // pos() is relative to the parent frame MainRectCommon, hence (4, 4).
        QCOMPARE(p->MainrbCommon[0]->pos(), QPoint(4, 4));
        // PageGeometry is the page's own layout computation. The test checks that the widgets sit
        // where it says.
        const SetupLayout::Geometry g = p->PageGeometry();
        QCOMPARE(p->MainbnStart->pos(), g.start);
        QCOMPARE(p->MainRectCommon->geometry(), g.rectCommon);
    }

    // A larger text size widens the page's buttons.
    void largerTextWidens() {
        TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(CrosswordsButton);
        auto* p = w.page<PuzzleSetupPage>();
        const int radio = p->MainrbX[0]->width();
        const int start = p->MainbnStart->width();
        const int strip = w->SpinCanvas[0]->width();
        // MainFont is static. The larger size reaches the page only when UpdatePages runs the
        // update again.
        Preferences::MainFont += 4;
        w->UpdatePages();
        QVERIFY(p->MainrbX[0]->width() > radio);
        QVERIFY(p->MainbnStart->width() > start);
        QVERIFY(w->SpinCanvas[0]->width() > strip);
    }

    // ---- radio groups ----------------------------------------------------

    void radioClicksStoreTheirChoice() {
        TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(WordGamesButton);
        auto* p = w.page<PuzzleSetupPage>();
        // The wait lets the page's first paints finish before the counter is installed, so only
        // paints caused by the clicks are counted.
        QTest::qWait(50);
        PaintCounter counter;
        p->MainCanvas->installEventFilter(&counter);
        // One click per group: game type 3, Common 0, Learned 1. Each click writes its Preferences
        // value.
        clickRadio(p->MainrbWG[3]);
        clickRadio(p->MainrbCommon[0]);
        clickRadio(p->MainrbLearned[1]);
        QTest::qWait(50);
        QCOMPARE(Preferences::WordGameIdx, 3);
        QCOMPARE(Preferences::Common, 0);
        QCOMPARE(Preferences::Learned, 1);
        // Filters and games are stored without drawing the page again.
        QCOMPARE(counter.paints, 0);

        // Opening crossword setup paints the page, so the counter is zeroed after the wait.
        w.clickTopButton(CrosswordsButton);
        QTest::qWait(50);
        counter.paints = 0;
        clickRadio(p->MainrbX[2]);
        QTest::qWait(50);
        QCOMPARE(Preferences::XWordIdx, 2);
        // Unlike a game or filter choice, a crossword type change must redraw the canvas, because
        // the type changes what the page shows (the standard type hides the picker and filters).
        QVERIFY(counter.paints > 0);
    }

    // The common-words filter is offered as the category source and the
    // puzzle type ask: when the page opens, and when a source is chosen.
    void commonFilterOffer_data() {
        QTest::addColumn<bool>("customAtOpen");
        QTest::addColumn<int>("typeAtOpen");
        QTest::addColumn<bool>("shownAtOpen");
        QTest::addColumn<int>("sourceClicked");  // -1 none
        QTest::addColumn<bool>("shownAfter");
        QTest::addColumn<bool>("customAfter");
        QTest::addColumn<int>("categoryAfter");
        // Columns: the source and crossword type at open, whether the common filter shows then,
        // which source button is clicked (-1 none), then the offer, source and category
        // afterwards. With custom lists the filter is hidden except for the standard type (1).
        // Switching from custom lists to fixed categories leaves category 0, switching to custom
        // lists leaves 15, and clicking the source already checked keeps the category it had.
        QTest::newRow("fixed categories") << false << 0 << true << -1 << true << false << 3;
        QTest::newRow("custom lists at open") << true << 0 << false << -1 << false << true << 15;
        QTest::newRow("custom lists at open, standard") << true << 1 << true << -1 << true << true << 15;
        QTest::newRow("to custom lists") << false << 0 << true << 1 << false << true << 15;
        QTest::newRow("to fixed categories") << true << 2 << false << 0 << true << false << 0;
        QTest::newRow("custom lists again") << true << 0 << false << 1 << false << true << 15;
        QTest::newRow("fixed categories again") << false << 3 << true << 0 << true << false << 3;
    }
    void commonFilterOffer() {
        QFETCH(bool, customAtOpen);
        QFETCH(int, typeAtOpen);
        QFETCH(int, sourceClicked);
        TestWindow w(withLists());
        QVERIFY(w.ok());
        Preferences::CustomListSelected = customAtOpen;
        // Category 15 is the first custom list, and 3 is a fixed category. AllSelected follows the
        // source, as a source click would leave it.
        Preferences::SelectedCategory = customAtOpen ? 15 : 3;
        Preferences::AllSelected = customAtOpen;
        Preferences::XWordIdx = typeAtOpen;
        w.clickTopButton(CrosswordsButton);
        auto* p = w.page<PuzzleSetupPage>();
        QTEST(p->MainrbCommon[0]->isVisible(), "shownAtOpen");
        if (sourceClicked >= 0) clickRadio(p->MainrbCustom[sourceClicked]);
        for (QRadioButton* b : p->MainrbCommon) QTEST(b->isVisible(), "shownAfter");
        QTEST(Preferences::CustomListSelected, "customAfter");
        QTEST(Preferences::SelectedCategory, "categoryAfter");
        // In every row, a source click leaves AllSelected equal to CustomListSelected.
        QCOMPARE(Preferences::AllSelected, Preferences::CustomListSelected);
    }

    // A change of puzzle type leaves the offer as the source last set it.
    void puzzleTypeKeepsTheOffer() {
        TestWindow w(withLists());
        QVERIFY(w.ok());
        w.clickTopButton(CrosswordsButton);
        auto* p = w.page<PuzzleSetupPage>();
        clickRadio(p->MainrbCustom[1]);
        QVERIFY(!p->MainrbCommon[0]->isVisible());
        // The standard type hides the source buttons as well. Back on free format, the sources
        // return but the common offer stays hidden, as the custom source left it.
        clickRadio(p->MainrbX[1]);
        QVERIFY(!p->MainrbCommon[0]->isVisible());
        QVERIFY(!p->MainrbCustom[0]->isVisible());
        clickRadio(p->MainrbX[0]);
        QVERIFY(!p->MainrbCommon[0]->isVisible());
        QVERIFY(p->MainrbCustom[1]->isVisible());
    }

    // ---- the category picker ---------------------------------------------

    // What the paint draws and what a click hits agree: the cell clicked is
    // the one drawn chosen afterwards.
    void pickerClicksMeetTheDrawing() {
        TestWindow w;
        QVERIFY(w.ok());
        Preferences::SelectedCategory = 3;
        Preferences::SelectedSubCategory = 3;  // City: "All"
        Preferences::AllSelected = true;
        w.clickTopButton(WordGamesButton);
        auto* p = w.page<PuzzleSetupPage>();
        Canvas* canvas = p->MainCanvas;
        // The fill colour of chosen picker cells.
        const QColor selected(0x00, 0x80, 0xFF);

        // Column 0 lists categories and column 1 the chosen category's sub-categories. Picking a
        // category selects its "All" row, row 7 for Food.
        clickCell(w, 0, 5);  // Food
        QCOMPARE(Preferences::SelectedCategory, 5);
        QCOMPARE(Preferences::SelectedSubCategory, 7);  // Food's "All"
        QVERIFY(Preferences::AllSelected);
        QImage image = canvas->grab().toImage();
        // Both the new category and its All cell read as chosen, and the old category at row 3 no
        // longer does.
        QCOMPARE(image.pixelColor(cellFill(w.main(), 0, 5)), selected);
        QCOMPARE(image.pixelColor(cellFill(w.main(), 1, 7)), selected);
        QVERIFY(image.pixelColor(cellFill(w.main(), 0, 3)) != selected);

        // Picking a named sub-category clears AllSelected and moves the highlight off All.
        clickCell(w, 1, 2);  // Fruit
        QCOMPARE(Preferences::SelectedSubCategory, 2);
        QVERIFY(!Preferences::AllSelected);
        image = canvas->grab().toImage();
        QCOMPARE(image.pixelColor(cellFill(w.main(), 1, 2)), selected);
        QVERIFY(image.pixelColor(cellFill(w.main(), 1, 7)) != selected);
    }

    void clicksThatChangeNothing_data() {
        QTest::addColumn<QString>("where");
        // Each row names a point that must leave the choice and the drawing unchanged.
        QTest::newRow("the chosen category") << "chosen";
        QTest::newRow("below All") << "below";
        QTest::newRow("bottom edge of the last row") << "bottom";
        QTest::newRow("above the list") << "above";
    }
    void clicksThatChangeNothing() {
        QFETCH(QString, where);
        TestWindow w;
        QVERIFY(w.ok());
        Preferences::SelectedCategory = 2;  // Children: 3 named sub-categories
        Preferences::SelectedSubCategory = 1;
        w.clickTopButton(CrosswordsButton);
        auto* p = w.page<PuzzleSetupPage>();
        QTest::qWait(50);
        PaintCounter counter;
        p->MainCanvas->installEventFilter(&counter);
        const wndMain& m = w.main();
        // The default point is the category already chosen, Children at row 2.
        QPoint at = cellCentre(m, 0, 2);
        // Column 1 holds Children's three names and All in rows 0 to 3, so row 4 lies below All.
        if (where == QLatin1String("below")) at = cellCentre(m, 1, 4);
        // RowStartPos[15] is the bottom edge of the last of 15 rows, which the hit test must treat
        // as outside.
        if (where == QLatin1String("bottom")) at = {at.x(), int(m.RowStartPos[15])};
        // One pixel above the first row.
        if (where == QLatin1String("above")) at = {at.x(), int(m.RowStartPos[0]) - 1};
        QTest::mouseClick(p->MainCanvas, Qt::LeftButton, {}, at);
        QTest::qWait(50);
        QCOMPARE(Preferences::SelectedCategory, 2);
        QCOMPARE(Preferences::SelectedSubCategory, 1);
        // With no change, no whole-canvas paint may happen either.
        QCOMPARE(counter.paints, 0);

        // A click that changes the choice does repaint.
        clickCell(w, 0, 4);
        QTest::qWait(50);
        QCOMPARE(Preferences::SelectedCategory, 4);
        QVERIFY(counter.paints > 0);
    }

    void standardCrosswordIgnoresClicks() {
        TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(CrosswordsButton);
        auto* p = w.page<PuzzleSetupPage>();
        // steps[2] is the picker's box in the page geometry, read while free format is shown.
        const QRect box = p->PageGeometry().steps[2];
        clickRadio(p->MainrbX[1]);
        QVERIFY(!p->MainrbCustom[0]->isVisible());
        QVERIFY(!p->MainrbCustom[1]->isVisible());
        for (QRadioButton* b : p->MainrbLearned) QVERIFY(!b->isVisible());
        // Samples the box on a 23 x 17 grid. At each point MainCanvas_MouseDown must return false
        // and the choice must stay at category 0, sub-category 0.
        for (int x = box.left(); x < box.right(); x += 23)
            for (int y = box.top(); y < box.bottom(); y += 17) {
                QVERIFY(!p->MainCanvas_MouseDown(x, y));
                QCOMPARE(Preferences::SelectedCategory, 0);
                QCOMPARE(Preferences::SelectedSubCategory, 0);
            }
        // Back to the free-format crossword: the picker and the filter return.
        clickRadio(p->MainrbX[0]);
        QVERIFY(p->MainrbCustom[0]->isVisible());
        for (QRadioButton* b : p->MainrbLearned) QVERIFY(b->isVisible());
        // Once the picker is back, a click is taken again.
        clickCell(w, 0, 6);
        QCOMPARE(Preferences::SelectedCategory, 6);
    }

    // No custom lists: fifteen empty cells, none chosen; Start reports the
    // shortage and the page stays.
    void noCustomLists() {
        TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(CrosswordsButton);
        auto* p = w.page<PuzzleSetupPage>();
        clickRadio(p->MainrbCustom[1]);
        // With no lists loaded, choosing custom lists still sets the first custom category number.
        QCOMPARE(Preferences::SelectedCategory, 15);
        const QImage image = p->MainCanvas->grab().toImage();
        // All 15 cells show the window's box colour, so none is drawn as chosen.
        for (int row = 0; row < 15; ++row)
            QCOMPARE(image.pixelColor(cellFill(w.main(), 0, row)), w->ColorBox);
        // A click on an empty cell leaves the category as it was.
        clickCell(w, 0, 0);
        QCOMPARE(Preferences::SelectedCategory, 15);

        QTest::mouseClick(p->MainbnStart, Qt::LeftButton);
        // Exactly one message is logged, and the window stays on crossword setup.
        QCOMPARE(w.log.shown.size(), 1);
        QVERIFY(w.log.shown[0].text.contains(QStringLiteral("There are no words")));
        QCOMPARE(w->ThisScreen, ScreenPuzzleSetup);
    }

    // A settings file naming a custom slot while fixed categories show.
    void damagedSelectionHighlightsNothing() {
        TestWindow w(withLists());
        QVERIFY(w.ok());
        Preferences::CustomListSelected = false;
        // Category 20 is in the custom range while fixed categories are the source; sub-category 9
        // is set as well.
        Preferences::SelectedCategory = 20;
        Preferences::SelectedSubCategory = 9;
        w.clickTopButton(WordGamesButton);
        auto* p = w.page<PuzzleSetupPage>();
        const QImage image = p->MainCanvas->grab().toImage();
        const QRect box = p->PageGeometry().steps[2];
        // Scans the whole picker box every 3 pixels for the chosen colour, which must be found
        // nowhere.
        for (int x = box.left(); x < box.right(); x += 3)
            for (int y = box.top(); y < box.bottom(); y += 3)
                QVERIFY(image.pixelColor(x, y) != QColor(0x00, 0x80, 0xFF));
        // A category click mends it.
        clickCell(w, 0, 1);
        // Picking a fixed category also resets the sub-category to 0.
        QCOMPARE(Preferences::SelectedCategory, 1);
        QCOMPARE(Preferences::SelectedSubCategory, 0);
    }

    // ---- spinners ------------------------------------------------------

    void spinnersChooseTheirPuzzle_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("typeBefore");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("typeAfter");
        // Spinner 0 sets free words, 1 the grid size and 2 the search words, and using one selects
        // its type. Down from 10 free words switches to free format and leaves the count at 10.
        // Grid size up picks standard (1). Search words up moves free format to forward search (2)
        // but keeps all directions (3).
        QTest::newRow("free words down at 10") << 0 << 3 << false << 0;
        QTest::newRow("grid size up") << 1 << 0 << true << 1;
        QTest::newRow("search words up from free format") << 2 << 0 << true << 2;
        QTest::newRow("search words up keeps all directions") << 2 << 3 << true << 3;
    }
    void spinnersChooseTheirPuzzle() {
        QFETCH(int, index);
        QFETCH(int, typeBefore);
        QFETCH(bool, up);
        QFETCH(int, typeAfter);
        TestWindow w;
        QVERIFY(w.ok());
        Preferences::nFreeWords = 10;
        Preferences::XWordIdx = typeBefore;
        w.clickTopButton(CrosswordsButton);
        auto* p = w.page<PuzzleSetupPage>();
        // The spinner changes the type without a radio click, so the checked radio must follow
        // Preferences.
        clickSpinner(w.main(), index, up);
        QCOMPARE(Preferences::XWordIdx, typeAfter);
        QVERIFY(p->MainrbX[typeAfter]->isChecked());
        if (index == 0) QCOMPARE(Preferences::nFreeWords, 10);
        // The page is laid out for the type chosen.
        QCOMPARE(p->MainrbCustom[0]->isVisible(), typeAfter != 1);
        QCOMPARE(p->MainrbLearned[0]->isVisible(), typeAfter != 1);
    }

    // ---- Start -------------------------------------------------------

    void startRoutes_data() {
        QTest::addColumn<int>("topButton");
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("calls");
        // Free format goes to screen 3, standard to 4 and both searches to 5, each on page 3 with
        // an update and then a background. The games go to screens 7 to 10 on page 4 with an
        // update and a new game. Match words logs no call on the recording pages.
        QTest::newRow("free format") << CrosswordsButton << 0 << 3
                                     << QStringList{"page 3: update 3", "page 3: background"};
        QTest::newRow("standard") << CrosswordsButton << 1 << 4
                                  << QStringList{"page 3: update 4", "page 3: background"};
        QTest::newRow("search forward") << CrosswordsButton << 2 << 5
                                        << QStringList{"page 3: update 5", "page 3: background"};
        QTest::newRow("search all ways") << CrosswordsButton << 3 << 5
                                         << QStringList{"page 3: update 5", "page 3: background"};
        QTest::newRow("scrambled words") << WordGamesButton << 0 << 7
                                         << QStringList{"page 4: update 7", "page 4: new game 0"};
        QTest::newRow("match words") << WordGamesButton << 1 << 8 << QStringList{};
        QTest::newRow("codewords") << WordGamesButton << 2 << 9
                                   << QStringList{"page 4: update 9", "page 4: new game 2"};
        QTest::newRow("select letters") << WordGamesButton << 3 << 10
                                        << QStringList{"page 4: update 10", "page 4: new game 3"};
    }
    void startRoutes() {
        QFETCH(int, topButton);
        QFETCH(int, member);
        // Declared before the window, so it outlives it: the page factory keeps a reference to it.
        QStringList calls;
        TestWindow w(withLists(recordingPages(calls)));
        QVERIFY(w.ok());
        // The small templates let a standard crossword be built from the 20-word list chosen next.
        smallStandardTemplates();
        chooseCustomList(0);
        const bool crosswords = topButton == CrosswordsButton;
        (crosswords ? Preferences::XWordIdx : Preferences::WordGameIdx) = member;
        w.clickTopButton(topButton);
        // Clears what opening the setup page logged, so only Start's calls remain.
        calls.clear();
        auto* p = w.page<PuzzleSetupPage>();
        QTest::mouseClick(p->MainbnStart, Qt::LeftButton);
        // No message means generation accepted the request.
        QCOMPARE(w.log.shown, QList<TestSupport::Message>{});
        QTEST(w->ThisScreen, "screen");
        QTEST(calls, "calls");
        if (crosswords) {
            // WordSearch is set only for the two search types (2 and 3), and TestData must report
            // the same member as chosen.
            QCOMPARE(w->WordSearch, member >= 2);
            QCOMPARE(TestData::PuzzleType, member);
        } else {
            QCOMPARE(TestData::WordGame, member);
        }
    }

    // A Start that generation refuses leaves the page and every choice.
    void refusedStartChangesNothing() {
        QStringList calls;
        TestWindow w(withLists(recordingPages(calls)));
        QVERIFY(w.ok());
        // List 1 (category 16) holds five words, too few for codewords (game 2).
        chooseCustomList(1);  // five words
        Preferences::WordGameIdx = 2;
        w.clickTopButton(WordGamesButton);
        calls.clear();
        auto* p = w.page<PuzzleSetupPage>();
        QTest::mouseClick(p->MainbnStart, Qt::LeftButton);
        QCOMPARE(w.log.shown, TestSupport::OnlyMessage(FiveWordsRefused));
        QCOMPARE(w->ThisScreen, ScreenGameSetup);
        // No page call, and the checked radio and each stored choice are as they were before
        // Start.
        QCOMPARE(calls, QStringList{});
        QVERIFY(p->MainrbWG[2]->isChecked());
        QCOMPARE(Preferences::WordGameIdx, 2);
        QCOMPARE(Preferences::SelectedCategory, 16);
    }

    // The user's road: a word search of 16 words from a custom list.
    void wordSearchFromACustomList() {
        TestWindow w(withLists());
        QVERIFY(w.ok());
        w.clickTopButton(CrosswordsButton);
        auto* p = w.page<PuzzleSetupPage>();
        clickRadio(p->MainrbX[2]);
        // One step up must leave nSearchWords at 16, the count that reaches the puzzle as
        // nWordsInTest and nClueLines.
        clickSpinner(w.main(), 2, true);
        QCOMPARE(Preferences::nSearchWords, 16);
        clickRadio(p->MainrbCustom[1]);
        // Picking "Five" and then "Twenty" checks that the choice moves between lists.
        clickCell(w, 0, 1);
        QCOMPARE(Preferences::SelectedCategory, 16);
        clickCell(w, 0, 0);
        QCOMPARE(Preferences::SelectedCategory, 15);  // "Twenty"
        QTest::mouseClick(p->MainbnStart, Qt::LeftButton);
        QCOMPARE(w.log.shown, QList<TestSupport::Message>{});
        QCOMPARE(w->ThisScreen, ScreenWordSearch);
        // The word search is shown on the crossword page.
        QCOMPARE(w->Pages->currentIndex(), int(PageCrossword));
        QVERIFY(w->WordSearch);
        QCOMPARE(TestData::nWordsInTest, 16);
        QCOMPARE(XWords::nClueLines, 16);
    }

    // The user's road: a game from a list too short for it.
    void gameFromAFiveWordList() {
        TestWindow w(withLists());
        QVERIFY(w.ok());
        w.clickTopButton(WordGamesButton);
        auto* p = w.page<PuzzleSetupPage>();
        // Scrambled words from "Five" is refused with the same message that codewords gets.
        clickRadio(p->MainrbWG[0]);
        clickRadio(p->MainrbCustom[1]);
        clickCell(w, 0, 1);
        QCOMPARE(Preferences::SelectedCategory, 16);  // "Five"
        QTest::mouseClick(p->MainbnStart, Qt::LeftButton);
        QCOMPARE(w.log.shown, TestSupport::OnlyMessage(FiveWordsRefused));
        QCOMPARE(w->ThisScreen, ScreenGameSetup);
        QCOMPARE(w->Pages->currentIndex(), int(PagePuzzleSetup));
    }

    // The user's road to a selection without a word: Animals / Farm
    // animals, common words only; Start offers all words of the category,
    // O.K. finds none there either, and the request is refused.
    void emptySelectionIsRefused_data() {
        QTest::addColumn<int>("topButton");
        QTest::addColumn<int>("member");
        QTest::addColumn<QString>("requested");  // the crosswords' first line
        const QString fifteen = QStringLiteral("You have requested 15 words in the puzzle.\r");
        const QString ten = QStringLiteral("You have requested 10 words in the puzzle.\r");
        // Crosswords open each message with the requested count, from nFreeWords or nSearchWords;
        // games have no such line. The standard type is not among the rows.
        QTest::newRow("free format") << CrosswordsButton << 0 << fifteen;
        QTest::newRow("search forward") << CrosswordsButton << 2 << ten;
        QTest::newRow("search all ways") << CrosswordsButton << 3 << ten;
        QTest::newRow("scrambled words") << WordGamesButton << 0 << QString();
        QTest::newRow("match words") << WordGamesButton << 1 << QString();
        QTest::newRow("codewords") << WordGamesButton << 2 << QString();
        QTest::newRow("select letters") << WordGamesButton << 3 << QString();
    }
    void emptySelectionIsRefused() {
        QFETCH(int, topButton);
        QFETCH(int, member);
        QFETCH(QString, requested);
        TestWindow w;
        QVERIFY(w.ok());
        // These counts give the 15 and the 10 in the expected first lines.
        Preferences::nFreeWords = 15;
        Preferences::nSearchWords = 10;
        w.clickTopButton(topButton);
        const int setup = topButton == CrosswordsButton ? ScreenPuzzleSetup : ScreenGameSetup;
        QCOMPARE(w->ThisScreen, setup);
        auto* p = w.page<PuzzleSetupPage>();
        clickRadio((topButton == CrosswordsButton ? p->MainrbX : p->MainrbWG)[size_t(member)]);
        clickRadio(p->MainrbCustom[0]);
        clickCell(w, 0, 0);  // Animals
        clickCell(w, 1, 1);  // Farm animals
        QCOMPARE(Preferences::SelectedCategory, 0);
        QCOMPARE(Preferences::SelectedSubCategory, 1);
        QVERIFY(!Preferences::AllSelected);
        // Limiting to common words leaves Farm animals with no words.
        clickRadio(p->MainrbCommon[0]);
        QCOMPARE(Preferences::Common, 0);

        QTest::mouseClick(p->MainbnStart, Qt::LeftButton);
        const QString none = requested + QStringLiteral("There are no words that satisfy the selected options.\r\r");
        // Expected log: the offer, flagged true, then the refusal, flagged false. Both begin with
        // the requested line and the no-words line.
        const QList<TestSupport::Message> shown{
            {none + QStringLiteral("Press 'O.K.' to use all words in this category\r"
                                   "(i.e. common/less common + learned/unlearned)\r\r"
                                   "Press 'Cancel' to cancel the request:"),
             QString(), true},
            {none + QStringLiteral("Request canceled"), QString(), false}};
        QCOMPARE(w.log.shown, shown);
        QCOMPARE(w->ThisScreen, setup);
        QCOMPARE(w->Pages->currentIndex(), int(PagePuzzleSetup));
        QVERIFY(p->MainbnStart->isVisible());
        // Trying all words of the category for this request leaves the stored filter and its
        // checked radio unchanged.
        QCOMPARE(Preferences::Common, 0);
        QVERIFY(p->MainrbCommon[0]->isChecked());
    }

    // ---- drawing -------------------------------------------------------

    void headerBandsAndStandardState() {
        TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(CrosswordsButton);
        auto* p = w.page<PuzzleSetupPage>();
        const SetupLayout::Geometry g = p->PageGeometry();
        const QImage image = p->MainCanvas->grab().toImage();
        // Each step box's header band is sampled 25 pixels in and 3 pixels above the header's
        // bottom, by the window's HeadHeight.
        const QColor band(0xB1, 0xFC, 0xF5);
        for (const QRect& box : g.steps)
            QCOMPARE(image.pixelColor(box.left() + 25, box.top() + w->HeadHeight - 3), band);
        // Between the boxes: the page colour.
        QCOMPARE(image.pixelColor(g.LX + g.LW + 2, g.TY + 40), QColor(0xE6, 0xE6, 0xE6));
        // Switching to standard hides the sources and the learned filter.
        clickRadio(p->MainrbX[1]);
        QVERIFY(!p->MainrbCustom[0]->isVisible());
        QVERIFY(!p->MainrbLearned[2]->isVisible());
    }

    void tinyAndTallPages_data() {
        QTest::addColumn<QSize>("size");
        // A page smaller than its content, and one taller than its layout needs.
        QTest::newRow("tiny") << QSize(40, 30);
        QTest::newRow("tall") << QSize(820, 2400);
    }
    void tinyAndTallPages() {
        QFETCH(QSize, size);
        TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(CrosswordsButton);
        auto* p = w.page<PuzzleSetupPage>();
        // For free format and then standard: resize the page, paint it and click its middle. The
        // canvas must take the page's size, and the grab must give an image.
        for (int type : {0, 1}) {
            clickRadio(p->MainrbX[type]);
            p->resize(size);
            QCOMPARE(p->MainCanvas->size(), size);
            QVERIFY(!p->MainCanvas->grab().isNull());
            p->MainCanvas_MouseDown(size.width() / 2, size.height() / 2);
        }
    }
};

// QTEST_MAIN creates the application that widget tests need and runs each private slot in turn.
QTEST_MAIN(PuzzleSetupPageTest)
#include "test_puzzle_setup_page.moc"
