/*
 * Turns a canvas size, text metrics and the picker's Content into the geometry of the word lists
 * picker and the vocabulary test picker. ComputeListPicker splits the canvas into an instruction
 * box and a picker box, sets the fixed/custom switch on top and fits the rows beneath it.
 * ComputeTestPicker gives the rows the whole canvas. Both then build their columns from Content, a
 * hit record through HitOf, and the filter box through ComputeFilterBox, placed in the second
 * column.
 */
#include "screens/vocabulary/PickerLayout.h"

#include "store/TextRules.h"
#include "store/Words.h"

#include <algorithm>

namespace PickerLayout {

namespace {

int whole(double v) { return TextRules::ToInt(v); }

// Fifteen rows of the height that fills `space`, whole pixels that never
// reach past it; rows one pixel high at the least.
int RowHeight(int space) {
    // If whole rounds 100 / 15 = 6.67 up to 7, then 15 x 7 = 105 passes 100 and the row drops to
    // 6.
    int r = whole(space / 15.0);
    if (15 * r > space) --r;
    return std::max(r, 1);
}

constexpr int Rows = CategoryPicker::PickerRows;

CategoryPicker::HitRecord HitOf(double top, double rowHeight, int left, int border, int right) {
    CategoryPicker::HitRecord hit;
    for (int i = 0; i <= Rows; ++i) hit.rows[i] = float(top + i * rowHeight);
    hit.cols = {left, border, right};
    return hit;
}

}  // namespace

// Slots are line positions in ComputeListPicker's eleven-slot column; the unused slots 0, 1, 4 and
// 8 leave blank lines before and between the three items.
const std::vector<std::pair<int, QString>>& InstructionLines() {
    static const std::vector<std::pair<int, QString>> lines = {
        {2, QStringLiteral("- Select the required category and sub category")},
        {3, QStringLiteral("by clicking within the lists to the right.")},
        {5, QStringLiteral("- Select whether to include common and/or less")},
        {6, QStringLiteral("common words, using the radio buttons")},
        {7, QStringLiteral("on the right.")},
        {9, QStringLiteral("- Use the arrows to move words between the")},
        {10, QStringLiteral("'Words to learn' and 'Words learned' lists.")},
    };
    return lines;
}

Content ContentOf(const CategoryPicker::Selection& s, int nCustomLists) {
    Content c;
    c.customLists = s.customLists;
    c.nCustomLists = nCustomLists;
    // The bounds check keeps the index into nSubCategories valid; a negative or custom category
    // gets no second column.
    const bool fixed = s.category >= 0 && s.category < Words::FirstCustomCategory;
    c.subCategoryRows = !s.customLists && fixed ? Words::nSubCategories[s.category] + 1 : 0;
    return c;
}

FilterBox ComputeFilterBox(QPoint canvasAt, int left, int width, int top, int rowHeight,
                           QSize member, int containerWidth) {
    const double R = rowHeight;
    const double hb = member.height();
    const double wb = member.width();
    // Sy splits what five rows leave after three members into four equal gaps, and Sx is the side
    // margin once 20 pixels are held back. With R = 20, hb = 20, width = 200 and wb = 100, Sy =
    // 10, Sx = 40 and N = 10. The box is then 180 wide and inset 10 each side, and the members sit
    // 10, 40 and 70 below its top.
    const double Sy = (5 * R - 3 * hb) / 4;
    const double Sx = (width - wb - 20) / 2;
    const double N = Sy < Sx ? Sy : Sx;
    const double boxTop = top + 9.5 * R;

    FilterBox f;
    f.box = QRect(whole(left + N), whole(boxTop), whole(width - 2 * N), 5 * rowHeight);
    f.container = QRect(whole(canvasAt.x() + left), whole(canvasAt.y() + boxTop), containerWidth,
                        5 * rowHeight);
    const int memberLeft = whole(canvasAt.x() + left + (width - wb) / 2);
    int y = whole(canvasAt.y() + boxTop + Sy);
    for (int i = 0; i < 3; ++i) {
        f.members[i] = QPoint(memberLeft, y);
        y = whole(y + hb + Sy);
    }
    return f;
}

ListPicker ComputeListPicker(const ListPickerInputs& in) {
    ListPicker p;
    const int W = in.canvas.width();
    const int H = in.canvas.height();
    // With W = 824, A = 400, P = 400, G = 8, L = 8 and X = 416, so the picker box ends at 816. P
    // is A made even so the picker's halves are equal.
    p.A = whole((W - 24) / 2.0);
    p.P = 2 * (p.A / 2);
    p.G = std::clamp(whole((W - p.A - p.P) / 3.0), 0, 100);
    p.L = whole((W - p.A - p.P - p.G) / 2.0);
    p.X = p.L + p.A + p.G;

    // The fixed/custom switch above the rows, centred on the picker.
    const int top0 = in.canvasAt.y() + 2;
    const int left = whole(p.X + (p.P - in.rbCustom1.width()) / 2.0);
    p.rbCustom[0] = QPoint(in.canvasAt.x() + left, top0);
    p.rbCustom[1] = QPoint(in.canvasAt.x() + left, top0 + in.rbCustom0.height() + 2);

    // T is the switch's bottom plus one, turned back from page into canvas coordinates; one pixel
    // is kept below the last row.
    p.T = p.rbCustom[1].y() + in.rbCustom1.height() + 1 - in.canvasAt.y();
    p.R = RowHeight(H - p.T - 1);
    p.B = p.T + Rows * p.R + 1;
    p.instructionBox = QRect(p.L, 0, p.A, p.B);
    p.pickerBox = QRect(p.X, 0, p.P, p.B);

    // Instructions: eleven line slots, the gap between lines at most 10.
    const int th = in.textHeight;
    // With H = 330 and th = 20, lineGap = 10 and Q = 0, so slot s has its baseline at 30s.
    p.lineGap = std::min(whole((H - 11.0 * th) / 11), 10);
    const int Q = whole((H - 11.0 * th - 11.0 * p.lineGap) / 2);
    const auto& lines = InstructionLines();
    const int x0 = whole((p.A - in.stringWidth(lines.front().second)) / 2.0);
    const int indent = in.stringWidth(QStringLiteral("- "));
    for (const auto& [slot, text] : lines) {
        const int x = text.startsWith(QLatin1Char('-')) ? x0 : x0 + indent;
        p.lines.emplace_back(text, QPoint(x, Q + slot * (th + p.lineGap)));
    }

    const Content& c = in.content;
    const int half = p.P / 2;
    // Fixed categories split the picker into halves. Up to Rows custom lists take one column one
    // pixel short of P; more take a half and overflow into a second column.
    const int K = !c.customLists ? half : c.nCustomLists <= Rows ? p.P - 1 : half;
    p.columns.push_back({QRect(p.X, p.T, K, Rows * p.R), Rows});
    if (!c.customLists && c.subCategoryRows > 0)
        p.columns.push_back(
            {QRect(p.X + half, p.T, half - 1, c.subCategoryRows * p.R), c.subCategoryRows});
    else if (c.customLists && c.nCustomLists > Rows)
        p.columns.push_back({QRect(p.X + K, p.T, p.P - K - 1, Rows * p.R), Rows});

    p.hit = HitOf(p.T, p.R, p.X, p.X + K, p.X + p.P);
    p.filter = ComputeFilterBox(in.canvasAt, p.X + half, half, p.T, p.R, in.rbCommon, half);
    return p;
}

TestPicker ComputeTestPicker(const TestPickerInputs& in) {
    TestPicker p;
    const int W = in.canvas.width();
    const int H = in.canvas.height();
    p.R = RowHeight(H - 1);
    const Content& c = in.content;
    p.K = !c.customLists ? in.stringWidth(QStringLiteral("xxMiscellaneousxx"))
          : c.nCustomLists <= Rows ? W
                                   : whole(W / 2.0);
    p.S = W - p.K;
    p.columns.push_back({QRect(0, 0, p.K, Rows * p.R), Rows});
    if (!c.customLists && c.subCategoryRows > 0)
        p.columns.push_back({QRect(p.K, 0, p.S - 1, c.subCategoryRows * p.R), c.subCategoryRows});
    else if (c.customLists && c.nCustomLists > Rows)
        p.columns.push_back({QRect(p.K, 0, p.S - 1, Rows * p.R), Rows});
    p.hit = HitOf(0, p.R, 0, p.K, W);
    p.filter = ComputeFilterBox(in.canvasAt, p.K, p.S, 0, p.R, in.rbCommon, p.S);
    return p;
}

}  // namespace PickerLayout
