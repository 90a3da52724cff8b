// Start-up: the program to its first paint against a bare QWidget window of
// the same size built in the same tree (bench/startup), interleaved, each
// run a fresh process on a fresh home folder; wall time from the start of
// the process to the end of its first paint, and the process's peak memory.

#include "bench/Bench.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double ms = 0;
    double peakMiB = 0;
    QByteArray output;
};

Run Spawn(const QStringList& args) {
    Run run;
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    int out[2];
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<QByteArray> bytes;
    for (const QString& a : args) bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes) argv.push_back(b.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, n);
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.ms = Elapsed(t0);
    run.peakMiB = usage.ru_maxrss / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !run.output.isEmpty();
    return run;
}

}  // namespace

int RunStartupBench(int runs) {
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/zintra_startup");
    const QByteArray home = qgetenv("HOME");
    // The program's window size, for the bare window.
    const Run first = Spawn({probe, QStringLiteral("program")});
    const QStringList size = QString::fromLatin1(first.output).simplified().split(QLatin1Char(' '));
    if (!first.ok || size.size() != 2) {
        std::fprintf(stderr, "%s did not paint\n", qPrintable(probe));
        return 1;
    }
    // The program, the bare window, and the bare window drawing one line of
    // text: the last shows what the font system costs any first screen with
    // text, which the bare window never starts.
    struct Window {
        const char* name;
        QStringList args;
        std::vector<double> ms, mib;
    };
    std::vector<Window> windows = {
        {"the program", {probe, QStringLiteral("program")}, {}, {}},
        {"bare QWidget", {probe, QStringLiteral("bare"), size[0], size[1]}, {}, {}},
        {"bare QWidget, one line of text", {probe, QStringLiteral("bare-text"), size[0], size[1]}, {}, {}},
    };
    for (int i = 0; i < runs; ++i) {
        for (Window& w : windows) {
            const Run r = Spawn(w.args);
            if (!r.ok) {
                std::fprintf(stderr, "a start-up run failed\n");
                return 1;
            }
            w.ms.push_back(r.ms);
            w.mib.push_back(r.peakMiB);
        }
    }
    qputenv("HOME", home);
    std::printf("| window | size | runs | to first paint median ms | p95 ms | peak memory median MiB |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (Window& w : windows)
        std::printf("| %s | %s x %s | %d | %.1f | %.1f | %.1f |\n", w.name, qPrintable(size[0]),
                    qPrintable(size[1]), runs, Percentile(w.ms, 0.5), Percentile(w.ms, 0.95),
                    Percentile(w.mib, 0.5));
    const double pm = Percentile(windows[0].ms, 0.5), pr = Percentile(windows[0].mib, 0.5);
    for (size_t k = 1; k < windows.size(); ++k)
        std::printf("| ratio to %s | | | %.2f | | %.2f |\n", windows[k].name,
                    pm / Percentile(windows[k].ms, 0.5), pr / Percentile(windows[k].mib, 0.5));
    return 0;
}
