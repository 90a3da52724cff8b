#include "screens/vocabulary/SearchRules.h"

#include "store/TextRules.h"
#include "store/Words.h"

#include <QStringBuilder>
#include <algorithm>

namespace SearchRules {

bool Matches(const QString& form, const QString& text, Mode mode) {
    const int at = TextRules::Find(form, text);
    return at == 0 || (at > 0 && mode == Mode::Containing);
}

std::vector<int> FindWords(const QString& typed, bool spanish, Mode mode) {
    const QString text = TextRules::TrimBlanks(typed);
    const int n = std::clamp(Words::nWords, 0, Words::MaxWord + 1);
    std::vector<int> found;
    found.reserve(n);
    for (int w = 0; w < n; ++w) {
        if (Matches(spanish ? Words::Spanish[w] : Words::English[w], text, mode))
            found.push_back(w);
    }
    return found;
}

std::array<QString, 4> ResultRow(int w) {
    if (w < 0 || w > Words::MaxWord) return {};
    const int c = Words::CategoryIdx[w];
    const int s = Words::SubCategoryIdx[w];
    // Built in one allocation each (or none), as a search may list every word.
    QString category;
    if (c >= 0 && c <= Words::MaxCategory) {
        const bool sub = s >= 0 && s <= Words::MaxSubCategory;
        category = Words::CategoryStr[c] % QLatin1String(" - ") %
                   (sub ? Words::SubCategoryStr[c][s] : QString());
    }
    const QString& ending = Words::FDifference[w];
    return {Words::WordType[w], Words::English[w],
            ending.isEmpty() ? Words::Spanish[w] : Words::Spanish[w] % ending, category};
}

}  // namespace SearchRules
