// The options page: four boxes with their headers, both text lines, the
// presets, the text-size spinner, the check box and the search button.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "screens/options_help/OptionsPage.h"
#include "shell/Canvas.h"

namespace {
const bool registered = PageBench::Register({
    QStringLiteral("Options"),
    QStringLiteral("four boxes, both lines"),
    QString(),
    [](TestSupport::TestWindow& w) -> QWidget* {
        w.clickTopButton(6);
        return w.page<OptionsPage>()->op0Canvas;
    },
});
}  // namespace
