// The program's benchmark.
//
//   zintra_bench                      every section
//   zintra_bench generation [seeds]   puzzle and game generation (default 200 seeds)
//   zintra_bench pages [paints]       page paints (default 300 paints a page)
//   zintra_bench startup [runs]       the program and a bare window to their first paint (default 20)
//   zintra_bench interactions [rounds [text]]  actions that rebuild long lists or puzzles
//                                     (default 100 rounds; only rows holding text)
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
    if (std::strcmp(section, "startup") == 0) return RunStartupBench(count(2, 20));
    if (std::strcmp(section, "interactions") == 0) return RunInteractionBench(count(2, 100), argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    if (std::strcmp(section, "generation") == 0) return RunGenerationBench(count(2, 200));
    if (argc > 1) return RunGenerationBench(count(1, 200));
    const int generation = RunGenerationBench(200);
    std::printf("\n");
    const int pages = RunPageBench(300);
    std::printf("\n");
    const int interactions = RunInteractionBench(100);
    return pages != 0 || interactions != 0 ? 1 : generation;
}
