#pragma once
// Page 11: the vocabulary search (screen 16). Its search field is member 22
// of the main window's family AllEdit.

#include "screens/vocabulary/SearchLayout.h"
#include "shell/FormPage.h"

#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;

class SearchPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageSearch;

    explicit SearchPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    void UpdateOP1Screen();

    Canvas* op1Canvas = nullptr;
    std::vector<QRadioButton*> op1rbSearch;   // 0 words containing, 1 words starting with
    QPushButton* op1bnClear = nullptr;
    std::vector<QPushButton*> op1bnSearch;    // 0 Spanish, 1 English
    Canvas* op1CanvasHeader = nullptr;
    ListBox* op1List = nullptr;
    QPushButton* op1bnReturn = nullptr;

    void op1Canvas_Paint(Graphics& g);
    void op1bnClear_Action();
    void op1bnSearch_Action(int index);
    void op1CanvasHeader_Paint(Graphics& g);
    void op1bnReturn_Action();

    // Lists every word whose Spanish (or English) form holds the search
    // text, as the mode buttons say; no row is left selected.
    void RefillSearchList(bool spanish);

    // Where the update routine put everything; the paints draw from it.
    const SearchLayout::Geometry& Layout() const { return layout_; }

private:
    QLineEdit* SearchField() const;
    SearchLayout::Geometry layout_;
};
