#pragma once
// One page of the main window's page panel. Each page is its own class in its
// subsystem's folder; the shell reaches it only through this interface.

#include <QWidget>
#include <array>
#include <functional>

class wndMain;

class Page : public QWidget {
    Q_OBJECT
public:
    Page(wndMain& main, int pageNo, QWidget* parent = nullptr)
        : QWidget(parent), Main(main), pageNo_(pageNo) {}

    int PageNo() const { return pageNo_; }

    // The page's Update…Screen routine, as the page switch runs it for the
    // screen being shown.
    virtual void UpdateScreen(int screenNo) = 0;

protected:
    wndMain& Main;

private:
    int pageNo_;
};

inline constexpr int PageCount = 14;
using PageSet = std::array<Page*, PageCount>;

// Creates the 14 pages of the main window, in page order. The screens folder
// provides the program's factory; tests may supply their own.
using PageFactory = std::function<PageSet(wndMain& main)>;
