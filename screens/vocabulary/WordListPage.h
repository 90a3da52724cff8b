#pragma once
// Page 0: the word lists (screen 0).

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
};
