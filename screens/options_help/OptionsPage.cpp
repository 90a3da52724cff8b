#include "screens/options_help/OptionsPage.h"

#include "shell/Canvas.h"
#include "shell/UpDownArrows.h"
#include "shell/wndMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

OptionsPage::OptionsPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    op0Canvas = AddCanvas("op0Canvas", -1, this, {20, 68, 112, 39});
    OnPaint(op0Canvas, Bind(&OptionsPage::op0Canvas_Paint));

    op0rbScreen.push_back(AddRadioButton("op0rbScreen", 0, this, {433, 77, 184, 20},
                                         " Screen size :   800 x 600"));
    op0rbScreen.push_back(AddRadioButton("op0rbScreen", 1, this, {433, 103, 191, 20},
                                         " Screen size :   900 x 650"));
    op0rbScreen.push_back(AddRadioButton("op0rbScreen", 2, this, {433, 135, 183, 20},
                                         " Screen size : 1000 x 700"));
    OnRadioAction(this, Bind(&OptionsPage::op0rbScreen_Action));

    AddSpinner(3, {440, 191, 150, 30}, {558, 191, 15, 23}, false);

    op0cbOverview =
        AddCheckBox("op0cbOverview", -1, this, {365, 255, 188, 20}, " Show overview on startup");
    OnAction(op0cbOverview, Bind(&OptionsPage::op0cbOverview_Action));

    op0bnSearch = AddPushButton("op0bnSearch", -1, this, {179, 345, 143, 20}, "Search for words");
    OnAction(op0bnSearch, Bind(&OptionsPage::op0bnSearch_Action));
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
