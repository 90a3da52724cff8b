/*
 * Names the application, shows the main window with its pages and message boxes, and runs the
 * event loop.
 */
#include "screens/Pages.h"
#include "shell/MessageBox.h"
#include "shell/wndMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Zintra Dodadiv Ezezivu"));
    wndMain window(Screens::CreatePages);
    MessageBox::Install(&window);
    window.show();
    return app.exec();
}
