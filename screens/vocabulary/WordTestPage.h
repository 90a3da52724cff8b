#pragma once
// Page 1: the vocabulary test (screen 1). Its answer fields are members 0 to
// 19 of the main window's family AllEdit.

#include "shell/FormPage.h"

#include <vector>

class QFrame;
class QPushButton;
class QRadioButton;

class WordTestPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageWordTest;

    explicit WordTestPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    void UpdateWTScreen(bool fromSettings);
    void RefillWordTest() override;

    Canvas* wt0Canvas = nullptr;
    std::vector<QRadioButton*> wt0rbCustom;   // 0 fixed categories, 1 custom lists
    Canvas* wt0CanvasCommon = nullptr;
    std::vector<QRadioButton*> wt0rbCommon;   // 0 common, 1 less common, 2 all
    Canvas* wt0CanvasTest = nullptr;
    QFrame* wt0Spacer = nullptr;              // never shown; holds a measured width
    std::vector<QPushButton*> wt0bn;          // new test, fill all, check all, print

    void wt0Canvas_Paint(Graphics& g);
    bool wt0Canvas_MouseDown(int x, int y);
    void wt0rbCustom_Action(int index);
    void wt0CanvasCommon_Paint(Graphics& g);
    void wt0rbCommon_Action(int index);
    void wt0CanvasTest_Paint(Graphics& g);
    bool wt0CanvasTest_MouseDown(int x, int y);
    void wt0bn_Action(int index);
};
