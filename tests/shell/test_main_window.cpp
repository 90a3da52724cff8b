/*
 * Qt Test cases drive the main window through start-up, placement, top-bar presses, page
 * switching, focus and help windows. They check what it stores in Preferences and what it asks of
 * its pages. RecordingPages is the page factory for each window: every page is a RecordingPage
 * that logs screen updates, flags, resize presets, refills, timer ticks and unsaved state, and 23
 * answer fields are added to the window. Each case builds a window with makeWindow, openWindow or
 * openOnWordLists, then acts on it and compares geometry, focus, messages and the page logs. init
 * runs before each case: it resets all global state, removes the settings file and routes the
 * screen area through area_, which a case may change before opening its window.
 */
#include "TestSupport.h"
#include "TestSupport.h"
#include "screens/options_help/wndHints.h"
#include "shell/Canvas.h"
#include "shell/Pictures.h"
#include "shell/WindowLayout.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QMoveEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// A page that records what the main window asks of it.
class RecordingPage : public Page {
public:
    // Only pages 0, 2, 6 and 10 get extra widgets, so each focus check has its own controls and
    // every other page records calls only.
    RecordingPage(wndMain& main, int pageNo) : Page(main, static_cast<PageNo>(pageNo)) {
        if (pageNo == 6) {
            field = new QLineEdit(QStringLiteral("Ana"), this);
            // The caret starts at 0 so a check can see the window move it to 3, after "Ana", when
            // it focuses the field.
            field->setCursorPosition(0);
        }
        // Pages whose screens name no focus control: choices, canvases and a
        // text the user may type into.
        if (pageNo == 2 || pageNo == 10) {
            // The radio button and check box let focus checks confirm the window never leaves
            // focus on a choice, where Space would change it.
            radio = new QRadioButton(QStringLiteral("choice"), this);
            radio->setGeometry(10, 10, 100, 20);
            check = new QCheckBox(QStringLiteral("option"), this);
            check->setGeometry(10, 40, 100, 20);
        }
        if (pageNo == 2) {
            // Three focusable canvases with areas 2000, 60000 and 1200. The middle one,
            // canvases[1], is the largest; with it hidden, canvases[0] (2000 > 1200) is next.
            for (QSize size : {QSize(50, 40), QSize(300, 200), QSize(40, 30)}) {
                auto* canvas = new Canvas(this);
                // The y positions step by 210: 10, 220 and 430, so the canvases never overlap.
                canvas->setGeometry(QRect(QPoint(150, 10 + canvases.size() * 210), size));
                canvas->setFocusPolicy(Qt::StrongFocus);
                canvases << canvas;
            }
            // This canvas is larger than all three, so the window must skip canvases with NoFocus
            // when it picks the largest one.
            auto* noFocus = new Canvas(this);  // larger, but takes no focus
            noFocus->setGeometry(0, 100, 600, 400);
            noFocus->setFocusPolicy(Qt::NoFocus);
        }
        // A plain text field on page 0, with no focus control named, for checking that a field the
        // user chose keeps the focus.
        if (pageNo == 0) typed = new QLineEdit(this);
    }
    // Records every screen number laid out, and snapshots the four game flags as they were during
    // the update.
    void UpdateScreen(int screenNo) override {
        updates << screenNo;
        // The AND makes the flag latch: a single update run while the panel is visible leaves it
        // false until a case sets it back.
        panelHiddenWhileUpdating = panelHiddenWhileUpdating && Main.Pages->isHidden();
        flagsSeen = {Main.WordTests, Main.Crosswords, Main.WordGames, Main.BoardGame};
    }
    // field is null on every page but 6, so only page 6 names a focus control and the others fall
    // back to the window's own choice.
    QWidget* FocusControl(int) override { return field; }
    // Records the preset index and measuring width that the window passes on a resize.
    void WindowResized(int p, int w) override {
        preset = p;
        measureWidth = w;
    }
    // Counters let checks count calls: a refill per word-test press and one tick per background
    // timer action.
    void RefillWordTest() override { ++refills; }
    bool HasUnsavedChanges() const override { return unsaved; }
    void bgTimer_Action() override { ++ticks; }

    QList<int> updates;
    bool panelHiddenWhileUpdating = true;
    std::array<bool, 4> flagsSeen{};
    QLineEdit* field = nullptr;
    QRadioButton* radio = nullptr;
    QCheckBox* check = nullptr;
    QList<Canvas*> canvases;
    QLineEdit* typed = nullptr;
    // -2 differs from every value the window is seen to pass, including -1, so an untouched page
    // is easy to tell apart.
    int preset = -2;
    int measureWidth = 0;
    int refills = 0;
    // Set by a case to make HasUnsavedChanges report true, which should block buttons and the
    // close.
    bool unsaved = false;
    int ticks = 0;
};

// Page factory passed to wndMain: it builds PageCount recording pages and fills the window's 23
// answer fields, parenting each field to a page.
PageSet RecordingPages(wndMain& main) {
    PageSet pages{};
    for (int i = 0; i < PageCount; ++i) pages[i] = new RecordingPage(main, i);
    // The answer fields on their pages.
    main.AllEdit.resize(23);
    for (int i = 0; i <= 22; ++i) {
        // Indexes 0 to 19 go to page 1, 20 and 21 to page 7, and 22 to page 11. For example, i =
        // 21 takes the middle branch and lands on page 7.
        Page* owner = pages[i < 20 ? 1 : i < 22 ? 7 : 11];
        main.AllEdit[i] = new QLineEdit(QStringLiteral("abc"), owner);
        // Each field holds "abc" with the caret at 1, so a check can see that SetTheFocus leaves
        // an answer field's caret where it was.
        main.AllEdit[i]->setCursorPosition(1);
    }
    return pages;
}

// The cast holds only for windows built with RecordingPages.
RecordingPage* PageOf(wndMain& w, int pageNo) { return static_cast<RecordingPage*>(w.PageAt(static_cast<PageNo>(pageNo))); }

// Renders the widget to an image and reads one pixel, so colours are checked as drawn, not as set.
QRgb PixelOf(QWidget* widget, int x, int y) { return widget->grab().toImage().pixel(x, y); }

// Counts the moves a window makes and remembers the positions it took.
class MoveWatch : public QObject {
public:
    // Installs itself as an event filter on the watched widget. The widget must outlive the watch.
    explicit MoveWatch(QWidget* w) { w->installEventFilter(this); }
    QList<QPoint> moves;

protected:
    // Returning false lets every event through, so watching never changes how the window handles
    // its moves.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Move) moves << static_cast<QMoveEvent*>(e)->pos();
        return false;
    }
};

// Waits until the frame steps after the last resize or move have run, and
// those of any resize they caused.
void WaitForSettle(wndMain& w) {
    // A pending frame step resets the count, so the loop ends only after two waits in a row with
    // nothing pending: at least two thirds of ResizeSettleMs.
    for (int quiet = 0; quiet < 2;) {
        QTest::qWait(wndMain::ResizeSettleMs / 3);
        quiet = w.FrameStepsPending() ? 0 : quiet + 1;
    }
}

// The stored frame as one rectangle, read from the four Preferences values that the window writes.
QRect StoredFrame() {
    return QRect(Preferences::FormLeft, Preferences::FormTop, Preferences::FormWidth,
                 Preferences::FormHeight);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;
    // The screen area the window is told it has. init sets it back, and cases change it before
    // opening a window.
    QRect area_{0, 22, 1280, 1000};
    QStringList messages_;

    // Builds a window without showing or activating it, with its help windows attached so Help
    // presses have windows to open.
    std::unique_ptr<wndMain> makeWindow() {
        auto w = std::make_unique<wndMain>(RecordingPages);
        w->HelpWindows = Screens::CreateHelpWindows();
        return w;
    }
    // Opens the window as the program does and waits for its first screen.
    std::unique_ptr<wndMain> openWindow() {
        // Returns null if the window is never exposed or FirstTime is still set after five
        // seconds; callers guard with QVERIFY(w).
        auto w = makeWindow();
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) return nullptr;
        if (!QTest::qWaitFor([&] { return !w->FirstTime; }, 5000)) return nullptr;
        return w;
    }
    // Opens the window on screen 0, as with a settings file whose overview is off.
    std::unique_ptr<wndMain> openOnWordLists() {
        // Both preferences are set before Event_Activate so the first activation skips the
        // overview and options and goes straight to screen 0.
        auto w = makeWindow();
        Preferences::ShowOverview = false;
        Preferences::EnterOptions = false;
        w->Event_Activate();
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) return nullptr;
        return w;
    }
    QString settingsPath() const { return Preferences::PreferencesPath(); }

private slots:
    // HOME points at a temporary directory for the whole run, and the message handler turns each
    // message into "message|explanation" and answers true.
    void initTestCase() {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("HOME", home_->path().toUtf8());
        Preferences::SetMessageHandler([this](const QString& m, const QString& e, bool) {
            messages_ << m + QLatin1Char('|') + e;
            return true;
        });
    }
    // Runs before every case: it restores the area, resets all global state and removes the
    // settings file, so no case reads what another wrote.
    void init() {
        area_ = QRect(0, 22, 1280, 1000);
        Preferences::SetScreenAreaProvider([this] { return area_; });
        TestSupport::ResetAll();
        // All four flags start true so a case can see which ones the window clears or keeps.
        TestData::WordTests = TestData::Crosswords = TestData::WordGames = TestData::BoardGame = true;
        QFile::remove(settingsPath());
        messages_.clear();
    }

    // ---- start-up -------------------------------------------------------

    void formBeforeTheFirstActivation() {
        auto w = makeWindow();
        QVERIFY(w->Pages->isHidden());
        // The window is built with 14 pages in its stack, and page 0 is current before anything is
        // shown.
        QCOMPARE(w->Pages->count(), 14);
        QCOMPARE(w->Pages->currentIndex(), 0);
        QVERIFY(!w->TopCanvas->isHidden());
        for (Canvas* b : w->TopBtn) QVERIFY(!b->isHidden());  // shown by the open event
        QVERIFY(!w->bgTimer->isActive());
        QCOMPARE(w->bgTimer->interval(), 40);
        // iPage maps screen numbers to page indexes: screen 19 is on page 13, 5 on 3, 10 on 4 and
        // 17 on 12.
        QCOMPARE(w->iPage[19], 13);
        QCOMPARE(w->iPage[5], 3);
        QCOMPARE(w->iPage[10], 4);
        QCOMPARE(w->iPage[17], 12);
        QVERIFY(w->FirstTime);
        // Opening loaded the crossword templates.
        QVERIFY(!XWords::CrossGrid[0][0].isEmpty());
        QVERIFY(!XWords::CrossGrid[4][14].isEmpty());
    }

    // With no settings file the first start shows the overview, screen 19 on page 13. It clears
    // every game flag and hides the top buttons.
    void firstStartShowsTheOverview() {
        auto w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->ThisScreen, 19);
        QCOMPARE(w->Pages->currentIndex(), 13);
        QVERIFY(w->Pages->isVisible());
        QVERIFY(w->TopCanvas->isVisible());
        for (Canvas* b : w->TopBtn) QVERIFY(b->isHidden());
        QCOMPARE(w->ThisBtn, 0);
        QCOMPARE(w->OverviewNo, 0);
        QCOMPARE(w->ColorBox, QColor(0xF2, 0xF2, 0xF2));
        QVERIFY(!TestData::WordTests && !TestData::Crosswords && !TestData::WordGames && !TestData::BoardGame);
        QVERIFY(!Preferences::OverviewPassed);
        // The band: B1FCF5 inside a black frame.
        QCOMPARE(w->TopCanvas->geometry(), QRect(0, 0, w->width(), 61));
        QCOMPARE(QColor(PixelOf(w->TopCanvas, 5, 5)), QColor(0xB1, 0xFC, 0xF5));
        QCOMPARE(QColor(PixelOf(w->TopCanvas, 0, 30)), QColor(Qt::black));
        QVERIFY(w->close());
        // Closing from the overview writes no settings file.
        QVERIFY(!QFile::exists(settingsPath()));
    }

    // Leaving the overview shows screen 0 once, hides the band, shows the buttons and marks the
    // overview passed.
    void continueOpensTheWordLists() {
        auto w = openWindow();
        QVERIFY(w);
        PageOf(*w, 0)->updates.clear();
        w->ContinueFromOverview();
        QCOMPARE(w->ThisScreen, 0);
        QCOMPARE(w->Pages->currentIndex(), 0);
        QCOMPARE(PageOf(*w, 0)->updates, QList<int>{0});
        QVERIFY(w->TopCanvas->isHidden());
        for (Canvas* b : w->TopBtn) QVERIFY(b->isVisible());
        QVERIFY(Preferences::OverviewPassed);
        // A top of 150 is set before close so the written file can be checked for it.
        w->SetWindowTop(150);
        const QRect frame = w->geometry();
        QVERIFY(w->close());
        QVERIFY(QFile::exists(settingsPath()));
        QCOMPARE(Preferences::FormHeight, frame.height());
        QCOMPARE(Preferences::FormTop, 150);
        // What was written is what the next start reads.
        Preferences::ResetForTest();
        Preferences::ReadPreferences();
        QVERIFY(!Preferences::EnterOptions);
        QCOMPARE(Preferences::FormTop, 150);
        QCOMPARE(Preferences::FormHeight, frame.height());
    }

    // The frame is kept as the content area, so a window closed and opened
    // again comes back where it was, not a title bar lower.
    void frameSurvivesARestart() {
        QRect before;
        {
            auto w = openOnWordLists();
            QVERIFY(w);
            // The geometry set here is the content area; a new window built from the same file
            // must report the same rectangle.
            w->setGeometry(120, 150, 900, 628);
            before = w->geometry();
            QVERIFY(w->close());
        }
        Preferences::ResetForTest();
        auto again = makeWindow();
        QCOMPARE(again->geometry(), before);
        QCOMPARE(QRect(Preferences::FormLeft, Preferences::FormTop, Preferences::FormWidth,
                       Preferences::FormHeight),
                 before);
    }

    // With the overview off, screen 0 is laid out once although the panel
    // already shows page 0, and the panel comes up.
    void overviewOffOpensScreenZeroOnce() {
        auto w = makeWindow();
        Preferences::ShowOverview = false;
        Preferences::EnterOptions = false;
        RecordingPage* page0 = PageOf(*w, 0);
        page0->updates.clear();
        // Set to true so the latch in UpdateScreen shows whether the update ran while the panel
        // was still hidden.
        page0->panelHiddenWhileUpdating = true;
        w->Event_Activate();
        QCOMPARE(page0->updates, QList<int>{0});
        QVERIFY(page0->panelHiddenWhileUpdating);
        QVERIFY(!w->Pages->isHidden());
        QCOMPARE(w->ThisScreen, 0);
        QVERIFY(w->TopCanvas->isHidden());
        for (Canvas* b : w->TopBtn) QVERIFY(!b->isHidden());
        QVERIFY(Preferences::OverviewPassed);
        QVERIFY(!w->FirstTime);
        // Later activations change nothing.
        w->ColorBox = QColor(1, 2, 3);
        w->Event_Activate();
        QCOMPARE(page0->updates.size(), 1);
        QCOMPARE(w->ColorBox, QColor(1, 2, 3));
    }

    void resizeBeforeTheFirstActivationKeepsThePanelHidden() {
        auto w = makeWindow();
        // A resize before the first activation must not reveal the page panel.
        w->Event_Resized();
        QVERIFY(w->Pages->isHidden());
    }

    // ---- window placement -------------------------------------------------

    void openingFitsTheStoredFrame_data() {
        // In an area from y 22 to 800, a stored top of 30 opens at 44, 100 opens at 100 and 110
        // opens at 122, all with a 678 high frame.
        QTest::addColumn<int>("storedTop");
        QTest::addColumn<int>("top");
        QTest::newRow("30") << 30 << 44;
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("110") << 110 << 122;
    }
    void openingFitsTheStoredFrame() {
        QFETCH(int, storedTop);
        QFETCH(int, top);
        area_ = QRect(0, 22, 1280, 778);
        auto w = makeWindow();
        Preferences::FormLeft = 100;
        Preferences::FormTop = storedTop;
        Preferences::FormWidth = 1000;
        Preferences::FormHeight = 678;
        w->CheckResize();
        QCOMPARE(w->geometry(), QRect(100, top, 1000, 678));
    }

    // A frame wider or lower than the area is trimmed after its size settles.
    void resizeKeepsTheWindowInTheArea() {
        area_ = QRect(0, 22, 1280, 778);
        auto w = openOnWordLists();
        QVERIFY(w);
        // Once the size has settled: 1300 wide on a 1280 area, and the
        // bottom moved up to the area's.
        w->setGeometry(10, 100, 1300, 700);
        // 1300 wide in a 1280 area becomes 1280, and the stored width follows.
        QTRY_COMPARE(w->geometry(), QRect(10, 100, 1280, 700));
        QCOMPARE(Preferences::FormWidth, 1280);
        w->setGeometry(10, 130, 1000, 678);
        // A top of 130 becomes 122 because 122 + 678 = 800, the area's bottom.
        QTRY_COMPARE(w->geometry(), QRect(10, 122, 1000, 678));
        area_ = QRect(0, 0, 1280, 600);
        w->setGeometry(10, 30, 900, 650);
        // In an area 600 high from y 0, a height of 650 becomes 578, which is 600 less 22.
        QTRY_COMPARE(w->geometry().height(), 578);
    }

    // ---- top bar ----------------------------------------------------------

    void barLayout() {
        auto w = openOnWordLists();
        QVERIFY(w);
        // At width 900 the eight buttons are 100 wide each at x = 100 * i, and the ninth starts at
        // 800 and is 101 wide, reaching x 901.
        w->SetWindowSize(900, 628);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(w->TopBtn[i]->geometry(), QRect(100 * i, 0, 100, 60));
        QCOMPARE(w->TopBtn[8]->geometry(), QRect(800, 0, 101, 60));
        // The pages sit below the 60 high bar and take the rest: 628 - 60 = 568.
        QCOMPARE(w->Pages->geometry(), QRect(0, 60, 900, 568));
        Preferences::MainFont = 22;
        w->UpdateHeadHeight();
        w->ResizeTop();
        // A larger main font leaves the pages at y 60.
        QCOMPARE(w->Pages->y(), 60);
    }

    void onlyTheCurrentButtonIsHighlighted() {
        auto w = openOnWordLists();
        QVERIFY(w);
        const QColor selected(0x00, 0x80, 0xFF);
        auto highlighted = [&] {
            QList<int> on;
            for (int i = 0; i < 9; ++i)
                if (QColor(PixelOf(w->TopBtn[i], w->TopBtn[i]->width() / 2, 3)) == selected) on << i;
            return on;
        };
        QCOMPARE(highlighted(), QList<int>{0});
        QTest::mouseClick(w->TopBtn[3], Qt::LeftButton);
        QCOMPARE(w->ThisBtn, 3);
        QCOMPARE(highlighted(), QList<int>{3});
        QTest::mouseClick(w->TopBtn[8], Qt::LeftButton);  // Help
        // Help does not take the highlight: ThisBtn stays 3 and the Help button stays white.
        QCOMPARE(w->ThisBtn, 3);
        QCOMPARE(highlighted(), QList<int>{3});
        QCOMPARE(QColor(PixelOf(w->TopBtn[8], 5, 3)), QColor(Qt::white));
        // ClearTop removes every highlight.
        w->ClearTop();
        QCOMPARE(highlighted(), QList<int>{});
    }

    void presses_data() {
        // Each row lists buttons pressed in order, the screen expected last, and the four flags
        // expected afterward.
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QList<bool>>("flags");  // WordTests, Crosswords, WordGames, BoardGame
        using B = QList<bool>;
        QTest::newRow("word lists") << QList<int>{0} << 0 << B{false, false, false, false};
        QTest::newRow("word tests") << QList<int>{1} << 1 << B{true, false, false, false};
        QTest::newRow("crosswords") << QList<int>{2} << 2 << B{false, true, false, false};
        // Button 3 opens screen 6 and button 4 opens screen 11; after 4, buttons 6 and 7 open 15
        // and 17.
        QTest::newRow("word games") << QList<int>{3} << 6 << B{false, false, true, false};
        QTest::newRow("board game") << QList<int>{4} << 11 << B{false, false, false, true};
        QTest::newRow("board game, options") << QList<int>{4, 6} << 15 << B{false, false, false, true};
        QTest::newRow("board game, upgrade") << QList<int>{4, 7} << 17 << B{false, false, false, true};
        QTest::newRow("crosswords, word lists") << QList<int>{2, 0} << 0 << B{false, true, false, false};
        // Custom lists from the word games clears all four flags.
        QTest::newRow("word games, custom lists") << QList<int>{3, 5} << 13 << B{false, false, false, false};
        QTest::newRow("word games, crosswords") << QList<int>{3, 2} << 2 << B{false, true, false, false};
        QTest::newRow("word tests, help") << QList<int>{1, 8} << 1 << B{true, false, false, false};
    }
    void presses() {
        QFETCH(QList<int>, buttons);
        QFETCH(int, screen);
        QFETCH(QList<bool>, flags);
        auto w = openOnWordLists();
        QVERIFY(w);
        // TopBtn_MouseDown returns false for every press in these rows.
        for (int b : buttons) QVERIFY(!w->TopBtn_MouseDown(b, 5, 5));
        QCOMPARE(w->ThisScreen, screen);
        QCOMPARE(w->Pages->currentIndex(), w->iPage[screen]);
        const QList<bool> actual{TestData::WordTests, TestData::Crosswords, TestData::WordGames,
                                 TestData::BoardGame};
        QCOMPARE(actual, flags);
        // The screen's update already saw the new flags.
        const auto seen = PageOf(*w, w->iPage[screen])->flagsSeen;
        QCOMPARE((QList<bool>{seen[0], seen[1], seen[2], seen[3]}), flags);
    }

    // Each word-tests press, even on the same screen, refills once and lays screen 1 out once.
    void wordTestsMakesANewTestEachTime() {
        auto w = openOnWordLists();
        QVERIFY(w);
        w->TopBtn_MouseDown(1, 0, 0);
        w->TopBtn_MouseDown(1, 0, 0);
        QCOMPARE(PageOf(*w, 1)->refills, 2);
        QCOMPARE(PageOf(*w, 1)->updates, (QList<int>{1, 1}));
    }

    // Page 9, shown for screen 14 after custom lists, holds unsaved changes.
    void unsavedListChangesRefuseEveryButtonAndTheClose() {
        auto w = openOnWordLists();
        QVERIFY(w);
        w->TopBtn_MouseDown(5, 0, 0);
        w->ShowScreen(14);
        PageOf(*w, 9)->unsaved = true;
        // All nine buttons are refused: screen 14 and button 5 stay, and each refusal adds one
        // message.
        for (int b = 0; b <= 8; ++b) {
            w->TopBtn_MouseDown(b, 0, 0);
            QCOMPARE(w->ThisScreen, 14);
            QCOMPARE(w->ThisBtn, 5);
        }
        // The Help press was refused too, so neither help window exists.
        QVERIFY(!w->OpenHints() && !w->OpenHintsSmall());
        QCOMPARE(messages_.size(), 9);
        QCOMPARE(messages_.first(), QStringLiteral("You have made changes to the list.|"
                                                   "Please use the 'Return' or 'Save' buttons below."));
        // Closing is refused as well and adds the tenth message.
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(messages_.size(), 10);
        PageOf(*w, 9)->unsaved = false;
        w->TopBtn_MouseDown(0, 0, 0);
        QCOMPARE(w->ThisScreen, 0);
        QVERIFY(w->close());
    }

    // ---- page switching ---------------------------------------------------

    void pageSwitchSteps() {
        auto w = openOnWordLists();
        QVERIFY(w);
        // Screen 7 selects word game 0 and screen 9 selects game 2; page 4 lays out screen 9 and
        // the selected word-test row resets to 0.
        w->ShowScreen(7);
        QCOMPARE(w->ThisWordGame, 0);
        PageOf(*w, 4)->updates.clear();
        w->SelectedWTRow = 5;
        w->ShowScreen(9);
        QCOMPARE(w->ThisWordGame, 2);
        QCOMPARE(PageOf(*w, 4)->updates, QList<int>{9});
        QCOMPARE(w->SelectedWTRow, 0);
        // Leaving the board game stops the dice.
        w->ShowScreen(12);
        // Screen 12 is the board game on page 7, whose timer action counts ticks; switching to
        // screen 11 must stop the timer.
        w->bgTimer->start();
        QTRY_VERIFY(PageOf(*w, 7)->ticks > 0);
        w->ShowScreen(11);
        QVERIFY(!w->bgTimer->isActive());
        // The player field gets the focus, caret after its text.
        QLineEdit* field = PageOf(*w, 6)->field;
        // Screen 11 focuses page 6's named field and moves the caret to 3, after "Ana".
        QCOMPARE(w->focusWidget(), field);
        QCOMPARE(field->cursorPosition(), 3);
        // Screen 18 names no screen: nothing is laid out.
        PageOf(*w, 0)->updates.clear();
        // ThisScreen is set directly, so UpdatePages runs for screen 18 without ShowScreen.
        w->ThisScreen = 18;
        w->UpdatePages();
        QVERIFY(PageOf(*w, 0)->updates.isEmpty());
    }

    // Screen 1 focuses answer field 0. SetTheFocus follows SelectedWTRow, and showing screen 1
    // again goes back to row 0.
    void answerFieldsTakeTheFocus() {
        auto w = openOnWordLists();
        QVERIFY(w);
        w->ShowScreen(1);
        QCOMPARE(w->focusWidget(), w->AllEdit[0]);
        w->SelectedWTRow = 4;
        w->SetTheFocus();
        QCOMPARE(w->focusWidget(), w->AllEdit[4]);
        QCOMPARE(w->AllEdit[4]->cursorPosition(), 1);  // the caret stays
        w->ShowScreen(1);  // returning puts the focus on the first row again
        QCOMPARE(w->focusWidget(), w->AllEdit[0]);
        // Screens 12 and 16 focus answer fields 20 and 22.
        w->ShowScreen(12);
        QCOMPARE(w->focusWidget(), w->AllEdit[20]);
        w->ShowScreen(16);
        QCOMPARE(w->focusWidget(), w->AllEdit[22]);
    }

    // ---- window and text size ---------------------------------------------

    void resizeFollowsThePresetsAndTheTextSize() {
        auto w = openOnWordLists();
        QVERIFY(w);
        RecordingPage* options = PageOf(*w, 10);
        // 900 x 628 is preset 1 with a measuring width of 450, half the width, and the size is
        // stored.
        w->SetWindowSize(900, 628);
        QCOMPARE(options->preset, 1);
        QCOMPARE(options->measureWidth, 450);
        QCOMPARE(Preferences::FormWidth, 900);
        QCOMPARE(Preferences::FormHeight, 628);
        w->SetWindowSize(901, 628);
        // One pixel more matches no preset, which the window passes as -1.
        QCOMPARE(options->preset, -1);
        w->SetWindowSize(1000, 678);
        QCOMPARE(options->preset, 2);
        // 1000 x 678 is preset 2. The font cap uses 500 and 618, half the width and the height
        // less the 60 high bar.
        QCOMPARE(w->FontMax, WindowLayout::FontMaxFor(500, 618));
        // The font cap stays between 14 and 22, and the main font must not exceed the larger of 16
        // and that cap.
        QVERIFY(w->FontMax >= 14 && w->FontMax <= 22);
        QVERIFY(Preferences::MainFont <= std::max(16, w->FontMax));
        QCOMPARE(w->HeadHeight, WindowLayout::HeadHeightFor(WindowLayout::TextHeightAt(Preferences::MainFont)));
        QVERIFY(w->Pages->isVisible());
    }

    // ---- under a window manager ------------------------------------------

    // A maximised window keeps its state and size; the stored frame stays
    // the restored one, also in the file written at close.
    void maximiseKeepsItsStateAndTheRestoredFrame() {
        // The real available area is used so the window manager's maximised size agrees with the
        // area the window checks against.
        area_ = QGuiApplication::primaryScreen()->availableGeometry();
        auto w = openOnWordLists();
        QVERIFY(w);
        w->SetWindowSize(800, 578);
        const QRect normal = w->geometry();
        QCOMPARE(StoredFrame(), normal);

        // Two rounds: maximise, restore, then maximise again. The close then happens while
        // maximised.
        for (int round = 0; round < 2; ++round) {
            w->showMaximized();
            QTRY_VERIFY(w->isMaximized() && w->geometry() != normal);
            const QRect maximised = w->geometry();
            // The pages follow the size at once.
            QCOMPARE(w->Pages->width(), maximised.width());
            WaitForSettle(*w);
            QVERIFY(w->isMaximized());
            QCOMPARE(w->geometry(), maximised);
            // Both the Preferences frame and the window's own stored frame stay the restored one
            // while maximised.
            QCOMPARE(StoredFrame(), normal);
            QCOMPARE(w->StoredFrame(), normal);
            if (round == 1) break;
            w->showNormal();
            QTRY_VERIFY(!w->isMaximized());
            QTRY_COMPARE(w->geometry(), normal);
            WaitForSettle(*w);
            QCOMPARE(w->geometry(), normal);
        }
        QVERIFY(w->close());
        Preferences::ResetForTest();
        Preferences::ReadPreferences();
        // The file written while maximised holds the restored frame.
        QCOMPARE(StoredFrame(), normal);
    }

    // Resize steps while an edge is dragged: the pages follow each step, the
    // window is not moved during the burst, and the frame is corrected once
    // after the size settles.
    void resizeBurstCorrectsTheFrameOnceAfterItSettles() {
        area_ = QRect(0, 22, 1280, 778);
        auto w = openOnWordLists();
        QVERIFY(w);
        w->SetFrame(QRect(100, 100, 1000, 678));
        QCOMPARE(w->geometry(), QRect(100, 100, 1000, 678));
        MoveWatch watch(w.get());
        // Ten 10-pixel steps, each ResizeSettleMs / 5 apart, so no gap is long enough for the size
        // to settle during the burst.
        for (int step = 1; step <= 10; ++step) {
            w->resize(1000, 678 + 10 * step);
            QTest::qWait(wndMain::ResizeSettleMs / 5);
            QCOMPARE(w->geometry(), QRect(100, 100, 1000, 678 + 10 * step));
            QCOMPARE(w->Pages->height(), 678 + 10 * step - 60);
            // The stored height stays 678 throughout the burst, and the pages follow each step:
            // the height less 60.
            QCOMPARE(Preferences::FormHeight, 678);
        }
        QVERIFY(watch.moves.isEmpty());
        // 778 is too high for the area: 756 high, moved up to the margin.
        QTRY_COMPARE(w->geometry(), QRect(100, 44, 1000, 756));
        WaitForSettle(*w);
        // The correction is a single move.
        QCOMPARE(watch.moves.size(), 1);
        QCOMPARE(w->geometry(), QRect(100, 44, 1000, 756));
        QCOMPARE(StoredFrame(), QRect(100, 44, 1000, 756));
    }

    // The user pauses with the edge still held: nothing moves until the
    // button is released, then the frame is corrected once.
    void heldEdgeWaitsForTheRelease() {
        area_ = QRect(0, 22, 1280, 778);
        auto w = openOnWordLists();
        QVERIFY(w);
        w->SetFrame(QRect(100, 100, 1000, 678));
        bool held = true;
        // The hook stands in for the mouse state, so the window sees the button as held until the
        // flag is cleared.
        w->MouseButtonHeld = [&held] { return held; };
        MoveWatch watch(w.get());
        w->resize(1000, 720);
        QTest::qWait(3 * wndMain::ResizeSettleMs);
        // Three settle periods pass with the step still pending, so a held button defers the
        // correction however long it lasts.
        QVERIFY(w->FrameStepsPending());
        QVERIFY(watch.moves.isEmpty());
        QCOMPARE(w->geometry(), QRect(100, 100, 1000, 720));
        QCOMPARE(Preferences::FormHeight, 678);
        held = false;
        // After release the top becomes 80, since 80 + 720 = 800, the area's bottom.
        QTRY_COMPARE(w->geometry(), QRect(100, 80, 1000, 720));
        WaitForSettle(*w);
        QCOMPARE(watch.moves.size(), 1);
    }

    // The docked help sits below the main window and moves and resizes with it.
    void dockedHelpFollowsTheMainWindow() {
        auto w = openOnWordLists();
        QVERIFY(w);
        w->SetFrame(QRect(100, 50, 800, 678));
        w->TopBtn_MouseDown(8, 0, 0);
        HelpWindow* hints = w->OpenHints();
        QVERIFY(hints && hints->isVisible());
        QVERIFY(hints->isWindow());
        QCOMPARE(hints->parentWidget(), w.get());  // a transient window of the main window
        // The docked help's expected rectangle: directly under the main frame, same left and
        // width, with the given height.
        auto below = [&w](int height) {
            const QRect f = w->geometry();
            return QRect(f.left(), f.top() + f.height(), f.width(), height);
        };
        QCOMPARE(hints->geometry(), below(200));

        // Moving by (60, 30) from (100, 50) puts the window at (160, 80), and the help follows at
        // once.
        w->move(w->pos() + QPoint(60, 30));
        QCOMPARE(w->geometry().topLeft(), QPoint(160, 80));
        QCOMPARE(hints->geometry(), below(200));
        w->resize(900, 650);
        QCOMPARE(hints->geometry(), below(200));
        WaitForSettle(*w);
        QCOMPARE(hints->geometry(), below(200));
        // After a 900 x 650 resize the help sits at y 80 + 650 = 730 and is 900 wide.
        QCOMPARE(hints->geometry(), QRect(160, 730, 900, 200));
    }

    // Closing the program with the docked help open stores the frame from
    // before the help took its room; pressing Help again never makes the
    // shrunk frame the one restored.
    void closingWithHelpStoresTheFrameBeforeIt_data() {
        // How many times Help is pressed, and whether the help window is closed before the
        // program.
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("closeHelpFirst");
        QTest::newRow("help once, close") << 1 << false;
        QTest::newRow("help twice, close") << 2 << false;
        QTest::newRow("help twice, close help, close") << 2 << true;
    }
    void closingWithHelpStoresTheFrameBeforeIt() {
        QFETCH(int, presses);
        QFETCH(bool, closeHelpFirst);
        area_ = QRect(0, 22, 1280, 800);
        auto w = openOnWordLists();
        QVERIFY(w);
        const QRect before(100, 50, 800, 678);
        w->SetFrame(before);
        for (int i = 0; i < presses; ++i) {
            w->TopBtn_MouseDown(8, 0, 0);
            // Docked 150 high: the main window is 617 high at top 44.
            QCOMPARE(w->geometry(), QRect(100, 44, 800, 617));
            QCOMPARE(w->OldHeight, 678);
            QCOMPARE(w->OldTop, 50);
        }
        WaitForSettle(*w);
        // Once settled, the window's stored frame is still the one from before the help.
        QCOMPARE(w->StoredFrame(), before);
        if (closeHelpFirst) {
            // Closing the help gives the window back its earlier frame.
            QVERIFY(w->OpenHints()->close());
            QCOMPARE(w->geometry(), before);
        }
        QVERIFY(w->close());
        Preferences::ResetForTest();
        Preferences::ReadPreferences();
        // The file holds the pre-help frame in all three rows.
        QCOMPARE(StoredFrame(), before);
    }

    // A screen lower than the window: the title bar stays inside the area.
    void smallScreenKeepsTheTitleBarInside_data() {
        // Three small areas, one with its top 30 pixels down.
        QTest::addColumn<QRect>("area");
        QTest::newRow("640 x 480") << QRect(0, 0, 640, 480);
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600);
        QTest::newRow("640 x 480 below a panel") << QRect(0, 30, 640, 450);
    }
    void smallScreenKeepsTheTitleBarInside() {
        QFETCH(QRect, area);
        area_ = area;
        auto w = openWindow();
        QVERIFY(w);
        QVERIFY(w->geometry().top() >= area.top());
        // In all three areas the window opens 578 high with its top inside the area, and it stays
        // inside after a resize settles.
        QCOMPARE(w->geometry().height(), 578);
        w->resize(820, 600);
        WaitForSettle(*w);
        QVERIFY(w->geometry().top() >= area.top());
    }

    // ---- primary button, focus, icon -----------------------------------

    void otherButtonsOnATopButtonChangeNoScreen() {
        auto w = openOnWordLists();
        QVERIFY(w);
        // Right and middle clicks on a screen button and on Help change no screen, highlight or
        // help window.
        for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mouseClick(w->TopBtn[3], b);
            QTest::mouseClick(w->TopBtn[8], b);
        }
        QCOMPARE(w->ThisScreen, 0);
        QCOMPARE(w->ThisBtn, 0);
        QVERIFY(!w->OpenHints() && !w->OpenHintsSmall());
        // A left click on button 3 opens screen 6.
        QTest::mouseClick(w->TopBtn[3], Qt::LeftButton);
        QCOMPARE(w->ThisScreen, 6);
    }

    // On a screen that names no focus control, the focus rests on the page's
    // largest canvas that takes the focus, else on the page; never on a
    // radio button or check box, where Space would change a setting.
    void focusRestsOffTheChoices() {
        auto w = openOnWordLists();
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        RecordingPage* options = PageOf(*w, 10);
        RecordingPage* setup = PageOf(*w, 2);
        // The radio button starts with the focus so a screen change must move it away.
        options->radio->setFocus();
        w->ShowScreen(15);
        // Screen 15 shows page 10, which names no focus control, has no focusable canvas, and so
        // gets the focus itself; Space then changes neither choice.
        QCOMPARE(w->focusWidget(), options);
        QTest::keyClick(w->focusWidget(), Qt::Key_Space);
        QVERIFY(!options->radio->isChecked() && !options->check->isChecked());

        w->ShowScreen(2);
        // Screen 2 focuses canvases[1], the largest one that takes the focus.
        QCOMPARE(w->focusWidget(), setup->canvases[1]);
        // The user's own choice of a choice lasts until the next resize.
        setup->check->setFocus();
        // A 10-pixel resize puts the focus back on the canvas, so the choice the user focused
        // lasts only until then.
        w->resize(w->width() + 10, w->height());
        QCOMPARE(w->focusWidget(), setup->canvases[1]);
        setup->canvases[1]->hide();
        // Leaving and coming back picks again; with canvases[1] hidden, canvases[0] is next
        // largest.
        w->ShowScreen(6);
        w->ShowScreen(2);
        QCOMPARE(w->focusWidget(), setup->canvases[0]);
    }

    // A text field the user chose on such a screen keeps the focus through
    // resizes and the help window.
    void focusTheUserPutStays() {
        auto w = openOnWordLists();
        QVERIFY(w);
        QLineEdit* typed = PageOf(*w, 0)->typed;
        // The user focuses the page's text field by hand.
        typed->setFocus();
        w->resize(w->width() + 20, w->height());
        QCOMPARE(w->focusWidget(), typed);
        // Neither a resize nor SetTheFocus takes the focus from a field the user chose.
        w->SetTheFocus();
        QCOMPARE(w->focusWidget(), typed);
        // Showing the screen again picks afresh and gives the focus to the page, which has no
        // canvas.
        w->ShowScreen(0);
        QCOMPARE(w->focusWidget(), PageOf(*w, 0));
    }

    // Through the program's own pages: no screen leaves the focus on a
    // button, radio button or check box, and Space changes no setting.
    void programScreensLeaveNoChoiceFocused() {
        // TestWindow from TestSupport builds the window with the program's real pages, not
        // recording ones.
        TestSupport::TestWindow w;
        QVERIFY(w.ok());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.main()));
        // Nine settings that Space on a focused choice could change; they must stay as they were.
        auto settings = [] {
            return QList<int>{Preferences::Common, Preferences::Learned, Preferences::XWordIdx,
                              Preferences::WordGameIdx, Preferences::ShowOverview,
                              Preferences::Tobarin, Preferences::CustomListSelected,
                              Preferences::FormWidth, Preferences::FormHeight};
        };
        const QList<int> before = settings();
        // Buttons 1 and 8 are not pressed; Space is tried only after buttons 2, 3 and 6.
        for (int button : {0, 2, 3, 4, 5, 6, 7}) {
            w.clickTopButton(button);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus, qPrintable(QStringLiteral("button %1").arg(button)));
            QVERIFY2(!qobject_cast<QAbstractButton*>(focus),
                     qPrintable(QStringLiteral("button %1: %2").arg(button).arg(focus->objectName())));
            if (button == 2 || button == 3 || button == 6) {
                QTest::keyClick(focus, Qt::Key_Space);
                QCOMPARE(settings(), before);
            }
        }
    }

    void windowCarriesTheProgramIcon() {
        auto w = makeWindow();
        const QIcon icon = w->windowIcon();
        QVERIFY(!icon.isNull());
        // Both icons are compared at 128 x 128 in ARGB32, so a difference in format alone cannot
        // fail the check.
        QCOMPARE(icon.pixmap(QSize(128, 128)).toImage().convertToFormat(QImage::Format_ARGB32),
                 KELIcon128().toImage().convertToFormat(QImage::Format_ARGB32));
    }

    // ---- help windows -----------------------------------------------------

    void helpPlacement_data() {
        // Area height, the window top and height before Help, whether the help floats, and the
        // expected main and help frames.
        QTest::addColumn<int>("areaHeight");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("floating");
        QTest::addColumn<QRect>("mainAfter");
        QTest::addColumn<QRect>("help");
        // With room below, the main window stays put and the help docks at 40 + 678 = 718, 200
        // high.
        QTest::newRow("docked 200") << 1000 << 40 << 678 << false << QRect(100, 40, 800, 678)
                                    << QRect(100, 718, 800, 200);
        // From top 200 the main window moves up to 133, and the help docks at 133 + 678 = 811.
        QTest::newRow("moved up") << 1000 << 200 << 678 << false << QRect(100, 133, 800, 678)
                                  << QRect(100, 811, 800, 200);
        // In an 800 high area the main window shrinks to 617 at top 44 and the help docks 150 high
        // at 44 + 617 = 661.
        QTest::newRow("docked 150") << 800 << 40 << 678 << false << QRect(100, 44, 800, 617)
                                    << QRect(100, 661, 800, 150);
        // In a 750 high area the main window keeps 578, and the help floats 5 pixels in from each
        // side, 790 wide.
        QTest::newRow("floating") << 750 << 44 << 578 << true << QRect(100, 44, 800, 578)
                                  << QRect(105, 550, 790, 200);
    }
    void helpPlacement() {
        QFETCH(int, areaHeight);
        QFETCH(int, top);
        QFETCH(int, height);
        QFETCH(bool, floating);
        QFETCH(QRect, mainAfter);
        QFETCH(QRect, help);
        area_ = QRect(0, 22, 1280, areaHeight);
        auto w = openOnWordLists();
        QVERIFY(w);
        // ResizeSettled is called directly so the frame correction runs at once, before
        // SetWindowTop places the window.
        w->setGeometry(100, 300, 800, height);
        w->ResizeSettled();
        w->SetWindowTop(top);
        QCOMPARE(w->geometry(), QRect(100, top, 800, height));
        w->TopBtn_MouseDown(8, 0, 0);
        // The Help press records the frame from before it in OldHeight and OldTop.
        QCOMPARE(w->OldHeight, height);
        QCOMPARE(w->OldTop, top);
        QCOMPARE(w->geometry(), mainAfter);
        HelpWindow* shown = floating ? w->OpenHintsSmall() : w->OpenHints();
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->geometry(), help);
        if (floating) {
            QVERIFY(!w->OpenHints() || !w->OpenHints()->isVisible());
            // The floating window loads the screen's page when it becomes active.
            QTRY_COMPARE(qobject_cast<wndHintsSmall*>(shown)->edHead->text(),
                         QStringLiteral("Zintra Dodadiv Ezezivu - Vocabulary - Word Lists"));
        } else {
            QVERIFY(!w->OpenHintsSmall());
            auto* hints = qobject_cast<wndHints*>(shown);
            QCOMPARE(hints->ThisHintsIdx, 0);
            QCOMPARE(hints->edHead->text(), QStringLiteral("Zintra Dodadiv Ezezivu - Vocabulary - Word Lists"));
        }
        // Closing gives the main window back its height and top.
        w->HintsShowing = true;
        QVERIFY(shown->close());
        QVERIFY(!w->HintsShowing);
        QCOMPARE(w->geometry(), QRect(100, top, 800, height));
    }

    void dockedHelpFollowsThePagesWhileShowing() {
        auto w = openOnWordLists();
        QVERIFY(w);
        w->TopBtn_MouseDown(8, 0, 0);
        auto* hints = qobject_cast<wndHints*>(w->OpenHints());
        QVERIFY(hints);
        w->HintsShowing = true;
        // While HintsShowing is set, opening screen 15 moves the docked help to index 15 and its
        // heading follows.
        w->TopBtn_MouseDown(6, 0, 0);
        QCOMPARE(hints->ThisHintsIdx, 15);
        QCOMPARE(hints->edHead->text(), QStringLiteral("Zintra Dodadiv Ezezivu - Options"));
        // With HintsShowing cleared, a later press leaves the help on index 15.
        w->HintsShowing = false;
        w->TopBtn_MouseDown(4, 0, 0);
        QCOMPARE(hints->ThisHintsIdx, 15);
    }
};

// Builds the application and runs every private slot above, with init before each.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
