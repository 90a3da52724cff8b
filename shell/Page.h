#pragma once
// One page of the main window's page panel. Each page is its own class in its
// subsystem's folder; the shell reaches it only through this interface.

#include <QWidget>
#include <array>
#include <functional>

class wndMain;

// The pages of the page panel, in panel order.
enum PageNo : int {
    PageWordLists = 0,
    PageWordTest = 1,
    PagePuzzleSetup = 2,
    PageCrossword = 3,
    PageLetterGames = 4,
    PageMatchWords = 5,
    PageBoardSetup = 6,
    PageBoardPlay = 7,
    PageCustomLists = 8,
    PageListEditor = 9,
    PageOptions = 10,
    PageSearch = 11,
    PageAbout = 12,
    PageOverview = 13,
};

class Page : public QWidget {
    Q_OBJECT
public:
    Page(wndMain& main, PageNo pageNo, QWidget* parent = nullptr)
        : QWidget(parent), Main(main), pageNo_(pageNo) {}

    PageNo Number() const { return pageNo_; }

    // The page's Update…Screen routine, as the page switch runs it for the
    // screen being shown (wndMain::UpdatePages). For screens 7 to 10 the main
    // window has set ThisWordGame before the call.
    virtual void UpdateScreen(int screenNo) = 0;

    // Hooks the main window calls; a page overrides those that concern it.

    // SetTheFocus: the control that takes the keyboard focus on `screenNo`,
    // or nullptr when the screen names none (the main window then rests the
    // focus on the page's main canvas or the page, see wndMain::SetTheFocus). The main window focuses the
    // answer fields itself (AllEdit(SelectedWTRow) on screen 1, AllEdit(20)
    // on 12, AllEdit(22) on 16) and asks the page only while that field is
    // hidden; the pages answer for: page 3, cw1Canvas on screens 3 and 4
    // (not 5); page 6, bg0edPlayer(0); page 7, bg1Canvas while no answer is
    // asked; page 9, cl1Edit while Main.CustomCol is 0 to 3. A returned
    // QLineEdit also gets its caret after its last character. A hidden
    // control is passed over.
    virtual QWidget* FocusControl(int screenNo) { return nullptr; }

    // After every resize of the window, once Preferences::FormWidth etc.
    // follow the window and before the text size is refitted. `preset` is the
    // window-size preset the stored frame matches (0: 800 x 578, 1: 900 x 628,
    // 2: 1000 x 678, -1: none); `measureWidth` is half the window's width.
    // Page 10 turns on op0rbScreen(preset), all three off for -1; page 13
    // gives ovFontCanvas the width measureWidth.
    virtual void WindowResized(int preset, int measureWidth) {}

    // Page 3: CreateCWBack, rebuilds the puzzle's background picture for the
    // page's new size; called after a resize while screen 3, 4 or 5 shows.
    virtual void CreateCWBack() {}

    // Page 4: a new word game was made, lay out its board (UpdateWG1Screen
    // with a new puzzle: no row picked, no checks or English shown, the
    // game's buttons). The setup page's Start calls it once, after it has
    // switched to screen 7, 9 or 10 (so ThisWordGame is set).
    virtual void NewWordGame() {}

    // Page 1: RefillWordTest, makes a new vocabulary test; called by the
    // Word Tests button after it has switched to screen 1.
    virtual void RefillWordTest() {}

    // Page 9: true while the editor's Save button cl1bnSave is enabled (the
    // list holds unsaved changes); the top bar and the window's close request
    // refuse on screen 14 while it is.
    virtual bool HasUnsavedChanges() const { return false; }

    // Page 7: bgTimer_Action, one period of the dice timer Main.bgTimer
    // (start it with Main.bgTimer->start(), stop it with ->stop()).
    virtual void bgTimer_Action() {}

    // The shared control families (wndMain::AllEdit, SpinCanvas, Spinner)
    // handle what all their members share in wndMain, then tell the page
    // that owns the member. Answer fields: 0-19 the test page, 20 and 21
    // the board-game play page, 22 the search page. Spinners: 0-2 the
    // setup page, 3 the options page, 4-7 the board-game setup page.

    // Return was pressed in answer field AllEdit(index).
    virtual void AnswerFieldReturn(int index) {}
    // The text of answer field AllEdit(index) changed.
    virtual void AnswerFieldChanged(int index) {}
    // The characters that answer field AllEdit(index) takes beyond the
    // Spanish letters, the blank and the accent marks.
    virtual QString AnswerFieldCharacters(int index) const { return {}; }
    // Spinner(index) stepped its setting (also when it stood at its bound
    // and did not change); the strip is repainted by the window.
    virtual void SpinnerStepped(int index) {}

    // Also for the pages: the overview page's Continue button calls
    // Main.ContinueFromOverview(); the options page's window-size buttons call
    // Main.SetWindowSize(w, h) and then Main.ResizeTop(); the text-size
    // arrows call Main.UpdateHeadHeight() and Main.UpdatePages(); every screen
    // change is Main.ShowScreen(screenNo) (ThisScreen, then Pages).

protected:
    wndMain& Main;

    // The focus may rest on the page itself (on a screen that names no
    // control for it); a page draws no focus, so that repaints nothing.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    // A control of the page that hides while it holds the focus hands it to
    // the page's main control (wndMain::SetTheFocus), never on to the next
    // control in the Tab chain, which may be a button that starts something
    // new. Tab and Shift+Tab move the focus as usual.
    bool focusNextPrevChild(bool next) override;

private:
    PageNo pageNo_;
};

inline constexpr int PageCount = 14;
using PageSet = std::array<Page*, PageCount>;

// Creates the 14 pages of the main window, in page order. The screens folder
// provides the program's factory; tests may supply their own.
using PageFactory = std::function<PageSet(wndMain& main)>;
