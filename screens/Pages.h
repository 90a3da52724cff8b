#pragma once
// Creates the program's 14 pages in page order.

#include "shell/Page.h"

namespace Screens {
PageSet CreatePages(wndMain& main);
}
