// The setup page's handlers: the radio groups, the category picker's clicks,
// the spinners' choice of puzzle type, and Start.

#include "generation/TestData.h"
#include "screens/puzzles/PuzzleSetupPage.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QRadioButton>

void PuzzleSetupPage::MainrbX_Action(int index) {
    Preferences::XWordIdx = index;
    // Steps 2 and 3 differ for the standard crossword.
    LayOut();
    Repaint();
}

void PuzzleSetupPage::MainrbWG_Action(int index) { Preferences::WordGameIdx = index; }
void PuzzleSetupPage::MainrbCommon_Action(int index) { Preferences::Common = index; }
void PuzzleSetupPage::MainrbLearned_Action(int index) { Preferences::Learned = index; }

void PuzzleSetupPage::SpinnerStepped(int index) {
    if (index < 0 || index > 2) return;
    // The window has chosen the spinner's puzzle type; a button turned on
    // from code raises no Action, so the page follows here.
    Choose(MainrbX, Preferences::XWordIdx);
    LayOut();
    Repaint();
}

bool PuzzleSetupPage::MainCanvas_MouseDown(int x, int y) {
    const auto cell = SetupLayout::HitPicker(HitRecord(), x, y);
    if (!cell) return false;
    SetupLayout::Selection s = SetupLayout::SelectionFromSettings();
    if (SetupLayout::ApplyPickerClick(s, *cell, Preferences::nCustomLists)) {
        SetupLayout::SaveSelection(s);
        Repaint();
    }
    return false;
}

void PuzzleSetupPage::MainrbCustom_Action(int index) {
    SetupLayout::Selection s = SetupLayout::SelectionFromSettings();
    const bool switched = SetupLayout::SwitchSource(s, index == 1);
    SetupLayout::SaveSelection(s);
    // Choosing custom lists always sets the common-words filter's offer
    // again; choosing fixed categories only when it switches.
    if (index == 1 || switched)
        SetCommonShown(SetupLayout::CommonFilterShown(s.customLists, StandardCrossword()));
    LayOut();
    Repaint();
}

void PuzzleSetupPage::MainbnStart_Action() {
    const bool crosswords = Main.Crosswords;
    if (!crosswords && !Main.WordGames) return;
    const int type = Chosen(MainrbX);
    const int game = Chosen(MainrbWG);
    if (crosswords ? type < 0 : game < 0) return;

    // Generation reads the choice from its own module.
    if (type >= 0) TestData::PuzzleType = type;
    TestData::WordGame = game;
    if (crosswords) Main.WordSearch = type != 0 && type != 1;

    // Each routine shows its own message when it fails; the page stays.
    if (!TestData::GetTestDataInit()) return;
    if (!TestData::GetTestDataMain()) return;

    int screen = ScreenScrambledWords + game;
    if (crosswords)
        screen = type == 0 ? ScreenFreeCrossword
                 : type == 1 ? ScreenStandardCrossword
                             : ScreenWordSearch;
    Main.ShowScreen(screen);

    // After the switch: the puzzle page's background needs the clue widths
    // its update measured; the letter-games page needs ThisWordGame.
    if (crosswords) {
        if (Page* puzzle = Main.PageAt(PageCrossword)) puzzle->CreateCWBack();
    } else if (screen != ScreenMatchWords) {
        if (Page* letters = Main.PageAt(PageLetterGames)) letters->NewWordGame();
    }
}
