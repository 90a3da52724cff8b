/*
 * Fills the global word and category tables of Words.h. InitWords resets the categories, appends
 * every built-in record and records where the built-in words end in nFixedWords. InitCustom then
 * truncates the table to that point and appends the words of the custom lists from Preferences, so
 * it must come after InitWords and can be repeated whenever the lists change. Custom categories
 * keep their start one above their first word; CategoryFirstWord undoes that offset.
 * CustomEntryIndex maps a custom word back to its list entry.
 */
#include "store/Words.h"

#include "store/Preferences.h"

#include <algorithm>
#include "store/TextRules.h"

namespace Words {

namespace {

// Sub-category names a category does not list are left as null pointers by the aggregate
// initialisation, which marks where the list ends.
struct FixedCategory {
    const char* name;
    std::array<const char*, MaxSubCategory> subCategories;
};

const std::array<FixedCategory, 15> kFixedCategories{{
    {"Animals", {"Birds", "Farm animals", "Insects", "Mammals", "Reptiles etc.", "Water creatures"}},
    {"Body", {"Hospital", "Illness", "Injuries", "Internal", "Parts of Body"}},
    {"Children", {"Baby", "Classroom", "School"}},
    {"City", {"Buildings", "In the city", "Shops"}},
    {"Clothes", {"Accessories", "Clothes"}},
    {"Food", {"Dining", "Drinks", "Fruit", "Meat and fish", "Miscellaneous", "Seasoning", "Vegetables"}},
    {"House", {"Bathroom", "Bedroom", "Cleaning", "Garden", "Kitchen", "Living room", "Miscellaneous"}},
    {"Industry", {"Banking", "Business", "Computers", "Jobs", "Machinery", "Professions", "Workshop"}},
    {"Leisure", {"Beach", "Boating", "Camping", "Games, hobbies", "Music", "Sports"}},
    {"Miscellaneous", {"Beauty", "Colors", "Containers", "Directions", "Expressions", "Materials",
                       "Object characteristics", "Prepositions"}},
    {"Nature", {"Geography", "Plants", "Water", "Weather"}},
    {"People", {"Characteristics", "Family", "Moods", "Personality", "Relationships"}},
    {"Quantities", {"Arithmetic", "Days, weeks, months", "Miscellaneous", "Numbers", "Ordinal numbers",
                    "Shapes and lines", "Time", "Weights and measures"}},
    {"Travel", {"Air travel", "Cars", "Miscellaneous", "Transport"}},
    {"Verbs", {"A-E", "F-P", "Q-Z"}},
}};

}  // namespace

// The counts and starts of all 45 categories are reset here. Only the names of the 15 fixed
// categories are written; InitCustom clears the custom names.
void InitCategories() {
    for (int c = 0; c <= MaxCategory; ++c) {
        CategoryStartIdx[c] = -1;
        nInCategory[c] = 0;
        nSubCategories[c] = 0;
    }
    for (int c = 0; c < static_cast<int>(kFixedCategories.size()); ++c) {
        const FixedCategory& fixed = kFixedCategories[c];
        CategoryStr[c] = QString::fromUtf8(fixed.name);
        int n = 0;
        // For "Children", n ends at 3, so "All" goes to index 3 and nSubCategories is 3. The index
        // array has MaxSubCategory + 1 slots, so "All" fits even after eight names.
        while (n < MaxSubCategory && fixed.subCategories[n] != nullptr) {
            SubCategoryStr[c][n] = QString::fromUtf8(fixed.subCategories[n]);
            ++n;
        }
        nSubCategories[c] = n;
        SubCategoryStr[c][n] = QStringLiteral("All");
    }
}

void InitWords() {
    InitCategories();
    nWords = 0;
    for (const char* record : BuiltInRecords()) AddWord(QString::fromUtf8(record));
    // Every word from here on is a custom-list word (see IsCustomWord).
    nFixedWords = nWords;
}

QString WordTypeFromCode(const QString& code) {
    static const std::array<std::pair<const char*, const char*>, 8> kTypes{{
        {"M", "m"}, {"F", "f"}, {"MF", "m/f"}, {"MP", "m pl."},
        {"FP", "f pl."}, {"V", "verb"}, {"VR", "verb"}, {"A", "adj."},
    }};
    for (const auto& [c, text] : kTypes) {
        // The code is matched ignoring case, so "vr" gives "verb" too. An unknown or empty code
        // gives a single blank, the same fallback AddCustomWord uses for an empty type.
        if (TextRules::Equal(code, QLatin1String(c))) return QString::fromLatin1(text);
    }
    return QStringLiteral(" ");
}

QString LetterCountText(const QString& spanish) {
    // Splitting at single blanks keeps empty parts, and those are skipped, so double blanks add no
    // count. Only the first five parts are counted, and each count is in UTF-16 units.
    const QStringList parts = TextRules::SplitFields(spanish, QLatin1Char(' '));
    QString out = QStringLiteral("(");
    for (int k = 1; k <= 5; ++k) {
        if (k > parts.size()) break;
        const QString& part = parts.at(k - 1);
        if (part.isEmpty()) continue;
        if (k != 1) out += QLatin1Char(',');
        out += QString::number(part.size());
    }
    out += QLatin1Char(')');
    return out;
}

QString AnswerLetterCount(const QString& typed) {
    const QStringList words =
        TextRules::TrimBlanks(typed).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > 4) return QString();
    QStringList lengths;
    for (const QString& word : words) lengths << QString::number(word.size());
    return QLatin1Char('(') + lengths.join(QLatin1Char(',')) + QLatin1Char(')');
}

void AddWord(const QString& record) {
    const int w = nWords;
    // When the table is full, the record is dropped and nWords does not change.
    if (w > MaxWord) return;
    const QStringList f = TextRules::SplitFields(record, QLatin1Char(','));
    // Fields are numbered from 1, and a missing field reads as empty, so a short record still
    // fills every column.
    auto field = [&f](int n) { return n <= f.size() ? f.at(n - 1) : QString(); };
    FDifference[w] = field(2);
    WordType[w] = WordTypeFromCode(field(3));
    English[w] = field(4);
    Spanish[w] = field(5);
    SpanishNoSpace[w] = TextRules::RemoveBlanks(Spanish[w]);
    EnglishPlural[w] = field(6);
    SpanishPlural[w] = field(7);
    SpanishPluralNoSpace[w] = TextRules::RemoveBlanks(SpanishPlural[w]);
    // A malformed category or sub-category number falls back to the first one,
    // so the tables are never indexed out of range.
    int c = field(8).toInt() - 1;
    if (c < 0 || c > MaxCategory) c = 0;
    CategoryIdx[w] = c;
    // The first word seen in a category becomes its start.
    if (CategoryStartIdx[c] == -1) CategoryStartIdx[c] = w;
    nInCategory[c] += 1;
    int s = field(9).toInt() - 1;
    if (s < 0 || s > MaxSubCategory) s = 0;
    SubCategoryIdx[w] = s;
    // A word is common only when field 10 is exactly "0".
    Common[w] = field(10) == QLatin1String("0");
    nCharsStr[w] = LetterCountText(Spanish[w]);
    nCharsPluralStr[w] = SpanishPlural[w].isEmpty() ? QString() : LetterCountText(SpanishPlural[w]);
    nWords = w + 1;
}

void InitCustom() {
    for (int c = FirstCustomCategory; c <= MaxCategory; ++c) {
        CategoryStr[c].clear();
        CategoryStartIdx[c] = -1;
        nInCategory[c] = 0;
        nSubCategories[c] = 0;
    }
    // Rebuilding from nFixedWords overwrites any custom words made by an earlier call.
    nWords = nFixedWords;
    // Counts from Preferences are clamped to 0..MaxCustomList + 1. The loop also stops at
    // MaxCategory, so at most 30 lists, in categories 15..44, get words.
    const int lists = std::clamp(Preferences::nCustomLists, 0, Preferences::MaxCustomList + 1);
    for (int k = 0; k < lists && FirstCustomCategory + k <= MaxCategory; ++k) {
        const int c = FirstCustomCategory + k;
        CategoryStr[c] = Preferences::CustomListNames[k];
        // Kept one above the list's first word. A list whose entries are all empty still gets a
        // start, which points where its first word would have gone.
        CategoryStartIdx[c] = nWords + 1;
        // nSubCategories stays 0, so "All" sits at index 0, the same place the fixed categories
        // keep it after their last name.
        SubCategoryStr[c][0] = QStringLiteral("All");
        for (const QString& entry : Preferences::CustomListStrs[k]) {
            if (entry.isEmpty()) continue;
            // The table is full: the remaining entries stay out of it.
            if (nWords > MaxWord) return;
            AddCustomWord(entry, c);
        }
    }
}

void AddCustomWord(const QString& entry, int c) {
    const int w = nWords;
    if (w > MaxWord) return;
    const QStringList f = TextRules::SplitFields(entry, QLatin1Char(','));
    auto field = [&f](int n) { return n <= f.size() ? f.at(n - 1) : QString(); };
    // An entry's fields are English, type, Spanish, FDifference and an optional learned flag. It
    // has no plural forms and always belongs to sub-category 0.
    FDifference[w] = field(4);
    WordType[w] = field(2).isEmpty() ? QStringLiteral(" ") : field(2);
    English[w] = field(1);
    Spanish[w] = field(3);
    SpanishNoSpace[w] = TextRules::RemoveBlanks(Spanish[w]);
    EnglishPlural[w].clear();
    SpanishPlural[w].clear();
    SpanishPluralNoSpace[w].clear();
    // A word is learned only when the entry has exactly five fields and the fifth is "Y" or "y".
    Learned[w] = f.size() == 5 && TextRules::Equal(f.at(4), QStringLiteral("Y"));
    CategoryIdx[w] = c;
    nInCategory[c] += 1;
    Common[w] = false;
    nCharsStr[w] = LetterCountText(Spanish[w]);
    SubCategoryIdx[w] = 0;
    nCharsPluralStr[w].clear();
    nWords = w + 1;
}

int CategoryFirstWord(int c) {
    if (c < 0 || c > MaxCategory || CategoryStartIdx[c] < 0) return -1;
    // The -1 in the custom branch undoes the +1 that InitCustom adds when it sets the start.
    return c >= FirstCustomCategory ? CategoryStartIdx[c] - 1 : CategoryStartIdx[c];
}

int CustomEntryIndex(int w) {
    if (w < 0 || w >= nWords || !IsCustomWord(w)) return -1;
    const int c = CategoryIdx[w];
    const int list = c - FirstCustomCategory;
    const int first = CategoryFirstWord(c);
    if (list < 0 || list > Preferences::MaxCustomList || first < 0 || w < first) return -1;
    // The list's words were made from its non-empty entries, in order.
    int nth = w - first;
    const auto& entries = Preferences::CustomListStrs[list];
    for (int j = 0; j < static_cast<int>(entries.size()); ++j) {
        if (entries[j].isEmpty()) continue;
        if (nth == 0) return j;
        --nth;
    }
    return -1;
}

}  // namespace Words
