// The puzzle page at its heaviest: a 19 x 19 standard crossword from the
// FreeDict vocabulary, with full clue lists, every letter filled in and
// every cell checked.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "screens/puzzles/CrosswordPage.h"
#include "screens/puzzles/PuzzleSetupPage.h"
#include "shell/Canvas.h"
#include "store/Preferences.h"
#include "tools/vocabulary/FreeDictVocabulary.h"

#include <QPushButton>
#include <QTest>

namespace {
const bool registered = PageBench::Register({
    QStringLiteral("Crossword"),
    QStringLiteral("19 x 19 standard crossword, full clue lists, all filled and checked"),
    QString(),
    [](TestSupport::TestWindow& w) -> QWidget* {
        const QStringList entries = FreeDictVocabulary::LoadEntries();
        if (entries.isEmpty()) return nullptr;  // dict-freedict-eng-spa is not installed
        FreeDictVocabulary::LoadAsCustomLists(entries);
        Preferences::Common = 2;
        Preferences::GridSizeIdx = 5;
        Preferences::XWordIdx = 1;
        w.clickTopButton(2);  // Crosswords
        QTest::mouseClick(w.page<PuzzleSetupPage>()->MainbnStart, Qt::LeftButton);
        if (w->ThisScreen != ScreenStandardCrossword) return nullptr;
        auto* page = w.page<CrosswordPage>();
        QTest::mouseClick(page->cw1bn1[5], Qt::LeftButton);  // Fill all
        return page->cw1Canvas;
    },
});
}  // namespace
