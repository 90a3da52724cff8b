#pragma once
// The two help windows live with the help pages (screens/options_help/); the
// main window creates, places and fills them through this interface only.

#include <QWidget>
#include <functional>

class wndMain;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(wndMain& main, Qt::WindowFlags flags);

    // Selects help page `index` (a ScreenNo, 0 to 19), fills it and shows it
    // in this window.
    virtual void GetHints(int index) = 0;

protected:
    wndMain& Main;
};

// Creates the docked help window wndHints (hidden) and the floating help
// window wndHintsSmall. The program installs the help pages' factory; each
// window is created on first use and again after it has been closed.
struct HelpWindowFactory {
    std::function<HelpWindow*(wndMain& main)> Hints;
    std::function<HelpWindow*(wndMain& main)> HintsSmall;
};
