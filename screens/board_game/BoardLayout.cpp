/*
 * Works out the pixel rectangles of the board game's setup and play pages from the page size and
 * the sizes of their controls, with no widgets involved. LayOutBoardSetup splits the setup page
 * into four boxes and places the category grid, the player rows, the check box and the Start
 * button in them. BoardCategorySlotAt maps a click back to a category slot through the same row
 * and column edges. LayOutBoardPlay first lays out the board ring and the side column, then the
 * turn panel for the current mode. The panel step reads the square size and inner area that the
 * board step set, so the two must run in that order.
 */
#include "screens/board_game/BoardLayout.h"

#include "screens/board_game/BoardGame.h"
#include "store/TextRules.h"

#include <algorithm>

namespace {

// All fractional positions are rounded through TextRules::ToInt, so both pages round the same way.
int ToInt(double value) { return TextRules::ToInt(value); }

// Each category column holds 15 rows, and a slot's number is 15 * column + row.
constexpr int CategoryRows = 15;
constexpr int PanelGap = 6;
constexpr int MaxSquareSize = 40;

// A control's rectangle never gets a negative size, however crowded the page.
QRect Sized(int left, int top, int width, int height) {
    return QRect(left, top, std::max(0, width), std::max(0, height));
}

}  // namespace

// ---------------------------------------------------------------------------
// The setup page

int BoardCategoryColumns(int customLists) {
    // Zero or negative counts still get one column. Up to 15 custom lists get two columns and more
    // get three, so 16 lists give 3.
    if (customLists < 1) return 1;
    return customLists <= 15 ? 2 : 3;
}

QRect BoardSetupLayout::Column(int c) const {
    // The column spans all 15 rows from the first row edge. c must be no more than CatColumns,
    // because ColEdges is only filled up to there.
    return QRect(ColEdges[size_t(c)], RowEdges[0], CatColWidth, CategoryRows * CatRowHeight);
}

BoardSetupLayout LayOutBoardSetup(const BoardSetupInput& in) {
    BoardSetupLayout l;
    const int W = in.Width;
    const int H = in.Height;
    const int HH = in.HeadHeight;

    // The left box is half the width less 40, capped at 600, and the right box is 60 wider. The
    // rest is split into three equal gaps. For W = 1000: LeftWidth 460, RightWidth 520, boxGap =
    // 20 / 3, and rightX is about 473.
    l.LeftWidth = std::min(600, ToInt(W / 2.0 - 40));
    l.RightWidth = l.LeftWidth + 60;
    const double boxGap = (W - l.LeftWidth - l.RightWidth) / 3.0;
    const int left = ToInt(boxGap);
    const int rightX = ToInt(2 * boxGap + l.LeftWidth);

    l.TopHeight = 400;
    l.BottomHeight = 100;
    // ExtraHeight is a third of the height above 510, capped at 300. The top boxes get it twice
    // and the bottom boxes once, which keeps the three vertical gaps equal. For H = 810: extra
    // 100, top 600, bottom 200, boxGapY = 10 / 3. Below 510 the extra is not positive, and the
    // heights stay 400 and 100.
    l.ExtraHeight = std::min(300, ToInt((H - 510) / 3.0));
    if (l.ExtraHeight > 0) {
        l.TopHeight = 400 + 2 * l.ExtraHeight;
        l.BottomHeight = 100 + l.ExtraHeight;
    }
    const double boxGapY = (H - l.TopHeight - l.BottomHeight) / 3.0;
    const int topY = ToInt(boxGapY);
    const int bottomY = ToInt(2 * boxGapY + l.TopHeight);

    l.Box[0] = QRect(left, topY, l.LeftWidth, l.TopHeight);
    l.Box[1] = QRect(left, bottomY, l.LeftWidth, l.BottomHeight);
    l.Box[2] = QRect(rightX, topY, l.RightWidth, l.TopHeight);
    l.Box[3] = QRect(rightX, bottomY, l.RightWidth, l.BottomHeight);

    // Box 1: the category grid.
    l.CatColumns = BoardCategoryColumns(in.CustomLists);
    // The 15 rows share the top box less its heading and a 10 px margin. GridMargin centres what
    // the integer division leaves over, and the same margin is used on the left. For TopHeight 400
    // and HH 20: row height 24, margin (380 - 360) / 2 = 10.
    l.CatRowHeight = std::max(0, (l.TopHeight - HH - 10) / CategoryRows);
    l.GridMargin = (l.TopHeight - HH - CategoryRows * l.CatRowHeight) / 2;
    l.CatColWidth = std::max(0, (l.LeftWidth - 2 * l.GridMargin) / l.CatColumns);
    // RowEdges gets 16 edges and ColEdges gets CatColumns + 1. The last edge of each is the far
    // bound that BoardCategorySlotAt tests against.
    for (int r = 0; r <= CategoryRows; ++r) l.RowEdges[size_t(r)] = topY + HH + l.GridMargin + r * l.CatRowHeight;
    for (int c = 0; c <= l.CatColumns; ++c) l.ColEdges[size_t(c)] = left + l.GridMargin + c * l.CatColWidth;

    // Box 2: the selected categories.
    l.Selected = QRect(left + 5, bottomY + HH + 5, l.LeftWidth - 11, l.BottomHeight - HH - 11);

    // Box 3: the players.
    l.NoteBaselines = {topY + 2 * HH, topY + 3 * HH};
    // Centres the field, the 6 px gap and the spin box within the right box, but never closer than
    // 10 px to its left edge.
    l.RowIndent = std::max(10, (l.RightWidth - in.Field.width() - in.Spin.width() - 6) / 2);
    // The height left after four heading lines, four fields and the check box is shared by six
    // gaps. Field i sits below i + 1 of them.
    l.PlayerRowGap = (l.TopHeight - 4 * HH - 4 * in.Field.height() - in.Check.height()) / 6.0;
    for (int i = 0; i < 4; ++i) {
        const int fieldTop =
            ToInt(topY + 4 * HH + 4 + i * in.Field.height() + (i + 1) * l.PlayerRowGap);
        l.Field[size_t(i)] = QRect(QPoint(rightX + l.RowIndent, fieldTop), in.Field);
        const QRect& f = l.Field[size_t(i)];
        // The spin box sits 6 px right of its field, centred on it vertically. The label point is
        // 4 px above the field's top.
        l.Spin[size_t(i)] = QRect(QPoint(f.left() + f.width() + 6,
                                         f.top() + ToInt((f.height() - in.Spin.height()) / 2.0)),
                                  in.Spin);
        l.Label[size_t(i)] = QPoint(f.left(), f.top() - 4);
    }
    // This point is relative to the spin box, not the page: 3 px in from its right edge and 4 px
    // down.
    l.ArrowsInSpin = QPoint(in.Spin.width() - in.Arrows.width() - 3, 4);
    const QRect& last = l.Field[3];
    l.Check = QRect(QPoint(last.left(), last.top() + last.height() + 6), in.Check);
    l.Genius = QPoint(l.Check.left() + 20, l.Check.top() + l.Check.height() + in.TextHeight - 2);

    // Box 4: the Start button, centred below the band.
    l.Button = QRect(QPoint(ToInt(rightX + (l.RightWidth - in.Button.width()) / 2.0),
                            ToInt(bottomY + HH + (l.BottomHeight - in.Button.height() - HH) / 2.0)),
                     in.Button);
    return l;
}

int BoardCategorySlotAt(const BoardSetupLayout& l, int x, int y) {
    // Guards the divisions below when the page is too small to give a row or column any pixels.
    // The grid's bounds are half-open. With row height 24, a y 50 px below RowEdges[0] is row 2,
    // and in column 1 that gives slot 17.
    if (l.CatRowHeight < 1 || l.CatColWidth < 1) return -1;
    if (y < l.RowEdges[0] || y >= l.RowEdges[CategoryRows]) return -1;
    if (x < l.ColEdges[0] || x >= l.ColEdges[size_t(l.CatColumns)]) return -1;
    const int row = (y - l.RowEdges[0]) / l.CatRowHeight;
    const int column = (x - l.ColEdges[0]) / l.CatColWidth;
    return CategoryRows * column + row;
}

// ---------------------------------------------------------------------------
// The play page

QPoint BoardPlayLayout::Place(int p) {
    // Squares 0..16 run left to right along the top and 17..31 run down the right side. Squares
    // 32..48 run right to left along the bottom and 49..63 run up the left side, so the corners 0,
    // 16, 32 and 48 land on the grid's corners. For example, 40 maps to (8, 16) and 63 to (0, 1).
    if (p <= 16) return {p, 0};
    if (p < 32) return {16, p - 16};
    if (p <= 48) return {48 - p, 16};
    return {0, 64 - p};
}

QRect BoardPlayLayout::Square(int p) const {
    const QPoint place = Place(p);
    return QRect(BoardLeft + place.x() * SquareSize, BoardTop + place.y() * SquareSize, SquareSize,
                 SquareSize);
}

int BoardPlayLayout::OptionAt(int x, int y) const {
    // Option 0 is tested first. For a taken option, both its box and its square are given a right
    // edge 5 px left of their left edge.
    for (int k = 0; k < 2; ++k)
        if (OptionBox[size_t(k)].Contains(x, y) || OptionSquare[size_t(k)].Contains(x, y)) return k;
    return -1;
}

namespace {

// The board and the side column.
void layOutBoard(const BoardPlayInput& in, BoardPlayLayout& l) {
    const int W = in.Width;
    const int H = in.Height;
    const int HH = in.HeadHeight;
    // Clamping keeps the panel loop within the four-element arrays.
    const int N = std::clamp(in.Players, 0, BoardRules::MaxPlayers);
    const int bnH = in.NewButton.height();

    // The ring is 17 squares a side. The board takes two thirds of the width less 20, or the
    // height less 20 when that is smaller. For W = 1000 and H = 700: a is about 653.3, which is
    // below 680, so S = 653 / 17 = 38. The board is then 646 wide, the side column 323, and GapX =
    // 31 / 3.
    const double a = 2.0 * (W - 20) / 3.0;
    l.SquareSize = a < H - 20 ? ToInt(a) / 17 : (H - 20) / 17;
    l.SquareSize = std::clamp(l.SquareSize, 0, MaxSquareSize);
    const int S = l.SquareSize;
    l.BoardSide = 17 * S;
    l.SideWidth = ToInt(l.BoardSide / 2.0);
    l.GapX = float((W - l.BoardSide - l.SideWidth) / 3.0);
    l.BoardLeft = ToInt(l.GapX);
    l.SideLeft = ToInt(l.BoardLeft + l.BoardSide + double(l.GapX));
    l.BoardTop = ToInt(float((H - l.BoardSide) / 2.0));

    const int panelsGap = PanelGap * (N - 1);
    // Arrangement 1 fits the 7-line legend, 3-line panels, the gaps, the button and two spare
    // lines into the board's height. Arrangement 2 tries 2.5-line panels. Arrangement 3 centres
    // the column on the page instead. For HH 20, N 4, bnH 30 and a side of 646: 468 fits, so
    // arrangement 1, with pad = 109.
    if (9 * HH + 3 * N * HH + panelsGap + bnH <= l.BoardSide) {
        l.Arrangement = 1;
        l.PanelHeight = 3 * HH;
        l.LegendTop = l.BoardTop;
        const float pad = float((l.BoardSide - 7 * HH - 3 * N * HH - panelsGap - bnH) / 2.0);
        l.FirstPanelTop = ToInt(l.BoardTop + 7 * HH + double(pad));
        l.NewButtonTop = l.BoardTop + l.BoardSide - bnH;
    } else if (9.0 * HH + 2.5 * N * HH + panelsGap + bnH <= l.BoardSide) {
        l.Arrangement = 2;
        l.PanelHeight = ToInt(2.5 * HH);
        l.LegendTop = l.BoardTop;
        const float pad = float((l.BoardSide - 7.0 * HH - 2.5 * N * HH - panelsGap - bnH) / 2.0);
        l.FirstPanelTop = ToInt(l.BoardTop + 7 * HH + double(pad));
        l.NewButtonTop = l.BoardTop + l.BoardSide - bnH;
    } else {
        l.Arrangement = 3;
        const double pad = (H - 9.0 * HH - 2.5 * N * HH - panelsGap - bnH) / 2.0;
        l.PanelHeight = ToInt(2.5 * HH);
        l.LegendTop = ToInt(pad);
        l.FirstPanelTop = l.LegendTop + 8 * HH;
        l.NewButtonTop = ToInt(l.FirstPanelTop + 2.5 * N * HH + panelsGap + HH);
    }

    const int th = in.TextHeight;
    for (int k = 0; k < N; ++k) {
        const int top = l.FirstPanelTop + k * (l.PanelHeight + PanelGap);
        l.Panel[size_t(k)] = QRect(l.SideLeft, top, l.SideWidth, l.PanelHeight);
        // The bar is centred in the panel's height below one text line. Its width leaves room for
        // the score text and 30 px of margins, and Sized turns a negative width into 0.
        const int barTop = ToInt(top + th + (l.PanelHeight - th - in.BarHeight) / 2.0);
        const int textWidth = in.ScoreTextWidth[size_t(k)];
        l.Bar[size_t(k)] = Sized(l.SideLeft + 10, barTop, l.SideWidth - textWidth - 30, in.BarHeight);
        l.ScoreText[size_t(k)] = QPoint(ToInt(l.SideLeft + l.SideWidth - textWidth - 10.0),
                                        ToInt(barTop + th - 4 + (in.BarHeight - th) / 2.0));
    }
    l.NewButton = Sized(ToInt(l.SideLeft + (l.SideWidth - in.NewButton.width()) / 2.0), l.NewButtonTop,
                        in.NewButton.width(), bnH);
    l.Legend = QRect(l.SideLeft, l.LegendTop, l.SideWidth, 7 * HH);

    const QSize left = in.ArrowSize[size_t(BoardArrow::Left)];
    const QSize up = in.ArrowSize[size_t(BoardArrow::Up)];
    // The inner area is the 15 squares inside the ring, less one arrow's size on each side, so
    // that arrows beside the ring stay out of the panel.
    l.InnerLeft = l.BoardLeft + S + left.width();
    l.InnerTop = l.BoardTop + S + up.height();
    l.InnerWidth = 15 * S - 2 * left.width();
    l.InnerHeight = 15 * S - 2 * up.height();
    l.TurnBar = QRect(l.InnerLeft, l.InnerTop, l.InnerWidth, HH);
}

// The arrow beside option square p, pointing at it.
BoardPlacedArrow arrowFor(const BoardPlayInput& in, const BoardPlayLayout& l, int p) {
    const int X = l.BoardLeft;
    const int Y = l.BoardTop;
    const int S = l.SquareSize;
    // The arrow picture follows the side the square is on, with a diagonal arrow on each corner.
    // Side arrows sit at the ring's inner edge, centred on their square and pulled in by half the
    // up arrow's height and 4 px. Corner arrows are centred 2 px inside the inner corner. For p =
    // 20 the arrow points right at x = X + 16S - a - 4 and is centred on row 4.
    const int a = ToInt(in.ArrowSize[size_t(BoardArrow::Up)].height() / 2.0);
    BoardPlacedArrow arrow;
    arrow.Shown = true;
    if (p == 0) arrow.Picture = BoardArrow::UpLeft;
    else if (p < 16) arrow.Picture = BoardArrow::Up;
    else if (p == 16) arrow.Picture = BoardArrow::UpRight;
    else if (p < 32) arrow.Picture = BoardArrow::Right;
    else if (p == 32) arrow.Picture = BoardArrow::DownRight;
    else if (p < 48) arrow.Picture = BoardArrow::Down;
    else if (p == 48) arrow.Picture = BoardArrow::DownLeft;
    else arrow.Picture = BoardArrow::Left;
    const QSize size = in.ArrowSize[size_t(arrow.Picture)];
    const int w = size.width();
    const int h = size.height();
    switch (arrow.Picture) {
    case BoardArrow::Up: arrow.At = {ToInt(X + p * S + (S + 1 - w) / 2.0), Y + S + 4 - a}; break;
    case BoardArrow::Right: arrow.At = {X + 16 * S - a - 4, ToInt(Y + (p - 16) * S + (S + 1 - h) / 2.0)}; break;
    case BoardArrow::Down: arrow.At = {ToInt(X + (48 - p) * S + (S + 1 - w) / 2.0), Y + 16 * S - a - 4}; break;
    case BoardArrow::Left: arrow.At = {X + S - a + 4, ToInt(Y + (64 - p) * S + (S + 1 - h) / 2.0)}; break;
    case BoardArrow::UpLeft: arrow.At = {ToInt(X + S + 2 - w / 2.0), ToInt(Y + S + 2 - h / 2.0)}; break;
    case BoardArrow::UpRight: arrow.At = {ToInt(X + 16 * S - 2 - w / 2.0), ToInt(Y + S + 2 - h / 2.0)}; break;
    case BoardArrow::DownRight: arrow.At = {ToInt(X + 16 * S - 2 - w / 2.0), ToInt(Y + 16 * S - 2 - h / 2.0)}; break;
    case BoardArrow::DownLeft: arrow.At = {ToInt(X + S + 2 - w / 2.0), ToInt(Y + 16 * S - 2 - h / 2.0)}; break;
    }
    return arrow;
}

// The turn panel inside the ring, below the turn bar.
void layOutPanel(const BoardPlayInput& in, BoardPlayLayout& l) {
    const int HH = in.HeadHeight;
    const int S = l.SquareSize;
    const int L = l.InnerLeft;
    const int T = l.InnerTop;
    const int IW = l.InnerWidth;
    const int IH = l.InnerHeight;
    const int mode = in.Mode;
    const int dh = in.Dice.height();
    const QSize cont = in.ContinueButton;
    auto centred = [&](int width) { return ToInt(L + (IW - width) / 2.0); };

    // Each mode sets only the boxes and controls it shows. The dice shows while rolling and while
    // choosing, at the bottom of the inner area.
    if (mode == BGModeRolling) l.Box[1] = Sized(L + 10, ToInt(T + IH / 2.0), IW - 20, 2 * HH);
    if (mode == BGModeRolling || mode == BGModeChoosing)
        l.Dice = Sized(centred(in.Dice.width()), T + IH - dh - 1, in.Dice.width(), dh);

    if (mode == BGModeComputerMoved || mode == BGModeChanceCard) {
        // The space left after the heading, the Continue button and a box four squares tall is
        // split into three equal gaps.
        const double s5 = (IH - HH - cont.height() - 4.0 * S) / 3.0;
        if (mode == BGModeComputerMoved)
            l.Box[2] = Sized(L, ToInt(T + HH + s5), IW, 4 * S);
        else
            l.Box[3] = Sized(ToInt(L + IW / 5.0), ToInt(T + HH + s5), ToInt(3.0 * IW / 5.0), 4 * S);
        l.Continue = Sized(centred(cont.width()), ToInt(T + HH + 2 * s5 + 4 * S), cont.width(), cont.height());
    }

    if (mode >= BGModeChoosing && mode <= BGModeWrong) {
        // The unit is at most one heading line. It is chosen so that 11 units fit above the dice
        // with 20 px to spare: two 4-unit option boxes and a 3-unit box. What remains is split
        // into four gaps.
        l.Unit = std::min(HH, ToInt((IH - HH - dh - 20) / 11.0));
        const int u = l.Unit;
        l.Space = (IH - HH - dh - 11.0 * u) / 4.0;
        const double s = l.Space;

        for (int k = 0; k < 2; ++k) {
            // While choosing, both options get arrows. While answering, only the chosen option
            // does.
            const bool shown = mode == BGModeChoosing || (mode == BGModeQuestion && k == in.Choice);
            if (shown) l.Arrow[size_t(k)] = arrowFor(in, l, in.Options[size_t(k)]);
        }
        if (mode == BGModeChoosing) {
            for (int k = 0; k < 2; ++k) {
                const bool taken = in.OptionTaken[size_t(k)];
                // Option k starts after k + 1 gaps and k option boxes, so option 1's top is T + HH
                // + 2s + 4u.
                const double top = T + HH + (k + 1) * s + 4.0 * k * u;
                l.OptionBox[size_t(k)] = {L, taken ? L - 5 : L + IW, top, top + 4.0 * u};
                l.OptionPanel[size_t(k)] = Sized(L, ToInt(top), IW, 4 * u);
                const QRect square = l.Square(in.Options[size_t(k)]);
                l.OptionSquare[size_t(k)] = {square.left(), taken ? square.left() - 5 : square.left() + S,
                                             double(square.top()), double(square.top() + S)};
            }
            l.Box[6] = Sized(L, ToInt(T + HH + 3 * s + 8.0 * u), IW, 3 * u);
        } else {
            l.Box[5] = Sized(L, ToInt(T + HH + s), IW, 4 * u);
            // In states 2 to 4 the chosen option's 4-unit box stays on top. QuestionTop, its
            // bottom edge, anchors everything the later blocks place.
            l.QuestionTop = ToInt(T + HH + s + 4.0 * u);
        }
    }

    const int q = l.QuestionTop;
    const int boxH = ToInt(1.5 * HH);
    if (mode == BGModeQuestion) {
        const int fh = in.FieldHeight;
        // The question box, answer frame, field and Submit button take five lines plus the field
        // and button heights. The rest is split evenly above and below them.
        const double s2 = (T + IH - q - fh - in.SubmitButton.height() - 5.0 * HH) / 2.0;
        l.Box[7] = Sized(L, ToInt(q + s2), IW, boxH);
        l.Box[8] = Sized(L, ToInt(q + s2 + 2.5 * HH), IW, boxH);
        // The answer field leaves SampleWidth on its right for the letter counts. The counts box
        // takes that space less 2 px.
        const int answerWidth = std::max(0, ToInt(IW - double(in.SampleWidth)));
        l.Answer = Sized(L + 1, ToInt(q + s2 + 4 * HH - 2), answerWidth, fh);
        l.Counts = Sized(l.Answer.left() + answerWidth, l.Answer.top(), IW - 2 - answerWidth, fh);
        l.Frame = Sized(L, ToInt(q + s2 + 2.5 * HH), IW, ToInt(1.5 * HH + fh));
        l.Submit = Sized(centred(in.SubmitButton.width()), l.Answer.top() + fh + HH - 1,
                         in.SubmitButton.width(), in.SubmitButton.height());
    }
    if (mode == BGModeRight || mode == BGModeWrong) {
        // A right answer has a 2.5-line points box where a wrong one has a 1.5-line box. That
        // accounts for the extra line, which also moves Continue down.
        const double rows = mode == BGModeRight ? 7.5 : 6.5;
        const double s3 = (T + IH - q - cont.height() - rows * HH) / 2.0;
        l.Box[9] = Sized(L, ToInt(q + s3), IW, boxH);
        l.Box[10] = Sized(L, ToInt(q + s3 + 2 * HH), IW, boxH);
        if (mode == BGModeRight)
            l.Box[11] = Sized(L, ToInt(q + s3 + 4 * HH), IW, ToInt(2.5 * HH));
        else
            l.Box[12] = Sized(L, ToInt(q + s3 + 4 * HH), IW, boxH);
        l.Continue = Sized(centred(cont.width()), ToInt(q + s3 + rows * HH), cont.width(), cont.height());
    }
    // The winner's box takes the place of the Continue button the end hid.
    if (in.EndGame && mode >= BGModeRight && mode <= BGModeChanceCard)
        l.Box[13] = Sized(L, l.Continue.top(), IW, ToInt(2.5 * HH));
}

}  // namespace

// The board is laid out before the panel because the panel uses the square size and inner area
// that layOutBoard sets.
BoardPlayLayout LayOutBoardPlay(const BoardPlayInput& in) {
    BoardPlayLayout l;
    layOutBoard(in, l);
    layOutPanel(in, l);
    return l;
}
