/*
 * Runs the page that lists the custom lists and starts work on them. UpdateCL0Screen sizes every
 * control through OverviewLayout, refills the list box from Preferences::CustomListNames and
 * reselects Preferences::CustomListNo. The list box's change handler keeps CustomListNo in step
 * with the user's choice. The add, edit and copy buttons hand rows and a name to the
 * ListEditorPage and switch to its screen. Delete asks for confirmation, clears the name, rebuilds
 * the board choices and custom words, and redraws this page.
 */
#include "screens/custom_lists/CustomListsPage.h"

#include "screens/custom_lists/CustomListRules.h"
#include "screens/custom_lists/ListEditorPage.h"
#include "screens/custom_lists/PageText.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/ListBox.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"
#include "store/Words.h"

#include <QPushButton>
#include <QStackedWidget>

using namespace CustomLists;

namespace {

// The values are the buttons' indexes in cl0bnTop and, for the first three, also the mode
// OpenEditor passes on as Preferences::CustomListMode.
enum Button { AddList = 0, EditList = 1, CopyList = 2, DeleteList = 3 };

const QString NameSample = QStringLiteral("1234567890123456789012345");

}  // namespace

CustomListsPage::CustomListsPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    cl0Canvas = AddCanvas("cl0Canvas", -1, this, {83, 95, 506, 336});
    OnPaint(cl0Canvas, Bind(&CustomListsPage::cl0Canvas_Paint));

    // The list box is a child of the canvas, so its rect is in the canvas's coordinates; this rect
    // and the button rects below are design values that UpdateCL0Screen replaces.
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
        // Each button passes its own index, which cl0bnTop_Action reads as a Button value.
        OnAction(b, Bind(&CustomListsPage::cl0bnTop_Action, i));
        cl0bnTop.push_back(b);
    }
}

void CustomListsPage::UpdateScreen(int) { UpdateCL0Screen(); }

void CustomListsPage::UpdateCL0Screen() {
    const int font = Preferences::MainFont;
    const int lists = Preferences::nCustomLists;
    const PageText text(font);
    OverviewInput in;
    in.Panel = QRect(QPoint(0, 0), Main.Pages->size());
    in.TextHeight = text.Height();
    in.CopyWidth = text.Width(cl0bnTop[CopyList]->text());
    in.SampleWidth = text.Width(NameSample);
    in.HeadHeight = Main.HeadHeight;
    in.Lists = lists;
    layout_ = OverviewLayout(in);

    for (int i = 0; i < 4; ++i) {
        SetControlFont(cl0bnTop[i], font);
        cl0bnTop[i]->setGeometry(layout_.Buttons[i]);
        // Edit, copy and delete need a list to act on, so they are disabled when there are no
        // lists; add stays enabled even at the maximum, where OpenEditor refuses with a message.
        if (i != AddList) cl0bnTop[i]->setEnabled(lists >= 1);
    }

    cl0Canvas->setGeometry(layout_.Canvas);
    cl0lbLists->SetTextSize(font);
    cl0lbLists->SetDefaultRowHeight(layout_.RowHeight);
    // The layout gives the list box's place in page coordinates, but the list box sits inside the
    // canvas, so it is shifted by the canvas's top-left corner: List at (120, 150) with Canvas at
    // (80, 90) lands at (40, 60).
    cl0lbLists->setGeometry(layout_.List.translated(-layout_.Canvas.topLeft()));
    // The single column fills the inner width left after the scroll bar and both frame edges.
    cl0lbLists->SetColumnWidths(QString::number(
        layout_.List.width() - ListBox::ScrollBarWidth - 2 * cl0lbLists->frameWidth()));

    // filling_ stops cl0lbLists_Change from reselecting the old row while the rows are rebuilt;
    // clearing to zero rows first drops every old name before the new count is set.
    filling_ = true;
    cl0lbLists->setRowCount(0);
    cl0lbLists->setRowCount(lists);
    for (int i = 0; i < lists; ++i) cl0lbLists->SetCell(i, 0, Preferences::CustomListNames[i]);
    filling_ = false;
    // A current list number that names no list, as after a delete or with no lists, falls back to
    // 0.
    Preferences::CustomListNo = CheckedListNo(Preferences::CustomListNo, lists);
    if (lists > 0) cl0lbLists->selectRow(Preferences::CustomListNo);
    // The scroll range follows the new rows once the list box is laid out.
    cl0lbLists->doItemsLayout();
    // The scroll position is taken from the clamped list number, so the selected name is in view.
    cl0lbLists->SetScrollPosition(OverviewScrollRow(Preferences::CustomListNo, layout_.VisibleRows));
    cl0Canvas->update();
}

void CustomListsPage::cl0Canvas_Paint(Graphics& g) {
    const int w = cl0Canvas->width();
    const int h = cl0Canvas->height();
    g.SetForeColor(Main.ColorBox);
    g.FillRect(0, 0, w, h);
    g.SetForeColor(QColor(0, 0, 0));
    g.SetTextSize(Preferences::MainFont);
    Main.DrawBox(g, 0, 0, w, h, Colors::Of(Colors::ColorBlank), Main.ColorBox,
                 QStringLiteral("Manage custom lists"), Main.HeadHeight);
}

int CustomListsPage::SelectedRow() const {
    const QModelIndexList rows = cl0lbLists->selectionModel()->selectedRows();
    // Returns -1 when nothing is selected; when several rows are selected, only the first counts.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void CustomListsPage::cl0lbLists_Change() {
    const int row = SelectedRow();
    if (row >= 0 && row < Preferences::nCustomLists) Preferences::CustomListNo = row;
    // Once a list is selected the user cannot clear the selection (a click
    // with Control on the selected name would).
    else if (!filling_ && row < 0 && Preferences::CustomListNo >= 0 &&
             Preferences::CustomListNo < cl0lbLists->rowCount())
        cl0lbLists->selectRow(Preferences::CustomListNo);
}

void CustomListsPage::cl0bnTop_Action(int index) {
    if (index == DeleteList) DeleteSelectedList();
    else OpenEditor(index);
}

void CustomListsPage::OpenEditor(int mode) {
    // Adding and copying, unlike editing, stop at MaxLists lists with a message and open nothing.
    if (mode != EditList && Preferences::nCustomLists >= MaxLists) {
        Preferences::OKCancelMessage(
            QStringLiteral("You have reached the maximum number of custom lists (30 lists) allowed."),
            QStringLiteral("Please delete or combine lists before adding a new list."), false);
        return;
    }
    const int selected = SelectedRow();
    // Edit and copy need a selected row that names a stored list; without one the click does
    // nothing.
    if (mode != AddList && (selected < 0 || selected >= Preferences::nCustomLists)) return;

    // The editor opens with no unsaved changes; its Save button is enabled from CustomChanges.
    Preferences::CustomChanges = false;
    Preferences::CustomListMode = mode;
    ListRows rows;
    QString name;
    if (mode == AddList) {
        // -1 means no stored list is being edited; a copy ends the same way, with the selected
        // list's rows but an empty name.
        Preferences::CustomListNo = -1;
        rows.push_back(ListRow{});
    } else {
        Preferences::CustomListNo = selected;
        rows = RowsOfList(selected);
        if (mode == EditList) name = Preferences::CustomListNames[selected];
        if (mode == CopyList) Preferences::CustomListNo = -1;
    }
    Main.page<ListEditorPage>()->OpenList(rows, name);
    Main.ShowScreen(ScreenCustomListEditor);
}

void CustomListsPage::DeleteSelectedList() {
    const int selected = SelectedRow();
    if (selected < 0 || selected >= Preferences::nCustomLists) return;
    if (!Preferences::OKCancelMessage(QStringLiteral("Confirmation : Delete custom list : ") +
                                          Preferences::CustomListNames[selected] +
                                          QStringLiteral(" ?"),
                                      QString(), true))
        return;
    // The name is cleared rather than the entry removed, and SortCustomLists then runs over the
    // names; board choices and the custom words are rebuilt afterwards, so they follow the new set
    // of lists before the page is redrawn.
    Preferences::CustomListNames[selected].clear();
    Preferences::CustomListNo = 0;
    SortCustomLists();
    Preferences::ClearBoardChoicesWithoutList();
    Words::InitCustom();
    UpdateCL0Screen();
}
