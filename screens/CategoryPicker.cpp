/*
 * Keeps the category picker's selection and the rules that change it, apart from any page
 * geometry. A page reads the selection from the settings and asks PickerCells what to draw in each
 * column. On a click it turns the point into a cell with HitPicker, applies that cell with
 * ApplyPickerClick or changes the source with SwitchSource, and writes the result back with
 * SaveSelection.
 */
#include "screens/CategoryPicker.h"

#include "store/Preferences.h"
#include "store/Words.h"

#include <algorithm>
#include <cmath>

namespace CategoryPicker {

namespace {

// Only these categories have entries in nSubCategories and SubCategoryStr, so every sub-category
// lookup is guarded by this test.
bool isFixedCategory(int c) { return c >= 0 && c < Words::FirstCustomCategory; }

}  // namespace

Selection SelectionFromSettings() {
    return {Preferences::CustomListSelected, Preferences::SelectedCategory,
            Preferences::SelectedSubCategory, Preferences::AllSelected};
}

void SaveSelection(const Selection& s) {
    Preferences::CustomListSelected = s.customLists;
    Preferences::SelectedCategory = s.category;
    Preferences::SelectedSubCategory = s.subCategory;
    Preferences::AllSelected = s.allSelected;
}

std::vector<ColumnCells> PickerCells(const Selection& s, int nCustomLists) {
    // Each name is followed by ">". No row is marked when the chosen category falls outside this
    // column's range. Example: in custom mode, category FirstCustomCategory + 17 marks row 2 of
    // the second column.
    const auto column = [](int first, int count, int chosen) {
        ColumnCells col;
        col.rows = count;
        for (int k = 0; k < count; ++k) col.cells += Words::CategoryStr[first + k] + QLatin1Char('>');
        if (chosen >= first && chosen < first + count) col.selected = chosen - first;
        return col;
    };

    std::vector<ColumnCells> columns;
    if (s.customLists) {
        columns.push_back(column(Words::FirstCustomCategory, PickerRows, s.category));
        // The second column always lists a full PickerRows names, even when fewer custom lists
        // exist.
        if (nCustomLists > PickerRows)
            columns.push_back(column(Words::FirstCustomCategory + PickerRows, PickerRows, s.category));
        return columns;
    }

    columns.push_back(column(0, PickerRows, s.category));
    // A custom slot named while fixed categories are shown (a damaged
    // settings file) has no sub-categories to offer.
    if (!isFixedCategory(s.category)) return columns;
    const int n = Words::nSubCategories[s.category];
    ColumnCells subs;
    // Rows 0 to n are the sub-categories, and the last row, n, stands for "All".
    subs.rows = n + 1;
    for (int j = 0; j <= n; ++j) subs.cells += Words::SubCategoryStr[s.category][j] + QLatin1Char('>');
    if (s.subCategory >= 0 && s.subCategory <= n) subs.selected = s.subCategory;
    columns.push_back(subs);
    return columns;
}

std::optional<PickerHit> HitPicker(const HitRecord& hit, int x, int y) {
    // The right edge of the picker counts as inside, while the bottom edge of the last row does
    // not.
    if (y < hit.rows[0] || y >= hit.rows[PickerRows] || x < hit.cols[0] || x > hit.cols[2])
        return std::nullopt;
    // Every row is taken to be as tall as the first one. Example: rows[0] = 100, rows[1] = 120 and
    // y = 165 give floor(65 / 20) = 3. The clamp keeps the row within 0 to 14 when rounding
    // strays.
    const double rowHeight = double(hit.rows[1]) - hit.rows[0];
    if (rowHeight <= 0) return std::nullopt;
    // The row whose band holds the click: the whole part of the quotient.
    const int row = std::clamp(int(std::floor((y - double(hit.rows[0])) / rowHeight)), 0,
                               PickerRows - 1);
    return PickerHit{x < hit.cols[1] ? 0 : 1, row};
}

bool ApplyPickerClick(Selection& s, PickerHit cell, int nCustomLists, bool reapplyChosen) {
    const int r = cell.row;
    if (s.customLists) {
        // The rows of column 1 carry on after those of column 0. Example: column 1, row 2 is slot
        // 17, which is refused unless there are more than 17 lists.
        const int slot = cell.column == 0 ? r : r + PickerRows;
        const int category = Words::FirstCustomCategory + slot;
        if (category == s.category || slot >= nCustomLists) return false;
        s.category = category;
        return true;
    }

    if (cell.column == 0) {
        if (r == s.category && !reapplyChosen) return false;
        s.category = r;
        // A new category opens on its "All" row when "All" was chosen before, and on its first
        // sub-category otherwise.
        s.subCategory = s.allSelected ? Words::nSubCategories[r] : 0;
        return true;
    }
    if (!isFixedCategory(s.category)) return false;
    const int n = Words::nSubCategories[s.category];
    if (r > n || (r == s.subCategory && !reapplyChosen)) return false;
    s.subCategory = r;
    // allSelected follows whether the clicked row is the category's "All" row.
    s.allSelected = r == n;
    return true;
}

bool SwitchSource(Selection& s, bool toCustomLists) {
    if (s.customLists == toCustomLists) return false;
    s.customLists = toCustomLists;
    // A switch always starts afresh: custom lists begin at the first list with allSelected on, and
    // fixed categories begin at category 0.
    s.category = toCustomLists ? Words::FirstCustomCategory : 0;
    s.subCategory = 0;
    s.allSelected = toCustomLists;
    return true;
}

}  // namespace CategoryPicker
