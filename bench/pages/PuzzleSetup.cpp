// The setup page at its heaviest: the crosswords screen with the spinners,
// the word-search notes, and the picker's two columns of custom lists.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "screens/puzzles/PuzzleSetupPage.h"
#include "shell/Canvas.h"
#include "store/Preferences.h"

namespace {
const bool registered = PageBench::Register({
    QStringLiteral("Puzzle setup"),
    QStringLiteral("crosswords, 30 custom lists in two columns, the last chosen"),
    QStringLiteral("thirty_lists.txt"),
    [](TestSupport::TestWindow& w) -> QWidget* {
        Preferences::CustomListSelected = true;
        Preferences::SelectedCategory = 44;
        Preferences::SelectedSubCategory = 0;
        Preferences::AllSelected = true;
        Preferences::XWordIdx = 2;
        w.clickTopButton(2);  // Crosswords
        return w.page<PuzzleSetupPage>()->MainCanvas;
    },
});
}  // namespace
