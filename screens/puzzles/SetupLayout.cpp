/*
 * Computes every position on the setup page from the canvas size, text metrics, control sizes and
 * current choices, without touching any widget. Compute splits the page into four step boxes in
 * two columns and two rows. It then hands the boxes to one helper per step. Each helper fills in
 * the button spots, frames, notes and group frames of the shared Geometry, and for step 3 also the
 * picker columns and hit boundaries. Every rounding passes through whole.
 */
#include "screens/puzzles/SetupLayout.h"

#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <algorithm>
#include <cmath>

namespace SetupLayout {

namespace {

int whole(double v) { return TextRules::ToInt(v); }

const QString ForwardNote = QStringLiteral("(Forward directions only)");
const QString AllDirectionsNote = QStringLiteral("(Words in all directions)");
const QString AllWordsNote = QStringLiteral("All words are used");
const QString CustomNote = QStringLiteral("for custom categories");
const QString StandardNote = QStringLiteral("for standard crosswords");
const QString AllCategoriesNote = QStringLiteral("All categories are used for standard crosswords");

// The spinner's arrows stand 3 pixels inside the right end of their strip, 4
// below its top.
QPoint arrowsOf(QPoint strip, QSize stripSize, QSize arrows) {
    return {strip.x() + stripSize.width() - arrows.width() - 3, strip.y() + 4};
}

void stepOneCrosswords(const Inputs& in, Geometry& g) {
    const int HH = in.headHeight;
    const int th = in.textHeight;
    const int h = in.rbX.height();
    // P insets the buttons so they sit centred in the left half of the box, never closer than 10
    // pixels to its edge; the spinners take the same inset from the right.
    const int P = std::max(whole((g.LW / 2.0 - in.rbX.width()) / 2.0), 10);
    // B is a quarter of the box below its header after 24 pixels of gaps: the two single bands
    // take one B each and the word-search band two.
    const double B = (g.H1 - HH - 24) / 4.0;

    for (int i = 0; i < 2; ++i) {
        // Bands start 4 pixels below the header and 4 pixels apart.
        const double top = g.TY + HH + 4.0 * (i + 1) + i * B;
        g.frames[0].push_back({g.LX + 4, whole(top), g.LW - 8, whole(B)});
        g.rbX[i] = {g.LX + P, whole(top + (B - h) / 2.0)};
        g.spinCanvas[i] = {g.LX + g.LW - in.spinCanvas[i].width() - P, g.rbX[i].y()};
        g.spinner[i] = arrowsOf(g.spinCanvas[i], in.spinCanvas[i], in.spinner[i]);
    }

    // The word-search band starts 8 pixels below the second band and is 2B + 4 high, so it ends at
    // TY + H1 - 4. With HH 30 and H1 340, B is 71.5, SY is TY + 189 and SH is 147, ending 4 pixels
    // above the box bottom.
    const int SY = whole(g.TY + HH + 16 + 2 * B);
    const int SH = whole(2 * B + 4);
    g.frames[0].push_back({g.LX + 4, SY, g.LW - 8, SH});
    // Two buttons, each with a note line below, leave three equal gaps s.
    const double s = (SH - 2.0 * h - 2.0 * th) / 3.0;
    g.rbX[2] = {g.rbX[0].x(), whole(SY + s)};
    g.notes[0].push_back({ForwardNote, {g.rbX[2].x() + 28, g.rbX[2].y() + h + th}});
    g.rbX[3] = {g.rbX[0].x(), whole(g.rbX[2].y() + h + th + s)};
    g.notes[0].push_back({AllDirectionsNote, {g.rbX[3].x() + 28, g.rbX[3].y() + h + th}});
    g.spinCanvas[2] = {g.spinCanvas[0].x(),
                       whole(SY + SH / 2.0 - in.spinCanvas[2].height() / 2.0)};
    g.spinner[2] = arrowsOf(g.spinCanvas[2], in.spinCanvas[2], in.spinner[2]);

    g.rectX = GroupFrame(g.rbX[0], g.rbX[3], in.rbX);
}

void stepOneWordGames(const Inputs& in, Geometry& g) {
    const int h = in.rbWG.height();
    const int P = std::max(whole((g.LW - in.rbWG.width()) / 2.0), 10);
    // The four game buttons are centred across the whole box and spaced by five equal gaps in the
    // height below the header.
    const double s = (g.H1 - in.headHeight - 4.0 * h) / 5.0;
    g.rbWG[0] = {g.LX + P, whole(g.TY + in.headHeight + s)};
    for (int i = 1; i < 4; ++i) g.rbWG[i] = {g.rbWG[0].x(), whole(g.rbWG[i - 1].y() + h + s)};
    g.rectWG = GroupFrame(g.rbWG[0], g.rbWG[3], in.rbWG);
}

// The three buttons of one half of step 2, centred across the half whose
// left edge is `left`, with four equal gaps.
std::array<QPoint, 3> filterColumn(const Geometry& g, int HH, double left, QSize member) {
    // Gaps are measured inside the half's frame, which begins 4 pixels below the header and is 8
    // pixels shorter than the box below it.
    const double s = (g.H2 - HH - 8 - 3.0 * member.height()) / 4.0;
    std::array<QPoint, 3> at{};
    for (int i = 0; i < 3; ++i)
        at[i] = {whole(left + (g.LW / 2.0 - member.width()) / 2.0),
                 whole(g.BY + HH + 4 + i * member.height() + (i + 1) * s)};
    return at;
}

// Two note lines in place of one half's buttons.
void halfNotes(const Inputs& in, Geometry& g, double left, const QString& second) {
    const int HH = in.headHeight;
    const int th = in.textHeight;
    // The two lines are centred across the half and placed after the second and third of five
    // equal gaps; without stringWidth a text measures 0.
    const double s = (g.H2 - HH - 8 - 2.0 * th) / 5.0;
    const auto centred = [&](const QString& text) {
        const int w = in.stringWidth ? in.stringWidth(text) : 0;
        return whole(left + (g.LW / 2.0 - w) / 2.0);
    };
    g.notes[1].push_back({AllWordsNote, {centred(AllWordsNote), whole(g.BY + HH + 2 * s + th)}});
    g.notes[1].push_back({second, {centred(second), whole(g.BY + HH + 3 * s + 2 * th)}});
}

void stepTwo(const Inputs& in, Geometry& g) {
    const int HH = in.headHeight;
    // Each half frame is LW/2 - 6 wide with 4-pixel margins: for LW 600, frames 294 wide at LX + 4
    // and LX + 302, the second ending 4 pixels from the right edge.
    const int halfWidth = whole(g.LW / 2.0 - 6);
    g.frames[1].push_back({g.LX + 4, g.BY + HH + 4, halfWidth, g.H2 - HH - 8});
    g.frames[1].push_back({whole(g.LX + g.LW / 2.0 + 2), g.BY + HH + 4, halfWidth, g.H2 - HH - 8});

    // The hidden common-words buttons keep their places too, so that they are
    // where they belong when they are offered again.
    g.rbCommon = filterColumn(g, HH, g.LX, in.rbCommon);
    g.rectCommon = GroupFrame(g.rbCommon[0], g.rbCommon[2], in.rbCommon);
    if (!in.commonShown) halfNotes(in, g, g.LX, CustomNote);

    g.rbLearned = filterColumn(g, HH, g.LX + g.LW / 2.0, in.rbLearned);
    g.rectLearned = GroupFrame(g.rbLearned[0], g.rbLearned[2], in.rbLearned);
    // The learned-words buttons are dropped only for the standard crossword; the other half
    // follows in.commonShown.
    g.learnedShown = !(in.crosswords && in.standard);
    if (!g.learnedShown) halfNotes(in, g, g.LX + g.LW / 2.0, StandardNote);
}

void stepThree(const Inputs& in, Geometry& g) {
    const int HH = in.headHeight;
    const int hc = in.rbCustom0.height();
    // The picker starts below the two source buttons and spans the box less 10 pixels on each
    // side; its PickerRows rows share the height left below them.
    const int PT = g.TY + HH + 2 * hc + 6;
    const int PL = g.RX + 10;
    const int PW = g.RW - 20;
    const int RH = whole((g.H1 - HH - 2 * hc - 12) / double(PickerRows));
    // PickerRows + 1 boundaries, from the top of the first row to the bottom of the last.
    for (int k = 0; k <= PickerRows; ++k) g.hit.rows[k] = float(PT + k * RH);

    if (in.crosswords && in.standard) {
        const int w = in.stringWidth ? in.stringWidth(AllCategoriesNote) : 0;
        g.notes[2].push_back({AllCategoriesNote,
                           {whole(g.RX + (g.RW - w) / 2.0),
                            whole(g.TY + (g.H1 - in.textHeight) / 2.0 + in.textHeight)}});
        g.customShown = false;
        // An empty area: no click passes the column test.
        g.hit.cols = {PL, PL - 1, PL - 2};
        return;
    }

    g.customShown = true;
    g.rbCustom[0] = {whole(g.RX + (g.RW - in.rbCustom1.width()) / 2.0), g.TY + HH + 2};
    g.rbCustom[1] = {g.rbCustom[0].x(), g.rbCustom[0].y() + hc + 2};

    // Custom lists fit one full-width column while there are at most PickerRows of them; more
    // lists, or fixed categories, split the width in two.
    const bool oneColumn = in.customLists && in.nCustomLists <= PickerRows;
    const int CW = oneColumn ? PW - 1 : whole(PW / 2.0);
    g.columns.push_back({{PL, PT, CW, PickerRows * RH}, PickerRows});
    if (!in.customLists && in.secondColumnRows > 0)
        g.columns.push_back(
            {{PL + CW, PT, CW, in.secondColumnRows * RH}, in.secondColumnRows});
    if (in.customLists && !oneColumn)
        g.columns.push_back({{PL + CW, PT, CW, PickerRows * RH}, PickerRows});
    // Column boundaries are the left edge, middle and right edge; with one column the middle lies
    // 1 pixel from the right edge.
    g.hit.cols = {PL, PL + CW, PL + PW};
}

}  // namespace

QRect GroupFrame(QPoint first, QPoint last, QSize member) {
    const int top = first.y() - 4;
    // A 4-pixel margin round the members from first to last: first at (100, 50), last at (100,
    // 110) and size 200 x 20 give (96, 46, 208, 88).
    return {first.x() - 4, top, member.width() + 8, last.y() + member.height() + 4 - top};
}

Geometry Compute(const Inputs& in) {
    Geometry g;
    const int W = in.canvas.width();
    const int H = in.canvas.height();

    // The left column is half the canvas, at most 600, and the right one is 20 narrower, with
    // three equal gaps: for W 1300, LW 600, RW 580, GX 40, LX 40 and RX 680.
    g.LW = std::min(whole(W / 2.0), 600);
    g.RW = g.LW - 20;
    const double GX = (W - g.LW - g.RW) / 3.0;
    g.LX = whole(GX);
    g.RX = whole(g.LX + g.LW + GX);

    // Height beyond 520 goes three-quarters to the top row and a quarter to the bottom, up to 300
    // per quarter, leaving 20 for the three gaps: H 920 gives e 100, H1 640 and H2 260. At 520 or
    // less the boxes keep 340 and 160.
    const double e = std::min((H - 340 - 160 - 20) / 4.0, 300.0);
    g.H1 = e > 0 ? whole(340 + 3 * e) : 340;
    g.H2 = e > 0 ? whole(160 + e) : 160;
    const double GY = (H - g.H1 - g.H2) / 3.0;
    g.TY = whole(GY);
    g.BY = whole(g.TY + g.H1 + GY);

    // Step boxes in order: 0 top left, 1 bottom left, 2 top right (the picker), 3 bottom right
    // (Start).
    g.steps = {QRect(g.LX, g.TY, g.LW, g.H1), QRect(g.LX, g.BY, g.LW, g.H2),
               QRect(g.RX, g.TY, g.RW, g.H1), QRect(g.RX, g.BY, g.RW, g.H2)};

    if (in.crosswords)
        stepOneCrosswords(in, g);
    else
        stepOneWordGames(in, g);
    stepTwo(in, g);
    g.start = {whole(g.RX + (g.RW - in.start.width()) / 2.0),
               whole(g.BY + in.headHeight + (g.H2 - in.start.height() - in.headHeight) / 2.0)};
    stepThree(in, g);
    return g;
}

// True unless custom lists are chosen, and always for the standard crossword: custom lists with
// the standard crossword give true.
bool CommonFilterShown(bool customLists, bool standard) { return !customLists || standard; }

}  // namespace SetupLayout
