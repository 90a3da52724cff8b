// The vocabulary test page at its heaviest: the whole page with a test of 20
// questions, every row marked (ticks and crosses), the picker with two
// columns and the filter box; and the same with 20 long phrases, whose
// prompts are elided.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "generation/TestData.h"
#include "screens/vocabulary/WordTestPage.h"
#include "shell/wndMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The first custom list's test, every row marked, half of them right.
QWidget* MarkedTestOfTheFirstList(TestSupport::TestWindow& w) {
    w.clickTopButton(1);  // Word Tests: Animals / Birds
    WordTestPage* page = w.page<WordTestPage>();
    page->wt0rbCustom[1]->click();  // the first custom list
    for (int k = 0; k < TestData::nWordsInTest; ++k)
        w->AllEdit[k]->setText(k % 2 ? TestData::Answer[k] : QStringLiteral("no"));
    page->wt0bn[2]->click();  // Check all
    return page;
}

const bool registered = PageBench::Register({
    QStringLiteral("Word test"),
    QStringLiteral("the whole page: 20 questions, all marked, half of them right"),
    QStringLiteral("setup_lists.txt"),
    MarkedTestOfTheFirstList,
});
const bool longPhrases = PageBench::Register({
    QStringLiteral("Word test, long phrases"),
    QStringLiteral("the whole page: 20 phrases of about 120 characters, prompts elided, all marked"),
    QStringLiteral("long_phrases.txt"),
    MarkedTestOfTheFirstList,
});
}  // namespace
