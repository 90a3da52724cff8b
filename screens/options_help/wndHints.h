#pragma once
// The two help windows: wndHints, docked below the main window, and
// wndHintsSmall, floating over the bottom of the screen. The help page shown
// (its number, title and lines) lives in the one wndHints instance; the
// floating window shows it from there.

#include "screens/options_help/HelpText.h"
#include "shell/HelpWindow.h"

#include <QString>
#include <array>
#include <vector>

class Canvas;
class QLineEdit;
class QPushButton;
class QTextEdit;
class wndHints;

// What the two help windows share: their controls, paging, the accents page,
// their layout, and what showing and closing a help window does to the main
// window.
class HintsWindow : public HelpWindow {
    Q_OBJECT
public:
    HintsWindow(wndMain& main, Qt::WindowFlags flags, bool floating);

    QTextEdit* edHints = nullptr;   // the page's text
    QLineEdit* edHead = nullptr;    // its title
    QPushButton* bnClose = nullptr;
    QPushButton* bnAccent = nullptr;
    std::vector<QPushButton*> bnPrevNext;   // 0 Prev, 1 Next
    Canvas* HintsCanvas = nullptr;          // never shown; captions are measured at its size

    // Shows the page data in this window's title and text.
    void ShowHints();

    void bnPrevNext_Action(int index);
    void bnAccent_Action();
    void Event_Activate();
    void Event_Deactivate();
    void Event_Close();
    void Event_Resized();

    // Where the layout puts the controls for a window of `size`.
    HelpText::Layout LayoutFor(QSize size) const;

protected:
    // The instance that holds the page data; the floating window creates it
    // (hidden) when there is none.
    virtual wndHints* PageData() = 0;
    // Whether the window counts as active.
    virtual bool CountsAsActive() const { return isActiveWindow(); }
    // Runs the activation or deactivation steps when the window's active
    // state has changed.
    void ActivationChanged();

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool floating_;
    bool active_ = false;
};

class wndHints : public HintsWindow {
    Q_OBJECT
public:
    explicit wndHints(wndMain& main);

    void GetHints(int index) override;
    // Fills the page data with help page ThisHintsIdx; another number leaves
    // them as they are.
    void GetHintText();

    // The current help page.
    int ThisHintsIdx = 0;
    QString ThisCaption;
    std::array<QString, 51> Lines;   // Lines[1] to Lines[nRows]
    int nRows = 0;

protected:
    wndHints* PageData() override { return this; }
    // The docked window belongs to the main window: it is active while it or
    // the main window is the active window.
    bool CountsAsActive() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

class wndHintsSmall : public HintsWindow {
    Q_OBJECT
public:
    explicit wndHintsSmall(wndMain& main);

    void GetHints(int index) override;

protected:
    wndHints* PageData() override;
};

namespace Screens {
// The factory the program installs in wndMain::HelpWindows.
HelpWindowFactory CreateHelpWindows();
}
