#include "screens/Pages.h"

namespace {
// Stand-in until each page has its own class.
class BlankPage : public Page {
public:
    using Page::Page;
    void UpdateScreen(int) override {}
};
}  // namespace

namespace Screens {

PageSet CreatePages(wndMain& main) {
    PageSet pages{};
    for (int i = 0; i < PageCount; ++i) pages[i] = new BlankPage(main, i);
    return pages;
}

}  // namespace Screens
