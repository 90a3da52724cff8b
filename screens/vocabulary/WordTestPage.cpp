#include "screens/vocabulary/WordTestPage.h"

#include "shell/Canvas.h"
#include "shell/TextField.h"
#include "shell/wndMain.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

WordTestPage::WordTestPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    wt0Canvas = AddCanvas("wt0Canvas", -1, this, {141, 107, 100, 100});
    OnPaint(wt0Canvas, Bind(&WordTestPage::wt0Canvas_Paint));
    OnMouseDown(wt0Canvas, Bind(&WordTestPage::wt0Canvas_MouseDown));

    wt0rbCustom.push_back(
        AddRadioButton("wt0rbCustom", 0, this, {72, 219, 227, 20}, " Fixed categories"));
    wt0rbCustom.push_back(
        AddRadioButton("wt0rbCustom", 1, this, {72, 247, 146, 20}, " Custom categories"));
    OnRadioAction(this, Bind(&WordTestPage::wt0rbCustom_Action));

    wt0CanvasCommon = AddCanvas("wt0CanvasCommon", -1, this, {65, 280, 179, 82});
    OnPaint(wt0CanvasCommon, Bind(&WordTestPage::wt0CanvasCommon_Paint));
    wt0rbCommon.push_back(
        AddRadioButton("wt0rbCommon", 0, wt0CanvasCommon, {73, 286, 160, 20}, " Common words"));
    wt0rbCommon.push_back(
        AddRadioButton("wt0rbCommon", 1, wt0CanvasCommon, {73, 307, 160, 20}, " Less common"));
    wt0rbCommon.push_back(
        AddRadioButton("wt0rbCommon", 2, wt0CanvasCommon, {73, 335, 160, 20}, " All words"));
    OnRadioAction(wt0CanvasCommon, Bind(&WordTestPage::wt0rbCommon_Action));

    wt0CanvasTest = AddCanvas("wt0CanvasTest", -1, this, {456, 231, 100, 126});
    OnPaint(wt0CanvasTest, Bind(&WordTestPage::wt0CanvasTest_Paint));
    OnMouseDown(wt0CanvasTest, Bind(&WordTestPage::wt0CanvasTest_MouseDown));

    const int tops[20] = {131, 151, 171, 191, 211, 231, 251, 271, 291, 312,
                          334, 354, 374, 394, 414, 434, 454, 474, 494, 515};
    TextFieldStyle answer;
    answer.border = false;
    answer.focusRing = false;
    answer.centred = true;
    std::vector<QWidget*> order;
    for (int i = 0; i < 20; ++i) {
        TextField* f = AddAnswerField(i, {311, tops[i], 80, 16}, answer);
        order.push_back(f);
    }

    wt0Spacer = AddRectangle("wt0Spacer", -1, this, {417, 159, 223, 13}, QColor(0xFF, 0xFF, 0xFF),
                             1, QColor(0, 0, 0));
    wt0Spacer->hide();

    const QRect buttons[4] = {
        {100, 415, 141, 20}, {411, 473, 80, 20}, {523, 471, 80, 20}, {456, 430, 80, 20}};
    const char* captions[4] = {"Start a new test", "Fill all", "Check all", "Print"};
    for (int i = 0; i < 4; ++i) {
        wt0bn.push_back(AddPushButton("wt0bn", i, this, buttons[i], captions[i]));
        OnAction(wt0bn[i], Bind(&WordTestPage::wt0bn_Action, i));
    }

    SetKeyboardOrder(order);
}

void WordTestPage::UpdateScreen(int) { UpdateWTScreen(true); }

void WordTestPage::UpdateWTScreen(bool) {}

void WordTestPage::RefillWordTest() {}

void WordTestPage::wt0Canvas_Paint(Graphics&) {}
bool WordTestPage::wt0Canvas_MouseDown(int, int) { return false; }
void WordTestPage::wt0rbCustom_Action(int) {}
void WordTestPage::wt0CanvasCommon_Paint(Graphics&) {}
void WordTestPage::wt0rbCommon_Action(int) {}
void WordTestPage::wt0CanvasTest_Paint(Graphics&) {}
bool WordTestPage::wt0CanvasTest_MouseDown(int, int) { return false; }
void WordTestPage::wt0bn_Action(int) {}
