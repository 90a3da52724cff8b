#pragma once
// Page 12: the about page (screen 17).

#include "screens/options_help/AboutLayout.h"
#include "shell/FormPage.h"

class QLabel;

class AboutPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageAbout;

    explicit AboutPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    void UpdateABScreen();

    Canvas* ab0Canvas = nullptr;
    QLabel* ab0Logo = nullptr;   // the application's icon

    void ab0Canvas_Paint(Graphics& g);

    // Where the update routine put everything; the paint draws from it.
    const AboutLayout::Geometry& Layout() const { return layout_; }

private:
    std::array<QString, 4> lines_;
    AboutLayout::Geometry layout_;
};
