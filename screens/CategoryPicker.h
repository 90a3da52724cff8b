#pragma once
// The rules of the category picker that the word lists, the vocabulary test
// and the puzzle setup pages share: the word selection it shows and changes,
// the cells of its columns, the cell a click falls in, and what a click or a
// switch between fixed categories and custom lists does to the selection.
// Each page draws the picker in its own geometry and records the edges of
// its rows and columns in a HitRecord.

#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace CategoryPicker {

inline constexpr int PickerRows = 15;

// The word selection the picker shows and changes.
struct Selection {
    bool customLists = false;
    int category = 0;
    int subCategory = 0;
    bool allSelected = false;

    bool operator==(const Selection&) const = default;
};

// The selection held in the settings, and back.
Selection SelectionFromSettings();
void SaveSelection(const Selection& s);

// One column of the picker as a page draws it: its box and its rows.
struct PickerColumn {
    QRect rect;
    int rows = 0;
};

// The cells of one picker column (an item text, each item followed by ">")
// and the row of the chosen entry, -1 for none.
struct ColumnCells {
    QString cells;
    int rows = 0;
    int selected = -1;
};

// The columns the picker shows for `s`, from the category table: the fixed
// categories and the sub-categories of the chosen one, or the custom-list
// slots 15 to 29 and, with more than 15 lists, 30 to 44. A selection the
// table cannot show (a custom list named while fixed categories are shown,
// a sub-category past "All") marks no row.
std::vector<ColumnCells> PickerCells(const Selection& s, int nCustomLists);

// The edges of the picker's list area that a click is tested against: the top
// of each row and the bottom of the last, and the left edge, the border
// between the columns and the right edge.
struct HitRecord {
    std::array<float, PickerRows + 1> rows{};
    std::array<int, 3> cols{};
};

// The record kept in the window's layout scratch: the rows in
// RowStartPos(0..15), the columns in ColStartPos(0..2).
template <typename Rows, typename Cols>
void StoreHitRecord(const HitRecord& hit, Rows& rowStart, Cols& colStart) {
    for (int k = 0; k <= PickerRows; ++k) rowStart[k] = hit.rows[k];
    for (int k = 0; k < 3; ++k) colStart[k] = hit.cols[k];
}
template <typename Rows, typename Cols>
HitRecord LoadHitRecord(const Rows& rowStart, const Cols& colStart) {
    HitRecord hit;
    for (int k = 0; k <= PickerRows; ++k) hit.rows[k] = rowStart[k];
    for (int k = 0; k < 3; ++k) hit.cols[k] = colStart[k];
    return hit;
}

// The cell of the list area at (x, y): column 0 or 1 and row 0 to 14. The
// top and left edges of a row or column belong to it, the bottom edge of the
// last row does not, the right edge of the picker belongs to column 1.
struct PickerHit {
    int column = 0;
    int row = 0;
};
std::optional<PickerHit> HitPicker(const HitRecord& hit, int x, int y);

// A click on a cell of the picker; false when it changes nothing: an empty
// custom slot, a row below a category's "All", a click in the sub-category
// column while no fixed category is chosen, the custom list already chosen,
// and the category or sub-category already chosen unless `reapplyChosen`.
// With it (the word lists page) a click on the chosen category chooses it
// again, its first sub-category or "All" as before, and one on the chosen
// sub-category stands.
bool ApplyPickerClick(Selection& s, PickerHit cell, int nCustomLists, bool reapplyChosen = false);

// Choosing fixed categories (false) or custom lists (true); a switch starts
// at the first category or list. False when the source was already in force.
bool SwitchSource(Selection& s, bool toCustomLists);

}  // namespace CategoryPicker
