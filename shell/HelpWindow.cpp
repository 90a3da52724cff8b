/*
 * Makes the main window the Qt parent, with the given window flags, and keeps it as Main.
 */
#include "shell/HelpWindow.h"

#include "shell/wndMain.h"

HelpWindow::HelpWindow(wndMain& main, Qt::WindowFlags flags) : QWidget(&main, flags), Main(main) {}
