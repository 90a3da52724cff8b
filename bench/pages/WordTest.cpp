// The vocabulary test page at its heaviest: the whole page with a test of 20
// questions, every row marked (ticks and crosses), the picker with two
// columns and the filter box.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "generation/TestData.h"
#include "screens/vocabulary/WordTestPage.h"
#include "shell/wndMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
const bool registered = PageBench::Register({
    QStringLiteral("Word test"),
    QStringLiteral("the whole page: 20 questions, all marked, half of them right"),
    QStringLiteral("setup_lists.txt"),
    [](TestSupport::TestWindow& w) -> QWidget* {
        w.clickTopButton(1);  // Word Tests: Animals / Birds
        WordTestPage* page = w.page<WordTestPage>();
        page->wt0rbCustom[1]->click();  // the list of twenty words
        for (int k = 0; k < TestData::nWordsInTest; ++k)
            w->AllEdit[k]->setText(k % 2 ? TestData::Answer[k] : QStringLiteral("no"));
        page->wt0bn[2]->click();  // Check all
        return page;
    },
});
}  // namespace
