#include "screens/options_help/wndHints.h"

#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

QString PageTitle(int index) {
    switch (index) {
    case 0: return QStringLiteral("Zintra Dodadiv Ezezivu - Vocabulary - Word Lists");
    case 1: return QStringLiteral("Zintra Dodadiv Ezezivu - Vocabulary - Vocabulary Test");
    case 2: return QStringLiteral("Zintra Dodadiv Ezezivu - Crossword Overview");
    case 3:
    case 4: return QStringLiteral("Zintra Dodadiv Ezezivu - Crosswords - Puzzle");
    case 5: return QStringLiteral("Zintra Dodadiv Ezezivu - Word Search - Puzzle");
    case 6: return QStringLiteral("Zintra Dodadiv Ezezivu - Word Games - Overview");
    case 7: return QStringLiteral("Zintra Dodadiv Ezezivu - WordGames - Scrambled Words");
    case 8: return QStringLiteral("Zintra Dodadiv Ezezivu - WordGames - Match Words");
    case 9: return QStringLiteral("Zintra Dodadiv Ezezivu - WordGames - Codewords");
    case 10: return QStringLiteral("Zintra Dodadiv Ezezivu - WordGames - Select Letters");
    case 11: return QStringLiteral("Zintra Dodadiv Ezezivu - Board Game - Overview");
    case 12: return QStringLiteral("Zintra Dodadiv Ezezivu - Board Game");
    case 13: return QStringLiteral("Zintra Dodadiv Ezezivu - Custom Lists Overview");
    case 14: return QStringLiteral("Zintra Dodadiv Ezezivu - Custom Lists");
    case 15: return QStringLiteral("Zintra Dodadiv Ezezivu - Options");
    case 16: return QStringLiteral("Zintra Dodadiv Ezezivu - Search for Words");
    case 17:
    case 18: return QStringLiteral("Zintra Dodadiv Ezezivu - Upgrade");
    case 19: return QStringLiteral("Zintra Dodadiv Ezezivu - Typing accents");
    default: return QString();
    }
}

// The controls both windows share.
void BuildControls(QWidget* window, QLineEdit*& head, QTextEdit*& body, QPushButton*& close) {
    window->setWindowTitle(QStringLiteral("Hints"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setMinimumSize(64, 64);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, QColor(0xF2, 0xF2, 0xF2));
    window->setPalette(pal);
    window->setAutoFillBackground(true);

    head = new QLineEdit(QStringLiteral("Header"), window);
    head->setObjectName(QStringLiteral("edHead"));
    head->setReadOnly(true);
    head->setFrame(false);
    head->setAlignment(Qt::AlignCenter);
    QFont headFont = head->font();
    headFont.setBold(true);
    headFont.setUnderline(true);
    head->setFont(headFont);
    QPalette headPal = head->palette();
    headPal.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
    head->setPalette(headPal);

    body = new QTextEdit(window);
    body->setObjectName(QStringLiteral("edHints"));
    body->setReadOnly(true);
    body->setAcceptRichText(false);
    body->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    close = new QPushButton(QStringLiteral("Close help"), window);
    close->setObjectName(QStringLiteral("bnClose"));
    QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
}

void PlaceControls(QWidget* window, QLineEdit* head, QTextEdit* body, QPushButton* close) {
    const int w = window->width();
    const int h = window->height();
    const int buttonWidth = close->sizeHint().width();
    const int rowHeight = close->sizeHint().height();
    close->setGeometry(w - buttonWidth - 5, 5, buttonWidth, rowHeight);
    head->setGeometry(5, 5, w - buttonWidth - 15, rowHeight);
    body->setGeometry(5, rowHeight + 10, w - 10, h - rowHeight - 15);
}

void ShowPage(const wndHints& page, QLineEdit* head, QTextEdit* body) {
    head->setText(page.ThisCaption);
    QFont bodyFont = body->font();
    bodyFont.setPixelSize(Preferences::MainFont);
    body->setFont(bodyFont);
    QStringList lines;
    for (int i = 1; i <= page.nRows && i < static_cast<int>(page.Lines.size()); ++i)
        lines << page.Lines[i];
    body->setPlainText(lines.join(QLatin1Char('\n')));
}

}  // namespace

// ---------------------------------------------------------------------------
// wndHints

wndHints::wndHints(wndMain& main) : HelpWindow(main, Qt::Tool | Qt::FramelessWindowHint) {
    BuildControls(this, edHead, edHints, bnClose);
    resize(644, 218);
}

void wndHints::GetHints(int index) {
    ThisHintsIdx = index;
    GetHintText();
    ShowHints();
}

void wndHints::GetHintText() {
    const QString title = PageTitle(ThisHintsIdx);
    if (title.isEmpty()) return;
    ThisCaption = title;
    nRows = 0;
}

void wndHints::ShowHints() { ShowPage(*this, edHead, edHints); }

void wndHints::Event_Activate() {
    Main.HintsShowing = true;
    GetHints(Main.ThisScreen);
    Main.SetTheFocus();
}

void wndHints::Event_Deactivate() { Main.HintsShowing = false; }

void wndHints::Event_Close() {
    Main.HintsShowing = false;
    Main.SetWindowHeight(Main.OldHeight);
    Main.SetWindowTop(Main.OldTop);
    Main.SetTheFocus();
}

void wndHints::changeEvent(QEvent* event) {
    HelpWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow())
        Event_Activate();
    else
        Event_Deactivate();
}

void wndHints::closeEvent(QCloseEvent* event) {
    Event_Close();
    event->accept();
}

void wndHints::resizeEvent(QResizeEvent* event) {
    HelpWindow::resizeEvent(event);
    PlaceControls(this, edHead, edHints, bnClose);
}

// ---------------------------------------------------------------------------
// wndHintsSmall

wndHintsSmall::wndHintsSmall(wndMain& main)
    : HelpWindow(main, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    BuildControls(this, edHead, edHints, bnClose);
    resize(635, 342);
}

void wndHintsSmall::GetHints(int index) {
    auto* hints = qobject_cast<wndHints*>(Main.Hints());
    if (!hints) return;
    hints->ThisHintsIdx = index;
    hints->GetHintText();
    ShowHints();
}

void wndHintsSmall::ShowHints() {
    if (auto* hints = qobject_cast<wndHints*>(Main.Hints())) ShowPage(*hints, edHead, edHints);
}

void wndHintsSmall::Event_Activate() {
    Main.HintsShowing = true;
    GetHints(Main.ThisScreen);
    Main.SetTheFocus();
}

void wndHintsSmall::Event_Deactivate() { Main.HintsShowing = false; }

void wndHintsSmall::Event_Close() {
    Main.HintsShowing = false;
    Main.SetWindowHeight(Main.OldHeight);
    Main.SetWindowTop(Main.OldTop);
    Main.SetTheFocus();
}

void wndHintsSmall::changeEvent(QEvent* event) {
    HelpWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow())
        Event_Activate();
    else
        Event_Deactivate();
}

void wndHintsSmall::closeEvent(QCloseEvent* event) {
    Event_Close();
    event->accept();
}

void wndHintsSmall::resizeEvent(QResizeEvent* event) {
    HelpWindow::resizeEvent(event);
    PlaceControls(this, edHead, edHints, bnClose);
}

namespace Screens {

HelpWindowFactory CreateHelpWindows() {
    HelpWindowFactory factory;
    factory.Hints = [](wndMain& main) -> HelpWindow* { return new wndHints(main); };
    factory.HintsSmall = [](wndMain& main) -> HelpWindow* { return new wndHintsSmall(main); };
    return factory;
}

}  // namespace Screens
