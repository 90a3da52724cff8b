#pragma once
// The setup page's geometry and the rules of its category picker, as plain
// functions of sizes and settings. The page places its controls from the
// geometry, its paint draws from it, and its clicks are tested against the
// hit record it holds, so the three never disagree.
//
// All positions are page coordinates: the page's canvas covers the page from
// its top-left corner.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace SetupLayout {

inline constexpr int PickerRows = 15;

// The string width of a text at the page's text size.
using Measure = std::function<int(const QString& text)>;

struct Inputs {
    QSize canvas;            // the page's size
    int textHeight = 0;      // at the page's text size
    int headHeight = 20;     // header bands of the four boxes
    bool crosswords = true;  // screen 2 (crosswords and word searches), else screen 6
    bool standard = false;   // screen 2 with the standard crossword chosen
    bool commonShown = true; // the common-words buttons are on offer
    bool customLists = false;
    int nCustomLists = 0;
    int secondColumnRows = 0;  // cells of the picker's second column, 0 for none
    // Control sizes; each radio group's members share one size.
    QSize rbX, rbWG, rbCommon, rbLearned, rbCustom0, rbCustom1;
    std::array<QSize, 3> spinCanvas{}, spinner{};
    QSize start;
    Measure stringWidth;
};

// A text drawn with the left end of its baseline at `at`.
struct Note {
    QString text;
    QPoint at;
};

// The edges of the picker's list area that a click is tested against: the top
// of each row and the bottom of the last, and the left edge, the border
// between the columns and the right edge.
struct HitRecord {
    std::array<float, PickerRows + 1> rows{};
    std::array<int, 3> cols{};
};

struct PickerColumn {
    QRect rect;
    int rows = 0;
};

struct Geometry {
    int LW = 0, RW = 0, LX = 0, RX = 0, H1 = 0, H2 = 0, TY = 0, BY = 0;
    // By step (0 for step 1): its box, its inner rounded frames, its notes.
    std::array<QRect, 4> steps{};
    std::array<std::vector<QRect>, 4> frames;
    std::array<std::vector<Note>, 4> notes;

    // Step 1, screen 2.
    std::array<QPoint, 4> rbX{};
    QRect rectX;
    std::array<QPoint, 3> spinCanvas{}, spinner{};
    // Step 1, screen 6.
    std::array<QPoint, 4> rbWG{};
    QRect rectWG;
    // Step 2.
    std::array<QPoint, 3> rbCommon{}, rbLearned{};
    QRect rectCommon, rectLearned;
    bool learnedShown = true;
    // Step 3.
    bool customShown = true;
    std::array<QPoint, 2> rbCustom{};
    std::vector<PickerColumn> columns;
    HitRecord hit;
    // Step 4.
    QPoint start;
};

Geometry Compute(const Inputs& in);

// The frame around a radio group: a 4-pixel margin around its members from
// the first member's top-left corner to the bottom of the last.
QRect GroupFrame(QPoint first, QPoint last, QSize member);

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

// The cells of one picker column (an item text, each item followed by ">")
// and the row of the chosen entry, -1 for none.
struct ColumnCells {
    QString cells;
    int rows = 0;
    int selected = -1;
};

// The columns the picker shows for `s`, from the category table: the fixed
// categories and the sub-categories of the chosen one, or the custom-list
// slots 15 to 29 and, with more than 15 lists, 30 to 44.
std::vector<ColumnCells> PickerCells(const Selection& s, int nCustomLists);

// The cell of the list area at (x, y): column 0 or 1 and row 0 to 14.
struct PickerHit {
    int column = 0;
    int row = 0;
};
std::optional<PickerHit> HitPicker(const HitRecord& hit, int x, int y);

// A click on a cell of the picker; false when it changes nothing (the chosen
// entry, an empty custom slot, a row below a category's "All").
bool ApplyPickerClick(Selection& s, PickerHit cell, int nCustomLists);

// Choosing fixed categories (false) or custom lists (true); a switch starts
// at the first category or list. False when the source was already in force.
bool SwitchSource(Selection& s, bool toCustomLists);

// Whether the common-words filter is on offer: custom-list words ignore it,
// but a standard crossword takes every built-in word through it.
bool CommonFilterShown(bool customLists, bool standard);

}  // namespace SetupLayout
