#pragma once
// The vocabulary search: which words of the word table a search text finds,
// and what a result row shows. Widget-free.

#include <QString>
#include <array>
#include <vector>

namespace SearchRules {

enum class Mode { Containing, StartingWith };

// True when `text` occurs in `form` (anywhere, or at its start), by the
// program's comparison rule. An empty text is found at the start of every
// form.
bool Matches(const QString& form, const QString& text, Mode mode);

// The word numbers, in table order, whose Spanish form (or English form)
// holds `typed` less its leading and trailing blanks. Only the base form is
// searched: not the plurals, nor the feminine ending.
std::vector<int> FindWords(const QString& typed, bool spanish, Mode mode);

// The four cells of word w's result row: type, English, Spanish with its
// feminine ending, "category - sub-category".
std::array<QString, 4> ResultRow(int w);

// The cells of ResultRow of each of `words`, in order, four to a row, as a
// list box takes them; the rows of one category and sub-category share one
// copy of its text.
std::vector<QString> ResultCells(const std::vector<int>& words);

}  // namespace SearchRules
