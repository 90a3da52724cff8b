// The program's benchmark.
//
//   zintra_bench                      both sections
//   zintra_bench generation [seeds]   puzzle and game generation (default 200 seeds)
//   zintra_bench pages [paints]       page paints (default 300 paints a page)
//   zintra_bench [seeds]              generation, as before

#include "bench/Bench.h"

#include <QApplication>
#include <QByteArray>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    // The pages are painted offscreen unless a display is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* section = argc > 1 ? argv[1] : "";
    const auto count = [&](int at, int fallback) {
        return argc > at ? std::max(1, std::atoi(argv[at])) : fallback;
    };
    if (std::strcmp(section, "pages") == 0) return RunPageBench(count(2, 300));
    if (std::strcmp(section, "generation") == 0) return RunGenerationBench(count(2, 200));
    if (argc > 1) return RunGenerationBench(count(1, 200));
    const int generation = RunGenerationBench(200);
    std::printf("\n");
    return RunPageBench(300) != 0 ? 1 : generation;
}
