#pragma once
// Page 4: the letter games scrambled words, codewords and select letters
// (screens 7, 9 and 10).

#include "shell/FormPage.h"

#include <vector>

class QPushButton;

class LetterGamesPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageLetterGames;

    explicit LetterGamesPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    void UpdateWG1Screen(bool newPuzzle);

    Canvas* wg1Canvas = nullptr;
    // The buttons of word rows 0 to 5, indexed by the row.
    std::vector<QPushButton*> wg1bnShowEng;
    std::vector<QPushButton*> wg1bnClue;
    std::vector<QPushButton*> wg1bnFill;
    std::vector<QPushButton*> wg1bnCheck;
    // Change options, New puzzle, Fill, Check.
    std::vector<QPushButton*> wg1bn;

    void wg1Canvas_Paint(Graphics& g);
    bool wg1Canvas_MouseDown(int x, int y);
    void wg1bnShowEng_Action(int index);
    void wg1bnClue_Action(int index);
    void wg1bnFill_Action(int index);
    void wg1bnCheck_Action(int index);
    void wg1bn_Action(int index);
};
