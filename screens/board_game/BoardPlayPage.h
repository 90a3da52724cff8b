#pragma once
// Page 7: the board-game play (screen 12). Its answer fields are members 20
// and 21 of the main window's family AllEdit.

#include "screens/board_game/BoardGame.h"
#include "screens/board_game/BoardLayout.h"
#include "shell/FormPage.h"

#include <vector>

class QProgressBar;
class QPushButton;

class BoardPlayPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageBoardPlay;

    explicit BoardPlayPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    void UpdateBG1Screen();
    void bgTimer_Action() override;
    // While no answer is asked (the answer field hidden) the keyboard focus
    // rests on the board.
    QWidget* FocusControl(int screenNo) override;
    // Return in the answer field AllEdit(20) marks the answer.
    void AnswerFieldReturn(int index) override;
    QString AnswerFieldCharacters(int index) const override;

    // The game shown on this page; the setup page's Start fills it.
    BoardGameState Game;
    // After a successful Start: the play screen, with the dice rolling.
    void BeginGame();
    // Every rectangle of the page at the canvas's current size and the game's state.
    BoardPlayLayout Layout() const;
    // Marks the typed answer (Submit, or Return in the answer field).
    void BGSubmit();

    Canvas* bg1Canvas = nullptr;
    std::vector<QProgressBar*> bg1pb;   // the score bars of players 0 to 3
    Canvas* bg1CanvasDice = nullptr;
    QPushButton* bg1bnNew = nullptr;
    QPushButton* bg1bnContinue = nullptr;
    QPushButton* bg1bnSubmit = nullptr;

    void bg1Canvas_Paint(Graphics& g);
    bool bg1Canvas_MouseDown(int x, int y);
    void bg1CanvasDice_Paint(Graphics& g);
    bool bg1CanvasDice_MouseDown(int x, int y);
    void bg1bnNew_Action();
    void bg1bnContinue_Action();
    void bg1bnSubmit_Action();

private:
    // Shows the controls of the game's state, gives each score bar its
    // player's score, places every control from the layout and repaints.
    void ShowState();
    void PaintBoard(Graphics& g, const BoardPlayLayout& l);
    void PaintPanel(Graphics& g, const BoardPlayLayout& l);
    QString ScoreText(int k) const;
};
