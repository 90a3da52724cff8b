#pragma once
// Page 2: the setup page shared by crosswords and word searches (screen 2)
// and the word games (screen 6). Its spinners are members 0 to 2 of the main
// window's families SpinCanvas and Spinner.

#include "shell/FormPage.h"

#include <vector>

class QPushButton;
class QRadioButton;

class PuzzleSetupPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PagePuzzleSetup;

    explicit PuzzleSetupPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    void UpdateMainScreen();

    Canvas* MainCanvas = nullptr;
    std::vector<QRadioButton*> MainrbCustom;    // 0 fixed categories, 1 custom lists
    Canvas* MainRectX = nullptr;
    std::vector<QRadioButton*> MainrbX;         // the puzzle type, Preferences::XWordIdx
    Canvas* MainRectWG = nullptr;
    std::vector<QRadioButton*> MainrbWG;        // the word game, Preferences::WordGameIdx
    Canvas* MainRectCommon = nullptr;
    std::vector<QRadioButton*> MainrbCommon;    // 0 common, 1 less common, 2 all
    Canvas* MainRectLearned = nullptr;
    std::vector<QRadioButton*> MainrbLearned;   // 0 learned, 1 unlearned, 2 all
    QPushButton* MainbnStart = nullptr;

    void MainCanvas_Paint(Graphics& g);
    bool MainCanvas_MouseDown(int x, int y);
    void MainrbCustom_Action(int index);
    void MainrbX_Action(int index);
    void MainrbWG_Action(int index);
    void MainrbCommon_Action(int index);
    void MainrbLearned_Action(int index);
    void MainbnStart_Action();
};
