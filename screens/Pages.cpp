/*
 * Builds one of each page, every one given the main window, in a fixed order.
 */
#include "screens/Pages.h"

#include "screens/board_game/BoardPlayPage.h"
#include "screens/board_game/BoardSetupPage.h"
#include "screens/custom_lists/CustomListsPage.h"
#include "screens/custom_lists/ListEditorPage.h"
#include "screens/options_help/AboutPage.h"
#include "screens/options_help/OptionsPage.h"
#include "screens/options_help/OverviewPage.h"
#include "screens/puzzles/CrosswordPage.h"
#include "screens/puzzles/PuzzleSetupPage.h"
#include "screens/vocabulary/SearchPage.h"
#include "screens/vocabulary/WordListPage.h"
#include "screens/vocabulary/WordTestPage.h"
#include "screens/word_games/LetterGamesPage.h"
#include "screens/word_games/MatchWordsPage.h"

namespace Screens {

PageSet CreatePages(wndMain& main) {
    // A page's position in the set is its page number, as the comments show. Inserting or moving
    // an entry shifts the number of every page after it.
    return PageSet{
        new WordListPage(main),     // 0
        new WordTestPage(main),     // 1
        new PuzzleSetupPage(main),  // 2
        new CrosswordPage(main),    // 3
        new LetterGamesPage(main),  // 4
        new MatchWordsPage(main),   // 5
        new BoardSetupPage(main),   // 6
        new BoardPlayPage(main),    // 7
        new CustomListsPage(main),  // 8
        new ListEditorPage(main),   // 9
        new OptionsPage(main),      // 10
        new SearchPage(main),       // 11
        new AboutPage(main),        // 12
        new OverviewPage(main),     // 13
    };
}

}  // namespace Screens
