#include "screens/custom_lists/ListEditorPage.h"

#include "shell/Canvas.h"
#include "shell/ListBox.h"
#include "shell/TextField.h"
#include "shell/wndMain.h"

#include <QLabel>
#include <QPushButton>

ListEditorPage::ListEditorPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    const char* captions[6] = {"Save to file", "Append from file", "Clear list",
                               "Sort English", "Sort Spanish",     "Check duplicates"};
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = AddPushButton("cl1bn", i, this, {58, 83 + 32 * i, 200, 20}, captions[i]);
        OnAction(b, Bind(&ListEditorPage::cl1bn_Action, i));
        cl1bn.push_back(b);
    }

    cl1Canvas = AddCanvas("cl1Canvas", -1, this, {358, 83, 100, 17});

    cl1CanvasHeader = AddCanvas("cl1CanvasHeader", -1, this, {393, 179, 227, 18});
    OnPaint(cl1CanvasHeader, Bind(&ListEditorPage::cl1CanvasHeader_Paint));

    cl1List = AddListBox("cl1List", -1, this, {270, 211, 408, 221}, 5, 0);
    OnMouseDown(cl1List, Bind(&ListEditorPage::cl1List_MouseDown));
    OnGotFocus(cl1List, Bind(&ListEditorPage::cl1List_GotFocus));
    OnCellBackgroundPaint(cl1List, Bind(&ListEditorPage::cl1List_CellBackgroundPaint));

    TextFieldStyle cell;
    cell.border = false;
    cell.focusRing = false;
    cell.background = QColor(0xBD, 0xD5, 0xFC);
    cell.centred = true;
    cell.textSize = 14;
    cl1Edit = AddTextField("cl1Edit", -1, this, {324, 134, 80, 16}, cell);
    OnKeyDown(cl1Edit, Bind(&ListEditorPage::cl1Edit_KeyDown));
    OnTextChange(cl1Edit, Bind(&ListEditorPage::cl1Edit_TextChange));
    OnGotFocus(cl1Edit, Bind(&ListEditorPage::cl1Edit_GotFocus));

    cl1lblName = AddLabel("cl1lblName", -1, this, {65, 495, 100, 20}, "List name   ");

    TextFieldStyle name;
    name.maxLength = 25;
    cl1edName = AddTextField("cl1edName", -1, this, {174, 494, 255, 22}, name);
    OnGotFocus(cl1edName, Bind(&ListEditorPage::cl1edName_GotFocus));
    OnTextChange(cl1edName, Bind(&ListEditorPage::cl1edName_TextChange));
    OnKeyDown(cl1edName, Bind(&ListEditorPage::cl1edName_KeyDown));

    cl1bnCancel =
        AddPushButton("cl1bnCancel", -1, this, {445, 487, 235, 20}, "Return without saving changes");
    OnAction(cl1bnCancel, Bind(&ListEditorPage::cl1bnCancel_Action));

    cl1bnSave = AddPushButton("cl1bnSave", -1, this, {445, 519, 186, 20}, "Save changes");
    OnAction(cl1bnSave, Bind(&ListEditorPage::cl1bnSave_Action));
    OnMouseDown(cl1bnSave, Bind(&ListEditorPage::cl1bnSave_MouseDown));

    SetKeyboardOrder({cl1List, cl1edName, cl1Edit});
}

void ListEditorPage::UpdateScreen(int) { UpdateCL1Screen(); }

// The cell editor takes the focus while a text column is being edited.
QWidget* ListEditorPage::FocusControl(int) {
    return Main.CustomCol >= 0 && Main.CustomCol <= 3 ? cl1Edit : nullptr;
}

bool ListEditorPage::HasUnsavedChanges() const { return cl1bnSave->isEnabled(); }

void ListEditorPage::UpdateCL1Screen() {}

bool ListEditorPage::cl1List_MouseDown(int, int) { return false; }
void ListEditorPage::cl1List_GotFocus() {}
bool ListEditorPage::cl1List_CellBackgroundPaint(Graphics&, int, int) { return false; }
void ListEditorPage::cl1CanvasHeader_Paint(Graphics&) {}
void ListEditorPage::cl1bn_Action(int) {}
void ListEditorPage::cl1bnSave_Action() {}
bool ListEditorPage::cl1bnSave_MouseDown(int, int) { return false; }
void ListEditorPage::cl1edName_GotFocus() {}
void ListEditorPage::cl1edName_TextChange() {}
bool ListEditorPage::cl1edName_KeyDown(const QString&) { return false; }
void ListEditorPage::cl1bnCancel_Action() {}
bool ListEditorPage::cl1Edit_KeyDown(const QString&) { return false; }
void ListEditorPage::cl1Edit_TextChange() {}
void ListEditorPage::cl1Edit_GotFocus() {}
