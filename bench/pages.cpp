// Page paints: each registered page is put at its heaviest content in the
// real main window (1000 x 678, largest text) and its main canvas painted
// offscreen many times; one table row a page, median and 95th percentile of
// one paint in milliseconds.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "store/Preferences.h"

#include <QImage>
#include <QPainter>
#include <cstdio>

namespace PageBench {

namespace {
std::vector<Case>& Cases() {
    static std::vector<Case> cases;
    return cases;
}
}  // namespace

bool Register(Case c) {
    Cases().push_back(std::move(c));
    return true;
}

}  // namespace PageBench

int RunPageBench(int paints) {
    auto cases = PageBench::Cases();
    std::sort(cases.begin(), cases.end(),
              [](const PageBench::Case& a, const PageBench::Case& b) { return a.page < b.page; });
    std::printf("| page | content | text size | canvas | paint median ms | paint p95 ms |\n");
    std::printf("|---|---|---|---|---|---|\n");
    int failures = 0;
    for (const PageBench::Case& c : cases) {
        TestSupport::TestWindow window({.seed = 1, .customLists = c.customLists,
                                        .size = {1000, 678}, .mainFont = 22});
        QWidget* canvas = window.ok() ? c.prepare(window) : nullptr;
        if (!canvas || canvas->size().isEmpty()) {
            std::printf("| %s | %s | - | - | failed to open | - |\n", qPrintable(c.page),
                        qPrintable(c.content));
            ++failures;
            continue;
        }
        QImage image(canvas->size(), QImage::Format_ARGB32_Premultiplied);
        std::vector<double> ms;
        ms.reserve(paints);
        for (int i = 0; i < paints + 10; ++i) {
            image.fill(Qt::white);
            const auto t0 = std::chrono::steady_clock::now();
            canvas->render(&image);
            if (i >= 10) ms.push_back(Elapsed(t0));  // the first paints warm the caches
        }
        std::printf("| %s | %s | %d | %d x %d | %.2f | %.2f |\n", qPrintable(c.page),
                    qPrintable(c.content), Preferences::MainFont, canvas->width(),
                    canvas->height(), Percentile(ms, 0.5), Percentile(ms, 0.95));
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
