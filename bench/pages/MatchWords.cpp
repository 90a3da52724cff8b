// The match-words page at its heaviest: 16 long words and phrases, every
// slot filled (a quarter of them wrong, so both check colours show), the
// board checked and a placed word picked.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "generation/TestData.h"
#include "screens/word_games/MatchBoard.h"
#include "screens/word_games/MatchWordsPage.h"
#include "shell/Canvas.h"
#include "store/Preferences.h"

namespace {

QWidget* Prepare(TestSupport::TestWindow& w) {
    w.clickTopButton(3);  // Word Games
    Preferences::CustomListSelected = true;
    Preferences::SelectedCategory = 16;  // the fixture's list of long words
    Preferences::AllSelected = true;
    Preferences::Common = 2;
    Preferences::Learned = 2;
    TestData::WordGame = 1;
    if (!TestData::GetTestDataInit() || !TestData::GetTestDataMain()) return nullptr;
    w->ShowScreen(ScreenMatchWords);

    MatchBoard::Fill();
    for (int k = 0; k + 1 < MatchBoard::Rows(); k += 8)
        std::swap(TestData::Show1[0][k], TestData::Show1[0][k + 1]);
    TestData::FromCol = 1;
    TestData::FromRow = 3;
    return w.page<MatchWordsPage>()->wg2Canvas;
}

const bool registered = PageBench::Register({
    QStringLiteral("Match words"),
    QStringLiteral("16 long words and phrases, every slot filled, checked"),
    QStringLiteral("match_lists.txt"),
    Prepare,
});

}  // namespace
