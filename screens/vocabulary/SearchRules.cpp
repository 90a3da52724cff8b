/*
 * Finds which word numbers a typed search text matches in the word tables and builds the four-cell
 * result rows a list box shows. FindWords trims the text, walks the table in word-number order and
 * tests the Spanish or English form of each word with Matches. ResultCells turns the found numbers
 * into a flat list of cells, reusing the category text while consecutive words share category and
 * sub-category. Only the Words tables are read; no state is kept between calls.
 */
#include "screens/vocabulary/SearchRules.h"

#include "store/TextRules.h"
#include "store/Words.h"

#include <QStringBuilder>
#include <algorithm>

namespace SearchRules {

bool Matches(const QString& form, const QString& text, Mode mode) {
    // A position of 0 satisfies both modes and a later position satisfies only Containing; a
    // negative result matches in neither. For example, a position of 1 gives true for Containing
    // and false for StartingWith.
    const int at = TextRules::Find(form, text);
    return at == 0 || (at > 0 && mode == Mode::Containing);
}

std::vector<int> FindWords(const QString& typed, bool spanish, Mode mode) {
    const QString text = TextRules::TrimBlanks(typed);
    // Clamping keeps the loop inside indices 0..MaxWord of the table arrays, even if nWords is
    // negative or larger than the table.
    const int n = std::clamp(Words::nWords, 0, Words::MaxWord + 1);
    std::vector<int> found;
    found.reserve(n);
    for (int w = 0; w < n; ++w) {
        if (Matches(spanish ? Words::Spanish[w] : Words::English[w], text, mode))
            found.push_back(w);
    }
    return found;
}

namespace {

// "category - sub-category" of category c and sub-category s.
QString CategoryText(int c, int s) {
    if (c < 0 || c > Words::MaxCategory) return {};
    // An out-of-range sub-category still yields "category - " with nothing after the dash.
    const bool sub = s >= 0 && s <= Words::MaxSubCategory;
    return Words::CategoryStr[c] % QLatin1String(" - ") %
           (sub ? Words::SubCategoryStr[c][s] : QString());
}

// The Spanish form with its feminine ending, made in one allocation.
QString SpanishWithEnding(int w) {
    const QString& spanish = Words::Spanish[w];
    const QString& ending = Words::FDifference[w];
    // With no ending, the stored Spanish string is returned as it is and no new text is built.
    if (ending.isEmpty()) return spanish;
    QString text;
    text.reserve(spanish.size() + ending.size());
    text.append(spanish).append(ending);
    return text;
}

std::array<QString, 4> RowWith(int w, QString category) {
    return {Words::WordType[w], Words::English[w], SpanishWithEnding(w), std::move(category)};
}

}  // namespace

std::array<QString, 4> ResultRow(int w) {
    // An out-of-range word gives four empty cells.
    if (w < 0 || w > Words::MaxWord) return {};
    return RowWith(w, CategoryText(Words::CategoryIdx[w], Words::SubCategoryIdx[w]));
}

std::vector<QString> ResultCells(const std::vector<int>& words) {
    std::vector<QString> cells;
    cells.reserve(4 * words.size());
    // The words of a sub-category stand together in the table, so a row
    // mostly shares the category text of the row before it.
    int lastC = -1, lastS = -1;
    QString category;
    for (const int w : words) {
        std::array<QString, 4> row;
        // An out-of-range word still pushes four empty cells, so the cells stay four to a row and
        // aligned with `words`.
        if (w >= 0 && w <= Words::MaxWord) {
            const int c = Words::CategoryIdx[w];
            const int s = Words::SubCategoryIdx[w];
            // The text is rebuilt when the pair changes, or when the cached text is null, as after
            // an out-of-range category.
            if (c != lastC || s != lastS || category.isNull()) {
                category = CategoryText(c, s);
                lastC = c;
                lastS = s;
            }
            row = RowWith(w, category);
        }
        for (QString& cell : row) cells.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace SearchRules
