#include "screens/custom_lists/CustomListsPage.h"

#include "shell/Canvas.h"
#include "shell/ListBox.h"

#include <QPushButton>

CustomListsPage::CustomListsPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    cl0Canvas = AddCanvas("cl0Canvas", -1, this, {83, 95, 506, 336});
    OnPaint(cl0Canvas, Bind(&CustomListsPage::cl0Canvas_Paint));

    cl0lbLists = AddListBox("cl0lbLists", -1, cl0Canvas, {353, 169, 210, 199}, 1, 16);
    cl0lbLists->SetGridLines(ListBox::GridLines::RowsOnly);
    cl0lbLists->SetKeepsSelection(true);
    OnChange(cl0lbLists, Bind(&CustomListsPage::cl0lbLists_Change));

    const QRect rects[4] = {
        {117, 185, 150, 20}, {124, 217, 150, 20}, {124, 249, 150, 20}, {124, 281, 150, 20}};
    const char* captions[4] = {"Add new list", "Edit selected list", "Copy selected list",
                               "Delete selected list"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = AddPushButton("cl0bnTop", i, this, rects[i], captions[i]);
        OnAction(b, Bind(&CustomListsPage::cl0bnTop_Action, i));
        cl0bnTop.push_back(b);
    }
}

void CustomListsPage::UpdateScreen(int) { UpdateCL0Screen(); }

void CustomListsPage::UpdateCL0Screen() {}

void CustomListsPage::cl0Canvas_Paint(Graphics&) {}
void CustomListsPage::cl0lbLists_Change() {}
void CustomListsPage::cl0bnTop_Action(int) {}
