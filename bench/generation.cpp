// Generation benchmark: builds every puzzle type and size over many seeds,
// with the 90 built-in words and with the FreeDict English-Spanish vocabulary
// as ten custom lists of up to 500 words, and prints one table of success
// rates, times of one Start and one "New puzzle", and attempts used.

#include "generation/PuzzleAttempts.h"
#include "generation/TestData.h"
#include "generation/XWords.h"
#include "store/Preferences.h"
#include "store/Words.h"
#include "tools/vocabulary/FreeDictVocabulary.h"
#include "bench/Bench.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

struct Config {
    const char* type;
    int puzzleType;  // member of the puzzle-type group: 0 free, 1 standard, 2 and 3 search
    int size;        // standard: grid size index 1..5; others: words wanted
};

struct Vocabulary {
    const char* name;
    int lists;  // custom lists 0..lists-1 hold the words
};

struct Result {
    int starts = 0, startOk = 0, news = 0, newOk = 0;
    std::vector<double> startMs, newMs;
    std::vector<int> attempts;
};

// The words of the built-in records as one custom list, so the free-format
// crossword and the word search can select all 90 of them at once.
QStringList BuiltInEntries() {
    QStringList entries;
    Words::InitWords();
    for (int w = 0; w < Words::nFixedWords; ++w)
        entries << Words::English[w] + QStringLiteral(",,") + Words::Spanish[w] + QStringLiteral(",,N");
    return entries;
}

void LoadVocabulary(const QStringList& entries) {
    Preferences::ResetForTest();
    XWords::ResetForTest();
    TestData::ResetForTest();
    XWords::Init();
    FreeDictVocabulary::LoadAsCustomLists(entries);
    Preferences::CustomListSelected = true;
    Preferences::AllSelected = true;
    Preferences::Common = 2;
    Preferences::Learned = 2;
    TestData::Crosswords = true;
}

Result Run(const Config& config, const Vocabulary& vocabulary, int seeds) {
    Result result;
    TestData::PuzzleType = config.puzzleType;
    TestData::WordSearch = config.puzzleType >= 2;
    Preferences::XWordIdx = config.puzzleType;
    if (config.puzzleType == 1) Preferences::GridSizeIdx = config.size;
    if (config.puzzleType == 0) Preferences::nFreeWords = config.size;
    if (config.puzzleType >= 2) Preferences::nSearchWords = config.size;
    for (int seed = 1; seed <= seeds; ++seed) {
        Preferences::RndNum.Seed(static_cast<std::uint32_t>(seed));
        Preferences::SelectedCategory = Words::FirstCustomCategory + seed % vocabulary.lists;

        auto t0 = std::chrono::steady_clock::now();
        bool ok = TestData::GetTestDataInit() && TestData::GetTestDataMain();
        result.startMs.push_back(Elapsed(t0));
        ++result.starts;
        result.startOk += ok ? 1 : 0;
        result.attempts.push_back(TestData::PuzzleAttemptsUsed);
        if (!ok) continue;

        t0 = std::chrono::steady_clock::now();
        ok = TestData::GetTestDataMain();
        result.newMs.push_back(Elapsed(t0));
        ++result.news;
        result.newOk += ok ? 1 : 0;
        result.attempts.push_back(TestData::PuzzleAttemptsUsed);
    }
    return result;
}

}  // namespace

int RunGenerationBench(int seeds) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    // Shortage questions are answered with O.K.; failures are counted.
    Preferences::SetMessageHandler([](const QString&, const QString&, bool) { return true; });

    const std::vector<Config> configs = {
        {"free format", 0, 10},  {"free format", 0, 15},  {"free format", 0, 20},
        {"standard", 1, 1},      {"standard", 1, 2},      {"standard", 1, 3},
        {"standard", 1, 4},      {"standard", 1, 5},
        {"search forward", 2, 10}, {"search forward", 2, 15}, {"search forward", 2, 20},
        {"search forward", 2, 25}, {"search all ways", 3, 10}, {"search all ways", 3, 15},
        {"search all ways", 3, 20}, {"search all ways", 3, 25},
    };

    const QStringList builtIn = BuiltInEntries();
    QStringList freeDict = FreeDictVocabulary::LoadEntries();
    if (freeDict.isEmpty()) {
        std::fprintf(stderr, "FreeDict vocabulary not found (install dict-freedict-eng-spa)\n");
        return 1;
    }
    // Ten lists of up to 500 words, spread over the whole dictionary.
    QStringList picked;
    const int wanted = 10 * Preferences::MaxCustomEntry;
    for (int i = 0; i < wanted && i < freeDict.size(); ++i)
        picked << freeDict.at(static_cast<qsizetype>(i) * freeDict.size() / wanted);

    std::printf("| puzzle | size or words | vocabulary | Start ok | New ok | Start median ms | "
                "Start p95 ms | New median ms | New p95 ms | attempts mean | attempts max |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    const std::pair<Vocabulary, const QStringList*> vocabularies[] = {
        {{"built-in (90)", 1}, &builtIn},
        {{"FreeDict (10 x 500)", 10}, &picked},
    };
    for (const auto& [vocabulary, entries] : vocabularies) {
        LoadVocabulary(*entries);
        for (const Config& config : configs) {
            const Result r = Run(config, vocabulary, seeds);
            double mean = 0;
            int most = 0;
            for (int a : r.attempts) {
                mean += a;
                most = std::max(most, a);
            }
            if (!r.attempts.empty()) mean /= r.attempts.size();
            const QString size = config.puzzleType == 1
                                     ? QStringLiteral("%1 x %1").arg(11 + 2 * (config.size - 1))
                                     : QStringLiteral("%1 words").arg(config.size);
            // A Start that fails is followed by no "New puzzle".
            const auto cell = [](bool any, double value, const char* format) {
                return any ? QString::asprintf(format, value) : QStringLiteral("-");
            };
            const bool anyNew = r.news > 0;
            std::printf("| %s | %s | %s | %.1f%% | %s | %.2f | %.2f | %s | %s | %.2f | %d |\n",
                        config.type, qPrintable(size), vocabulary.name,
                        100.0 * r.startOk / std::max(1, r.starts),
                        qPrintable(cell(anyNew, 100.0 * r.newOk / std::max(1, r.news), "%.1f%%")),
                        Percentile(r.startMs, 0.5), Percentile(r.startMs, 0.95),
                        qPrintable(cell(anyNew, Percentile(r.newMs, 0.5), "%.2f")),
                        qPrintable(cell(anyNew, Percentile(r.newMs, 0.95), "%.2f")), mean, most);
            std::fflush(stdout);
        }
    }
    Preferences::SetMessageHandler({});
    return 0;
}
