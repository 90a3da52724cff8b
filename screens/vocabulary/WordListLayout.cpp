/*
 * Derives every size and position on the word lists page from the page size, text height, a
 * string-width measure, the header height and the arrow size. Compute first sizes the radio
 * buttons and "All" buttons and fits the picker canvas into at most 7/12 of the page height. It
 * then fits as many list rows as fit, splits the remaining height into three equal gaps and places
 * the two lists side by side. LabelLefts runs later, once the width of the count labels is known.
 */
#include "screens/vocabulary/WordListLayout.h"

#include "store/TextRules.h"

#include <algorithm>

namespace WordListLayout {

namespace {
int whole(double v) { return TextRules::ToInt(v); }
}  // namespace

Geometry Compute(const Inputs& in) {
    Geometry g;
    const int PW = in.page.width();
    const int PH = in.page.height();
    const int TH = in.textHeight;
    const int HH = in.headHeight;
    const auto W = in.stringWidth;

    g.rbCommon = QSize(W(QStringLiteral(" Common words only")) + 20, TH + 2);
    g.rbCustom[0] = QSize(W(QStringLiteral(" Fixed categories")) + 20, TH + 2);
    g.rbCustom[1] = QSize(W(QStringLiteral(" Custom categories")) + 20, TH + 2);
    g.allButton = QSize(in.arrow.width() + 30 + W(QStringLiteral("All")) + 8, TH + 6);

    // The picker: fifteen rows and the switch above them, at most 7/12 of the page.
    int H = (TH + 4) * 15 + 2 * g.rbCommon.height() + 21;
    // Example: with TH 16 the picker wants (20)*15 + 2*18 + 21 = 357, so a 720-pixel page keeps
    // 357 (7/12 is 420). A 600-pixel page cuts it to 350.
    if (PH * 7 / 12.0 < H) H = whole(PH * 7 / 12.0);

    g.R = std::max(TH + 6, in.arrow.height() + 4);
    // At least one row shows, however small the page.
    g.N = std::clamp(whole(double(PH - H - g.allButton.height() - HH - 12) / g.R), 1, 15);
    const int listHeight = g.N * g.R + 1;
    const int gap = whole((PH - H - listHeight - g.allButton.height() - HH) / 3.0);

    g.canvas = QRect(0, gap, PW, H);
    const int headerTop = g.canvas.top() + H + gap;
    const int listTop = headerTop + HH;
    const int buttonTop = listTop + listHeight + 1;

    g.A = in.arrow.width() + 10;
    g.T = W(QStringLiteral(" Type x"));
    // List 0 uses four units and list 1 uses three, hence the 7. The two widths total 2A+2T+7U+30,
    // so about 20 pixels remain for the left, middle and right margins.
    g.U = std::clamp(whole((PW - 2.0 * g.A - 2.0 * g.T - 50) / 7), 0, 400);
    g.header0Columns = {g.T, g.T + 2 * g.U, g.T + 4 * g.U};
    g.header1Columns = {g.A, g.A + 3 * g.U, g.A + 3 * g.U + g.T};
    g.columnWidths[0] = QStringLiteral("%1,%2,%2,%3").arg(g.T).arg(2 * g.U).arg(g.A);
    g.columnWidths[1] = QStringLiteral("%1,%2,%3").arg(g.A).arg(3 * g.U).arg(g.T);
    const int width0 = g.T + 4 * g.U + g.A + 15;
    const int width1 = g.A + 3 * g.U + g.T + 15;

    const int X = whole((PW - width0 - width1) / 3.0);
    g.list[0] = QRect(X, listTop, width0, listHeight);
    g.list[1] = QRect(X + width0 + X, listTop, width1, listHeight);
    for (int i = 0; i < 2; ++i) {
        // The header canvas starts HH above its list and reaches the list's bottom, so the outline
        // drawn in its paint frames the list as well.
        g.header[i] = QRect(g.list[i].left(), headerTop, g.list[i].width(), listHeight + HH);
        g.labelTop[i] = buttonTop;
    }
    g.button[0] = QRect(QPoint(g.list[0].left() + width0 - g.allButton.width(), buttonTop),
                        g.allButton);
    g.button[1] = QRect(QPoint(g.list[1].left(), buttonTop), g.allButton);
    return g;
}

std::array<int, 2> LabelLefts(const Geometry& g, int labelWidth) {
    const int bw = g.allButton.width();
    // Example: with a list at 20 that is 435 wide, a 100-wide button and a 135-wide label, the
    // left edge is 20 + (435-100-135)/2 = 120.
    return {whole(g.list[0].left() + (g.list[0].width() - bw - labelWidth) / 2.0),
            whole(g.list[1].left() + bw + (g.list[1].width() - bw - labelWidth) / 2.0)};
}

}  // namespace WordListLayout
