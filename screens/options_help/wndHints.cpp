#include "screens/options_help/wndHints.h"

#include "shell/Colors.h"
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
// HintsWindow

HintsWindow::HintsWindow(wndMain& main, Qt::WindowFlags flags) : HelpWindow(main, flags) {
    setWindowTitle(QStringLiteral("Hints"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(64, 64);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colors::Of(Colors::WindowBackground));
    setPalette(pal);
    setAutoFillBackground(true);

    edHead = new QLineEdit(QStringLiteral("Header"), this);
    edHead->setObjectName(QStringLiteral("edHead"));
    edHead->setReadOnly(true);
    edHead->setFrame(false);
    edHead->setAlignment(Qt::AlignCenter);
    QFont headFont = edHead->font();
    headFont.setBold(true);
    headFont.setUnderline(true);
    edHead->setFont(headFont);
    QPalette headPal = edHead->palette();
    headPal.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
    edHead->setPalette(headPal);

    edHints = new QTextEdit(this);
    edHints->setObjectName(QStringLiteral("edHints"));
    edHints->setReadOnly(true);
    edHints->setAcceptRichText(false);
    edHints->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edHints->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    bnClose = new QPushButton(QStringLiteral("Close help"), this);
    bnClose->setObjectName(QStringLiteral("bnClose"));
    connect(bnClose, &QPushButton::clicked, this, &QWidget::close);
}

void HintsWindow::Event_Activate() {
    Main.HintsShowing = true;
    GetHints(Main.ThisScreen);
    Main.SetTheFocus();
}

void HintsWindow::Event_Deactivate() { Main.HintsShowing = false; }

void HintsWindow::Event_Close() {
    Main.HintsShowing = false;
    Main.SetWindowHeight(Main.OldHeight);
    Main.SetWindowTop(Main.OldTop);
    Main.SetTheFocus();
}

void HintsWindow::changeEvent(QEvent* event) {
    HelpWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow())
        Event_Activate();
    else
        Event_Deactivate();
}

void HintsWindow::closeEvent(QCloseEvent* event) {
    Event_Close();
    event->accept();
}

void HintsWindow::resizeEvent(QResizeEvent* event) {
    HelpWindow::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int buttonWidth = bnClose->sizeHint().width();
    const int rowHeight = bnClose->sizeHint().height();
    bnClose->setGeometry(w - buttonWidth - 5, 5, buttonWidth, rowHeight);
    edHead->setGeometry(5, 5, w - buttonWidth - 15, rowHeight);
    edHints->setGeometry(5, rowHeight + 10, w - 10, h - rowHeight - 15);
}

// ---------------------------------------------------------------------------
// wndHints

wndHints::wndHints(wndMain& main) : HintsWindow(main, Qt::Tool | Qt::FramelessWindowHint) {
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

// ---------------------------------------------------------------------------
// wndHintsSmall

wndHintsSmall::wndHintsSmall(wndMain& main)
    : HintsWindow(main, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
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

namespace Screens {

HelpWindowFactory CreateHelpWindows() {
    HelpWindowFactory factory;
    factory.Hints = [](wndMain& main) -> HelpWindow* { return new wndHints(main); };
    factory.HintsSmall = [](wndMain& main) -> HelpWindow* { return new wndHintsSmall(main); };
    return factory;
}

}  // namespace Screens
