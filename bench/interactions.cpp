// Interactions: the user's actions that rebuild a long list or a puzzle,
// each timed in the real main window (1000 x 678, largest text) from the
// handler's start to the end of the page's next paint. One table row an
// action, median and 95th percentile in milliseconds.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "screens/custom_lists/CustomListsPage.h"
#include "screens/custom_lists/ListEditorPage.h"
#include "screens/puzzles/CrosswordPage.h"
#include "screens/puzzles/PuzzleSetupPage.h"
#include "screens/vocabulary/SearchPage.h"
#include "screens/vocabulary/SearchRules.h"
#include "screens/vocabulary/WordListPage.h"
#include "shell/Canvas.h"
#include "shell/ListBox.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"
#include "store/Words.h"
#include "tests/screens/SearchFixture.h"
#include "tools/vocabulary/FreeDictVocabulary.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

// Under valgrind --tool=callgrind --collect-atstart=no only the timed
// actions are counted, one dump per row: instruction counts that do not
// depend on the machine's load.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
// Without the valgrind header this macro and the toggle above expand to nothing, so the statements
// that use them become empty and the timing loop builds and runs unchanged.
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

// One action: `prepare` puts the window where the action starts (and
// returns the widget whose paint follows it), `act` is the timed action,
// `undo` (untimed) brings the window back for the next round.
struct Interaction {
    // With `content`, forms the "action: content" text that the run's `only` filter is matched
    // against, and the first two columns of the row.
    QString action;
    QString content;
    // Fixture handed to the test window when it is made; empty keeps the built-in words.
    QString customLists;
    // Returning false skips the timing and prints the row as failed.
    std::function<bool(TestSupport::TestWindow&)> prepare;
    // `round` is the loop index, warm-up rounds included. A null return means the action did not
    // reach its expected screen or contents, which ends the row as failed.
    std::function<QWidget*(TestSupport::TestWindow&, int round)> act;
    // Optional; when empty, the state one action leaves is where the next round starts.
    std::function<void(TestSupport::TestWindow&)> undo;
    // A nonzero cap still shrinks for short runs: with 100 rounds asked, min(60, max(20, 20))
    // gives 20 counted rounds; with 500, min(60, 100) gives 60.
    int rounds = 0;  // 0: as many as the run asks for
};

// The FreeDict vocabulary of the generation section: 5,000 entries spread
// evenly over the dictionary, as ten custom lists of 500.
const QStringList& FreeDict5000() {
    // Built once per process and shared by every interaction that needs it; empty when the
    // dictionary is not found, which each caller checks.
    static const QStringList picked = [] {
        const QStringList all = FreeDictVocabulary::LoadEntries();
        QStringList p;
        const int wanted = 10 * Preferences::MaxCustomEntry;
        // The 64-bit product keeps i * size from overflowing; with 50,000 entries and 5,000
        // wanted, every tenth entry is taken. A shorter dictionary stops the loop at its own size.
        for (int i = 0; i < wanted && i < all.size(); ++i)
            p << all.at(static_cast<qsizetype>(i) * all.size() / wanted);
        return p;
    }();
    return picked;
}

void SearchFor(TestSupport::TestWindow& w, const QString& text) {
    // Only sets the text; the search itself runs in the timed action.
    if (QLineEdit* field = w->AnswerField(22)) field->setText(text);
}

// The standard crossword of grid size `sizeIdx` (1: 11 x 11 ... 5: 19 x 19).
Interaction StandardStart(int sizeIdx, bool newPuzzle) {
    // Used only in the row's text: size index 5 gives 11 + 8 = 19.
    const int cells = 11 + 2 * (sizeIdx - 1);
    // Shared by the Start and the "New puzzle" cases; every preference is set before the
    // Crosswords button is clicked.
    const auto prepare = [sizeIdx](TestSupport::TestWindow& w) {
        if (FreeDict5000().isEmpty()) return false;  // dict-freedict-eng-spa is not installed
        FreeDictVocabulary::LoadAsCustomLists(FreeDict5000());
        Preferences::CustomListSelected = true;
        Preferences::SelectedCategory = Words::FirstCustomCategory;
        Preferences::AllSelected = true;
        Preferences::Common = 2;
        Preferences::Learned = 2;
        Preferences::GridSizeIdx = sizeIdx;
        Preferences::XWordIdx = 1;
        w.clickTopButton(2);  // Crosswords
        return true;
    };
    const auto start = [](TestSupport::TestWindow& w) {
        w.page<PuzzleSetupPage>()->MainbnStart_Action();
    };
    Interaction i;
    i.customLists = QString();
    i.content = QStringLiteral("standard %1 x %1, FreeDict 5,000 words").arg(cells);
    i.rounds = 60;
    if (!newPuzzle) {
        i.action = QStringLiteral("Start");
        i.prepare = prepare;
        i.act = [start](TestSupport::TestWindow& w, int round) -> QWidget* {
            // Seeding from the round makes each round's puzzle differ from the last yet repeat
            // from run to run.
            Preferences::RndNum.Seed(static_cast<std::uint32_t>(round + 1));
            start(w);
            // A failed generation leaves the crossword screen unshown, so the round fails.
            if (w->ThisScreen != ScreenStandardCrossword) return nullptr;
            return w.page<CrosswordPage>()->cw1Canvas;
        };
        // Back to the setup page, so the next Start begins where the first did.
        i.undo = [](TestSupport::TestWindow& w) { w->ShowScreen(ScreenPuzzleSetup); };
    } else {
        i.action = QStringLiteral("New puzzle");
        // One untimed Start puts the crossword page up, so the first timed round already has a
        // puzzle to replace.
        i.prepare = [prepare, start](TestSupport::TestWindow& w) {
            if (!prepare(w)) return false;
            start(w);
            return w->ThisScreen == ScreenStandardCrossword;
        };
        i.act = [](TestSupport::TestWindow& w, int round) -> QWidget* {
            Preferences::RndNum.Seed(static_cast<std::uint32_t>(round + 1));
            auto* page = w.page<CrosswordPage>();
            // No undo follows: each new puzzle replaces the last, leaving the page ready for the
            // next round.
            page->cw1bn_Action(1);
            if (w->ThisScreen != ScreenStandardCrossword) return nullptr;
            return page->cw1Canvas;
        };
    }
    return i;
}

std::vector<Interaction> Interactions() {
    std::vector<Interaction> all;

    Interaction fullSearch;
    fullSearch.action = QStringLiteral("Search");
    fullSearch.content = QStringLiteral("empty search, all 10,001 words listed");
    fullSearch.prepare = [](TestSupport::TestWindow& w) {
        SearchFixture::FillWordTable();
        w->ShowScreen(ScreenSearch);
        SearchFor(w, QString());
        return true;
    };
    fullSearch.act = [](TestSupport::TestWindow& w, int) -> QWidget* {
        SearchPage* page = w.page<SearchPage>();
        page->op1bnSearch_Action(1);
        return page;
    };
    all.push_back(fullSearch);

    // The copy keeps the action and the timed search; only the search text and the row's content
    // differ.
    Interaction fiveFound = fullSearch;
    fiveFound.content = QStringLiteral("5 of 10,001 words found");
    fiveFound.prepare = [](TestSupport::TestWindow& w) {
        SearchFixture::FillWordTable();
        w->ShowScreen(ScreenSearch);
        // The first part of a built-in English word that five words hold.
        for (int k = 0; k < Words::nFixedWords; ++k) {
            for (int len = 3; len <= 5; ++len) {
                const QString part = Words::English[k].left(len);
                // Prefixes of 3 to 5 letters of each built-in word are tried in order; the first
                // with exactly five containing matches is used.
                if (SearchRules::FindWords(part, false, SearchRules::Mode::Containing).size() == 5) {
                    SearchFor(w, part);
                    return true;
                }
            }
        }
        // No such prefix makes the row fail rather than time a different result count.
        return false;
    };
    all.push_back(fiveFound);

    Interaction wordLists;
    wordLists.action = QStringLiteral("Word lists");
    wordLists.content = QStringLiteral("one list of 500 words to learn and 500 learned");
    wordLists.prepare = [](TestSupport::TestWindow& w) {
        // Two lists of 500 are needed, so fewer than 1,000 entries fail the row.
        if (FreeDict5000().size() < 1000) return false;
        FreeDictVocabulary::LoadAsCustomLists(FreeDict5000().mid(0, 1000));
        // The second list's words join the first list, learned: 500 rows a side.
        const int first = Words::FirstCustomCategory;
        // Only words after the built-in ones are moved; built-in words keep their categories.
        for (int k = Words::nFixedWords; k < Words::nWords; ++k) {
            if (Words::CategoryIdx[k] != first + 1) continue;
            Words::CategoryIdx[k] = first;
            Words::Learned[k] = true;
        }
        Preferences::CustomListSelected = true;
        Preferences::SelectedCategory = first;
        Preferences::AllSelected = true;
        Preferences::Common = 2;
        w->ShowScreen(ScreenWordLists);
        return true;
    };
    wordLists.act = [](TestSupport::TestWindow& w, int) -> QWidget* {
        WordListPage* page = w.page<WordListPage>();
        page->RefillWordList();
        // The row counts confirm the refill produced 500 rows on each side; anything else fails
        // the round.
        return page->wl0List[0]->rowCount() == 500 && page->wl0List[1]->rowCount() == 500
                   ? page
                   : nullptr;
    };
    all.push_back(wordLists);

    Interaction editor;
    editor.action = QStringLiteral("Edit list");
    editor.content = QStringLiteral("list editor opened on 500 words");
    editor.customLists = QStringLiteral("long_lists.txt");
    editor.prepare = [](TestSupport::TestWindow& w) {
        w.clickTopButton(5);
        w.page<CustomListsPage>()->cl0lbLists->selectRow(0);
        return true;
    };
    editor.act = [](TestSupport::TestWindow& w, int) -> QWidget* {
        // Opens the editor on the list selected in prepare or undo.
        w.page<CustomListsPage>()->cl0bnTop_Action(1);
        auto* page = w.page<ListEditorPage>();
        return w->ThisScreen == ScreenCustomListEditor && page->cl1List->rowCount() >= 500 ? page
                                                                                    : nullptr;
    };
    editor.undo = [](TestSupport::TestWindow& w) {
        w.page<ListEditorPage>()->cl1bnCancel_Action();
        // Reselecting the first list makes every round open the editor on the same 500 words.
        w.page<CustomListsPage>()->cl0lbLists->selectRow(0);
    };
    all.push_back(editor);

    // The smallest and largest grids, each timed as Start and as "New puzzle".
    for (int size : {1, 5}) {
        all.push_back(StandardStart(size, false));
        all.push_back(StandardStart(size, true));
    }
    return all;
}

}  // namespace

int RunInteractionBench(int rounds, const QString& only) {
    std::printf("| action | content | median ms | p95 ms | rounds |\n");
    std::printf("|---|---|---|---|---|\n");
    int failures = 0;
    for (const Interaction& c : Interactions()) {
        // For example, "Search" keeps both search rows and "19 x 19" both rows of the largest
        // grid.
        if (!only.isEmpty() && !(c.action + QStringLiteral(": ") + c.content).contains(only))
            continue;
        // A fresh window for each row, so nothing one row leaves behind changes the next.
        TestSupport::TestWindow window({.seed = 1, .customLists = c.customLists,
                                        .size = {1000, 678}, .mainFont = 22});
        const int n = c.rounds > 0 ? std::min(c.rounds, std::max(rounds / 5, 20)) : rounds;
        std::vector<double> ms;
        // prepare runs only when the window opened.
        bool ok = window.ok() && c.prepare(window);
        QImage image(1000, 678, QImage::Format_ARGB32_Premultiplied);
        // n + 3 rounds in all; the first three run untimed.
        for (int i = 0; ok && i < n + 3; ++i) {
            const bool counted = i >= 3;  // the first rounds warm the caches
            // With collection started off, only counted rounds reach callgrind; the second toggle
            // below turns it off again before any failure check.
            if (counted) CALLGRIND_TOGGLE_COLLECT;
            const auto t0 = std::chrono::steady_clock::now();
            QWidget* shown = c.act(window, i);
            // Rendering into the image forces the paint now, so the time covers the action and the
            // paint that follows it.
            if (shown) shown->render(&image);
            if (counted) {
                ms.push_back(Elapsed(t0));
                CALLGRIND_TOGGLE_COLLECT;
            }
            if (!shown) {
                ok = false;
                break;
            }
            // The undo is untimed and runs after the time is taken.
            if (c.undo) c.undo(window);
        }
        if (!ok) {
            std::printf("| %s | %s | failed | - | - |\n", qPrintable(c.action), qPrintable(c.content));
            ++failures;
            continue;
        }
        // One named dump per row, after its counted rounds.
        CALLGRIND_DUMP_STATS_AT(qPrintable(c.action + QStringLiteral(": ") + c.content));
        std::printf("| %s | %s | %.2f | %.2f | %d |\n", qPrintable(c.action),
                    qPrintable(c.content), Percentile(ms, 0.5), Percentile(ms, 0.95),
                    static_cast<int>(ms.size()));
        std::fflush(stdout);
    }
    // Any failed row makes the exit code 1.
    return failures == 0 ? 0 : 1;
}
