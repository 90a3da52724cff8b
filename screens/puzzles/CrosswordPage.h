#pragma once
// Page 3: solving crosswords and word searches (screens 3, 4 and 5).
//
// The page's sources: CrosswordPage.cpp (controls, layout, background and
// handlers), CrosswordDrawing.cpp (the paint, the grid and the word-search
// outlines), CrosswordPrinting.cpp (the printed page); the geometry is in
// CrosswordLayout, the rules of solving in CrosswordRules.

#include "screens/puzzles/CrosswordLayout.h"
#include "screens/puzzles/CrosswordRules.h"
#include "shell/FormPage.h"

#include <QPixmap>

#include <array>
#include <functional>
#include <vector>

class QPushButton;

class CrosswordPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageCrossword;

    explicit CrosswordPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    QWidget* FocusControl(int screenNo) override;
    void CreateCWBack() override;
    void UpdateCWScreen();

    Canvas* cw1Canvas = nullptr;
    // Three groups of "Letter", "Word" and "All": 0-2 clear, 3-5 fill, 6-8 check.
    std::vector<QPushButton*> cw1bn1;
    // Change options, New puzzle, Print, Print answer, Fill, Clear.
    std::vector<QPushButton*> cw1bn;

    // The background: instruction line, clue headings and the grid's fixed
    // parts, page-sized, clear where nothing is drawn; and the geometry.
    QPixmap CWBack;
    int CWClueFont = 0;
    std::array<int, 4> CWTop{};
    std::array<int, 4> CWHeight{};
    std::array<int, 6> CWLeft{};
    std::array<int, 6> CWWidth{};
    // The widest text of the first and the second clue column.
    std::array<QString, 2> MaxText;

    void cw1Canvas_Paint(Graphics& g);
    bool cw1Canvas_MouseDown(int x, int y);
    bool cw1Canvas_KeyDown(const QString& key);
    void cw1Canvas_MouseUp(int x, int y);
    void cw1Canvas_MouseDrag(int x, int y);
    void cw1bn1_Action(int index);
    void cw1bn_Action(int index);

    // The grid of the current puzzle with its top-left corner at (left, top).
    // drawBlack draws the black cells (and a word search's letters and lines);
    // showMarks colours a word search's drag and hint cells.
    void DrawGrid(Graphics& g, int top, int left, int width, bool drawBlack,
                  bool showMarks = true);
    // The outlines of the found words of a word search.
    void DrawWordSearch(Graphics& g, int top, int left, int width);

    // Prints the puzzle (answers false) or its solution on one page.
    void PrintCW(bool answers);
    // The printed page, drawn into g of w x h points; the puzzle state and
    // the cursor are as before when it returns.
    void DrawPrintPage(Graphics& g, int w, int h, bool answers);

    // What the page's layout and paint work from (set by UpdateCWScreen and
    // CreateCWBack).
    const CrosswordLayout::ButtonSizes& ButtonLayout() const { return buttons_; }
    CrosswordRules::HitTable HitTable() const;

private:
    bool Crossword() const;
    void DrawClueColumns();
    void DrawBand(Graphics& g);
    void Repaint();

    CrosswordLayout::ButtonSizes buttons_;
    CrosswordLayout::BandLayout band_;
    CrosswordRules::Drag drag_;
};
