#pragma once
// What the benchmark's sections share.

#include <QString>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace TestSupport {
class TestWindow;
}

// The value below which the share `p` (0 to 1) of the samples lie.
inline double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

// Milliseconds since `from`.
inline double Elapsed(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

// Generation: every puzzle type and size over `seeds` seeds.
int RunGenerationBench(int seeds);

// Pages: each registered page's paint, `paints` times.
int RunPageBench(int paints);

// Start-up: the program to its first paint against a bare window, `runs`
// times each, interleaved.
int RunStartupBench(int runs);

// Interactions: actions that rebuild a long list or a puzzle, `rounds` times;
// only those whose "action: content" holds `only`, when it is not empty.
int RunInteractionBench(int rounds, const QString& only = QString());

namespace PageBench {

// One page at its heaviest: the real main window at 1000 x 678 with the
// largest text size it allows, put on the page and filled by `prepare`,
// which returns the widget whose paint is timed (the page's main canvas).
struct Case {
    QString page;     // the page, as the table names it
    QString content;  // what it shows while timed
    QString customLists;  // a fixture of tests/support/fixtures, "" for the built-in words
    std::function<QWidget*(TestSupport::TestWindow& window)> prepare;
};

// Adds a case; a file of bench/pages/ registers its page with
//   static const bool registered = PageBench::Register({...});
bool Register(Case c);

}  // namespace PageBench
