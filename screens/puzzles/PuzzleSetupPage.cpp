#include "screens/puzzles/PuzzleSetupPage.h"

#include "shell/Canvas.h"
#include "shell/UpDownArrows.h"
#include "shell/wndMain.h"

#include <QPushButton>
#include <QRadioButton>

namespace {
struct Choice {
    QRect rect;
    const char* caption;
};
}  // namespace

PuzzleSetupPage::PuzzleSetupPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    MainCanvas = AddCanvas("MainCanvas", -1, this, {480, 287, 187, 100});
    OnPaint(MainCanvas, Bind(&PuzzleSetupPage::MainCanvas_Paint));
    OnMouseDown(MainCanvas, Bind(&PuzzleSetupPage::MainCanvas_MouseDown));
    MainrbCustom.push_back(AddRadioButton("MainrbCustom", 0, MainCanvas, {506, 311, 134, 20},
                                          " Fixed categories"));
    MainrbCustom.push_back(AddRadioButton("MainrbCustom", 1, MainCanvas, {506, 334, 143, 20},
                                          " Custom categories"));
    OnRadioAction(MainCanvas, Bind(&PuzzleSetupPage::MainrbCustom_Action));

    // Each radio group lies on a canvas of its own that draws nothing.
    auto group = [this](const char* rectName, QRect rect, const char* name,
                        std::initializer_list<Choice> choices,
                        std::vector<QRadioButton*>& members) {
        Canvas* holder = AddCanvas(rectName, -1, this, rect);
        int i = 0;
        for (const Choice& c : choices)
            members.push_back(AddRadioButton(name, i++, holder, c.rect, c.caption));
        return holder;
    };
    MainRectX = group("MainRectX", {88, 79, 253, 113}, "MainrbX",
                      {{{96, 89, 196, 20}, " Free format crossword"},
                       {{96, 112, 196, 20}, " Standard crossword"},
                       {{96, 134, 188, 20}, " Word search puzzle"},
                       {{96, 158, 188, 20}, " Word search puzzle"}},
                      MainrbX);
    OnRadioAction(MainRectX, Bind(&PuzzleSetupPage::MainrbX_Action));
    MainRectWG = group("MainRectWG", {39, 227, 348, 113}, "MainrbWG",
                       {{{58, 241, 300, 20}, " Scrambled words (anagrams)"},
                        {{58, 265, 300, 20}, " Match words (move the definitions)"},
                        {{58, 287, 300, 20}, " Code words (replace coded letters)"},
                        {{58, 313, 300, 20}, " Select letters (select letters to make words)"}},
                       MainrbWG);
    OnRadioAction(MainRectWG, Bind(&PuzzleSetupPage::MainrbWG_Action));
    MainRectCommon = group("MainRectCommon", {30, 419, 186, 100}, "MainrbCommon",
                           {{{39, 435, 160, 20}, " Common words only"},
                            {{39, 457, 160, 20}, " Less common only"},
                            {{39, 483, 160, 20}, " All words"}},
                           MainrbCommon);
    OnRadioAction(MainRectCommon, Bind(&PuzzleSetupPage::MainrbCommon_Action));
    MainRectLearned = group("MainRectLearned", {236, 419, 219, 100}, "MainrbLearned",
                            {{{249, 435, 160, 20}, " Learned words only"},
                             {{249, 457, 160, 20}, " Unlearned words only"},
                             {{249, 483, 160, 20}, " All words"}},
                            MainrbLearned);
    OnRadioAction(MainRectLearned, Bind(&PuzzleSetupPage::MainrbLearned_Action));

    const QRect canvases[3] = {{498, 131, 150, 30}, {498, 172, 150, 30}, {498, 215, 150, 30}};
    const QRect arrows[3] = {{616, 131, 15, 23}, {616, 179, 15, 23}, {616, 215, 15, 23}};
    for (int i = 0; i < 3; ++i) AddSpinner(i, canvases[i], arrows[i], false);

    MainbnStart = AddPushButton("MainbnStart", -1, this, {523, 477, 131, 20}, "Start the game");
    OnAction(MainbnStart, Bind(&PuzzleSetupPage::MainbnStart_Action));
}

void PuzzleSetupPage::UpdateScreen(int) { UpdateMainScreen(); }

void PuzzleSetupPage::UpdateMainScreen() {}

void PuzzleSetupPage::MainCanvas_Paint(Graphics&) {}
bool PuzzleSetupPage::MainCanvas_MouseDown(int, int) { return false; }
void PuzzleSetupPage::MainrbCustom_Action(int) {}
void PuzzleSetupPage::MainrbX_Action(int) {}
void PuzzleSetupPage::MainrbWG_Action(int) {}
void PuzzleSetupPage::MainrbCommon_Action(int) {}
void PuzzleSetupPage::MainrbLearned_Action(int) {}
void PuzzleSetupPage::MainbnStart_Action() {}
