#include "screens/vocabulary/WordListPage.h"

#include "shell/Canvas.h"
#include "shell/ListBox.h"
#include "shell/Pictures.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

WordListPage::WordListPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    wl0BackCanvas = AddCanvas("wl0BackCanvas", -1, this, {160, 69, 33, 26});
    wl0BackCanvas->lower();
    OnPaint(wl0BackCanvas, Bind(&WordListPage::wl0BackCanvas_Paint));

    wl0Canvas = AddCanvas("wl0Canvas", -1, this, {37, 79, 100, 100});
    wl0Canvas->setFocusPolicy(Qt::StrongFocus);
    OnPaint(wl0Canvas, Bind(&WordListPage::wl0Canvas_Paint));
    OnMouseDown(wl0Canvas, Bind(&WordListPage::wl0Canvas_MouseDown));

    wl0rbCustom.push_back(
        AddRadioButton("wl0rbCustom", 0, this, {149, 101, 227, 20}, " Fixed categories"));
    wl0rbCustom.push_back(
        AddRadioButton("wl0rbCustom", 1, this, {149, 119, 227, 20}, " Custom categories"));
    OnRadioAction(this, Bind(&WordListPage::wl0rbCustom_Action));

    wl0CanvasCommon = AddCanvas("wl0CanvasCommon", -1, this, {463, 195, 222, 90});
    wl0rbCommon.push_back(AddRadioButton("wl0rbCommon", 0, wl0CanvasCommon, {478, 203, 160, 20},
                                         " Common words only"));
    wl0rbCommon.push_back(AddRadioButton("wl0rbCommon", 1, wl0CanvasCommon, {479, 222, 160, 20},
                                         " Less common only"));
    wl0rbCommon.push_back(
        AddRadioButton("wl0rbCommon", 2, wl0CanvasCommon, {478, 242, 160, 20}, " All words"));
    OnRadioAction(wl0CanvasCommon, Bind(&WordListPage::wl0rbCommon_Action));

    const QRect headers[2] = {{102, 259, 100, 25}, {351, 260, 100, 25}};
    for (int i = 0; i < 2; ++i) {
        Canvas* c = AddCanvas("wl0CanvasHeader", i, this, headers[i]);
        OnPaint(c, Bind(&WordListPage::wl0CanvasHeader_Paint, i));
        wl0CanvasHeader.push_back(c);
    }

    const QRect lists[2] = {{68, 296, 210, 157}, {425, 296, 213, 157}};
    const int columns[2] = {4, 3};
    for (int i = 0; i < 2; ++i) {
        ListBox* l = AddListBox("wl0List", i, this, lists[i], columns[i], 16);
        OnCellBackgroundPaint(l, Bind(&WordListPage::wl0List_CellBackgroundPaint, i));
        OnCellClick(l, Bind(&WordListPage::wl0List_CellClick, i));
        OnCellTextPaint(l, Bind(&WordListPage::wl0List_CellTextPaint, i));
        wl0List.push_back(l);
    }

    wl0bn.push_back(AddPictureButton("wl0bn", 0, this, {169, 465, 75, 22}, "All", 12));
    SetButtonPicture(wl0bn[0], ArrowRight(), true);
    wl0bn.push_back(AddPictureButton("wl0bn", 1, this, {357, 465, 60, 22}, "All", 12));
    SetButtonPicture(wl0bn[1], ArrowLeft(), false);
    for (int i = 0; i < 2; ++i) OnAction(wl0bn[i], Bind(&WordListPage::wl0bn_Action, i));

    wl0Text.push_back(AddLabel("wl0Text", 0, this, {102, 510, 132, 20}, "Words to learn : 33"));
    wl0Text.push_back(AddLabel("wl0Text", 1, this, {273, 513, 126, 20}, "Words learned : 33"));

    SetKeyboardOrder({wl0Canvas, wl0List[0], wl0List[1]});
}

void WordListPage::UpdateScreen(int) { UpdateWLScreen(); }

void WordListPage::UpdateWLScreen() {}

void WordListPage::wl0BackCanvas_Paint(Graphics&) {}
void WordListPage::wl0Canvas_Paint(Graphics&) {}
bool WordListPage::wl0Canvas_MouseDown(int, int) { return false; }
void WordListPage::wl0rbCustom_Action(int) {}
void WordListPage::wl0rbCommon_Action(int) {}
void WordListPage::wl0CanvasHeader_Paint(int, Graphics&) {}
bool WordListPage::wl0List_CellBackgroundPaint(int, Graphics&, int, int) { return false; }
bool WordListPage::wl0List_CellClick(int, int, int, int, int) { return false; }
bool WordListPage::wl0List_CellTextPaint(int, Graphics&, int, int, int, int) { return false; }
void WordListPage::wl0bn_Action(int) {}
