#pragma once
// Page 13: the overview shown at start (screen 19).

#include "screens/options_help/OverviewLayout.h"
#include "shell/FormPage.h"

class QPushButton;

class OverviewPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageOverview;

    explicit OverviewPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    void WindowResized(int preset, int measureWidth) override;
    void UpdateOVScreen();

    Canvas* ovCanvas = nullptr;
    Canvas* ovFontCanvas = nullptr;   // never shown; texts are measured on it
    QPushButton* ovbnContinue = nullptr;

    void ovCanvas_Paint(Graphics& g);
    void ovbnContinue_Action();

    // Where the update routine put everything; the paint draws from it.
    const OverviewLayout::Geometry& Layout() const { return layout_; }
    const std::array<QString, OverviewLayout::LastRow + 1>& Rows() const { return rows_; }

private:
    std::array<QString, OverviewLayout::LastRow + 1> rows_;
    OverviewLayout::Geometry layout_;
};
