// The board-game play page mid-game: four players (the computer player
// among them), scores on every bar, the mover choosing between two options.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "screens/board_game/BoardPlayPage.h"
#include "screens/board_game/BoardSetupPage.h"
#include "shell/Canvas.h"

#include <QTimer>

namespace {
const bool registered = PageBench::Register({
    QStringLiteral("Board-game play"),
    QStringLiteral("4 players mid-game, two options"),
    QString(),
    [](TestSupport::TestWindow& w) -> QWidget* {
        // Clears every slot, then chooses the first six categories.
        Preferences::BoardCategories.fill(false);
        for (int slot = 0; slot < 6; ++slot) Preferences::BoardCategories[size_t(slot)] = true;
        Preferences::PlayerName = {QStringLiteral("Alejandra"), QStringLiteral("Bartolomé"),
                                   QStringLiteral("Consuelo"), QStringLiteral("Tobarin")};
        // Set before the setup page opens, so its start button sees all four names and this flag.
        Preferences::Tobarin = true;
        w.clickTopButton(4);
        w.page<BoardSetupPage>()->bg0bnStart_Action();
        auto* play = w.page<BoardPlayPage>();
        // Any other player count fails the case instead of timing a different board.
        if (play->Game.nPlayers != 4) return nullptr;
        // Stopped so that no timer event changes the state set below while it is painted.
        w->bgTimer->stop();
        play->Game.BGPlayerPosn = {13, 27, 40, 58};
        TestData::Score = {};
        // Scores 7, 11, 15 and 19, one for each bar.
        for (int k = 0; k < 4; ++k) TestData::Score[size_t(k)] = 7 + 4 * k;
        play->Game.BGThisPlayer = 1;
        play->Game.BGDiceIdx = 5;
        play->Game.BGMode = BGModeRolling;
        // A click on the dice in rolling mode moves the game on to the mover's choice between
        // options, which the timed paint then shows.
        play->bg1CanvasDice_MouseDown(0, 0);
        return play->bg1Canvas;
    },
});
}  // namespace
