#pragma once
// The rules of the custom lists, without widgets: the rows of the editor grid
// and the entries they become, the order of the rows and of the lists, the
// duplicate marks, the checks of a save and the storing of a list, the moves
// of the cell editor and what the editor and the name field let in.

#include "store/Preferences.h"

#include <QString>
#include <array>
#include <vector>

namespace CustomLists {

inline constexpr int MaxLists = Preferences::MaxCustomLists;     // 30 lists
inline constexpr int MaxEntries = Preferences::MaxCustomEntry;   // 500 words a list
inline constexpr int MaxEntryBytes = 255;                        // one stored text, in UTF-8
inline constexpr int MaxNameLength = 25;                         // characters of a list name

// Grid columns.
enum Column : int { ColType = 0, ColEnglish = 1, ColSpanish = 2, ColAdditional = 3, ColDelete = 4 };

// One row of the editor grid: its four text cells and its learned flag (the
// tag of its Type cell): "Y" or "N" for a row opened from a stored entry, ""
// for a row typed in or read from a file.
struct ListRow {
    std::array<QString, 4> Cells;  // Type, English, Spanish, Additional
    QString Flag;
    bool operator==(const ListRow&) const = default;
};
using ListRows = std::vector<ListRow>;

// A row whose four text cells are empty once trimmed holds no word.
bool IsBlank(const ListRow& row);

// The row with its four cells trimmed and lower-cased; the flag as it is.
ListRow Cleaned(const ListRow& row);

// The stored entry of a row: English, type, Spanish, additional (with a
// leading "/" when not empty), flag ("N" unless the row's flag is "Y" or
// "N"), joined by ",". The cells are taken trimmed and lower-cased.
QString ComposeEntry(const ListRow& row);

// The grid row of a stored entry: fields 2, 1, 3 and 4 in the Type, English,
// Spanish and Additional cells as stored, field 5 the flag. An entry of fewer
// than five fields gives empty cells for what is missing and the flag "N".
ListRow RowFromEntry(const QString& entry);

// The rows of stored list `slot`, one for each non-empty position in order.
ListRows RowsOfList(int slot);

// The key a row is ordered by: its English (or Spanish) cell trimmed and
// lower-cased, with á é í ó ú ñ ü read as a e i o u n u.
QString SortKey(const ListRow& row, bool byEnglish);

// The grid in sorted order: every row cleaned, blank rows dropped; rows with
// an empty key first in grid order, then the others in ascending order of
// key, rows with equal keys in the reverse of their grid order.
ListRows SortRows(const ListRows& rows, bool byEnglish);

// Duplicate marks by grid row: [0][r] the English word of row r stands in
// another row too, [1][r] its Spanish word; Counts the distinct duplicated
// words of each language. Rows past 500 are not looked at.
struct Duplicates {
    std::array<std::array<bool, MaxEntries + 1>, 2> Marks{};
    std::array<int, 2> Counts{};
};
Duplicates FindDuplicates(const ListRows& rows);

// The message of the duplicate check for E English and S Spanish duplicated
// words, and its explanation.
QString DuplicateMessage(int english, int spanish);
QString DuplicateExplanation(int english, int spanish);

// Packs the stored lists and puts them in name order: lists with a blank
// name are dropped with their entries, the others move with all their 501
// positions to slots 0 upward in ascending order of name (equal names in the
// reverse of their former slot order); nCustomLists counts them.
void SortCustomLists();

// A refusal of the save: the message box's two texts; empty when the save
// may go on.
struct Refusal {
    QString Message;
    QString Explanation;
    bool Refused() const { return !Message.isEmpty(); }
};

// The checks of "Save changes", in order, for the grid `rows`, the text of
// the name field and the slot being edited (-1 for a new list): no words, a
// missing English or Spanish word, no name, a name that another list has, a
// row whose entry would not fit its 255 bytes, and more words than the word
// table holds beside the built-in words.
Refusal CheckSave(const ListRows& rows, const QString& name, int listNo);

// Stores a checked list: a new list (listNo -1) takes the first free slot;
// the rows are sorted, the name stored trimmed, the entries written from
// position 0; then the lists are put in name order. Returns the saved list's
// slot in that order.
int StoreList(const ListRows& rows, const QString& name, int listNo, bool byEnglish);

// Where Tab leads from cell (row, column) of a grid of rowCount rows whose
// last row is blank or not: the next cell of the row, or the Type cell of the
// next row, appending a row after a last row that holds text.
struct CellMove {
    int Row = 0;
    int Column = 0;
    bool AppendRow = false;
};
CellMove TabMove(int row, int column, int rowCount, bool lastRowBlank);

// What the cell editor lets through: true when the key may reach the editor
// of `column` (Tab is handled before the filter).
bool CellAcceptsKey(const QString& key, int column);

// A text field's text after a change from `before` to `after`, with the
// characters the field refuses taken out of what the change put in, and the
// caret moved back by those taken out before it. A cell keeps only what its
// key filter lets through; a list name loses "," and ">", and the hidden
// characters a paste can bring (control and format characters), and never
// holds "**" or "##".
struct FilteredText {
    QString Text;
    int Caret = 0;
};
FilteredText FilterCellChange(const QString& before, const QString& after, int caret, int column);
FilteredText FilterNameText(const QString& text, int caret);

}  // namespace CustomLists
