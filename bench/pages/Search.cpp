// The vocabulary search: the word table full (10,001 words, most of them
// long custom-list words) and an empty search listing every one of them.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "screens/vocabulary/SearchPage.h"
#include "shell/wndMain.h"
#include "tests/screens/SearchFixture.h"

#include <QPushButton>

namespace {
const bool registered = PageBench::Register({
    QStringLiteral("Search"),
    QStringLiteral("empty search, all 10,001 words listed"),
    QString(),
    [](TestSupport::TestWindow& w) -> QWidget* {
        SearchFixture::FillWordTable();
        w->ShowScreen(ScreenSearch);
        SearchPage* page = w.page<SearchPage>();
        page->op1bnSearch[0]->click();
        return page;
    },
});
}  // namespace
