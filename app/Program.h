#pragma once
// The program's start, shared by main() and the start-up probe of the
// benchmark: the application's name, the screen area, the lock of the
// settings folder, then the main window with its pages, help windows and
// seams, shown, and the event loop.

#include <QApplication>
#include <functional>

class QWidget;

// Runs the program in `app` and returns its exit code. `opened`, when given,
// sees the main window once it is made, before anything else is done to it.
int RunProgram(QApplication& app, const std::function<void(QWidget&)>& opened = {});
