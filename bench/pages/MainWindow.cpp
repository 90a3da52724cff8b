// The main window as a whole: the top bar over the word-list page.

#include "TestSupport.h"
#include "bench/Bench.h"

namespace {
const bool registered = PageBench::Register({
    QStringLiteral("Main window"),
    QStringLiteral("top bar and the word-list page"),
    QString(),
    [](TestSupport::TestWindow& w) -> QWidget* { return w->centralWidget(); },
});
}  // namespace
