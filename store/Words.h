#pragma once
// Module Words: the word table (built-in words, then the words of the custom
// lists) and the category table.

#include <QString>
#include <array>

namespace Words {

inline constexpr int MaxWord = 10000;      // last word number; the table has 10,001 slots
inline constexpr int MaxCategory = 44;     // 0..14 fixed, 15..44 custom lists
inline constexpr int MaxSubCategory = 8;   // largest "All" index
inline constexpr int FirstCustomCategory = 15;

template <typename T>
using ByWord = std::array<T, MaxWord + 1>;
template <typename T>
using ByCategory = std::array<T, MaxCategory + 1>;

// Word table, by word number.
inline int nWords = 0;
inline int nFixedWords = 0;
inline ByWord<QString> English;
inline ByWord<QString> Spanish;
inline ByWord<QString> EnglishPlural;
inline ByWord<QString> SpanishPlural;
inline ByWord<QString> SpanishNoSpace;
inline ByWord<QString> SpanishPluralNoSpace;
inline ByWord<QString> nCharsStr;
inline ByWord<QString> nCharsPluralStr;
inline ByWord<QString> FDifference;
inline ByWord<QString> WordType;
inline ByWord<int> CategoryIdx{};
inline ByWord<int> SubCategoryIdx{};
inline ByWord<bool> Common{};
inline ByWord<bool> Learned{};
inline ByWord<bool> InThis{};

// Category table, by category index.
inline ByCategory<QString> CategoryStr;
inline ByCategory<std::array<QString, MaxSubCategory + 1>> SubCategoryStr;
inline ByCategory<int> nSubCategories{};
inline ByCategory<int> CategoryStartIdx{};
inline ByCategory<int> nInCategory{};

// Resets the category table and fills in the 15 fixed categories.
void InitCategories();

// Builds the category table and the built-in words; sets nFixedWords.
void InitWords();

// Appends the word of one built-in record (eleven comma-separated fields).
void AddWord(const QString& record);

// Rebuilds categories 15..44 and the custom-list words from the settings.
void InitCustom();

// Appends the word of one custom-list entry in category `category`.
void AddCustomWord(const QString& entry, int category);

// Letter-count text of a Spanish form: "(4,4)" for "pavo real".
QString LetterCountText(const QString& spanish);

// The letter-count text of an answer as it is being typed: "(2,4)" for
// "la casa", "(4)" for "casa " (the next word not begun); "" for a text
// without letters and for one of five or more words.
QString AnswerLetterCount(const QString& typed);

// The word-type text of a built-in record's type code.
QString WordTypeFromCode(const QString& code);

// The word number of the first word of category c: CategoryStartIdx(c) for a
// fixed category, one less for a custom list (whose start is kept one above).
int CategoryFirstWord(int c);

// The entry, within its custom list, that custom-list word w was made from
// (empty entries make no word); -1 for a built-in word or none.
int CustomEntryIndex(int w);

// True when word number w belongs to a custom list.
inline bool IsCustomWord(int w) { return w >= nFixedWords; }

// The built-in word records, in word-number order.
const std::array<const char*, 90>& BuiltInRecords();

}  // namespace Words
