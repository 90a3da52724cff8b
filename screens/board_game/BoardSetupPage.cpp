#include "screens/board_game/BoardSetupPage.h"

#include "shell/Canvas.h"
#include "shell/TextField.h"
#include "shell/UpDownArrows.h"
#include "shell/wndMain.h"

#include <QCheckBox>
#include <QPushButton>

BoardSetupPage::BoardSetupPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    bg0Canvas = AddCanvas("bg0Canvas", -1, this, {183, 107, 100, 100});
    OnPaint(bg0Canvas, Bind(&BoardSetupPage::bg0Canvas_Paint));
    OnMouseDown(bg0Canvas, Bind(&BoardSetupPage::bg0Canvas_MouseDown));

    // Target points of players 0 to 3; here each arrow pair lies on its canvas.
    const int canvasTops[4] = {151, 210, 255, 301};
    for (int k = 0; k < 4; ++k) {
        AddSpinner(4 + k, {518, canvasTops[k], 150, 30}, {636, canvasTops[k] + 3, 15, 23}, true);
    }

    TextFieldStyle name;
    name.maxLength = 20;
    const QRect fields[4] = {
        {431, 151, 80, 22}, {422, 209, 80, 22}, {422, 254, 80, 22}, {422, 300, 80, 22}};
    std::vector<QWidget*> order;
    for (int i = 0; i < 4; ++i) {
        TextField* f = AddTextField("bg0edPlayer", i, this, fields[i], name);
        OnTextChange(f, Bind(&BoardSetupPage::bg0edPlayer_TextChange, i));
        bg0edPlayer.push_back(f);
        order.push_back(f);
    }

    bg0cbTobarin =
        AddCheckBox("bg0cbTobarin", -1, this, {295, 357, 191, 20}, " Set this player to Tobarin");
    OnAction(bg0cbTobarin, Bind(&BoardSetupPage::bg0cbTobarin_Action));

    bg0bnStart = AddPushButton("bg0bnStart", -1, this, {494, 481, 130, 20}, "Start the game");
    OnAction(bg0bnStart, Bind(&BoardSetupPage::bg0bnStart_Action));

    SetKeyboardOrder(order);
}

void BoardSetupPage::UpdateScreen(int) { UpdateBG0Screen(); }

QWidget* BoardSetupPage::FocusControl(int) { return bg0edPlayer[0]; }

void BoardSetupPage::UpdateBG0Screen() {}

void BoardSetupPage::bg0Canvas_Paint(Graphics&) {}
bool BoardSetupPage::bg0Canvas_MouseDown(int, int) { return false; }
void BoardSetupPage::bg0edPlayer_TextChange(int) {}
void BoardSetupPage::bg0cbTobarin_Action() {}
void BoardSetupPage::bg0bnStart_Action() {}
