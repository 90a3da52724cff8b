#include "screens/vocabulary/SearchPage.h"

#include "shell/Canvas.h"
#include "shell/ListBox.h"
#include "shell/TextField.h"
#include "shell/wndMain.h"

#include <QPushButton>
#include <QRadioButton>

SearchPage::SearchPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    op1Canvas = AddCanvas("op1Canvas", -1, this, {209, 72, 381, 29});
    OnPaint(op1Canvas, Bind(&SearchPage::op1Canvas_Paint));

    // The search reads which of these is on; they have no handler.
    op1rbSearch.push_back(AddRadioButton("op1rbSearch", 0, this, {41, 106, 217, 20},
                                         " Search for words containing :", true));
    op1rbSearch.push_back(AddRadioButton("op1rbSearch", 1, this, {41, 138, 225, 20},
                                         " Search for words starting with :"));

    TextFieldStyle search;
    search.focusRing = false;
    search.centred = true;
    TextField* f = AddAnswerField(22, {291, 123, 169, 22}, search);

    op1bnClear = AddPictureButton("op1bnClear", -1, this, {462, 123, 60, 22}, "Clear", 12);
    op1bnClear->setFocusPolicy(Qt::NoFocus);
    OnAction(op1bnClear, Bind(&SearchPage::op1bnClear_Action));

    op1bnSearch.push_back(
        AddPushButton("op1bnSearch", 0, this, {541, 106, 158, 20}, "Search Spanish"));
    op1bnSearch.push_back(
        AddPushButton("op1bnSearch", 1, this, {541, 138, 158, 20}, "Search English"));
    for (int i = 0; i < 2; ++i) OnAction(op1bnSearch[i], Bind(&SearchPage::op1bnSearch_Action, i));

    op1CanvasHeader = AddCanvas("op1CanvasHeader", -1, this, {64, 180, 100, 25});
    OnPaint(op1CanvasHeader, Bind(&SearchPage::op1CanvasHeader_Paint));

    op1List = AddListBox("op1List", -1, this, {64, 217, 612, 227}, 4, 0);

    op1bnReturn =
        AddPushButton("op1bnReturn", -1, this, {273, 517, 205, 20}, "Return to options screen");
    OnAction(op1bnReturn, Bind(&SearchPage::op1bnReturn_Action));

    SetKeyboardOrder({f, op1List});
}

void SearchPage::UpdateScreen(int) { UpdateOP1Screen(); }

void SearchPage::UpdateOP1Screen() {}

void SearchPage::op1Canvas_Paint(Graphics&) {}
void SearchPage::op1bnClear_Action() {}
void SearchPage::op1bnSearch_Action(int) {}
void SearchPage::op1CanvasHeader_Paint(Graphics&) {}
void SearchPage::op1bnReturn_Action() {}
