#include "shell/wndMain.h"

#include <QStackedWidget>

wndMain::wndMain(const PageFactory& createPages, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Zintra Dodadiv Ezezivu"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF2, 0xF2, 0xF2));
    setPalette(pal);
    setAutoFillBackground(true);
    Pages = new QStackedWidget(this);
    setCentralWidget(Pages);
    if (createPages) {
        PageList = createPages(*this);
        for (Page* page : PageList) Pages->addWidget(page);
    }
    resize(1000, 678);
}
