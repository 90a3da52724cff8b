// The keyboard focus stays where the user types, through real key and mouse
// events on the real main window: a clicked push button never keeps the
// focus, a control that hides while it holds it hands it to its page's main
// control, and the crossword grid keeps Tab and Shift+Tab for itself. So no
// Space, Return or Tab starts something the user did not aim at.

#include "PuzzlePageWindow.h"
#include "TestSupport.h"
#include "WordGameStart.h"
#include "generation/TestData.h"
#include "generation/XWords.h"
#include "screens/board_game/BoardPlayPage.h"
#include "screens/board_game/BoardSetupPage.h"
#include "screens/custom_lists/CustomListsPage.h"
#include "screens/options_help/OptionsPage.h"
#include "screens/puzzles/CrosswordPage.h"
#include "screens/vocabulary/SearchPage.h"
#include "screens/vocabulary/WordTestPage.h"
#include "shell/Canvas.h"
#include "shell/ListBox.h"
#include "shell/TextField.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <array>
#include <functional>

using TestSupport::TestWindow;

namespace {

// Events as the window system delivers them: to the window, which hands
// keys to the focus widget and presses to the widget under the pointer.
void Key(TestWindow& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(w->windowHandle(), key, modifiers);
}

void Type(TestWindow& w, const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(w->windowHandle(), *c);
}

void Press(TestWindow& w, QWidget* control, QPoint at) {
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, control->mapTo(&w.main(), at));
}

void Press(TestWindow& w, QWidget* control) { Press(w, control, control->rect().center()); }

QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

bool FocusOnAButton() { return qobject_cast<QAbstractButton*>(QApplication::focusWidget()); }

// The screens and the way the user reaches each of them.
enum class Way {
    WordLists,
    WordTests,
    PuzzleSetup,
    FreeCrossword,
    WordSearch,
    GameSetup,
    Scrambled,
    MatchWords,
    BoardSetup,
    BoardGame,
    CustomLists,
    ListEditor,
    Options,
    Search,
    About,
    Overview,
};

const QString FixtureLists = QStringLiteral("two_lists.txt");

// A game of Ana and the computer player on categories 0 to 5, started through
// the setup page; false when the play screen did not open.
bool StartBoardGame(TestWindow& w) {
    w.clickTopButton(4);
    auto* setup = w.page<BoardSetupPage>();
    const BoardSetupLayout l = setup->Layout();
    for (int slot = 1; slot <= 5; ++slot) {
        const QRect column = l.Column(slot / 15);
        Press(w, setup->bg0Canvas, {column.left() + 4, l.RowEdges[size_t(slot % 15)] + 4});
    }
    if (QApplication::focusWidget() != setup->bg0edPlayer[0]) Press(w, setup->bg0edPlayer[0]);
    Type(w, "Ana");
    Press(w, setup->bg0bnStart);
    return w->ThisScreen == ScreenBoardGame;
}

// Takes the user to the screen of `way`; false when it did not open.
bool Reach(TestWindow& w, Way way) {
    switch (way) {
    case Way::WordLists: w.clickTopButton(0); return w->ThisScreen == ScreenWordLists;
    case Way::WordTests: w.clickTopButton(1); return w->ThisScreen == ScreenWordTests;
    case Way::PuzzleSetup: w.clickTopButton(2); return w->ThisScreen == ScreenPuzzleSetup;
    case Way::FreeCrossword: return PuzzlePageWindow::StartFromSetup(w, 0);
    case Way::WordSearch: return PuzzlePageWindow::StartFromSetup(w, 2);
    case Way::GameSetup: w.clickTopButton(3); return w->ThisScreen == ScreenGameSetup;
    case Way::Scrambled:
    case Way::MatchWords:
        // Match words on the numbers list of its fixture.
        WordGameStart::Select(way == Way::MatchWords ? -1 : WordGameStart::CategoryWith(12));
        return WordGameStart::Start(w, way == Way::Scrambled ? 0 : 1);
    case Way::BoardSetup: w.clickTopButton(4); return w->ThisScreen == ScreenBoardSetup;
    case Way::BoardGame: return StartBoardGame(w);
    case Way::CustomLists: w.clickTopButton(5); return w->ThisScreen == ScreenCustomLists;
    case Way::ListEditor: {
        w.clickTopButton(5);
        auto* lists = w.page<CustomListsPage>();
        lists->cl0lbLists->selectRow(0);
        Press(w, lists->cl0bnTop[1]);  // Edit
        return w->ThisScreen == ScreenCustomListEditor;
    }
    case Way::Options: w.clickTopButton(6); return w->ThisScreen == ScreenOptions;
    case Way::Search:
        w.clickTopButton(6);
        Press(w, w.page<OptionsPage>()->op0bnSearch);
        return w->ThisScreen == ScreenSearch;
    case Way::About: w.clickTopButton(7); return w->ThisScreen == ScreenAbout;
    case Way::Overview: w->ShowScreen(ScreenOverview); return w->ThisScreen == ScreenOverview;
    }
    return false;
}

}  // namespace

class KeyboardFocusTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { TestSupport::ResetAll(); }

    // Board game: neither the answer field that hides after marking, nor
    // Submit or Continue as they hide, leaves the focus on a button; Space
    // and Return on the result panel and during the roll leave the game be.
    void boardGameKeepsItsGame_data() {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("Return in the answer field") << true;
        QTest::newRow("Submit the answer") << false;
    }

    void boardGameKeepsItsGame() {
        QFETCH(bool, byReturn);
        TestWindow w;
        QVERIFY(w.ok());
        QVERIFY(StartBoardGame(w));
        BoardPlayPage* play = w.page<BoardPlayPage>();
        BoardGameState& game = play->Game;

        // Space, Return and Tab change nothing the user sees coming.
        auto keysLeaveTheGame = [&](const char* when) {
            const auto scores = TestData::Score;
            const int mode = game.BGMode;
            const bool rolling = w->bgTimer->isActive();
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
                QVERIFY2(!FocusOnAButton(), qPrintable(QStringLiteral("%1: %2").arg(when, FocusName())));
                Key(w, key);
                QVERIFY2(w->ThisScreen == ScreenBoardGame, when);
                QVERIFY2(TestData::Score == scores, when);
                QVERIFY2(game.BGMode == mode, when);
                QVERIFY2(w->bgTimer->isActive() == rolling, when);
            }
        };

        QCOMPARE(game.BGMode, int(BGModeRolling));
        keysLeaveTheGame("rolling");
        Press(w, play->bg1CanvasDice, {10, 10});
        QCOMPARE(game.BGMode, int(BGModeChoosing));
        keysLeaveTheGame("choosing");
        Press(w, play->bg1Canvas, play->Layout().Square(game.BGPosn[1]).center());
        QCOMPARE(game.BGMode, int(BGModeQuestion));
        QCOMPARE(QApplication::focusWidget(), w->AllEdit[20]);

        Type(w, "xq");
        QCOMPARE(w->AllEdit[20]->text(), QStringLiteral("xq"));
        if (byReturn)
            Key(w, Qt::Key_Return);
        else
            Press(w, play->bg1bnSubmit);
        QVERIFY(game.BGMode == BGModeRight || game.BGMode == BGModeWrong);
        QVERIFY(!w->AllEdit[20]->isVisible());
        // The play canvas, while no answer is asked.
        QCOMPARE(QApplication::focusWidget(), play->bg1Canvas);
        keysLeaveTheGame("result");

        Press(w, play->bg1bnContinue);
        QCOMPARE(game.BGMode, int(BGModeComputerMoved));
        keysLeaveTheGame("computer moved");
        Press(w, play->bg1bnContinue);
        QCOMPARE(game.BGMode, int(BGModeRolling));
        QVERIFY(w->bgTimer->isActive());
        QCOMPARE(QApplication::focusWidget(), play->bg1Canvas);
        keysLeaveTheGame("rolling again");

        // The next question gets the answer field again.
        Press(w, play->bg1CanvasDice, {10, 10});
        Press(w, play->bg1Canvas, play->Layout().Square(game.BGPosn[1]).center());
        QCOMPARE(game.BGMode, int(BGModeQuestion));
        QCOMPARE(QApplication::focusWidget(), w->AllEdit[20]);
    }

    // Crossword: Tab and Shift+Tab on a pending accent mark do nothing and
    // keep the focus in the grid; the next letter reaches it, and Space
    // leaves the puzzle on screen.
    void crosswordKeepsTab() {
        TestWindow w({.seed = 7, .customLists = FixtureLists});
        QVERIFY(w.ok());
        QVERIFY(Reach(w, Way::FreeCrossword));
        CrosswordPage* page = w.page<CrosswordPage>();
        QCOMPARE(QApplication::focusWidget(), page->cw1Canvas);
        QStringList keys;
        const auto handler = page->cw1Canvas->KeyDown;
        page->cw1Canvas->KeyDown = [&keys, handler](const QString& key) {
            keys << key;
            return handler(key);
        };
        const int c = w->SelectedCol;
        const int r = w->SelectedRow;

        Type(w, "a'");
        Key(w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->cw1Canvas);
        Key(w, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), page->cw1Canvas);
        Type(w, "b");
        const QString tab(QChar(9));
        QCOMPARE(keys, QStringList({"a", "'", tab, tab, "b"}));
        QCOMPARE(XWords::LetterTyped[c][r], QStringLiteral("a"));
        Key(w, Qt::Key_Space);
        QCOMPARE(w->ThisScreen, int(ScreenFreeCrossword));
        QCOMPARE(QApplication::focusWidget(), page->cw1Canvas);
    }

    // Word search: after a press on the word list, Tab and Shift+Tab stay
    // in the puzzle, and Space does not leave it.
    void wordSearchKeepsTab() {
        TestWindow w({.seed = 7, .customLists = FixtureLists});
        QVERIFY(w.ok());
        QVERIFY(Reach(w, Way::WordSearch));
        CrosswordPage* page = w.page<CrosswordPage>();
        const wndMain& m = w.main();
        const int first = XWords::ThisGridSize + 1;
        QVERIFY(m.nCols > first && m.nRows > first);
        const float pitch = m.RowStartPos[first + 1] - m.RowStartPos[first];
        Press(w, page->cw1Canvas,
              {m.ColStartPos[first] + 3, int(m.RowStartPos[first] + pitch / 2)});
        QCOMPARE(QApplication::focusWidget(), page->cw1Canvas);
        Key(w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->cw1Canvas);
        Key(w, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), page->cw1Canvas);
        Key(w, Qt::Key_Space);
        Key(w, Qt::Key_Return);
        QCOMPARE(w->ThisScreen, int(ScreenWordSearch));
    }

    // Test page: the buttons leave the focus in the answer field the user
    // typed in; Fill all gives it to the first field.
    void testPageButtonsLeaveTheField_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("focusAfter");
        QTest::newRow("Check all") << 2 << 3;
        QTest::newRow("Fill all") << 1 << 0;
        QTest::newRow("Print, cancelled") << 3 << 3;
    }

    void testPageButtonsLeaveTheField() {
        QFETCH(int, button);
        QFETCH(int, focusAfter);
        TestWindow w;
        QVERIFY(w.ok());
        QVERIFY(Reach(w, Way::WordTests));
        WordTestPage* page = w.page<WordTestPage>();
        Press(w, w->AllEdit[3]);
        QCOMPARE(QApplication::focusWidget(), w->AllEdit[3]);
        Type(w, "q");
        Press(w, page->wt0bn[button]);
        QCOMPARE(QApplication::focusWidget(), w->AllEdit[focusAfter]);
        const QString before = w->AllEdit[focusAfter]->text();
        Type(w, "z");
        QCOMPARE(w->AllEdit[focusAfter]->text(), before + "z");
        QCOMPARE(w->ThisScreen, int(ScreenWordTests));
    }

    // Search page: a search leaves the focus in the search field, so the
    // next search is typed straight away.
    void searchButtonsLeaveTheField() {
        TestWindow w;
        QVERIFY(w.ok());
        QVERIFY(Reach(w, Way::Search));
        SearchPage* page = w.page<SearchPage>();
        QLineEdit* field = w->AllEdit[22];
        QCOMPARE(QApplication::focusWidget(), field);
        Type(w, "ca");
        Press(w, page->op1bnSearch[0]);
        QVERIFY(page->op1List->rowCount() > 0);
        Type(w, "n");
        Press(w, page->op1bnSearch[1]);
        Type(w, "a");
        QCOMPARE(field->text(), QStringLiteral("cana"));
        QCOMPARE(QApplication::focusWidget(), field);
    }

    // Tab on a list box takes the focus on along the page's keyboard order,
    // Shift+Tab back; neither moves the list's chosen row or current cell.
    void tabLeavesTheListBox_data() {
        QTest::addColumn<int>("wayNo");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("previous");
        QTest::newRow("word lists") << int(Way::WordLists) << "wl0List(0)" << "wl0List(1)"
                                    << "wl0Canvas";
        QTest::newRow("search") << int(Way::Search) << "op1List" << "op1bnSearch(0)"
                                << "AllEdit(22)";
        QTest::newRow("custom lists") << int(Way::CustomLists) << "cl0lbLists" << "cl0bnTop(0)"
                                      << "cl0bnTop(3)";
        QTest::newRow("list editor") << int(Way::ListEditor) << "cl1List" << "cl1edName"
                                     << "cl1bn(5)";
    }

    void tabLeavesTheListBox() {
        QFETCH(int, wayNo);
        QFETCH(QString, list);
        QFETCH(QString, next);
        QFETCH(QString, previous);
        TestWindow w({.seed = 7, .customLists = FixtureLists});
        QVERIFY(w.ok());
        const Way way = Way(wayNo);
        QVERIFY(Reach(w, way));
        auto* box = w->findChild<ListBox*>(list);
        QVERIFY(box);
        if (way == Way::Search) {
            Type(w, "ca");
            Press(w, w.page<SearchPage>()->op1bnSearch[0]);
        }
        QVERIFY(box->rowCount() > 1);
        // The user picks a row; in the editor a press below the rows closes
        // the cell editor and leaves the focus in the grid.
        const QRect second = box->visualRect(box->model()->index(1, 0));
        Press(w, box->viewport(),
              way == Way::ListEditor ? QPoint(30, box->viewport()->height() - 4) : second.center());
        QCOMPARE(FocusName(), list);
        const QModelIndex current = box->currentIndex();
        const QModelIndexList chosen = box->selectionModel()->selectedIndexes();
        const int customRow = w->CustomRow;
        const int customCol = w->CustomCol;
        const int screen = w->ThisScreen;

        Key(w, Qt::Key_Tab);
        QCOMPARE(FocusName(), next);
        QCOMPARE(box->currentIndex(), current);
        QCOMPARE(box->selectionModel()->selectedIndexes(), chosen);

        Press(w, box->viewport(),
              way == Way::ListEditor ? QPoint(30, box->viewport()->height() - 4) : second.center());
        QCOMPARE(FocusName(), list);
        Key(w, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusName(), previous);
        QCOMPARE(box->currentIndex(), current);
        QCOMPARE(box->selectionModel()->selectedIndexes(), chosen);
        QCOMPARE(w->CustomRow, customRow);
        QCOMPARE(w->CustomCol, customCol);
        QCOMPARE(w->ThisScreen, screen);
    }

    // Every push button of every page: a press acts and the focus is not on
    // the button afterwards; while the screen stays and the control that had
    // the focus still shows, the focus is where it was.
    void pressedButtonsKeepNoFocus_data() {
        QTest::addColumn<int>("wayNo");
        QTest::addColumn<int>("screen");
        QTest::newRow("word lists") << int(Way::WordLists) << int(ScreenWordLists);
        QTest::newRow("word tests") << int(Way::WordTests) << int(ScreenWordTests);
        QTest::newRow("puzzle setup") << int(Way::PuzzleSetup) << int(ScreenPuzzleSetup);
        QTest::newRow("free crossword") << int(Way::FreeCrossword) << int(ScreenFreeCrossword);
        QTest::newRow("word search") << int(Way::WordSearch) << int(ScreenWordSearch);
        QTest::newRow("word-game setup") << int(Way::GameSetup) << int(ScreenGameSetup);
        QTest::newRow("scrambled words") << int(Way::Scrambled) << int(ScreenScrambledWords);
        QTest::newRow("match words") << int(Way::MatchWords) << int(ScreenMatchWords);
        QTest::newRow("board setup") << int(Way::BoardSetup) << int(ScreenBoardSetup);
        QTest::newRow("board game") << int(Way::BoardGame) << int(ScreenBoardGame);
        QTest::newRow("custom lists") << int(Way::CustomLists) << int(ScreenCustomLists);
        QTest::newRow("list editor") << int(Way::ListEditor) << int(ScreenCustomListEditor);
        QTest::newRow("options") << int(Way::Options) << int(ScreenOptions);
        QTest::newRow("search") << int(Way::Search) << int(ScreenSearch);
        QTest::newRow("about") << int(Way::About) << int(ScreenAbout);
        QTest::newRow("overview") << int(Way::Overview) << int(ScreenOverview);
    }

    void pressedButtonsKeepNoFocus() {
        QFETCH(int, wayNo);
        QFETCH(int, screen);
        const Way way = Way(wayNo);
        const TestSupport::WindowOptions options{
            .seed = 7,
            .customLists = way == Way::MatchWords ? QStringLiteral("match_lists.txt") : FixtureLists};
        QStringList names;
        {
            TestWindow w(options);
            QVERIFY(w.ok());
            QVERIFY(Reach(w, way));
            for (const QPushButton* b : w->PageAt(PageNo(w->iPage[screen]))->findChildren<QPushButton*>())
                if (b->isVisible() && b->isEnabled()) names << b->objectName();
            TestSupport::ResetAll();
        }
        QVERIFY(!names.isEmpty() || way == Way::About);
        // Each button in a window of its own, as the user finds the screen.
        for (const QString& name : names) {
            TestWindow w(options);
            QVERIFY(w.ok());
            QVERIFY(Reach(w, way));
            auto* button = w->PageAt(PageNo(w->iPage[screen]))->findChild<QPushButton*>(name);
            QVERIFY(button);
            QWidget* before = QApplication::focusWidget();
            QVERIFY2(before, qPrintable(name));
            Press(w, button);
            QVERIFY2(!FocusOnAButton(), qPrintable(QStringLiteral("%1: %2").arg(name, FocusName())));
            if (w->ThisScreen == screen && before->isVisible())
                QVERIFY2(QApplication::focusWidget() == before,
                         qPrintable(QStringLiteral("%1: %2").arg(name, FocusName())));
            TestSupport::ResetAll();
        }
    }
};

QTEST_MAIN(KeyboardFocusTest)
#include "test_keyboard_focus.moc"
