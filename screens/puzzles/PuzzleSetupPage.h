#pragma once
// Page 2: the setup page shared by crosswords and word searches (screen 2)
// and the word games (screen 6). Its spinners are members 0 to 2 of the main
// window's families SpinCanvas and Spinner.
//
// One geometry (SetupLayout::Compute) serves the whole page: the update
// routine, a resize and a change of puzzle type or category source place the
// controls from it (LayOut); the paint draws from it and records the picker's
// hit area, which the mouse handler tests.

#include "screens/puzzles/SetupLayout.h"
#include "shell/FormPage.h"

#include <QFont>
#include <vector>

class QPushButton;
class QRadioButton;

class PuzzleSetupPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PagePuzzleSetup;

    explicit PuzzleSetupPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    void SpinnerStepped(int index) override;
    void UpdateMainScreen();

    Canvas* MainCanvas = nullptr;
    std::vector<QRadioButton*> MainrbCustom;    // 0 fixed categories, 1 custom lists
    Canvas* MainRectX = nullptr;
    std::vector<QRadioButton*> MainrbX;         // the puzzle type, Preferences::XWordIdx
    Canvas* MainRectWG = nullptr;
    std::vector<QRadioButton*> MainrbWG;        // the word game, Preferences::WordGameIdx
    Canvas* MainRectCommon = nullptr;
    std::vector<QRadioButton*> MainrbCommon;    // 0 common, 1 less common, 2 all
    Canvas* MainRectLearned = nullptr;
    std::vector<QRadioButton*> MainrbLearned;   // 0 learned, 1 unlearned, 2 all
    QPushButton* MainbnStart = nullptr;

    void MainCanvas_Paint(Graphics& g);
    bool MainCanvas_MouseDown(int x, int y);
    void MainrbCustom_Action(int index);
    void MainrbX_Action(int index);
    void MainrbWG_Action(int index);
    void MainrbCommon_Action(int index);
    void MainrbLearned_Action(int index);
    void MainbnStart_Action();

    // The page's geometry for its current size, text size, controls and
    // choices.
    SetupLayout::Geometry PageGeometry() const;
    // Places the page's controls from the geometry.
    void LayOut();
    // Screen 2 with the standard crossword chosen: every category is used
    // and the learned-words filter does not apply.
    bool StandardCrossword() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QFont PageFont() const;
    void WriteHitRecord(const SetupLayout::HitRecord& hit);
    SetupLayout::HitRecord HitRecord() const;
    void SetCommonShown(bool shown);
    void Repaint();
    // Turns on member `index` of a radio group from code (no Action), or no
    // member when the index names none; and the member that is on, -1 none.
    static void Choose(const std::vector<QRadioButton*>& group, int index);
    static int Chosen(const std::vector<QRadioButton*>& group);
};
