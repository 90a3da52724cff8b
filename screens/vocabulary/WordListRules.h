#pragma once
// The rules of the word lists page without its widgets: which words the two
// lists hold and their cells, and the learned flag of a custom-list entry.

#include "screens/CategoryPicker.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace WordListRules {

// One row of a list: its cells and the word it stands for (the tag of its
// first cell).
struct Row {
    int word = 0;
    QStringList cells;
};

// The words of the selection, split by their learned mark, in word-number
// order: list 0 "Words to learn" (type, English, Spanish with its ending,
// the arrow cell), list 1 "Words learned" (the arrow cell, "English
// (Spanish)", type). The common filter (0 common only, 1 less common only,
// 2 all) never applies to custom lists. A selection the settings cannot hold
// together (a custom list named while fixed categories show, or the other
// way round) lists nothing.
std::array<std::vector<Row>, 2> FillLists(const CategoryPicker::Selection& s, int common);

// The texts of the count labels.
QString ToLearnText(int count);
QString LearnedText(int count);

// `entry` (English, type, Spanish, additional, flag) with its learned flag
// set: an entry of five fields gets its fifth replaced, one of four ("dog,m,
// perro,/a") gets the flag added, any other shape its first four fields (the
// missing ones empty) and the flag. An empty entry stays empty.
QString WithLearnedFlag(const QString& entry, bool learned);

// Marks word w learned or not and keeps the flag of its custom-list entry in
// step when it is a custom-list word. Built-in words keep their marks by word
// number in the settings file.
void SetLearned(int w, bool learned);

// The learned flag of every non-empty entry of custom list `list` (0 to 30).
void SetListFlags(int list, bool learned);

}  // namespace WordListRules
