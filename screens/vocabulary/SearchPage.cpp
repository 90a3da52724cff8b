#include "screens/vocabulary/SearchPage.h"

#include "shell/Canvas.h"
#include "shell/ListBox.h"
#include "shell/TextField.h"
#include "shell/wndMain.h"

#include <QPushButton>
#include <QRadioButton>

SearchPage::SearchPage(wndMain& main, QWidget* parent) : FormPage(main, 11, parent) {
    op1Canvas = AddCanvas("op1Canvas", -1, this, {209, 72, 381, 29});
    OnPaint(op1Canvas, [this](Graphics& g) { op1Canvas_Paint(g); });

    // The search reads which of these is on; they have no handler.
    op1rbSearch.push_back(AddRadioButton("op1rbSearch", 0, this, {41, 106, 217, 20},
                                         " Search for words containing :", true));
    op1rbSearch.push_back(AddRadioButton("op1rbSearch", 1, this, {41, 138, 225, 20},
                                         " Search for words starting with :"));

    TextFieldStyle search;
    search.focusRing = false;
    search.centred = true;
    TextField* f = AddTextField("AllEdit", 22, this, {291, 123, 169, 22}, search);
    OnKeyDown(f, [this](const QString& key) { return Main.AllEdit_KeyDown(22, key); });
    OnTextChange(f, [this] { Main.AllEdit_TextChange(22); });
    OnMouseDown(f, [this](int x, int y) { return Main.AllEdit_MouseDown(22, x, y); });
    StoreMember(Main.AllEdit, 22, f);

    op1bnClear = AddPictureButton("op1bnClear", -1, this, {462, 123, 60, 22}, "Clear", 12);
    op1bnClear->setFocusPolicy(Qt::NoFocus);
    OnAction(op1bnClear, [this] { op1bnClear_Action(); });

    op1bnSearch.push_back(
        AddPushButton("op1bnSearch", 0, this, {541, 106, 158, 20}, "Search Spanish"));
    op1bnSearch.push_back(
        AddPushButton("op1bnSearch", 1, this, {541, 138, 158, 20}, "Search English"));
    for (int i = 0; i < 2; ++i) OnAction(op1bnSearch[i], [this, i] { op1bnSearch_Action(i); });

    op1CanvasHeader = AddCanvas("op1CanvasHeader", -1, this, {64, 180, 100, 25});
    OnPaint(op1CanvasHeader, [this](Graphics& g) { op1CanvasHeader_Paint(g); });

    op1List = AddListBox("op1List", -1, this, {64, 217, 612, 227}, 4, 0);

    op1bnReturn =
        AddPushButton("op1bnReturn", -1, this, {273, 517, 205, 20}, "Return to options screen");
    OnAction(op1bnReturn, [this] { op1bnReturn_Action(); });

    SetKeyboardOrder({f, op1List});
}

void SearchPage::UpdateScreen(int) { UpdateOP1Screen(); }

void SearchPage::UpdateOP1Screen() {}

void SearchPage::op1Canvas_Paint(Graphics&) {}
void SearchPage::op1bnClear_Action() {}
void SearchPage::op1bnSearch_Action(int) {}
void SearchPage::op1CanvasHeader_Paint(Graphics&) {}
void SearchPage::op1bnReturn_Action() {}
