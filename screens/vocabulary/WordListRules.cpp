/*
 * Splits the words of the current picker selection into a to-learn list and a learned list with
 * their display cells. It also keeps the learned flag written in custom-list entry strings in step
 * with Words::Learned. FillLists tests each word with Listed and sorts it by its learned mark.
 * SetLearned and SetListFlags rewrite entries of Preferences::CustomListStrs through
 * WithLearnedFlag.
 */
#include "screens/vocabulary/WordListRules.h"

#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

namespace WordListRules {

namespace {

bool Listed(int w, const CategoryPicker::Selection& s, int common) {
    if (Words::CategoryIdx[w] != s.category) return false;
    if (!s.allSelected && Words::SubCategoryIdx[w] != s.subCategory) return false;
    if (s.customLists) return true;
    // With filter 2 every word passes. A common word is dropped only by filter 1 (less common
    // only), and a less common word only by filter 0.
    return Words::Common[w] ? common != 1 : common != 0;
}

}  // namespace

std::array<std::vector<Row>, 2> FillLists(const CategoryPicker::Selection& s, int common) {
    std::array<std::vector<Row>, 2> lists;
    const bool customCategory = s.category >= Words::FirstCustomCategory;
    // An out-of-range category, or one whose kind does not match the source shown, gives two empty
    // lists.
    if (s.category < 0 || s.category > Words::MaxCategory || customCategory != s.customLists)
        return lists;
    for (int w = 0; w < Words::nWords; ++w) {
        if (!Listed(w, s, common)) continue;
        const QString spanish = Words::Spanish[w] + Words::FDifference[w];
        if (!Words::Learned[w])
            lists[0].push_back({w, {Words::WordType[w], Words::English[w], spanish, QString()}});
        else
            lists[1].push_back(
                {w, {QString(), Words::English[w] + QStringLiteral(" (") + spanish + QLatin1Char(')'),
                     Words::WordType[w]}});
    }
    return lists;
}

QString ToLearnText(int count) { return QStringLiteral("Words to learn : %1").arg(count); }
QString LearnedText(int count) { return QStringLiteral("Words learned : %1").arg(count); }

QString WithLearnedFlag(const QString& entry, bool learned) {
    if (entry.isEmpty()) return entry;
    QStringList fields = TextRules::SplitFields(entry, QLatin1Char(','));
    while (fields.size() < 4) fields << QString();
    fields = fields.mid(0, 4);
    fields << (learned ? QStringLiteral("Y") : QStringLiteral("N"));
    return fields.join(QLatin1Char(','));
}

void SetLearned(int w, bool learned) {
    if (w < 0 || w >= Words::nWords) return;
    Words::Learned[w] = learned;
    // Built-in words stop here, after their mark in Words::Learned is set.
    if (!Words::IsCustomWord(w)) return;
    const int list = Words::CategoryIdx[w] - Words::FirstCustomCategory;
    const int entry = Words::CustomEntryIndex(w);
    // The entry is changed only when the list number is in range and the word has an entry index.
    if (list < 0 || list > Preferences::MaxCustomList || entry < 0) return;
    QString& text = Preferences::CustomListStrs[list][entry];
    text = WithLearnedFlag(text, learned);
}

void SetListFlags(int list, bool learned) {
    if (list < 0 || list > Preferences::MaxCustomList) return;
    // Every entry of the list is rewritten; empty ones stay empty through WithLearnedFlag.
    for (QString& entry : Preferences::CustomListStrs[list]) entry = WithLearnedFlag(entry, learned);
}

}  // namespace WordListRules
