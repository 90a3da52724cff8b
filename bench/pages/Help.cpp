// The docked help window on its longest page, the custom-list editor's.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "screens/options_help/wndHints.h"

namespace {
const bool registered = PageBench::Register({
    QStringLiteral("Help window"),
    QStringLiteral("page 14, 44 lines"),
    QString(),
    [](TestSupport::TestWindow& w) -> QWidget* {
        w.clickTopButton(8);
        auto* hints = qobject_cast<wndHints*>(w->OpenHints());
        if (!hints) return nullptr;
        hints->GetHints(ScreenCustomListEditor);
        return hints;
    },
});
}  // namespace
