#include "screens/board_game/BoardSetupPage.h"

#include "shell/Canvas.h"
#include "shell/TextField.h"
#include "shell/UpDownArrows.h"
#include "shell/wndMain.h"

#include <QCheckBox>
#include <QPushButton>

BoardSetupPage::BoardSetupPage(wndMain& main, QWidget* parent) : FormPage(main, 6, parent) {
    bg0Canvas = AddCanvas("bg0Canvas", -1, this, {183, 107, 100, 100});
    OnPaint(bg0Canvas, [this](Graphics& g) { bg0Canvas_Paint(g); });
    OnMouseDown(bg0Canvas, [this](int x, int y) { return bg0Canvas_MouseDown(x, y); });

    // Target points of players 0 to 3; here each arrow pair lies on its canvas.
    const int canvasTops[4] = {151, 210, 255, 301};
    for (int k = 0; k < 4; ++k) {
        const int i = 4 + k;
        Canvas* c = AddCanvas("SpinCanvas", i, this, {518, canvasTops[k], 150, 30});
        OnPaint(c, [this, i](Graphics& g) { Main.SpinCanvas_Paint(i, g); });
        StoreMember(Main.SpinCanvas, i, c);
        UpDownArrows* s = AddUpDownArrows("Spinner", i, c, {636, canvasTops[k] + 3, 15, 23});
        OnUp(s, [this, i] { Main.Spinner_Up(i); });
        OnDown(s, [this, i] { Main.Spinner_Down(i); });
        StoreMember(Main.Spinner, i, s);
    }

    TextFieldStyle name;
    name.maxLength = 20;
    const QRect fields[4] = {
        {431, 151, 80, 22}, {422, 209, 80, 22}, {422, 254, 80, 22}, {422, 300, 80, 22}};
    std::vector<QWidget*> order;
    for (int i = 0; i < 4; ++i) {
        TextField* f = AddTextField("bg0edPlayer", i, this, fields[i], name);
        OnTextChange(f, [this, i] { bg0edPlayer_TextChange(i); });
        bg0edPlayer.push_back(f);
        order.push_back(f);
    }

    bg0cbTobarin =
        AddCheckBox("bg0cbTobarin", -1, this, {295, 357, 191, 20}, " Set this player to Tobarin");
    OnAction(bg0cbTobarin, [this] { bg0cbTobarin_Action(); });

    bg0bnStart = AddPushButton("bg0bnStart", -1, this, {494, 481, 130, 20}, "Start the game");
    OnAction(bg0bnStart, [this] { bg0bnStart_Action(); });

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
