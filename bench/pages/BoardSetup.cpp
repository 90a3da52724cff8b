// The board-game setup page at its fullest: 30 custom lists (three grid
// columns), six chosen categories, three names and the computer player.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "screens/board_game/BoardSetupPage.h"
#include "shell/Canvas.h"
#include "store/Words.h"

namespace {
const bool registered = PageBench::Register({
    QStringLiteral("Board-game setup"),
    QStringLiteral("30 custom lists, 6 chosen, 4 players"),
    QString(),
    [](TestSupport::TestWindow& w) -> QWidget* {
        // Every list slot is given a name and six entries, so each list is filled before it is
        // counted below.
        for (int k = 0; k < Preferences::MaxCustomLists; ++k) {
            Preferences::CustomListNames[size_t(k)] = QStringLiteral("Custom list number %1").arg(k + 1);
            for (int e = 0; e < 6; ++e)
                Preferences::CustomListStrs[size_t(k)][size_t(e)] = QStringLiteral("word%1,m,palabra%1,,N").arg(e);
        }
        // The count is set before InitCustom, so the words are built from all the lists.
        Preferences::nCustomLists = Preferences::MaxCustomLists;
        Words::InitCustom();
        Preferences::BoardCategories.fill(false);
        // Six slots spread across the category range.
        for (int slot : {0, 5, 14, 20, 33, 44}) Preferences::BoardCategories[size_t(slot)] = true;
        Preferences::PlayerName = {QStringLiteral("Alejandra"), QStringLiteral("Bartolomé"),
                                   QStringLiteral("Consuelo"), QStringLiteral("Tobarin")};
        Preferences::Tobarin = true;
        // Opened only after the preferences are set, so the page shows them from its first paint.
        w.clickTopButton(4);
        return w.page<BoardSetupPage>()->bg0Canvas;
    },
});
}  // namespace
