// The word lists page at its heaviest: the whole page with both lists full,
// the picker's two columns, the filter box and the instructions.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "screens/vocabulary/WordListPage.h"
#include "store/Preferences.h"
#include "store/Words.h"

namespace {
const bool registered = PageBench::Register({
    QStringLiteral("Word lists"),
    QStringLiteral("the whole page: Body / All, both lists full, two picker columns"),
    QString(),
    [](TestSupport::TestWindow& w) -> QWidget* {
        Preferences::SelectedCategory = 1;
        Preferences::SelectedSubCategory = Words::nSubCategories[1];
        Preferences::AllSelected = true;
        Preferences::Common = 2;
        for (int k = 15; k < 30; k += 2) Words::Learned[k] = true;
        WordListPage* page = w.page<WordListPage>();
        page->UpdateWLScreen();
        return page;
    },
});
}  // namespace
