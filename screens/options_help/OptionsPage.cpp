#include "screens/options_help/OptionsPage.h"

#include "shell/Canvas.h"
#include "shell/UpDownArrows.h"
#include "shell/wndMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

OptionsPage::OptionsPage(wndMain& main, QWidget* parent) : FormPage(main, 10, parent) {
    op0Canvas = AddCanvas("op0Canvas", -1, this, {20, 68, 112, 39});
    OnPaint(op0Canvas, [this](Graphics& g) { op0Canvas_Paint(g); });

    op0rbScreen.push_back(AddRadioButton("op0rbScreen", 0, this, {433, 77, 184, 20},
                                         " Screen size :   800 x 600"));
    op0rbScreen.push_back(AddRadioButton("op0rbScreen", 1, this, {433, 103, 191, 20},
                                         " Screen size :   900 x 650"));
    op0rbScreen.push_back(AddRadioButton("op0rbScreen", 2, this, {433, 135, 183, 20},
                                         " Screen size : 1000 x 700"));
    OnRadioAction(this, [this](int i) { op0rbScreen_Action(i); });

    Canvas* c = AddCanvas("SpinCanvas", 3, this, {440, 191, 150, 30});
    OnPaint(c, [this](Graphics& g) { Main.SpinCanvas_Paint(3, g); });
    StoreMember(Main.SpinCanvas, 3, c);
    UpDownArrows* s = AddUpDownArrows("Spinner", 3, this, {558, 191, 15, 23});
    OnUp(s, [this] { Main.Spinner_Up(3); });
    OnDown(s, [this] { Main.Spinner_Down(3); });
    StoreMember(Main.Spinner, 3, s);

    op0cbOverview =
        AddCheckBox("op0cbOverview", -1, this, {365, 255, 188, 20}, " Show overview on startup");
    OnAction(op0cbOverview, [this] { op0cbOverview_Action(); });

    op0bnSearch = AddPushButton("op0bnSearch", -1, this, {179, 345, 143, 20}, "Search for words");
    OnAction(op0bnSearch, [this] { op0bnSearch_Action(); });
}

void OptionsPage::UpdateScreen(int) {
    UpdateOP0Screen();
    op0Canvas->update();
}

// Turns on the preset the window's size matches, none when it matches none.
void OptionsPage::WindowResized(int preset, int) {
    QButtonGroup* group = RadioGroup(this);
    group->setExclusive(false);
    for (int i = 0; i < static_cast<int>(op0rbScreen.size()); ++i)
        op0rbScreen[i]->setChecked(i == preset);
    group->setExclusive(true);
}

void OptionsPage::UpdateOP0Screen() {}

void OptionsPage::op0Canvas_Paint(Graphics&) {}
void OptionsPage::op0rbScreen_Action(int) {}
void OptionsPage::op0cbOverview_Action() {}
void OptionsPage::op0bnSearch_Action() {}
