/*
 * Implements the two help windows on the shared HintsWindow base. The help page, meaning its
 * number, title and lines, is held in the docked wndHints, and the floating wndHintsSmall reaches
 * it through PageData and the main window. Paging, the accents button and GetHints each change the
 * page number there, refill the lines with GetHintText, then show them in the window acted on with
 * ShowHints. Each window keeps active_ so its activation steps run once per change, and the docked
 * window also follows the main window's activation through an event filter.
 */
#include "screens/options_help/wndHints.h"

#include "screens/options_help/HelpPages.h"
#include "screens/options_help/PageText.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/FormPage.h"
#include "shell/Pictures.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>

namespace {

// The Prev and Next captions are set at this fixed size, while LayoutFor measures every caption at
// the pages' text size.
constexpr int ArrowCaptionSize = 12;

QPushButton* NewButton(QWidget* parent, const QString& name, int index, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    // The two arrow buttons share one name and differ only by index, so each gets its own object
    // name.
    button->setObjectName(FormPage::ControlName(name, index));
    return button;
}

}  // namespace

// ---------------------------------------------------------------------------
// HintsWindow

HintsWindow::HintsWindow(wndMain& main, Qt::WindowFlags flags, bool floating)
    : HelpWindow(main, flags), floating_(floating) {
    setWindowTitle(QStringLiteral("Hints"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colors::Of(Colors::WindowBackground));
    setPalette(pal);
    setAutoFillBackground(true);

    edHints = new QTextEdit(this);
    edHints->setObjectName(QStringLiteral("edHints"));
    edHints->setReadOnly(true);
    edHints->setAcceptRichText(false);
    // With the vertical scroll bar always shown, the body's text width does not change when a page
    // grows long enough to scroll.
    edHints->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edHints->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette bodyPal = edHints->palette();
    bodyPal.setColor(QPalette::Base, Colors::Of(Colors::ColorPlain));
    bodyPal.setColor(QPalette::Text, QColor(0, 0, 0));
    edHints->setPalette(bodyPal);
    SetControlFont(edHints, Preferences::MainFont);

    edHead = new QLineEdit(QStringLiteral("Header"), this);
    edHead->setObjectName(QStringLiteral("edHead"));
    edHead->setReadOnly(true);
    edHead->setFrame(false);
    edHead->setAlignment(Qt::AlignCenter);
    edHead->setAttribute(Qt::WA_MacShowFocusRect, floating);
    SetControlFont(edHead, 0);
    QFont headFont = edHead->font();
    headFont.setBold(true);
    headFont.setUnderline(true);
    edHead->setFont(headFont);
    QPalette headPal = edHead->palette();
    headPal.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
    edHead->setPalette(headPal);

    bnClose = NewButton(this, QStringLiteral("bnClose"), -1, QStringLiteral("Close help"));
    SetControlFont(bnClose, 0);
    connect(bnClose, &QPushButton::clicked, this, &QWidget::close);

    bnAccent = NewButton(this, QStringLiteral("bnAccent"), -1, QStringLiteral("Typing accents"));
    SetControlFont(bnAccent, 0);
    connect(bnAccent, &QPushButton::clicked, this, [this] { bnAccent_Action(); });

    const std::array<QString, 2> arrowCaptions = {QStringLiteral("Prev"), QStringLiteral("Next")};
    for (int i = 0; i < 2; ++i) {
        QPushButton* button = NewButton(this, QStringLiteral("bnPrevNext"), i, arrowCaptions[i]);
        SetControlFont(button, ArrowCaptionSize);
        // With no focus on the arrows, clicking them leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        // Prev shows its arrow left of the caption, Next right of it.
        SetButtonPicture(button, i == 0 ? ArrowLeft() : ArrowRight(), i == 1);
        connect(button, &QPushButton::clicked, this, [this, i] { bnPrevNext_Action(i); });
        bnPrevNext.push_back(button);
    }

    HintsCanvas = new Canvas(this);
    HintsCanvas->setObjectName(QStringLiteral("HintsCanvas"));
    HintsCanvas->hide();

    QPushButton* prev = bnPrevNext[0];
    QPushButton* next = bnPrevNext[1];
    // The tab order follows the list; the docked and the floating window step through the same six
    // controls in different orders.
    const std::vector<QWidget*> order =
        floating ? std::vector<QWidget*>{edHints, edHead, bnClose, bnAccent, next, prev}
                 : std::vector<QWidget*>{edHints, bnClose, prev, edHead, bnAccent, next};
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

HelpText::Layout HintsWindow::LayoutFor(QSize size) const {
    // Captions are measured at the pages' text size, so the buttons grow with
    // it while their own captions keep their size.
    const QFontMetricsF metrics(PageFont(Preferences::MainFont));
    HelpText::LayoutInput in;
    in.Window = size;
    in.Floating = floating_;
    in.LeftArrow = PictureSize(A1L());
    in.RightArrow = PictureSize(A1R());
    in.PrevCaption = metrics.horizontalAdvance(bnPrevNext[0]->text());
    in.NextCaption = metrics.horizontalAdvance(bnPrevNext[1]->text());
    in.CloseCaption = metrics.horizontalAdvance(bnClose->text());
    in.AccentCaption = metrics.horizontalAdvance(bnAccent->text());
    return HelpText::LayOut(in);
}

void HintsWindow::Event_Resized() {
    const HelpText::Layout l = LayoutFor(size());
    bnPrevNext[0]->setGeometry(l.Prev);
    edHints->setGeometry(l.Body);
    // The font is set again so the body follows a text size changed since the window was built.
    SetControlFont(edHints, Preferences::MainFont);
    bnPrevNext[1]->setGeometry(l.Next);
    bnClose->setGeometry(l.Close);
    bnAccent->setGeometry(l.Accent);
    edHead->setGeometry(l.Head);
    edHead->update();
    edHints->update();
}

void HintsWindow::ShowHints() {
    const wndHints* page = PageData();
    if (!page) return;
    // The body is hidden while its text is replaced and shown again afterwards, then scrolled back
    // to its first line.
    edHints->hide();
    edHead->setText(page->ThisCaption);
    // n is kept between 0 and one less than the count of Lines, so subspan(1, n) stays inside
    // Lines: with 51 entries and nRows 60, only Lines[1] to Lines[50] are rendered, and Lines[0]
    // is never shown.
    const int n = std::clamp(page->nRows, 0, static_cast<int>(page->Lines.size()) - 1);
    edHints->setPlainText(HelpText::Render(std::span<const QString>(page->Lines).subspan(1, n)));
    edHints->show();
    edHints->verticalScrollBar()->setValue(0);
    edHints->viewport()->update();
}

void HintsWindow::bnPrevNext_Action(int index) {
    wndHints* page = PageData();
    if (!page) return;
    // Index 0 steps back and any other index steps forward, with the neighbouring page found by
    // HelpText.
    page->ThisHintsIdx =
        index == 0 ? HelpText::PrevPage(page->ThisHintsIdx) : HelpText::NextPage(page->ThisHintsIdx);
    // The shared page data are refilled first, so the window acted on, docked or floating, shows
    // the new page from them.
    page->GetHintText();
    ShowHints();
}

void HintsWindow::bnAccent_Action() {
    wndHints* page = PageData();
    if (!page) return;
    page->ThisHintsIdx = HelpPages::AccentsPage;
    page->GetHintText();
    ShowHints();
}

void HintsWindow::Event_Activate() {
    // Activating loads the hints for the main window's current screen, then gives the keyboard
    // focus back to the main window.
    Main.HintsShowing = true;
    SetControlFont(HintsCanvas, Preferences::MainFont);
    GetHints(Main.ThisScreen);
    Main.SetTheFocus();
}

void HintsWindow::Event_Deactivate() { Main.HintsShowing = false; }

void HintsWindow::Event_Close() {
    Main.HintsShowing = false;
    Main.RestoreFromHelp();
    Main.SetTheFocus();
}

void HintsWindow::ActivationChanged() {
    // While the main window is being taken down it is no longer a wndMain.
    if (!qobject_cast<const wndMain*>(&Main)) return;
    const bool active = CountsAsActive();
    // An unchanged state returns here, so repeated activation events run Event_Activate or
    // Event_Deactivate only once per change.
    if (active == active_) return;
    active_ = active;
    if (active)
        Event_Activate();
    else
        Event_Deactivate();
}

void HintsWindow::changeEvent(QEvent* event) {
    HelpWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) ActivationChanged();
}

void HintsWindow::closeEvent(QCloseEvent* event) {
    // Cleared first, so that an activation change after closing finds the window already inactive
    // and does not run Event_Deactivate after Event_Close.
    active_ = false;
    Event_Close();
    event->accept();
}

void HintsWindow::resizeEvent(QResizeEvent* event) {
    HelpWindow::resizeEvent(event);
    Event_Resized();
}

// ---------------------------------------------------------------------------
// wndHints

wndHints::wndHints(wndMain& main)
    : HintsWindow(main, Qt::Tool | Qt::FramelessWindowHint, false) {
    resize(644, 218);
    // Lets eventFilter see the main window's activation changes, which also count for this window.
    main.installEventFilter(this);
}

void wndHints::GetHints(int index) {
    ThisHintsIdx = index;
    GetHintText();
    ShowHints();
}

void wndHints::GetHintText() {
    const HelpPages::Page* page = HelpPages::PageFor(ThisHintsIdx);
    if (!page) return;
    ThisCaption = page->Title;
    // At most 50 lines fit because Lines[0] is unused, so a page of 60 lines gives nRows 50;
    // entries past nRows keep earlier text, which ShowHints does not render.
    const int n = std::min(static_cast<int>(page->Lines.size()), static_cast<int>(Lines.size()) - 1);
    for (int i = 0; i < n; ++i) Lines[static_cast<size_t>(i) + 1] = page->Lines[i];
    nRows = n;
}

bool wndHints::CountsAsActive() const {
    // A hidden docked window never counts as active, whichever window is active.
    return isVisible() && (isActiveWindow() || Main.isActiveWindow());
}

bool wndHints::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Main && event->type() == QEvent::ActivationChange) ActivationChanged();
    return HintsWindow::eventFilter(watched, event);
}

void wndHints::showEvent(QShowEvent* event) {
    HintsWindow::showEvent(event);
    // Visibility is part of CountsAsActive, so showing the window can change its active state
    // without any activation event.
    ActivationChanged();
}

void wndHints::hideEvent(QHideEvent* event) {
    HintsWindow::hideEvent(event);
    // Hidden on its own (not with the main window).
    if (isHidden()) ActivationChanged();
}

// ---------------------------------------------------------------------------
// wndHintsSmall

wndHintsSmall::wndHintsSmall(wndMain& main)
    : HintsWindow(main, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint, true) {
    resize(635, 342);
}

// Null when the main window's hints instance is not a wndHints; every action that needs the page
// data then returns without change.
wndHints* wndHintsSmall::PageData() { return qobject_cast<wndHints*>(Main.Hints()); }

void wndHintsSmall::GetHints(int index) {
    wndHints* page = PageData();
    if (!page) return;
    // This writes to the docked instance's data, so both windows share the same current page.
    page->ThisHintsIdx = index;
    page->GetHintText();
    ShowHints();
}

namespace Screens {

// Each factory entry makes a new window of its kind for the given main window every time it is
// called.
HelpWindowFactory CreateHelpWindows() {
    HelpWindowFactory factory;
    factory.Hints = [](wndMain& main) -> HelpWindow* { return new wndHints(main); };
    factory.HintsSmall = [](wndMain& main) -> HelpWindow* { return new wndHintsSmall(main); };
    return factory;
}

}  // namespace Screens
