#pragma once
// Page 6: the board-game setup (screen 11). Its target-point spinners are
// members 4 to 7 of the main window's families SpinCanvas and Spinner.

#include "screens/board_game/BoardLayout.h"
#include "shell/FormPage.h"

#include <vector>

class QCheckBox;
class QPushButton;

class BoardSetupPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageBoardSetup;

    explicit BoardSetupPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    QWidget* FocusControl(int screenNo) override;
    void UpdateBG0Screen();
    // Every rectangle of the page at the canvas's current size.
    BoardSetupLayout Layout() const;

    Canvas* bg0Canvas = nullptr;
    std::vector<TextField*> bg0edPlayer;   // the names of players 0 to 3
    QCheckBox* bg0cbTobarin = nullptr;
    QPushButton* bg0bnStart = nullptr;

    void bg0Canvas_Paint(Graphics& g);
    bool bg0Canvas_MouseDown(int x, int y);
    void bg0edPlayer_TextChange(int index);
    void bg0cbTobarin_Action();
    void bg0bnStart_Action();
};
