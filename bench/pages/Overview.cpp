// The overview page shown at start: its fourteen rows of text.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "screens/options_help/OverviewPage.h"
#include "shell/Canvas.h"

namespace {
const bool registered = PageBench::Register({
    QStringLiteral("Overview"),
    QStringLiteral("the whole overview text"),
    QString(),
    [](TestSupport::TestWindow& w) -> QWidget* {
        w->TopCanvas->show();
        for (QWidget* button : w->TopBtn) button->hide();
        w->ShowScreen(ScreenOverview);
        return w.page<OverviewPage>()->ovCanvas;
    },
});
}  // namespace
