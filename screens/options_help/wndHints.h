#pragma once
// The two help windows: wndHints, docked below the main window, and
// wndHintsSmall, floating over the bottom of the screen. The help pages live
// in the one wndHints instance; the floating window shows them from there.

#include "shell/HelpWindow.h"

#include <QString>
#include <array>

class QLineEdit;
class QPushButton;
class QTextEdit;

// What the two help windows share: the caption line, the text, the Close
// button and what showing and closing a help window does to the main window.
class HintsWindow : public HelpWindow {
    Q_OBJECT
public:
    HintsWindow(wndMain& main, Qt::WindowFlags flags);

    QLineEdit* edHead = nullptr;
    QTextEdit* edHints = nullptr;
    QPushButton* bnClose = nullptr;

    void Event_Activate();
    void Event_Deactivate();
    void Event_Close();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

class wndHints : public HintsWindow {
    Q_OBJECT
public:
    explicit wndHints(wndMain& main);

    void GetHints(int index) override;
    void GetHintText();
    void ShowHints();

    // The current help page.
    int ThisHintsIdx = 0;
    QString ThisCaption;
    std::array<QString, 51> Lines;
    int nRows = 0;
};

class wndHintsSmall : public HintsWindow {
    Q_OBJECT
public:
    explicit wndHintsSmall(wndMain& main);

    void GetHints(int index) override;
    void ShowHints();
};

namespace Screens {
// The factory the program installs in wndMain::HelpWindows.
HelpWindowFactory CreateHelpWindows();
}
