#include "screens/vocabulary/SearchRules.h"

#include "store/TextRules.h"
#include "store/Words.h"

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
    QString category;
    if (c >= 0 && c <= Words::MaxCategory) {
        category = Words::CategoryStr[c] + QStringLiteral(" - ");
        if (s >= 0 && s <= Words::MaxSubCategory) category += Words::SubCategoryStr[c][s];
    }
    return {Words::WordType[w], Words::English[w], Words::Spanish[w] + Words::FDifference[w],
            category};
}

}  // namespace SearchRules
