#pragma once
// A word game started in the real main window as the setup page's Start
// starts one: the Word Games activity, a word selection, the question data
// and board from generation, then the game's screen.

#include "TestSupport.h"
#include "generation/TestData.h"
#include "screens/word_games/LetterGamesPage.h"
#include "store/Preferences.h"
#include "store/Words.h"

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

// Start for `game` (0 scrambled, 1 match, 2 codewords, 3 select letters) on
// the current selection; false when generation refused.
inline bool Start(TestSupport::TestWindow& w, int game) {
    w.clickTopButton(3);  // Word Games
    if (!TestData::WordGames || w->ThisScreen != ScreenGameSetup) return false;
    TestData::WordGame = game;
    if (!TestData::GetTestDataInit() || !TestData::GetTestDataMain()) return false;
    w->ShowScreen(ScreenScrambledWords + game);
    if (game != 1) w.page<LetterGamesPage>()->NewWordGame();
    return true;
}

}  // namespace WordGameStart
