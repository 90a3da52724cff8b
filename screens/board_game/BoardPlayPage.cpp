#include "screens/board_game/BoardPlayPage.h"

#include "shell/Canvas.h"
#include "shell/TextField.h"
#include "shell/wndMain.h"

#include <QProgressBar>
#include <QPushButton>

BoardPlayPage::BoardPlayPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    bg1Canvas = AddCanvas("bg1Canvas", -1, this, {107, 140, 100, 100});
    OnPaint(bg1Canvas, Bind(&BoardPlayPage::bg1Canvas_Paint));
    OnMouseDown(bg1Canvas, Bind(&BoardPlayPage::bg1Canvas_MouseDown));

    const int tops[4] = {190, 222, 260, 308};
    const int values[4] = {5, 3, 10, 6};
    const int maxima[4] = {20, 20, 20, 40};
    for (int i = 0; i < 4; ++i)
        bg1pb.push_back(
            AddProgressBar("bg1pb", i, this, {473, tops[i], 150, 20}, values[i], maxima[i]));

    bg1CanvasDice = AddCanvas("bg1CanvasDice", -1, this, {305, 467, 52, 37});
    OnPaint(bg1CanvasDice, Bind(&BoardPlayPage::bg1CanvasDice_Paint));
    OnMouseDown(bg1CanvasDice, Bind(&BoardPlayPage::bg1CanvasDice_MouseDown));

    TextFieldStyle answer;
    answer.focusRing = false;
    answer.centred = true;
    const QRect fields[2] = {{142, 322, 244, 22}, {385, 356, 81, 22}};
    std::vector<QWidget*> order;
    for (int k = 0; k < 2; ++k) {
        const int i = 20 + k;
        answer.readOnly = (i == 21);   // shows the lengths of the typed words
        TextField* f = AddAnswerField(i, fields[k], answer);
        order.push_back(f);
    }

    bg1bnNew = AddPushButton("bg1bnNew", -1, this, {474, 453, 119, 20}, "Start new game");
    OnAction(bg1bnNew, Bind(&BoardPlayPage::bg1bnNew_Action));
    bg1bnContinue = AddPushButton("bg1bnContinue", -1, this, {202, 429, 110, 20}, "Continue");
    OnAction(bg1bnContinue, Bind(&BoardPlayPage::bg1bnContinue_Action));
    bg1bnSubmit = AddPushButton("bg1bnSubmit", -1, this, {38, 360, 151, 20}, "Submit the answer");
    OnAction(bg1bnSubmit, Bind(&BoardPlayPage::bg1bnSubmit_Action));

    SetKeyboardOrder(order);
}

void BoardPlayPage::UpdateScreen(int) { UpdateBG1Screen(); }

void BoardPlayPage::UpdateBG1Screen() {}

void BoardPlayPage::bgTimer_Action() {}

void BoardPlayPage::bg1Canvas_Paint(Graphics&) {}
bool BoardPlayPage::bg1Canvas_MouseDown(int, int) { return false; }
void BoardPlayPage::bg1CanvasDice_Paint(Graphics&) {}
bool BoardPlayPage::bg1CanvasDice_MouseDown(int, int) { return false; }
void BoardPlayPage::bg1bnNew_Action() {}
void BoardPlayPage::bg1bnContinue_Action() {}
void BoardPlayPage::bg1bnSubmit_Action() {}
