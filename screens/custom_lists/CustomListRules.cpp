/*
 * Turns editor-grid rows into stored entries and back, and keeps the global
 * Preferences::CustomListNames and CustomListStrs slot arrays in name order. A save is meant to
 * run CheckSave first and then StoreList. StoreList writes one slot and then SortCustomLists
 * repacks every slot, so the saved list's new slot is found again by its name. The remaining
 * functions are pure: ordering keys, duplicate marks, Tab moves, and input filters that return
 * text together with a corrected caret.
 */
#include "screens/custom_lists/CustomListRules.h"

#include "store/AccentComposition.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <algorithm>
#include <memory>

namespace CustomLists {

namespace {

using Preferences::CustomListNames;
using Preferences::CustomListStrs;

const QString NoWords = QStringLiteral("Error - No words entered in the list");

// Counts the non-empty positions anywhere in the slot, not just a leading run; CheckSave uses it
// to total the words of the other lists.
int EntryCount(int slot) {
    return static_cast<int>(std::count_if(CustomListStrs[slot].begin(), CustomListStrs[slot].end(),
                                          [](const QString& e) { return !e.isEmpty(); }));
}

// A name of only blanks counts as no list, so SortCustomLists drops that slot and CheckSave leaves
// its words out of the total.
bool IsListName(const QString& name) { return !TextRules::TrimBlanks(name).isEmpty(); }

// A character a cell may hold: what its key filter lets through, less the
// editing keys and the dead accent marks, which stand for keys, not text.
bool CellHolds(QChar ch, int column) {
    const char16_t u = ch.unicode();
    // These are refused before the key filter is asked, so CellAcceptsKey cannot let them in.
    if (u < 32 || u == 127 || u == 0x00B4 || u == 0x02DC || u == 0x00A8) return false;
    return CellAcceptsKey(QString(ch), column);
}

}  // namespace

bool IsBlank(const ListRow& row) {
    return std::all_of(row.Cells.begin(), row.Cells.end(),
                       [](const QString& c) { return TextRules::TrimBlanks(c).isEmpty(); });
}

ListRow Cleaned(const ListRow& row) {
    ListRow out = row;
    // Cells are trimmed first and then lower-cased; the flag is copied unchanged.
    for (QString& cell : out.Cells) cell = TextRules::TrimBlanks(cell).toLower();
    return out;
}

QString ComposeEntry(const ListRow& row) {
    const ListRow c = Cleaned(row);
    QString additional = c.Cells[ColAdditional];
    // "pl" becomes "/pl", "/pl" stays as it is, and an empty cell stays empty, so the entry always
    // has five fields.
    if (!additional.isEmpty() && !additional.startsWith(QLatin1Char('/')))
        additional.prepend(QLatin1Char('/'));
    // The flag is read from the uncleaned row; an empty flag (a typed or file row) is stored as
    // "N".
    const QString flag =
        TextRules::Equal(row.Flag, QStringLiteral("Y")) ? QStringLiteral("Y") : QStringLiteral("N");
    // English comes before type: Type " n", English "Dog ", Spanish "Perro", no additional, flag
    // "" gives "dog,n,perro,,N".
    return QStringList{c.Cells[ColEnglish], c.Cells[ColType], c.Cells[ColSpanish], additional, flag}
        .join(QLatin1Char(','));
}

ListRow RowFromEntry(const QString& entry) {
    const QStringList f = TextRules::SplitFields(entry, QLatin1Char(','));
    // Fields are numbered from 1 and a missing one reads as empty: "dog,n,perro" gives the cells
    // {"n","dog","perro",""}.
    auto field = [&f](int n) { return n <= f.size() ? f.at(n - 1) : QString(); };
    ListRow row;
    row.Cells = {field(2), field(1), field(3), field(4)};
    // Only an entry of exactly five fields keeps its own flag.
    row.Flag = f.size() == 5 ? f.at(4) : QStringLiteral("N");
    return row;
}

ListRows RowsOfList(int slot) {
    ListRows rows;
    // A slot out of range gives no rows instead of reading outside the arrays.
    if (slot < 0 || slot > Preferences::MaxCustomList) return rows;
    for (const QString& entry : CustomListStrs[slot])
        if (!entry.isEmpty()) rows.push_back(RowFromEntry(entry));
    return rows;
}

QString SortKey(const ListRow& row, bool byEnglish) {
    QString key = TextRules::TrimBlanks(row.Cells[byEnglish ? ColEnglish : ColSpanish]).toLower();
    static const std::pair<QChar, QChar> folds[] = {
        {QChar(0xE1), QLatin1Char('a')}, {QChar(0xE9), QLatin1Char('e')},
        {QChar(0xED), QLatin1Char('i')}, {QChar(0xF3), QLatin1Char('o')},
        {QChar(0xFA), QLatin1Char('u')}, {QChar(0xF1), QLatin1Char('n')},
        {QChar(0xFC), QLatin1Char('u')}};
    // Lower-casing first means only the small letters need folding: "Ñandú" becomes "nandu".
    for (const auto& [from, to] : folds) key.replace(from, to);
    return key;
}

ListRows SortRows(const ListRows& rows, bool byEnglish) {
    ListRows emptyKey;
    std::vector<std::pair<QString, ListRow>> keyed;
    for (const ListRow& row : rows) {
        ListRow c = Cleaned(row);
        // Rows are tested after cleaning, and the output holds the cleaned rows, so every row
        // returned is trimmed and lower-case.
        if (IsBlank(c)) continue;
        QString key = SortKey(c, byEnglish);
        // Rows with an empty key are kept out of the sort and placed first in their grid order.
        if (key.isEmpty()) emptyKey.push_back(std::move(c));
        else keyed.emplace_back(std::move(key), std::move(c));
    }
    // Rows with equal keys end in the reverse of their grid order: sort the
    // reversed rows with a stable sort.
    std::reverse(keyed.begin(), keyed.end());
    // Equal keys in grid order A, B are reversed to B, A, and the stable sort keeps B before A.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return TextRules::Compare(a.first, b.first) < 0;
    });
    ListRows out = std::move(emptyKey);
    for (auto& [key, row] : keyed) out.push_back(std::move(row));
    return out;
}

Duplicates FindDuplicates(const ListRows& rows) {
    Duplicates d;
    // Caps the scan at the 501 positions of each Marks array, so rows beyond that are never
    // indexed.
    const int n = std::min(static_cast<int>(rows.size()), MaxEntries + 1);
    for (int group = 0; group < 2; ++group) {
        const int column = group == 0 ? ColEnglish : ColSpanish;
        std::vector<QString> texts(n);
        // Texts are only trimmed here; TextRules::Equal decides whether two texts match.
        for (int r = 0; r < n; ++r) texts[r] = TextRules::TrimBlanks(rows[r].Cells[column]);
        auto& marks = d.Marks[group];
        for (int r = 0; r < n; ++r) {
            // A row that is already marked is skipped, so each word counts once: "dog" in rows 0,
            // 2 and 5 is counted at row 0, which marks all three.
            if (marks[r] || texts[r].isEmpty()) continue;
            for (int k = r + 1; k < n; ++k) {
                if (!TextRules::Equal(texts[r], texts[k])) continue;
                if (!marks[r]) {
                    marks[r] = true;
                    ++d.Counts[group];
                }
                marks[k] = true;
            }
        }
    }
    return d;
}

QString DuplicateMessage(int english, int spanish) {
    if (english + spanish == 0) return QStringLiteral("There are no duplicate words in the list.");
    // "word" for exactly 1, "words" for 0 or more than 1: (1, 0) reads "1 English duplicate word
    // and 0 Spanish duplicate words."
    auto plural = [](int n) { return n == 1 ? QString() : QStringLiteral("s"); };
    return QStringLiteral("There are duplicate words in the list.  ") + QString::number(english) +
           QStringLiteral(" English duplicate word") + plural(english) + QStringLiteral(" and ") +
           QString::number(spanish) + QStringLiteral(" Spanish duplicate word") + plural(spanish) +
           QStringLiteral(".");
}

QString DuplicateExplanation(int english, int spanish) {
    return english + spanish == 0 ? QString() : QStringLiteral("The duplicates are highlighted in red.");
}

void SortCustomLists() {
    std::vector<int> named;
    // Every slot is scanned, not just the first nCustomLists, so a named list beyond the count is
    // kept as well.
    for (int slot = 0; slot <= Preferences::MaxCustomList; ++slot)
        if (IsListName(CustomListNames[slot])) named.push_back(slot);
    // Equal names end in the reverse of their former slot order.
    std::reverse(named.begin(), named.end());
    std::stable_sort(named.begin(), named.end(), [](int a, int b) {
        return TextRules::Compare(CustomListNames[a], CustomListNames[b]) < 0;
    });

    // Copies of the names and entries are needed because slot k may be overwritten before the slot
    // it takes from is read.
    auto names = CustomListNames;
    auto entries = std::make_unique<std::array<std::array<QString, MaxEntries + 1>,
                                               Preferences::MaxCustomList + 1>>(CustomListStrs);
    // Every slot is cleared, so all slots after the last named list end up empty.
    for (QString& name : CustomListNames) name.clear();
    for (auto& list : CustomListStrs)
        for (QString& entry : list) entry.clear();
    for (int k = 0; k < static_cast<int>(named.size()); ++k) {
        CustomListNames[k] = names[named[k]];
        CustomListStrs[k] = (*entries)[named[k]];
    }
    // The count of named lists, capped at MaxLists, becomes the new list count.
    Preferences::nCustomLists = std::min(static_cast<int>(named.size()), MaxLists);
}

Refusal CheckSave(const ListRows& rows, const QString& name, int listNo) {
    // A grid of one blank row counts as no words.
    if (rows.empty() || (rows.size() == 1 && IsBlank(rows.front()))) return {NoWords, QString()};

    // Rows are checked in grid order, English before Spanish, and the first failure found is the
    // one reported.
    for (const ListRow& row : rows) {
        if (IsBlank(row)) continue;
        if (TextRules::TrimBlanks(row.Cells[ColEnglish]).isEmpty())
            return {QStringLiteral("Error - No English word entered"),
                    QStringLiteral("There must be an entry in the 'English' column for all words")};
        if (TextRules::TrimBlanks(row.Cells[ColSpanish]).isEmpty())
            return {QStringLiteral("Error - No Spanish word entered"),
                    QStringLiteral("There must be an entry in the 'Spanish' column for all words")};
    }

    const QString trimmed = TextRules::TrimBlanks(name);
    if (trimmed.isEmpty())
        return {QStringLiteral("Error - No list name"),
                QStringLiteral("Please enter a name for your custom list in the box provided.")};
    // Slots 0 through nCustomLists (clamped to the slot range) are compared, skipping the list
    // being edited so it can keep its own name.
    const int lastSlot = std::clamp(Preferences::nCustomLists, 0, Preferences::MaxCustomList);
    for (int slot = 0; slot <= lastSlot; ++slot) {
        if (slot == listNo) continue;
        if (TextRules::Equal(CustomListNames[slot], trimmed))
            return {QStringLiteral("Error - Duplicate list name"),
                    QStringLiteral("There is another list with this list name.")};
    }

    // What the settings file and the word table can hold.
    int words = 0;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        if (IsBlank(rows[r])) continue;
        ++words;
        // Measures the whole composed entry, commas and flag included, in UTF-8 bytes; the row
        // number in the message is 1-based and counts blank rows.
        if (ComposeEntry(rows[r]).toUtf8().size() > MaxEntryBytes)
            return {QStringLiteral("Error - Word too long"),
                    QStringLiteral("Row ") + QString::number(r + 1) +
                        QStringLiteral(" is too long to be stored. Please shorten it.")};
    }
    if (words > MaxEntries)
        return {QStringLiteral("You have reached the maximum number of words (500 words) allowed."),
                QString()};
    // Only a new list (listNo below 0) can exceed the number of lists.
    if (listNo < 0 && Preferences::nCustomLists >= MaxLists)
        return {QStringLiteral("You have reached the maximum number of custom lists (30 lists) allowed."),
                QStringLiteral("Please delete or combine lists before adding a new list.")};
    // Adds the stored entries of every other named list to this grid's words, giving the total the
    // word table must hold.
    for (int slot = 0; slot <= Preferences::MaxCustomList; ++slot)
        if (slot != listNo && IsListName(CustomListNames[slot])) words += EntryCount(slot);
    // Room is the word table's capacity less the built-in words.
    const int room = Words::MaxWord + 1 - Words::nFixedWords;
    if (words > room)
        return {QStringLiteral("Error - Too many words"),
                QStringLiteral("All custom lists together can hold at most ") +
                    QString::number(room) + QStringLiteral(" words.")};
    return {};
}

int StoreList(const ListRows& rows, const QString& name, int listNo, bool byEnglish) {
    int slot = listNo;
    if (slot < 0) {
        // A new list takes the slot at index nCustomLists (clamped) and raises the count;
        // CheckSave has already refused a new list when the count is full.
        slot = std::clamp(Preferences::nCustomLists, 0, Preferences::MaxCustomList);
        Preferences::nCustomLists = slot + 1;
    }
    const ListRows sorted = SortRows(rows, byEnglish);
    const QString trimmed = TextRules::TrimBlanks(name);
    CustomListNames[slot] = trimmed;
    for (QString& entry : CustomListStrs[slot]) entry.clear();
    // SortRows drops blank rows, so entries fill positions from 0 without gaps, at most MaxEntries
    // of them.
    const int n = std::min(static_cast<int>(sorted.size()), MaxEntries);
    for (int j = 0; j < n; ++j) CustomListStrs[slot][j] = ComposeEntry(sorted[j]);

    SortCustomLists();
    int saved = 0;
    // The last slot with an equal name wins, and slot 0 is returned if none matches; a name
    // already checked by CheckSave should match only once.
    for (int k = 0; k < Preferences::nCustomLists; ++k)
        if (TextRules::Equal(CustomListNames[k], trimmed)) saved = k;
    return saved;
}

CellMove TabMove(int row, int column, int rowCount, bool lastRowBlank) {
    // From column 1 Tab goes to column 2; from Additional on row 3 of 4 rows whose last row holds
    // text it gives {4, Type, append}, and if that row is blank it stays on row 3.
    if (column < ColAdditional) return {row, column + 1, false};
    if (row < rowCount - 1) return {row + 1, ColType, false};
    if (lastRowBlank) return {row, ColType, false};
    return {row + 1, ColType, true};
}

bool CellAcceptsKey(const QString& key, int column) {
    // Type and Additional also accept "/" and "."; the English and Spanish cells do not.
    const bool slashAndDot = column == ColType || column == ColAdditional;
    return AccentComposition::AcceptsKey(key, slashAndDot ? QStringLiteral("/.") : QString());
}

FilteredText FilterCellChange(const QString& before, const QString& after, int caret, int column) {
    // Only the text between the unchanged prefix and suffix was put in by the change, so only that
    // middle part is filtered.
    const auto [prefix, suffix] = TextRules::SharedEndsOf(before, after);

    FilteredText out{after.left(prefix), caret};
    const int insertedEnd = static_cast<int>(after.size()) - suffix;
    for (int i = prefix; i < insertedEnd; ++i) {
        if (CellHolds(after.at(i), column)) out.Text += after.at(i);
        else if (i < caret) --out.Caret;
    }
    out.Text += after.right(suffix);
    // Keeps the caret within the resulting text.
    out.Caret = std::clamp(out.Caret, 0, static_cast<int>(out.Text.size()));
    return out;
}

FilteredText FilterNameText(const QString& pasted, int caret) {
    // Hidden characters are removed first, with the caret moved for them, before commas and
    // repeated marks are filtered.
    const TextRules::TextAndCaret visible = TextRules::WithoutHidden(pasted, caret);
    const QString& text = visible.Text;
    FilteredText out{QString(), visible.Caret};
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // "*" and "#" are refused only right after the same mark already kept, so "a***" becomes
        // "a*" while "*x*" stays as it is.
        const bool refused = ch == QLatin1Char(',') || ch == QLatin1Char('>') ||
                             ((ch == QLatin1Char('*') || ch == QLatin1Char('#')) &&
                              out.Text.endsWith(ch));
        if (!refused) out.Text += ch;
        else if (i < visible.Caret) --out.Caret;
    }
    out.Caret = std::clamp(out.Caret, 0, static_cast<int>(out.Text.size()));
    return out;
}

}  // namespace CustomLists
