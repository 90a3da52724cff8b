// The custom-list overview: 30 lists with names of 25 characters, the last
// one selected, so the list box is full and scrolled.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "screens/custom_lists/CustomListsPage.h"
#include "shell/Canvas.h"
#include "store/Preferences.h"

namespace {
const bool registered = PageBench::Register({
    QStringLiteral("Custom lists"),
    QStringLiteral("30 lists, the last selected"),
    QStringLiteral("long_lists.txt"),
    [](TestSupport::TestWindow& w) -> QWidget* {
        Preferences::CustomListNo = 29;
        w.clickTopButton(5);
        return w.page<CustomListsPage>()->cl0Canvas;
    },
});
}  // namespace
