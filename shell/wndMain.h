#pragma once
// The main window: the top button bar, the page panel with its 14 pages, the
// screen model, start-up and shut-down, window and text sizes, and the
// placing of the help windows.

#include "generation/TestData.h"
#include "generation/XWords.h"
#include "shell/HelpWindow.h"
#include "shell/Page.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <vector>

class Canvas;
class Graphics;
class QLineEdit;
class QStackedWidget;
class QTimer;

// Screen numbers (the value of ThisScreen and the number of its help page).
enum ScreenNo : int {
    ScreenWordLists = 0,
    ScreenWordTests = 1,
    ScreenPuzzleSetup = 2,
    ScreenFreeCrossword = 3,
    ScreenStandardCrossword = 4,
    ScreenWordSearch = 5,
    ScreenGameSetup = 6,
    ScreenScrambledWords = 7,
    ScreenMatchWords = 8,
    ScreenCodewords = 9,
    ScreenSelectLetters = 10,
    ScreenBoardSetup = 11,
    ScreenBoardGame = 12,
    ScreenCustomLists = 13,
    ScreenCustomListEditor = 14,
    ScreenOptions = 15,
    ScreenSearch = 16,
    ScreenAbout = 17,
    ScreenOverview = 19,
};

class wndMain : public QMainWindow {
    Q_OBJECT
public:
    explicit wndMain(const PageFactory& createPages, QWidget* parent = nullptr);
    ~wndMain() override;

    // Window-level controls.
    Canvas* TopCanvas = nullptr;
    QStackedWidget* Pages = nullptr;
    PageSet PageList{};
    // The page of type P (one that declares its Number), or nullptr before
    // the pages exist: Main.page<BoardPlayPage>().
    template <typename P>
    P* page() const {
        return static_cast<P*>(PageList[P::Number]);
    }
    Page* PageAt(PageNo pageNo) const { return PageList[pageNo]; }
    std::array<Canvas*, 9> TopBtn{};
    QTimer* bgTimer = nullptr;  // the dice animation: 40 ms, off until the board game starts it

    // Screen model.
    int ThisScreen = 0;
    std::array<int, 31> iPage{};
    bool FirstTime = true;
    int ThisWordGame = 0;    // 0 scrambled, 1 match, 2 codewords, 3 select letters
    int SelectedWTRow = 0;   // the test row whose answer field gets the focus
    int CustomCol = 0;       // list-editor column being edited: 0..3 text, 4 Delete, -1 none
    int CustomRow = 0;
    // The list editor's duplicate marks by grid row ([0] English, [1]
    // Spanish), the number of duplicated words of each, whether duplicate
    // checking is on, and whether the grid is ordered by English.
    std::array<std::array<bool, 501>, 2> CustomDup{};
    std::array<int, 2> nCustomDup{};
    bool CheckDupMode = false;
    bool SortByEng = false;
    int OverviewNo = 0;      // 0 while the overview page shows the overview
    bool HintsShowing = false;

    // Top bar: the current button and the activity chosen last. The flags are
    // generation's own values, so both read one copy.
    int ThisBtn = 0;
    bool& WordTests = TestData::WordTests;
    bool& Crosswords = TestData::Crosswords;
    bool& BoardGame = TestData::BoardGame;
    bool& WordSearch = TestData::WordSearch;

    // Shared window properties.
    QColor ColorBox{0, 0, 0};
    int HeadHeight = 20;
    int FontMax = 0;
    std::array<int, 51> ColStartPos{};
    std::array<int, 31> ColEndPos{};
    std::array<float, 61> RowStartPos{};
    std::array<float, 31> RowEndPos{};
    int nCols = 0;
    int nRows = 0;
    // The picked-up word-game item, which generation resets with each new board.
    int& FromRow = TestData::FromRow;
    int& FromCol = TestData::FromCol;
    // The crossword cursor, which generation hands back in XWords.
    int& SelectedCol = XWords::SelectedCol;
    int& SelectedRow = XWords::SelectedRow;
    bool& SelectedAcross = XWords::SelectedAcross;
    int& SelectedClueCol = XWords::SelectedClueCol;
    int& SelectedClueRow = XWords::SelectedClueRow;

    // Help windows.
    int OldHeight = 0;
    int OldTop = 0;
    // The text size from before the docked help took its room, 0 when no
    // docked help holds room: while it does, and on the resize that gives the
    // room back, the text size is fitted from it, so a window shrunk for the
    // help does not lower the text size for good. The text-size arrows change
    // it with the text size.
    int OldMainFont = 0;
    // A help window closed: the main window takes OldHeight and OldTop again
    // (not while it is maximised or full screen).
    void RestoreFromHelp();
    HelpWindowFactory HelpWindows;  // installed by the program
    HelpWindow* Hints();            // wndHints, created hidden on first use
    HelpWindow* HintsSmall();       // wndHintsSmall, created on first use
    HelpWindow* OpenHints() const { return hints_; }
    HelpWindow* OpenHintsSmall() const { return hintsSmall_; }

    // Start-up and shut-down.
    void Pages_Open();
    void Event_Open();
    void Event_Activate();
    bool Event_CancelClose(bool appQuitting);
    // Writes the settings and ends the program; when the write fails and the
    // user chooses to keep the program open, false (nothing is closed).
    bool Event_Close();
    void CheckResize();

    // Screens and pages.
    void ShowScreen(int screenNo);  // ThisScreen, then Pages to its page
    void SetPages(int pageNo);      // sets the panel and runs Pages_Change, once
    void Pages_Change();
    void UpdatePages();
    // The focus for the current screen: the control the screen names for it
    // (a hidden one names none); on a screen that names none, where the user
    // put it on the page (unless on a button, radio button or check box),
    // else the page's main canvas (the largest one that takes the focus),
    // else the page itself.
    void SetTheFocus();
    // A control of `page` hid while it held the focus: the focus goes where
    // SetTheFocus puts it, on the page itself when the page is not the
    // current screen's.
    void PassFocusFrom(Page& page);
    void TopCanvas_Paint(Graphics& g);
    void ContinueFromOverview();    // the overview page's Continue

    // Top bar.
    void TopBtn_Paint(int index, Graphics& g);
    bool TopBtn_MouseDown(int index, int x, int y);
    void ResizeTop();
    void ClearTop();

    // Window size and text size. Event_Resized lays the pages out at every
    // resize step; the frame steps (the stored frame follows the window,
    // CheckResize) wait until the size has settled, so that a drag of an edge
    // or a maximise is never fought.
    static constexpr int ResizeSettleMs = 150;
    // Whether the user holds a mouse button (dragging an edge, say); the
    // frame steps wait for the release. Tests may replace it.
    static bool AnyMouseButtonHeld();
    std::function<bool()> MouseButtonHeld = AnyMouseButtonHeld;
    void Event_Resized();
    void ResizeSettled();
    bool FrameStepsPending() const;  // a resize or move waits for its frame steps
    // The frame the settings file stores: the normal (restored) frame of a
    // maximised window, and OldHeight / OldTop while the docked help window
    // holds room below the window.
    QRect StoredFrame() const;
    void UpdateHeadHeight();        // HeadHeight from the text height at MainFont
    // A frame chosen by the program (not dragged by the user): its frame
    // steps run at once. It leaves a maximised or full-screen state.
    void SetFrame(const QRect& frame);
    void SetWindowSize(int width, int height);
    void SetWindowHeight(int height);
    void SetWindowTop(int top);

    // Control families that lie on several pages; each member is a child of
    // its own page, which creates it and stores it here at its index.
    std::vector<QLineEdit*> AllEdit;    // 0..22, pages 1, 7 and 11
    QLineEdit* AnswerField(int index) const;  // AllEdit(index), nullptr when there is none
    std::vector<Canvas*> SpinCanvas;    // 0..7, pages 2, 6 and 10
    std::vector<QWidget*> Spinner;      // 0..7, each a child of its SpinCanvas

    // Handlers of the control families above (shell/FamilyHandlers.cpp); each
    // gets the index of the member that raised the event.
    bool AllEdit_KeyDown(int index, const QString& key);
    void AllEdit_TextChange(int index);
    // True for the answer fields whose text changes run the composition.
    static bool AnswerFieldComposes(int index);
    bool AllEdit_MouseDown(int index, int x, int y);
    void SpinCanvas_Paint(int index, Graphics& g);
    void Spinner_Up(int index);
    void Spinner_Down(int index);
    // The caption and the value text that spinner `index` shows.
    static QString SpinnerCaption(int index);
    static QString SpinnerValueText(int index);

    // Shared drawing routines (shell/Drawing.cpp).
    bool& WordGames = TestData::WordGames;
    std::array<QColor, 69> GridColors{};
    void DrawAll(Graphics& g, int LeftAlign, int TextOffset, const QString& Cells,
                 const QColor& CellColor, int Columns, int Rows, int Top, int Left, int Height,
                 int Width);
    // An item that DrawAll draws as it is written. While the word games are
    // on, DrawAll reads a leading "+" or "-" as a word-game board's free or
    // used mark; any other text that starts with one gets one more "+".
    static QString AsWritten(const QString& item);
    void DrawBox(Graphics& g, int Left, int Top, int Width, int Height, const QColor& BorderColor,
                 const QColor& FillColor, const QString& Header, int HeaderHeight);
    void DrawMult(Graphics& g, bool Rounded, bool DarkText, const QString& TextLines,
                  const QColor& FillColor, int RowsPerColumn, int Top, int Left, int Height,
                  int ColumnWidth);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowHelp();
    void SetTheFocus(QWidget* userFocus);
    QWidget* RestingFocus(QWidget* userFocus) const;
    bool InNormalState() const;
    void NotifyPagesOfSize();
    void PlaceDockedHelp();
    bool RefuseListEditorChanges();
    Page* CurrentPage() const;
    QPointer<HelpWindow> hints_;
    QPointer<HelpWindow> hintsSmall_;
    QTimer* settleTimer_ = nullptr;
    bool resizePending_ = false;  // a resize since the frame steps last ran
    QRect normalFrame_;           // the last settled frame while not maximised
    bool dockedHelpOpen_ = false; // the docked help has taken room; Old* hold the frame
};
