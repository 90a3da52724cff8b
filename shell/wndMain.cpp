/*
 * The main window: it builds the top bar, the stacked page panel, the title band and the timers,
 * maps screens to pages, keeps the keyboard focus on a fitting control, and keeps the frame, the
 * stored frame in Preferences and the text size in step through resizes and the docked help.
 * Screen numbers become page indexes through iPage. ShowScreen leads through SetPages and
 * Pages_Change to UpdatePages, which runs the page's UpdateScreen, and then to SetTheFocus. Each
 * resize or move restarts settleTimer_, and when no mouse button is held ResizeSettled stores the
 * frame and corrects it with CheckResize. ShowHelp and RestoreFromHelp share OldHeight, OldTop,
 * OldMainFont and dockedHelpOpen_ with these frame steps.
 */
#include "shell/wndMain.h"

#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/Pictures.h"
#include "shell/WindowLayout.h"
#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>

#include <cstdlib>
#include <utility>

#ifdef ZINTRA_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

// The program's icon, its picture rendered the first time anything asks the
// icon for pixels or sizes (the picture is the costliest one to render, and
// the first screen does not draw it).
class ProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // A scale of 0 or less leaves the size undivided.
        return Icon().pixmap(scale > 0 ? size / scale : size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // The icon counts as present before anything has been rendered, so asking whether it is null
    // never triggers the render.
    bool isNull() override { return false; }
    // A clone starts with an empty icon_ and renders its own picture on first use.
    QIconEngine* clone() const override { return new ProgramIconEngine; }

private:
    const QIcon& Icon() {
        // Built once, on the first call, then reused.
        if (icon_.isNull()) icon_ = QIcon(KELIcon128());
        return icon_;
    }
    QIcon icon_;
};

const QColor ColorBand = Colors::Of(Colors::ColorBand);
const QString OverviewTitle = QStringLiteral("Zintra Dodadiv Ezezivu vocabulary program - Overview");

// The page of each screen number; 18 names no screen.
constexpr std::array<PageNo, 20> ScreenPages = {
    PageWordLists,   PageWordTest,    PagePuzzleSetup, PageCrossword,   PageCrossword,
    PageCrossword,   PagePuzzleSetup, PageLetterGames, PageMatchWords,  PageLetterGames,
    PageLetterGames, PageBoardSetup,  PageBoardPlay,   PageCustomLists, PageListEditor,
    PageOptions,     PageSearch,      PageAbout,       PageWordLists,   PageOverview};

// The range matches the 20 entries of ScreenPages. Screens 3, 4 and 5 share PageCrossword, and
// UpdateScreen receives the screen number to tell them apart.
bool IsScreen(int screenNo) { return screenNo >= 0 && screenNo <= 19 && screenNo != 18; }

}  // namespace

wndMain::wndMain(const PageFactory& createPages, QWidget* parent) : QMainWindow(parent) {
    // The form: the window's design, then its controls in creation order.
    setWindowTitle(QStringLiteral("Zintra Dodadiv Ezezivu"));
    // QIcon takes ownership of the engine.
    setWindowIcon(QIcon(new ProgramIconEngine));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colors::Of(Colors::WindowBackground));
    setPalette(pal);
    setAutoFillBackground(true);
    setMinimumSize(800, 578);
    setMaximumSize(2000, 2000);

    auto* content = new QWidget(this);
    setCentralWidget(content);

    TopCanvas = new Canvas(content);
    TopCanvas->setObjectName(QStringLiteral("TopCanvas"));
    // A design-time placement; ResizeTop sets the real geometry from Event_Open on.
    TopCanvas->setGeometry(463, 7, 38, 35);
    TopCanvas->Paint = [this](Graphics& g) { TopCanvas_Paint(g); };

    Pages = new QStackedWidget(content);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->setGeometry(10, 62, 700, 509);
    // The panel stays hidden until Pages_Change shows it; Event_Resized shows it only after the
    // first activation.
    Pages->hide();
    if (createPages) {
        PageList = createPages(*this);
        for (Page* page : PageList) Pages->addWidget(page);
    }
    Pages->setCurrentIndex(0);
    // The title band reaches one pixel over the page panel.
    TopCanvas->raise();

    bgTimer = new QTimer(this);
    bgTimer->setObjectName(QStringLiteral("bgTimer"));
    // Repeats every 40 ms, and each tick reaches only the board play page. Pages_Change stops it
    // on every screen change.
    bgTimer->setInterval(40);
    bgTimer->setSingleShot(false);
    connect(bgTimer, &QTimer::timeout, this, [this] {
        if (Page* play = PageAt(PageBoardPlay)) play->bgTimer_Action();
    });

    const std::array<int, 9> designLefts = {58, 89, 123, 154, 188, 222, 256, 290, 324};
    for (int i = 0; i < 9; ++i) {
        auto* button = new Canvas(content);
        button->setObjectName(QStringLiteral("TopBtn"));
        button->setProperty("index", i);
        // Design-time positions that ResizeTop replaces. The buttons stay hidden until Event_Open
        // shows them.
        button->setGeometry(designLefts[i], i == 8 ? 7 : 5, 22, 43);
        button->hide();
        button->Paint = [this, i](Graphics& g) { TopBtn_Paint(i, g); };
        button->MouseDown = [this, i](int x, int y) { return TopBtn_MouseDown(i, x, y); };
        TopBtn[i] = button;
    }

    settleTimer_ = new QTimer(this);
    settleTimer_->setSingleShot(true);
    settleTimer_->setInterval(ResizeSettleMs);
    // Single-shot and restarted by every resize and move, so it fires only ResizeSettleMs after
    // the last of them.
    connect(settleTimer_, &QTimer::timeout, this, [this] {
        // Never while the user still holds the frame: wait for the release.
        if (MouseButtonHeld && MouseButtonHeld()) {
            settleTimer_->start();
            return;
        }
        ResizeSettled();
    });

    // Preferences reads the frame to save through StoredFrame. The destructor clears the provider,
    // so no call can reach a destroyed window.
    Preferences::SetFrameProvider([this] { return StoredFrame(); });

    // Pages_Open reads the preferences, which must happen before Event_Open's CheckResize uses the
    // stored Form* values.
    Pages_Open();
    Event_Open();
}

wndMain::~wndMain() { Preferences::SetFrameProvider({}); }

// ---------------------------------------------------------------------------
// Start-up and shut-down

void wndMain::Pages_Open() {
    Preferences::ReadPreferences();
    XWords::Init();
    for (int screen = 0; screen < static_cast<int>(ScreenPages.size()); ++screen)
        iPage[screen] = ScreenPages[screen];
    Preferences::RndNum.SeedFromClock();
}

void wndMain::Event_Open() {
    // normalFrame_ is taken right after the frame is fitted, so StoredFrame has a valid fallback
    // from the start.
    CheckResize();
    normalFrame_ = geometry();
    Words::InitWords();
    Words::InitCustom();
    for (Canvas* button : TopBtn) button->show();
    // Lays out the buttons, the panel and the band at the fitted size.
    ResizeTop();
}

void wndMain::Event_Activate() {
    // Runs only once, on the first activation or on the deferred call from showEvent, whichever
    // comes first.
    if (!FirstTime) return;
    ColorBox = palette().color(QPalette::Window);
    ClearTop();
    ThisBtn = 0;
    WordTests = false;
    Crosswords = false;
    WordGames = false;
    BoardGame = false;
    // In overview mode only the title band shows; ContinueFromOverview later hides it and shows
    // the buttons.
    if (Preferences::ShowOverview || Preferences::EnterOptions) {
        TopCanvas->show();
        for (Canvas* button : TopBtn) button->hide();
        OverviewNo = 0;
        ThisScreen = ScreenOverview;
    } else {
        TopCanvas->hide();
        Preferences::OverviewPassed = true;
        ThisScreen = ScreenWordLists;
    }
    SetPages(iPage[ThisScreen]);
    FirstTime = false;
}

bool wndMain::RefuseListEditorChanges() {
    Page* editor = PageAt(PageListEditor);
    // Refuses only on the list editor screen, and only when the editor reports unsaved changes.
    if (ThisScreen != ScreenCustomListEditor || !editor || !editor->HasUnsavedChanges())
        return false;
    Preferences::OKCancelMessage(QStringLiteral("You have made changes to the list."),
                                 QStringLiteral("Please use the 'Return' or 'Save' buttons below."),
                                 false);
    return true;
}

bool wndMain::Event_CancelClose(bool) { return RefuseListEditorChanges(); }

bool wndMain::Event_Close() {
    QString reason;
    // When the preferences cannot be written, Cancel keeps the program open (false) and O.K. goes
    // on to quit.
    if (!Preferences::WritePreferences(&reason) &&
        !Preferences::OKCancelMessage(
            QStringLiteral("Error writing file"),
            QStringLiteral("%1\r\rPress Cancel to keep the program open with your lists and "
                           "settings, put the problem right, and close it again to try once "
                           "more.\rPress O.K. to close without keeping your latest changes.")
                .arg(reason),
            true))
        return false;
    QCoreApplication::quit();
    return true;
}

void wndMain::CheckResize() {
    const QRect stored(Preferences::FormLeft, Preferences::FormTop, Preferences::FormWidth,
                       Preferences::FormHeight);
    const QRect frame = WindowLayout::FitFrame(stored, Preferences::AvailableScreenArea());
    // setGeometry runs only on a real change, so no resize steps are set off needlessly.
    if (frame != geometry()) setGeometry(frame);
}

void wndMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Where the platform does not activate a new window, the first screen
    // still comes up once the window is on screen.
    if (FirstTime) QTimer::singleShot(0, this, [this] { Event_Activate(); });
}

void wndMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

void wndMain::closeEvent(QCloseEvent* event) {
    // The list editor check comes first, so nothing is written while a close is refused.
    if (Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    if (!Event_Close()) {
        event->ignore();
        return;
    }
    event->accept();
}

// ---------------------------------------------------------------------------
// Screens and pages

Page* wndMain::CurrentPage() const {
    // The overview and unknown screen numbers have no current page.
    if (!IsScreen(ThisScreen)) return nullptr;
    const int pageNo = iPage[ThisScreen];
    return pageNo >= 0 && pageNo < PageCount ? PageList[pageNo] : nullptr;
}

void wndMain::ShowScreen(int screenNo) {
    ThisScreen = screenNo;
    // An out-of-range number only sets ThisScreen and leaves the shown page as it is.
    if (screenNo >= 0 && screenNo < static_cast<int>(iPage.size())) SetPages(iPage[screenNo]);
}

void wndMain::SetPages(int pageNo) {
    // QStackedWidget says nothing when the page stays; the steps run here,
    // once, either way.
    if (Pages->currentIndex() != pageNo) Pages->setCurrentIndex(pageNo);
    Pages_Change();
}

void wndMain::Pages_Change() {
    // The timer stops on each screen change, and the panel is hidden while UpdatePages runs and
    // then shown again.
    if (bgTimer->isActive()) bgTimer->stop();
    Pages->hide();
    UpdatePages();
    Pages->show();
    // Resetting the row makes SetTheFocus pick the first word test answer field.
    SelectedWTRow = 0;
    SetTheFocus(nullptr);  // a new screen: nothing of the old focus stays
    if (HintsShowing) {
        if (HelpWindow* hints = Hints()) hints->GetHints(ThisScreen);
    }
}

void wndMain::UpdatePages() {
    // The word game index is the screen's offset from ScreenScrambledWords.
    if (ThisScreen >= ScreenScrambledWords && ThisScreen <= ScreenSelectLetters)
        ThisWordGame = ThisScreen - ScreenScrambledWords;
    if (Page* page = CurrentPage()) page->UpdateScreen(ThisScreen);
}

void wndMain::SetTheFocus() { SetTheFocus(focusWidget()); }

void wndMain::SetTheFocus(QWidget* userFocus) {
    Page* page = CurrentPage();
    auto shown = [page](QWidget* w) { return w && page && w->isVisibleTo(page); };
    QWidget* target = nullptr;
    bool caretAtEnd = false;
    // The focus is chosen in order: the answer field on three screens, with the caret left where
    // it is; then the page's FocusControl; then RestingFocus, which prefers the focus the user
    // had.
    switch (ThisScreen) {
    case ScreenWordTests: target = AnswerField(SelectedWTRow); break;
    case ScreenBoardGame: target = AnswerField(20); break;
    case ScreenSearch: target = AnswerField(22); break;
    default: caretAtEnd = true; break;
    }
    // An answer field that does not show (the board game's between two
    // questions) leaves the choice to the page.
    if (!shown(target)) {
        target = page ? page->FocusControl(ThisScreen) : nullptr;
        caretAtEnd = true;
    }
    if (!shown(target)) target = RestingFocus(userFocus);
    if (!target) return;
    target->setFocus(Qt::OtherFocusReason);
    // The caret goes to the end everywhere except in the answer fields.
    if (auto* field = qobject_cast<QLineEdit*>(target); field && caretAtEnd)
        field->setCursorPosition(static_cast<int>(field->text().length()));
}

void wndMain::PassFocusFrom(Page& page) {
    // Only the current page picks its focus again; any other page takes the focus itself.
    if (&page == CurrentPage())
        SetTheFocus(nullptr);
    else
        page.setFocus(Qt::OtherFocusReason);
}

QWidget* wndMain::RestingFocus(QWidget* userFocus) const {
    Page* page = CurrentPage();
    if (!page) return nullptr;
    // The user's focus stays when it lies within the page and is visible there, unless it is a
    // button.
    if (userFocus && page->isAncestorOf(userFocus) && userFocus->isVisibleTo(page) &&
        !qobject_cast<QAbstractButton*>(userFocus))
        return userFocus;
    Canvas* mainCanvas = nullptr;
    auto area = [](const QWidget* w) { return qint64(w->width()) * w->height(); };
    // Picks the focusable, enabled and visible canvas with the largest area; on a tie, the first
    // one found stays.
    for (Canvas* canvas : page->findChildren<Canvas*>()) {
        if (canvas->focusPolicy() == Qt::NoFocus || !canvas->isEnabled() ||
            !canvas->isVisibleTo(page))
            continue;
        if (!mainCanvas || area(canvas) > area(mainCanvas)) mainCanvas = canvas;
    }
    if (mainCanvas) return mainCanvas;
    return page;
}

void wndMain::TopCanvas_Paint(Graphics& g) {
    const int w = TopCanvas->width();
    const int h = TopCanvas->height();
    g.SetForeColor(ColorBand);
    g.FillRect(0, 0, w, h);
    g.SetForeColor(QColor(0, 0, 0));
    g.DrawRect(0, 0, w, h);
    g.SetTextSize(Preferences::MainFont);
    if (OverviewNo == 0) {
        const int textHeight = g.TextHeight();
        // The text is centred both ways, with its baseline 2 pixels above the centred line's
        // bottom.
        g.DrawString(OverviewTitle, TextRules::ToInt((w - g.StringWidth(OverviewTitle)) / 2.0),
                     TextRules::ToInt((h - textHeight) / 2.0) + textHeight - 2);
    }
}

void wndMain::ContinueFromOverview() {
    TopCanvas->hide();
    for (Canvas* button : TopBtn) button->show();
    Preferences::OverviewPassed = true;
    ShowScreen(ScreenWordLists);
}

// ---------------------------------------------------------------------------
// Window size and text size

// Whether a mouse button is held anywhere on the screen. While the user
// drags an edge of the frame the window manager has the pointer and Qt sees
// no button, so on X11 the server is asked.
bool wndMain::AnyMouseButtonHeld() {
    // Asked first because it costs no round trip to the X server.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return true;
#ifdef ZINTRA_HAVE_XCB
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        xcb_connection_t* connection = x11->connection();
        if (!connection) return false;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (!screen) return false;
        // The pointer is queried on the first screen's root window.
        xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(
            connection, xcb_query_pointer(connection, screen->root), nullptr);
        if (!reply) return false;
        // Only the first three buttons count.
        const bool held =
            reply->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3);
        // An xcb reply is allocated with malloc and must be released with free.
        std::free(reply);
        return held;
    }
#endif
    return false;
}

void wndMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Event_Resized();
}

void wndMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The docked help follows the move. resizePending_ stays unset, so ResizeSettled then only
    // records normalFrame_.
    PlaceDockedHelp();
    settleTimer_->start();
}

bool wndMain::InNormalState() const {
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

void wndMain::Event_Resized() {
    ResizeTop();
    PlaceDockedHelp();
    resizePending_ = true;
    settleTimer_->start();

    NotifyPagesOfSize();

    // Example: a 900-pixel window measures the sample text against 450.
    FontMax = WindowLayout::FontMaxFor(TextRules::ToInt(width() / 2.0), Pages->height());
    Preferences::MainFont =
        WindowLayout::FitMainFont(OldMainFont > 0 ? OldMainFont : Preferences::MainFont, FontMax);
    if (!dockedHelpOpen_) OldMainFont = 0;
    UpdateHeadHeight();

    QWidget* userFocus = focusWidget();  // hiding the panel takes the focus away
    Pages->hide();
    UpdatePages();
    // The crossword screens rebuild their background at the new size.
    if (ThisScreen >= ScreenFreeCrossword && ThisScreen <= ScreenWordSearch && PageAt(PageCrossword))
        PageAt(PageCrossword)->CreateCWBack();
    // Before the first activation the panel stays hidden; Pages_Change shows it then.
    if (!FirstTime) Pages->show();
    SetTheFocus(userFocus);
}

void wndMain::ResizeSettled() {
    settleTimer_->stop();
    // Reads and clears the flag in one step, so each resize is stored once.
    const bool resized = std::exchange(resizePending_, false);
    // A maximised or full-screen window is the window manager's: correcting
    // its frame would drop that state.
    if (!InNormalState()) return;
    if (resized) {
        // The stored frame follows the window, before and after CheckResize
        // places it from the stored frame.
        auto storeFrame = [this] {
            const QRect frame = geometry();
            Preferences::FormHeight = frame.height();
            Preferences::FormWidth = frame.width();
            Preferences::FormTop = frame.top();
            Preferences::FormLeft = frame.left();
        };
        storeFrame();
        CheckResize();
        storeFrame();
        // The pages are told again, because CheckResize may have changed the size.
        NotifyPagesOfSize();
    }
    // Recorded after moves too, so StoredFrame can use the last normal frame while the window is
    // maximised.
    normalFrame_ = geometry();
}

void wndMain::NotifyPagesOfSize() {
    // The presets follow the frame that is stored: the window's own while it
    // is in its normal state, the restored one while it is maximised.
    const QSize size = InNormalState() ? this->size()
                                       : QSize(Preferences::FormWidth, Preferences::FormHeight);
    const int preset = WindowLayout::WindowPreset(size.width(), size.height());
    const int measureWidth = TextRules::ToInt(width() / 2.0);
    for (Page* page : PageList)
        if (page) page->WindowResized(preset, measureWidth);
}

bool wndMain::FrameStepsPending() const { return settleTimer_->isActive(); }

QRect wndMain::StoredFrame() const {
    // While maximised, the last normal frame is saved instead of the screen-filling one.
    QRect frame = InNormalState() || !normalFrame_.isValid() ? geometry() : normalFrame_;
    // While the help is docked, the top and height from before docking are saved, so the stored
    // frame never keeps the shrunk one.
    if (dockedHelpOpen_) frame = QRect(frame.left(), OldTop, frame.width(), OldHeight);
    return frame;
}

void wndMain::UpdateHeadHeight() {
    HeadHeight = WindowLayout::HeadHeightFor(WindowLayout::TextHeightAt(Preferences::MainFont));
}

void wndMain::SetFrame(const QRect& frame) {
    // The maximised, full-screen or minimised state is dropped first, so the new frame applies to
    // a normal window.
    if (!InNormalState())
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    if (frame != geometry()) setGeometry(frame);
    // The settle steps run at once instead of waiting for the timer, which ResizeSettled stops.
    ResizeSettled();
}

void wndMain::SetWindowSize(int width, int height) {
    const QRect frame = geometry();
    SetFrame(QRect(frame.left(), frame.top(), width, height));
}

void wndMain::SetWindowHeight(int height) {
    const QRect frame = geometry();
    SetFrame(QRect(frame.left(), frame.top(), frame.width(), height));
}

void wndMain::SetWindowTop(int top) {
    const QRect frame = geometry();
    SetFrame(QRect(frame.left(), top, frame.width(), frame.height()));
}

// ---------------------------------------------------------------------------
// Help windows

HelpWindow* wndMain::Hints() {
    // Created through the factory on first use; it stays null while no factory is set.
    if (!hints_ && HelpWindows.Hints) hints_ = HelpWindows.Hints(*this);
    return hints_;
}

HelpWindow* wndMain::HintsSmall() {
    if (!hintsSmall_ && HelpWindows.HintsSmall) hintsSmall_ = HelpWindows.HintsSmall(*this);
    return hintsSmall_;
}

void wndMain::PlaceDockedHelp() {
    // Acts only while the docked help is open and showing.
    if (!hints_ || !hints_->isVisible() || !dockedHelpOpen_) return;
    const QRect frame = geometry();
    // The help window goes directly under the frame, keeping its own height.
    const QRect help(frame.left(), frame.top() + frame.height(), frame.width(), hints_->height());
    if (hints_->geometry() != help) hints_->setGeometry(help);
}

void wndMain::RestoreFromHelp() {
    dockedHelpOpen_ = false;
    // Without a resize to come, the text size stays as it is.
    if (!InNormalState() || OldHeight <= 0 || height() == OldHeight) OldMainFont = 0;
    if (!InNormalState() || OldHeight <= 0) return;
    // The height first, whose frame steps run at once; the top is then the
    // user's again, as a move.
    SetWindowHeight(OldHeight);
    SetWindowTop(OldTop);
}
