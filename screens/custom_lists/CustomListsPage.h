#pragma once
// Page 8: the custom-list overview (screen 13).

#include "screens/custom_lists/CustomListsLayout.h"
#include "shell/FormPage.h"

#include <vector>

class QPushButton;

class CustomListsPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageCustomLists;

    explicit CustomListsPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    void UpdateCL0Screen();

    Canvas* cl0Canvas = nullptr;
    ListBox* cl0lbLists = nullptr;
    // Add, edit, copy and delete a list.
    std::vector<QPushButton*> cl0bnTop;

    void cl0Canvas_Paint(Graphics& g);
    void cl0lbLists_Change();
    void cl0bnTop_Action(int index);

    // Where the last layout put the box, the list box and the buttons.
    const CustomLists::OverviewGeometry& Layout() const { return layout_; }

private:
    int SelectedRow() const;
    void OpenEditor(int mode);
    void DeleteSelectedList();

    CustomLists::OverviewGeometry layout_;
    bool filling_ = false;  // the list box is being refilled
};
