// The custom-list editor on a list of 500 words (every row with text in all
// four columns), duplicate checking on, the cell editor on the first cell.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "screens/custom_lists/CustomListsPage.h"
#include "screens/custom_lists/ListEditorPage.h"
#include "shell/ListBox.h"
#include "shell/wndMain.h"

#include <QPushButton>

namespace {
const bool registered = PageBench::Register({
    QStringLiteral("List editor"),
    QStringLiteral("500 words, duplicate checking on"),
    QStringLiteral("long_lists.txt"),
    [](TestSupport::TestWindow& w) -> QWidget* {
        w.clickTopButton(5);
        auto* overview = w.page<CustomListsPage>();
        overview->cl0lbLists->selectRow(0);
        overview->cl0bnTop[1]->click();
        auto* editor = w.page<ListEditorPage>();
        w->CheckDupMode = true;
        editor->CheckCustomDups();
        return editor;
    },
});
}  // namespace
