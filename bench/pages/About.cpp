// The about page: the comments request, the icon, the name and the version.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "screens/options_help/AboutPage.h"

namespace {
const bool registered = PageBench::Register({
    QStringLiteral("About"),
    QStringLiteral("four lines and the icon"),
    QString(),
    [](TestSupport::TestWindow& w) -> QWidget* {
        w.clickTopButton(7);
        // The icon is a control of its own over the canvas: time both.
        return w.page<AboutPage>();
    },
});
}  // namespace
