#pragma once
// Page 3: solving crosswords and word searches (screens 3, 4 and 5).

#include "shell/FormPage.h"

#include <vector>

class QPushButton;

class CrosswordPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageCrossword;

    explicit CrosswordPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    QWidget* FocusControl(int screenNo) override;
    void CreateCWBack() override;
    void UpdateCWScreen();

    Canvas* cw1Canvas = nullptr;
    // Three groups of "Letter", "Word" and "All": 0-2 clear, 3-5 fill, 6-8 check.
    std::vector<QPushButton*> cw1bn1;
    // Change options, New puzzle, Print, Print answer, Fill, Clear.
    std::vector<QPushButton*> cw1bn;

    void cw1Canvas_Paint(Graphics& g);
    bool cw1Canvas_MouseDown(int x, int y);
    bool cw1Canvas_KeyDown(const QString& key);
    void cw1Canvas_MouseUp(int x, int y);
    void cw1Canvas_MouseDrag(int x, int y);
    void cw1bn1_Action(int index);
    void cw1bn_Action(int index);
};
