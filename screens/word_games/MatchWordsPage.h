#pragma once
// Page 5: the match-words game (screen 8).

#include "shell/FormPage.h"

#include <vector>

class QPushButton;

class MatchWordsPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageMatchWords;

    explicit MatchWordsPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    void UpdateWG2Screen();

    Canvas* wg2Canvas = nullptr;
    // Change options, New puzzle, Fill, Check.
    std::vector<QPushButton*> wg2bn;

    void wg2Canvas_Paint(Graphics& g);
    bool wg2Canvas_MouseDown(int x, int y);
    void wg2bn_Action(int index);
};
