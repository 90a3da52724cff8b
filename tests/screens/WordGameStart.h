#pragma once
// A word game started in the real main window through the setup page: the
// Word Games button, a word selection, the game's radio button and Start.

#include "TestSupport.h"
#include "generation/TestData.h"
#include "screens/puzzles/PuzzleSetupPage.h"
#include "store/Preferences.h"
#include "store/Words.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace WordGameStart {

// The first fixed category with at least `words` built-in words, -1 none.
inline int CategoryWith(int words) {
    for (int c = 0; c < 15; ++c)
        if (Words::nInCategory[c] >= words) return c;
    return -1;
}

// Selects a whole fixed category, or custom list `list` when category < 0.
inline void Select(int category, int list = 0) {
    Preferences::CustomListSelected = category < 0;
    Preferences::SelectedCategory = category < 0 ? 15 + list : category;
    Preferences::AllSelected = true;
    Preferences::SelectedSubCategory = category < 0 ? 0 : Words::nSubCategories[category];
    Preferences::Common = 2;
    Preferences::Learned = 2;
}

// The setup page's Start for `game` (0 scrambled, 1 match, 2 codewords,
// 3 select letters) on the current selection, clicked as the user does;
// false when the game's screen did not open.
inline bool Start(TestSupport::TestWindow& w, int game) {
    w.clickTopButton(3);  // Word Games
    if (!TestData::WordGames || w->ThisScreen != ScreenGameSetup) return false;
    auto* setup = w.page<PuzzleSetupPage>();
    QTest::mouseClick(setup->MainrbWG[game], Qt::LeftButton, {}, QPoint(4, setup->MainrbWG[game]->height() / 2));
    if (!setup->MainrbWG[game]->isChecked()) return false;
    QTest::mouseClick(setup->MainbnStart, Qt::LeftButton);
    return w->ThisScreen == ScreenScrambledWords + game;
}

}  // namespace WordGameStart
