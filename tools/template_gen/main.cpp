// template_gen: makes the built-in crossword templates.
//
// Each template is grown at random from crossing answers of 3 to 11 cells,
// given a fill order, and kept only when the crossword filler completes it
// from a realistic vocabulary (the English-Spanish FreeDict dictionary, loaded
// as custom lists) for nearly every random seed. The answer counts aim at the
// table below. The result is written as generation/Templates.cpp, or as plain
// lines "size template text" for checking.
//
//   template_gen --out generation/Templates.cpp        all 75 places
//   template_gen --text out.txt --sizes 0 --places 2  a small run
// Options: --seed N (start of the random sequence), --trials N (fills per
// check), --patience N (layouts tried at the wanted count before it may move
// by one), --dict FILE --index FILE (the dictionary).

#include "generation/XWords.h"
#include "store/Preferences.h"
#include "store/Words.h"
#include "tools/template_gen/TemplateRules.h"
#include "tools/vocabulary/FreeDictVocabulary.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <vector>

namespace {

// Wanted numbers of answers, by size index and template number.
constexpr std::array<std::array<int, 15>, 5> kAnswerCounts{{
    {16, 18, 16, 17, 19, 19, 12, 12, 16, 15, 16, 14, 20, 16, 18},
    {24, 24, 24, 24, 24, 23, 26, 22, 23, 23, 23, 24, 21, 26, 24},
    {27, 26, 29, 28, 27, 26, 31, 26, 30, 30, 32, 30, 26, 29, 30},
    {40, 37, 40, 40, 42, 40, 33, 40, 38, 42, 40, 38, 36, 36, 32},
    {48, 48, 44, 44, 40, 35, 38, 52, 46, 50, 40, 42, 46, 42, 37},
}};

// The one template that is given, not made: size index 0, template 7.
const char* const kGivenTemplate =
    ",B,B,B,B,B,W1D3,B,B,B,B,B,B,B,B,B,W2A4,W,W,B,B,B,B,B,B,B,W3D1,B,W,B,W4D5,B,B,B,B,B,W5A2,W,W,W,"
    "W,W,W,B,B,B,W6D8,B,W,B,W,B,W,B,W7D10,B,W8A7,W,W,W,W,B,W9A9,W,W,W,W,B,W,B,W,B,W10D11,B,W,B,W,"
    "B,B,B,W11A6,W,W,W,W,W,W,B,B,B,B,B,W,B,W,B,W,B,B,B,B,B,B,B,W12A12,W,W,B,B,B,B,B,B,B,B,B,W,B,B,"
    "B,B,B";

struct Segment {
    bool across = true;
    int line = 0;  // row of an across answer, column of a down answer
    int a = 0;     // first and last cell along the line
    int b = 0;
    int Length() const { return b - a + 1; }
};

class Layout {
public:
    explicit Layout(int side) : side_(side), across_(side * side, -1), down_(side * side, -1) {}

    int Side() const { return side_; }
    const std::vector<Segment>& Segments() const { return segments_; }
    int AcrossAt(int col, int row) const { return across_[row * side_ + col]; }
    int DownAt(int col, int row) const { return down_[row * side_ + col]; }
    bool White(int col, int row) const {
        return col >= 0 && row >= 0 && col < side_ && row < side_ &&
               (AcrossAt(col, row) >= 0 || DownAt(col, row) >= 0);
    }

    // Adds the segment when every run of two or more white cells stays
    // exactly one answer; false (and nothing changed) otherwise.
    bool TryAdd(const Segment& s) {
        if (s.a < 0 || s.b >= side_ || s.Length() < TemplateRules::MinAnswer ||
            s.Length() > TemplateRules::MaxAnswer)
            return false;
        // The lattice: answers on odd rows and columns, from an even cell to
        // an even cell, so answers cross only at their 2nd, 4th, ... letters,
        // which in Spanish are mostly vowels.
        if (s.line % 2 != 1 || s.a % 2 != 0 || s.b % 2 != 0) return false;
        std::vector<int>& mine = s.across ? across_ : down_;
        for (int p = s.a; p <= s.b; ++p) {
            if (mine[Index(s, p)] >= 0) return false;
        }
        const int id = static_cast<int>(segments_.size());
        for (int p = s.a; p <= s.b; ++p) mine[Index(s, p)] = id;
        segments_.push_back(s);
        bool ok = s.across ? RowOk(s.line) : ColumnOk(s.line);
        for (int p = s.a; ok && p <= s.b; ++p) ok = s.across ? ColumnOk(p) : RowOk(p);
        if (!ok) {
            segments_.pop_back();
            for (int p = s.a; p <= s.b; ++p) mine[Index(s, p)] = -1;
        }
        return ok;
    }

    // True when TryAdd would accept the segment; changes nothing.
    bool Fits(const Segment& s) {
        if (!TryAdd(s)) return false;
        std::vector<int>& mine = s.across ? across_ : down_;
        segments_.pop_back();
        for (int p = s.a; p <= s.b; ++p) mine[Index(s, p)] = -1;
        return true;
    }

    // The number of white cells of the other direction the segment would
    // cross; -1 when it overlaps an answer of its own direction.
    int CrossingsIfAdded(const Segment& s) const {
        int n = 0;
        for (int p = s.a; p <= s.b; ++p) {
            if ((s.across ? across_ : down_)[Index(s, p)] >= 0) return -1;
            if ((s.across ? down_ : across_)[Index(s, p)] >= 0) ++n;
        }
        return n;
    }

    // Adds every segment in turn; false when one of them does not fit.
    bool AddAll(const std::vector<Segment>& segs) {
        for (const Segment& s : segs) {
            if (!TryAdd(s)) return false;
        }
        return true;
    }

    // True when every answer can be reached from the first by crossings.
    bool Connected() const {
        const int n = static_cast<int>(segments_.size());
        if (n == 0) return true;
        std::vector<int> seen(n, 0);
        std::vector<int> todo{0};
        seen[0] = 1;
        int reached = 1;
        while (!todo.empty()) {
            const int i = todo.back();
            todo.pop_back();
            for (int j : Crossing(i)) {
                if (!seen[j]) {
                    seen[j] = 1;
                    ++reached;
                    todo.push_back(j);
                }
            }
        }
        return reached == n;
    }

    // The answers that cross segment i.
    std::vector<int> Crossing(int i) const {
        std::vector<int> out;
        const Segment& s = segments_[i];
        for (int p = s.a; p <= s.b; ++p) {
            const int other = s.across ? down_[Index(s, p)] : across_[Index(s, p)];
            if (other >= 0) out.push_back(other);
        }
        return out;
    }

private:
    int Index(const Segment& s, int p) const {
        return s.across ? s.line * side_ + p : p * side_ + s.line;
    }
    // Every horizontal run of 2+ white cells in the row is one across answer.
    bool RowOk(int row) const {
        int col = 0;
        while (col < side_) {
            if (!White(col, row)) { ++col; continue; }
            int end = col;
            while (end + 1 < side_ && White(end + 1, row)) ++end;
            if (end > col) {
                const int id = AcrossAt(col, row);
                if (id < 0 || segments_[id].a != col || segments_[id].b != end) return false;
            }
            col = end + 1;
        }
        return true;
    }
    bool ColumnOk(int col) const {
        int row = 0;
        while (row < side_) {
            if (!White(col, row)) { ++row; continue; }
            int end = row;
            while (end + 1 < side_ && White(col, end + 1)) ++end;
            if (end > row) {
                const int id = DownAt(col, row);
                if (id < 0 || segments_[id].a != row || segments_[id].b != end) return false;
            }
            row = end + 1;
        }
        return true;
    }

    int side_;
    std::vector<int> across_;
    std::vector<int> down_;
    std::vector<Segment> segments_;
};

class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}

    int Draw(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // An odd length from 3 to 11, weighted by the number of candidates.
    int DrawLength(int side) {
        std::array<double, XWords::MaxAnswerLen + 1> w{};
        double total = 0;
        for (int n = TemplateRules::MinAnswer; n <= std::min(side, TemplateRules::MaxAnswer); n += 2) {
            w[n] = XWords::nInList[n];
            total += w[n];
        }
        double x = std::uniform_real_distribution<double>(0, total)(rng_);
        for (int n = TemplateRules::MinAnswer; n <= TemplateRules::MaxAnswer; ++n) {
            if (x < w[n]) return n;
            x -= w[n];
        }
        return TemplateRules::MinAnswer;
    }

    // Grows a connected layout of `count` answers; false when no answer can
    // be added before the count is reached. Each new answer crosses at least
    // one answer already there; it is drawn among all answers that fit,
    // weighted by its number of candidates and, with `crossWeight` below 1,
    // against crossing several answers at once (which closes cycles), and
    // with `shortness` above 0 toward short answers. With `splitPercent`, a
    // step splits an answer in two instead, which makes room for more.
    bool Grow(Layout& layout, int count, double crossWeight, double shortness, int splitPercent) {
        const int side = layout.Side();
        {
            const bool across = Draw(0, 1) == 0;
            const int length = DrawLength(side);
            const int a = 2 * Draw(0, (side - length) / 2);
            if (!layout.TryAdd(Segment{across, 2 * Draw(side / 8, (side - 1) / 2 - 1 - side / 8) + 1, a,
                                       a + length - 1}))
                return false;
        }
        std::vector<Segment> fits;
        std::vector<double> weights;
        while (static_cast<int>(layout.Segments().size()) < count) {
            if (Draw(0, 99) < splitPercent && Split(layout)) continue;
            fits.clear();
            weights.clear();
            for (int d = 0; d < 2; ++d) {
                for (int line = 1; line < side; line += 2) {
                    for (int a = 0; a < side; a += 2) {
                        for (int b = a + 2; b < side && b - a < TemplateRules::MaxAnswer; b += 2) {
                            const Segment s{d == 0, line, a, b};
                            const int crossings = layout.CrossingsIfAdded(s);
                            if (crossings <= 0 || !layout.Fits(s)) continue;
                            fits.push_back(s);
                            weights.push_back(XWords::nInList[s.Length()] * std::pow(crossWeight, crossings - 1) *
                                              std::exp(-shortness * s.Length()));
                        }
                    }
                }
            }
            if (fits.empty()) {
                if (!Split(layout)) return false;
                continue;
            }
            std::discrete_distribution<int> pick(weights.begin(), weights.end());
            layout.TryAdd(fits[pick(rng_)]);
        }
        return true;
    }

    // Splits one answer in two at one of its odd cells that no answer
    // crosses (the cell turns black), keeping the layout connected. False
    // when no answer can be split.
    bool Split(Layout& layout) {
        const std::vector<Segment> segs = layout.Segments();
        std::vector<std::pair<int, int>> cuts;
        for (int i = 0; i < static_cast<int>(segs.size()); ++i) {
            const Segment& s = segs[i];
            for (int g = s.a + 3; g <= s.b - 3; g += 2) {
                const int col = s.across ? g : s.line;
                const int row = s.across ? s.line : g;
                if ((s.across ? layout.DownAt(col, row) : layout.AcrossAt(col, row)) < 0)
                    cuts.emplace_back(i, g);
            }
        }
        std::shuffle(cuts.begin(), cuts.end(), rng_);
        for (const auto& [i, g] : cuts) {
            std::vector<Segment> next = segs;
            Segment tail = segs[i];
            next[i].b = g - 1;
            tail.a = g + 1;
            next.push_back(tail);
            Layout candidate(layout.Side());
            if (candidate.AddAll(next) && candidate.Connected()) {
                layout = candidate;
                return true;
            }
        }
        return false;
    }

    // A fill order in which every answer after the first crosses one placed
    // before it where the layout allows. Mode 0: next the answer crossing the
    // most placed answers (ties: the one crossing the latest placed answer,
    // then the one with more crossings, then at random), starting from an
    // answer with the most crossings; mode 1: the latest crossing first
    // (depth first); mode 2: as mode 0 from a random first answer.
    std::vector<int> Order(const Layout& layout, int mode) {
        const int n = static_cast<int>(layout.Segments().size());
        std::vector<std::vector<int>> crossing(n);
        for (int i = 0; i < n; ++i) crossing[i] = layout.Crossing(i);
        std::vector<int> stepOf(n, 0);
        std::vector<int> order;
        int first = 0;
        for (int i = 0; i < n; ++i) {
            if (crossing[i].size() > crossing[first].size() ||
                (crossing[i].size() == crossing[first].size() && Draw(0, 1) == 0))
                first = i;
        }
        if (mode == 2) first = Draw(0, n - 1);
        order.push_back(first);
        stepOf[first] = 1;
        while (static_cast<int>(order.size()) < n) {
            int best = -1;
            std::array<int, 4> bestKey{};
            for (int i = 0; i < n; ++i) {
                if (stepOf[i]) continue;
                int placed = 0;
                int latest = 0;
                for (int j : crossing[i]) {
                    if (stepOf[j]) {
                        ++placed;
                        latest = std::max(latest, stepOf[j]);
                    }
                }
                std::array<int, 4> key{};
                if (mode == 1) key = {latest, placed, static_cast<int>(crossing[i].size()), Draw(0, 999)};
                else key = {placed, latest, static_cast<int>(crossing[i].size()), Draw(0, 999)};
                if (placed == 0) key = {-1, 0, 0, Draw(0, 999)};
                if (best < 0 || key > bestKey) {
                    best = i;
                    bestKey = key;
                }
            }
            order.push_back(best);
            stepOf[best] = static_cast<int>(order.size());
        }
        return order;
    }

private:
    std::mt19937 rng_;
};

QString TemplateText(const Layout& layout, const std::vector<int>& order) {
    const int side = layout.Side();
    const int n = static_cast<int>(layout.Segments().size());
    std::vector<int> stepOf(n, 0);
    for (int k = 0; k < n; ++k) stepOf[order[k]] = k + 1;
    QString text;
    int number = 0;
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) {
            text += QLatin1Char(',');
            if (!layout.White(col, row)) {
                text += QLatin1Char('B');
                continue;
            }
            const int a = layout.AcrossAt(col, row);
            const int d = layout.DownAt(col, row);
            const bool startsAcross = a >= 0 && layout.Segments()[a].a == col;
            const bool startsDown = d >= 0 && layout.Segments()[d].a == row;
            text += QLatin1Char('W');
            if (!startsAcross && !startsDown) continue;
            text += QString::number(++number);
            if (startsAcross) text += QLatin1Char('A') + QString::number(stepOf[a]);
            if (startsDown) text += QLatin1Char('D') + QString::number(stepOf[d]);
        }
    }
    return text;
}

// How many of `trials` seeded fills of the text complete.
int Fills(const QString& text, int sizeIdx, int trials, unsigned seedBase) {
    XWords::CrossGrid[sizeIdx][0] = text;
    XWords::GetGridFromStr(sizeIdx, 0);
    int ok = 0;
    for (int t = 0; t < trials; ++t) {
        Preferences::RndNum.Seed(seedBase + static_cast<unsigned>(t));
        if (XWords::FillXWordGrid()) ++ok;
    }
    return ok;
}

int AnswerCount(const QString& text) {
    return static_cast<int>(text.count(QLatin1Char('A')) + text.count(QLatin1Char('D')));
}

// Makes one template of about `wanted` answers that fills for at least 95%
// of the seeds; the count moves away from `wanted` only after many failures.
QString MakeTemplate(Generator& gen, int sizeIdx, int wanted, int trials, int patience,
                     const std::set<QString>& taken) {
    const int side = 11 + 2 * sizeIdx;
    int growFailures = 0;
    for (int round = 0;; ++round) {
        const int spread = round / patience;  // 0, then +-1, +-2, ...
        const int count = wanted + gen.Draw(-spread, spread);
        Layout layout(side);
        const double crossWeight = std::pow(0.5, gen.Draw(0, 4));
        const double shortness = 0.1 * gen.Draw(-2, 2);
        if (!gen.Grow(layout, count, crossWeight, shortness, gen.Draw(0, 5) * 10)) {
            ++growFailures;
            continue;
        }
        for (int mode = 0; mode < 3; ++mode) {
            const QString text = TemplateText(layout, gen.Order(layout, mode));
            if (taken.count(text) || !TemplateRules::Check(text, side).problems.isEmpty()) continue;
            const int quick = std::max(4, trials / 5);
            if (Fills(text, sizeIdx, quick, 1000) < quick) continue;
            const int ok = Fills(text, sizeIdx, trials, 5000);
            if (ok * 100 >= trials * 95) {
                int crossings = 0;
                for (int i = 0; i < count; ++i) crossings += static_cast<int>(layout.Crossing(i).size());
                std::fprintf(stderr, "size %d: %d answers (wanted %d), %d cycles, %d of %d fills, round %d (%d layouts stuck)\n",
                             sizeIdx, count, wanted, crossings / 2 - count + 1, ok, trials, round, growFailures);
                return text;
            }
        }
    }
}

// The C++ source of the template table, one row of cells per line.
QString CppSource(const std::array<std::array<QString, 15>, 5>& texts, const QString& command) {
    QString out;
    QTextStream s(&out);
    s << "// The built-in crossword templates: 15 for each grid side 11, 13, 15, 17, 19.\n"
         "// Made by tools/template_gen (template 7 of side 11 is the given one) with\n"
         "//   " << command << "\n"
         "// Regenerate rather than edit by hand.\n\n"
         "#include \"generation/XWords.h\"\n\n"
         "#include <array>\n\n"
         "namespace XWords {\n\nnamespace {\n\n"
         "using TemplateTable = std::array<std::array<const char*, MaxTemplateIdx + 1>, MaxSizeIdx + 1>;\n\n";
    for (int sz = 0; sz < 5; ++sz) {
        const int side = 11 + 2 * sz;
        for (int t = 0; t < 15; ++t) {
            if (sz == 3 && t == 9) continue;
            s << "// Side " << side << ", template " << t << ": " << AnswerCount(texts[sz][t])
              << " answers.\n";
            s << "const char* const kT" << sz << "_" << t << " =\n";
            const QStringList codes = texts[sz][t].mid(1).split(QLatin1Char(','));
            for (int row = 0; row < side; ++row) {
                s << "    \"";
                for (int col = 0; col < side; ++col) s << ',' << codes.at(row * side + col);
                s << "\"" << (row == side - 1 ? ";\n\n" : "\n");
            }
        }
    }
    s << "const TemplateTable kTemplates{{\n";
    for (int sz = 0; sz < 5; ++sz) {
        s << "    {";
        for (int t = 0; t < 15; ++t) {
            // Place 9 of side 17 repeats place 4, so that grid comes up twice as often.
            s << "kT" << sz << "_" << (sz == 3 && t == 9 ? 4 : t) << (t < 14 ? ", " : "");
        }
        s << "},\n";
    }
    s << "}};\n\n}  // namespace\n\n"
         "const char* TemplateText(int sizeIdx, int templateIdx) {\n"
         "    if (sizeIdx < 0 || sizeIdx > MaxSizeIdx || templateIdx < 0 || templateIdx > MaxTemplateIdx)\n"
         "        return \"\";\n"
         "    return kTemplates[sizeIdx][templateIdx];\n"
         "}\n\n}  // namespace XWords\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    auto option = [&args](const QString& name, const QString& fallback) {
        const qsizetype i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
    };
    const QString outPath = option(QStringLiteral("--out"), QString());
    const QString textPath = option(QStringLiteral("--text"), QString());
    const unsigned seed = option(QStringLiteral("--seed"), QStringLiteral("1")).toUInt();
    const int trials = std::max(1, option(QStringLiteral("--trials"), QStringLiteral("60")).toInt());
    const int patience = std::max(1, option(QStringLiteral("--patience"), QStringLiteral("1500")).toInt());
    const int places = std::clamp(option(QStringLiteral("--places"), QStringLiteral("15")).toInt(), 1, 15);
    std::vector<int> sizes;
    for (const QString& s : option(QStringLiteral("--sizes"), QStringLiteral("0,1,2,3,4")).split(QLatin1Char(',')))
        sizes.push_back(std::clamp(s.toInt(), 0, 4));
    if (outPath.isEmpty() && textPath.isEmpty()) {
        std::fprintf(stderr, "usage: template_gen (--out FILE.cpp | --text FILE) [--sizes 0,1,..] "
                             "[--places N] [--seed N] [--trials N] [--dict FILE --index FILE]\n");
        return 2;
    }
    if (!outPath.isEmpty() && (places != 15 || sizes.size() != 5)) {
        std::fprintf(stderr, "--out needs every size and place\n");
        return 2;
    }

    const QStringList entries = FreeDictVocabulary::LoadEntries(
        option(QStringLiteral("--dict"), FreeDictVocabulary::DefaultDict),
        option(QStringLiteral("--index"), FreeDictVocabulary::DefaultIndex));
    if (entries.isEmpty()) {
        std::fprintf(stderr, "the dictionary could not be read\n");
        return 1;
    }
    FreeDictVocabulary::LoadAsCustomLists(entries);
    Preferences::Common = 2;
    XWords::FillXWordList();
    std::fprintf(stderr, "%lld dictionary entries, %d words\n", static_cast<long long>(entries.size()),
                 Words::nWords);

    Generator gen(seed);
    std::array<std::array<QString, 15>, 5> texts;
    std::set<QString> taken;
    QString lines;
    for (int sz : sizes) {
        for (int t = 0; t < places; ++t) {
            QString text;
            if (sz == 0 && t == 7) {
                text = QString::fromLatin1(kGivenTemplate);
                const int ok = Fills(text, sz, trials, 5000);
                std::fprintf(stderr, "size 0: the given template, %d of %d fills\n", ok, trials);
            } else if (sz == 3 && t == 9) {
                text = texts[3][4];
            } else {
                text = MakeTemplate(gen, sz, kAnswerCounts[sz][t], trials, patience, taken);
            }
            if (text.isEmpty()) text = MakeTemplate(gen, sz, kAnswerCounts[sz][t], trials, patience, taken);
            const QStringList problems = TemplateRules::Check(text, 11 + 2 * sz).problems;
            if (!problems.isEmpty()) {
                std::fprintf(stderr, "size %d template %d: %s\n", sz, t, qPrintable(problems.join("; ")));
                return 1;
            }
            texts[sz][t] = text;
            taken.insert(text);
            lines += QStringLiteral("%1 %2 %3\n").arg(sz).arg(t).arg(text);
        }
    }

    auto write = [](const QString& path, const QString& content) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.write(content.toUtf8());
        return file.commit();
    };
    if (!textPath.isEmpty() && !write(textPath, lines)) return 1;
    const QString command = QStringLiteral("template_gen --out generation/Templates.cpp --seed %1 --trials %2 --patience %3")
                                .arg(seed).arg(trials).arg(patience);
    if (!outPath.isEmpty() && !write(outPath, CppSource(texts, command))) return 1;
    return 0;
}
