#pragma once
// Page 0: the word lists (screen 0). The category picker with the fixed/custom
// switch and the common-words filter chooses the words; the two lists hold
// the chosen words still to learn and those learned, and their arrows and
// "All" buttons move words between them.
//
// One geometry (WordListLayout, PickerLayout) serves the whole page: the
// update routine places the controls from it, the paints draw from it and
// record the picker's hit area, which the mouse handler tests.

#include "screens/vocabulary/PickerLayout.h"
#include "screens/vocabulary/WordListLayout.h"
#include "shell/FormPage.h"

#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;

class WordListPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageWordLists;

    explicit WordListPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    void UpdateWLScreen();
    void RefillWordList();

    Canvas* wl0BackCanvas = nullptr;
    Canvas* wl0Canvas = nullptr;
    std::vector<QRadioButton*> wl0rbCustom;     // 0 fixed categories, 1 custom lists
    Canvas* wl0CanvasCommon = nullptr;
    std::vector<QRadioButton*> wl0rbCommon;     // 0 common, 1 less common, 2 all
    std::vector<Canvas*> wl0CanvasHeader;
    std::vector<ListBox*> wl0List;              // 0 to learn, 1 learned
    std::vector<QPushButton*> wl0bn;            // the two "All" buttons
    std::vector<QLabel*> wl0Text;               // the counts under the lists

    void wl0BackCanvas_Paint(Graphics& g);
    void wl0Canvas_Paint(Graphics& g);
    bool wl0Canvas_MouseDown(int x, int y);
    void wl0rbCustom_Action(int index);
    void wl0rbCommon_Action(int index);
    void wl0CanvasHeader_Paint(int index, Graphics& g);
    bool wl0List_CellBackgroundPaint(int index, Graphics& g, int row, int column);
    bool wl0List_CellClick(int index, int row, int column, int x, int y);
    bool wl0List_CellTextPaint(int index, Graphics& g, int row, int column, int x, int y);
    void wl0bn_Action(int index);

    // The page's geometry for the page panel's size and the text size.
    WordListLayout::Geometry PageGeometry() const;
    // The picker's geometry for its canvas and the current selection.
    PickerLayout::ListPicker PickerGeometry() const;

private:
    void ShowFilter(bool shown);
    WordListLayout::Geometry layout_;
};
