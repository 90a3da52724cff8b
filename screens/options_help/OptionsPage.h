#pragma once
// Page 10: the options (screen 15). Its text-size spinner is member 3 of the
// main window's families SpinCanvas and Spinner.

#include "screens/options_help/OptionsLayout.h"
#include "shell/FormPage.h"

#include <vector>

class QCheckBox;
class QPushButton;
class QRadioButton;

class OptionsPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageOptions;

    explicit OptionsPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    void WindowResized(int preset, int measureWidth) override;
    void UpdateOP0Screen();

    Canvas* op0Canvas = nullptr;
    std::vector<QRadioButton*> op0rbScreen;   // the three window-size presets
    QCheckBox* op0cbOverview = nullptr;
    QPushButton* op0bnSearch = nullptr;

    void op0Canvas_Paint(Graphics& g);
    void op0rbScreen_Action(int index);
    void op0cbOverview_Action();
    void op0bnSearch_Action();

    // Where the update routine put everything; the paint draws from it.
    const OptionsLayout::Geometry& Layout() const { return layout_; }

private:
    QWidget* SpinCanvas3() const;
    QWidget* Spinner3() const;
    OptionsLayout::Geometry layout_;
};
