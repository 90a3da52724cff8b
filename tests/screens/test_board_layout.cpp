// Geometry of the board-game pages: the setup page's boxes, grid and player
// rows, the board and side column, and the turn panel of every state.

#include "screens/board_game/BoardGame.h"
#include "screens/board_game/BoardLayout.h"

#include <QtTest>

namespace {

// Builds the setup input with fixed control sizes so that only the window size and the number of
// custom lists change between cases; the expected numbers below rest on these sizes, e.g.
// RowIndent (520 - 150 - 150 - 6) / 2 uses the Field and Spin widths.
BoardSetupInput SetupInput(int w, int h, int lists = 0) {
    BoardSetupInput in;
    in.Width = w;
    in.Height = h;
    in.HeadHeight = 20;
    in.TextHeight = 16;
    in.CustomLists = lists;
    in.Field = {150, 20};
    in.Spin = {150, 30};
    in.Arrows = {15, 23};
    in.Check = {200, 18};
    in.Button = {170, 22};
    return in;
}

// The board of the worked example: 1200 x 500, HH 20, four players, a
// 26-pixel button; the up arrow 10 high, so the inner area is 400 high.
BoardPlayInput PlayInput(int w = 1200, int h = 500, int players = 4, int mode = BGModeRolling) {
    BoardPlayInput in;
    in.Width = w;
    in.Height = h;
    in.HeadHeight = 20;
    in.TextHeight = 16;
    in.Players = players;
    in.NewButton = {150, 26};
    in.ContinueButton = {120, 20};
    in.SubmitButton = {180, 20};
    in.FieldHeight = 22;
    in.SampleWidth = 80;
    in.Dice = {40, 40};
    in.BarHeight = 14;
    in.ScoreTextWidth = {50, 50, 50, 50};
    // Eight sizes indexed by BoardArrow values, as the crowded test's writes through
    // ArrowSize[size_t(BoardArrow::Up)] show; the first entry's height of 10 is the one the worked
    // example's inner area depends on.
    in.ArrowSize = {QSize(16, 10), QSize(20, 16), QSize(16, 20), QSize(20, 16),
                    QSize(20, 20), QSize(20, 20), QSize(20, 20), QSize(20, 20)};
    in.Mode = mode;
    return in;
}

}  // namespace

// Data-driven Qt Test cases: each "_data" slot declares named columns and adds rows, and QTest
// runs the slot of the same name without the suffix once per row, where QFETCH must name each
// column with its declared type or the test aborts.
class BoardLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Setup page ---------------------------------------------------------

    void setupBoxes_data() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("leftWidth");
        QTest::addColumn<int>("topHeight");
        QTest::addColumn<int>("bottomHeight");
        QTest::addColumn<QRect>("box1");
        QTest::addColumn<QRect>("box4");
        QTest::addColumn<int>("extraHeight");
        // 1000 x 616: LeftWidth 460, BoxGap 6.67; ExtraHeight 35, BoxGapY 3.67.
        QTest::newRow("1000 x 616") << 1000 << 616 << 460 << 470 << 135 << QRect(7, 4, 460, 470)
                                    << QRect(473, 477, 520, 135) << 35;
        // At 1280, (1280 - 80) / 2 is exactly the cap of 600, so the three horizontal gaps stay
        // (1280 - 1260) / 3 = 6.67 as at 1000; at 1600 the capped boxes leave 340 spare, 113.33
        // per gap, which centres them.
        QTest::newRow("wide: 600 at most") << 1280 << 616 << 600 << 470 << 135 << QRect(7, 4, 600, 470)
                                           << QRect(613, 477, 660, 135) << 35;
        QTest::newRow("wider still") << 1600 << 616 << 600 << 470 << 135 << QRect(113, 4, 600, 470)
                                     << QRect(827, 477, 660, 135) << 35;
        // At 510 the boxes are at their base 400 and 100 with no extra height; at 616 ExtraHeight
        // (616 - 510) / 3 = 35 goes twice to the top row and once to the bottom, 470 and 135, and
        // the gaps are (616 - 605) / 3 = 3.67.
        QTest::newRow("low: 510") << 1000 << 510 << 460 << 400 << 100 << QRect(7, 3, 460, 400)
                                  << QRect(473, 407, 520, 100) << 0;
        // Below 510 the boxes keep their 400 and 100 while ExtraHeight reports -10 and the gaps go
        // negative, so box 1 starts above the window at y -7.
        QTest::newRow("lower than the boxes") << 800 << 480 << 360 << 400 << 100 << QRect(7, -7, 360, 400)
                                              << QRect(373, 387, 420, 100) << -10;
        // ExtraHeight reaches 300 at 1410 and stops there; at 1710 the spare 310 is split into
        // three gaps of 103.33, so box 4's top is 103.33 + 1000 + 103.33 rounded to 1207.
        QTest::newRow("tall: 1410") << 1000 << 1410 << 460 << 1000 << 400 << QRect(7, 3, 460, 1000)
                                    << QRect(473, 1007, 520, 400) << 300;
        QTest::newRow("taller still") << 1000 << 1710 << 460 << 1000 << 400 << QRect(7, 103, 460, 1000)
                                      << QRect(473, 1207, 520, 400) << 300;
    }
    void setupBoxes() {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, leftWidth);
        QFETCH(int, topHeight);
        QFETCH(int, bottomHeight);
        QFETCH(QRect, box1);
        QFETCH(QRect, box4);
        QFETCH(int, extraHeight);
        const BoardSetupLayout l = LayOutBoardSetup(SetupInput(w, h));
        QCOMPARE(l.LeftWidth, leftWidth);
        QCOMPARE(l.RightWidth, leftWidth + 60);
        QCOMPARE(l.TopHeight, topHeight);
        QCOMPARE(l.BottomHeight, bottomHeight);
        QCOMPARE(l.ExtraHeight, extraHeight);
        QCOMPARE(l.Box[0], box1);
        QCOMPARE(l.Box[3], box4);
        // The four boxes form a 2 x 2 grid: Box[1] takes box 1's column and box 4's row, Box[2]
        // box 4's column and box 1's row, so only the two diagonal boxes need to be listed per
        // case.
        QCOMPARE(l.Box[1], QRect(box1.left(), box4.top(), leftWidth, bottomHeight));
        QCOMPARE(l.Box[2], QRect(box4.left(), box1.top(), leftWidth + 60, topHeight));
    }

    void setupGrid_data() {
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("columnWidth");
        // The column width is the left box's 460 less a 7 margin on each side, 446, shared by one,
        // two or three columns (446 / 3 = 148.67 truncates to 148); each column has 15 rows, so 15
        // lists still fit in two columns and 16 need a third.
        QTest::newRow("no list") << 0 << 1 << 446;
        QTest::newRow("one list") << 1 << 2 << 223;
        QTest::newRow("15 lists") << 15 << 2 << 223;
        QTest::newRow("16 lists") << 16 << 3 << 148;
        QTest::newRow("30 lists") << 30 << 3 << 148;
    }
    void setupGrid() {
        QFETCH(int, lists);
        QFETCH(int, columns);
        QFETCH(int, columnWidth);
        // 1000 x 616: TopHeight 470, rows (470 - 30) / 15 = 29, margin (450 - 435) / 2 = 7.
        const BoardSetupLayout l = LayOutBoardSetup(SetupInput(1000, 616, lists));
        QCOMPARE(l.CatColumns, columns);
        QCOMPARE(l.CatRowHeight, 29);
        QCOMPARE(l.GridMargin, 7);
        QCOMPARE(l.CatColWidth, columnWidth);
        // The grid starts below box 1's top of 4 and its 20-pixel header, plus the 7 margin, at y
        // 31; the last of 15 rows ends at 31 + 435 = 466.
        QCOMPARE(l.RowEdges[0], 4 + 20 + 7);
        QCOMPARE(l.RowEdges[15], 31 + 15 * 29);
        QCOMPARE(l.ColEdges[0], 14);
        QCOMPARE(l.ColEdges[size_t(columns)], 14 + columns * columnWidth);
        QCOMPARE(l.Column(columns - 1), QRect(14 + (columns - 1) * columnWidth, 31, columnWidth, 435));
        // The selection area sits in the lower left box, 25 below its top and 31 shorter than it.
        QCOMPARE(l.Selected, QRect(12, 477 + 25, 449, 135 - 31));
    }

    void setupClicks_data() {
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("slot");
        // Grid from (14, 31); rows 29 high to 466; columns 446, 223 or 148 wide, to 460.
        QTest::newRow("first cell") << 0 << 14 << 31 << 0;
        QTest::newRow("row 14, last pixel") << 0 << 459 << 465 << 14;
        QTest::newRow("lower edge") << 0 << 100 << 466 << -1;
        // 14 + 446 = 460 is the end of the single column, so this pixel is already outside.
        QTest::newRow("right edge") << 0 << 460 << 100 << -1;
        QTest::newRow("header band") << 0 << 100 << 10 << -1;
        QTest::newRow("top margin") << 0 << 100 << 30 << -1;
        QTest::newRow("left margin") << 0 << 13 << 100 << -1;
        QTest::newRow("second column") << 1 << 14 + 223 << 31 + 29 << 16;
        QTest::newRow("second column, last") << 1 << 459 << 465 << 29;
        // x 310 is ColEdges[2] exactly and y 146 is the last pixel of row 3, so the slot is 2 * 15
        // + 3 = 33.
        QTest::newRow("third column") << 16 << 14 + 296 << 31 + 3 * 29 + 28 << 33;
        QTest::newRow("row boundary") << 0 << 100 << 31 + 29 << 1;
        QTest::newRow("just above it") << 0 << 100 << 31 + 28 << 0;
    }
    void setupClicks() {
        QFETCH(int, lists);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, slot);
        QCOMPARE(BoardCategorySlotAt(LayOutBoardSetup(SetupInput(1000, 616, lists)), x, y), slot);
    }

    void setupPlayerRows() {
        // Box 3 at (473, 4), 520 wide, 470 high; the rows' gap (470 - 80 - 80 - 18) / 6.
        const BoardSetupLayout l = LayOutBoardSetup(SetupInput(1000, 616));
        // Field and Spin stand side by side with a 6 gap, centred in the 520-wide box 3: (520 -
        // 306) / 2 = 107.
        QCOMPARE(l.RowIndent, (520 - 150 - 150 - 6) / 2);
        QCOMPARE(l.PlayerRowGap, 292 / 6.0);
        QCOMPARE(l.NoteBaselines, (std::array<int, 2>{44, 64}));
        for (int i = 0; i < 4; ++i) {
            // Row i starts after box 3's top, an 80 band and 4 more, with i rows of 20 above it
            // and i + 1 gaps of 48.67; for i = 0 this is 88 + 48.67, rounded to 137.
            const int top = qRound(4 + 80 + 4 + i * 20 + (i + 1) * 292 / 6.0);
            QCOMPARE(l.Field[size_t(i)], QRect(473 + 107, top, 150, 20));
            // Each spin box sits 156 right of its field (150 plus the 6 gap) and 5 higher, so the
            // 30-high spin and 20-high field share a centre line.
            QCOMPARE(l.Spin[size_t(i)], QRect(473 + 107 + 156, top - 5, 150, 30));
            QCOMPARE(l.Label[size_t(i)], QPoint(580, top - 4));
        }
        // The 15-wide arrows end 3 pixels inside the spin box's right edge.
        QCOMPARE(l.ArrowsInSpin, QPoint(150 - 15 - 3, 4));
        QCOMPARE(l.Check, QRect(580, l.Field[3].top() + 26, 200, 18));
        QCOMPARE(l.Genius, QPoint(600, l.Check.top() + 18 + 14));
        // Start: centred in box 4 below its band.
        QCOMPARE(l.Button, QRect(473 + 175, qRound(477 + 20 + (135 - 22 - 20) / 2.0), 170, 22));
    }

    void setupCrowded() {
        // The smallest window at a large text: wide fields keep RowIndent at 10.
        BoardSetupInput in = SetupInput(780, 500);
        in.HeadHeight = 30;
        in.TextHeight = 26;
        in.Field = {300, 30};
        const BoardSetupLayout l = LayOutBoardSetup(in);
        QCOMPARE(l.RowIndent, 10);
        QVERIFY(l.CatRowHeight > 0);
        QVERIFY(l.CatColWidth > 0);
        QCOMPARE(BoardCategorySlotAt(l, l.ColEdges[0], l.RowEdges[0]), 0);
    }

    // ---- Board --------------------------------------------------------------

    void boardExample() {
        const BoardPlayLayout l = LayOutBoardPlay(PlayInput());
        // The board has 17 squares a side, 17 * 28 = 476, and the side column is half of that; the
        // free width 1200 - 476 - 238 = 486 splits into three gaps of 162, giving SideLeft 162 +
        // 476 + 162 = 800, and BoardTop (500 - 476) / 2 = 12.
        QCOMPARE(l.SquareSize, 28);
        QCOMPARE(l.BoardSide, 476);
        QCOMPARE(l.SideWidth, 238);
        QCOMPARE(l.GapX, 162.0f);
        QCOMPARE(l.BoardLeft, 162);
        QCOMPARE(l.SideLeft, 800);
        QCOMPARE(l.BoardTop, 12);
        QCOMPARE(l.Arrangement, 1);
        QCOMPARE(l.PanelHeight, 60);
        QCOMPARE(l.LegendTop, 12);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(l.Panel[size_t(k)], QRect(800, 12 + 166 + 66 * k, 238, 60));
        // NewButtonTop 462 plus the button's 26 is 488, the board's bottom edge; the button is
        // centred in the column, (238 - 150) / 2 = 44.
        QCOMPARE(l.NewButtonTop, 12 + 450);
        QCOMPARE(l.NewButton, QRect(800 + 44, 462, 150, 26));
        QCOMPARE(l.Legend, QRect(800, 12, 238, 140));
        // The inner area lies one square in from the board edge, then 20 in from each side and 10
        // (the up arrow height) in from top and bottom: 476 - 56 = 420, so 380 wide and 400 high.
        QCOMPARE(l.InnerLeft, 162 + 28 + 20);
        QCOMPARE(l.InnerTop, 12 + 28 + 10);
        QCOMPARE(l.InnerWidth, 420 - 40);
        QCOMPARE(l.InnerHeight, 400);
        // The turn bar spans the inner width at its top, HeadHeight 20 high.
        QCOMPARE(l.TurnBar, QRect(210, 50, 380, 20));
        // Bar k: 10 inside the panel, the score text 10 from its right edge.
        QCOMPARE(l.Bar[0], QRect(810, 178 + 16 + 15, 238 - 50 - 30, 14));
        QCOMPARE(l.ScoreText[0], QPoint(800 + 238 - 50 - 10, 178 + 16 + 15 + 16 - 4 - 1));
    }

    void arrangements_data() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("arrangement");
        QTest::addColumn<int>("square");
        QTest::addColumn<int>("panelHeight");
        QTest::addColumn<int>("legendTop");
        QTest::addColumn<int>("firstPanelTop");
        QTest::addColumn<int>("newButtonTop");
        // 27-pixel squares: 459 holds 2.5 rows a panel, not 3.
        QTest::newRow("arrangement 2") << 1200 << 479 << 4 << 2 << 27 << 50 << 10 << 188 << 443;
        // 24-pixel squares: the column is taller than the board and is centred.
        QTest::newRow("arrangement 3") << 1200 << 428 << 4 << 3 << 24 << 50 << 2 << 162 << 400;
        // One player: the room of the others is padding.
        QTest::newRow("one player") << 1200 << 500 << 1 << 1 << 28 << 60 << 12 << 12 + 140 + 125 << 462;
        // The board is centred in the height: (3000 - 17 * 40) / 2 = 1160, and 1160 + 680 - 26 =
        // 1814; at 620 wide the squares shrink to 23 and (2000 - 391) / 2 rounds to 805.
        QTest::newRow("huge canvas") << 4000 << 3000 << 4 << 1 << 40 << 60 << 1160 << 1160 + 140 + 128 << 1814;
        QTest::newRow("narrow canvas") << 620 << 2000 << 2 << 1 << 23 << 60 << 805 << 995 << 1170;
    }
    void arrangements() {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, players);
        QFETCH(int, arrangement);
        QFETCH(int, square);
        QFETCH(int, panelHeight);
        QFETCH(int, legendTop);
        QFETCH(int, firstPanelTop);
        QFETCH(int, newButtonTop);
        const BoardPlayLayout l = LayOutBoardPlay(PlayInput(w, h, players));
        QCOMPARE(l.Arrangement, arrangement);
        QCOMPARE(l.SquareSize, square);
        QCOMPARE(l.PanelHeight, panelHeight);
        QCOMPARE(l.LegendTop, legendTop);
        QCOMPARE(l.FirstPanelTop, firstPanelTop);
        QCOMPARE(l.NewButtonTop, newButtonTop);
    }

    void squares_data() {
        QTest::addColumn<int>("p");
        QTest::addColumn<QPoint>("place");
        // Place walks the board's edge clockwise: 0 to 16 along the top row, 16 to 32 down the
        // right column, 32 to 48 leftwards along the bottom and 49 to 63 up the left column, so
        // the corners are 0, 16, 32 and 48.
        QTest::newRow("0") << 0 << QPoint(0, 0);
        QTest::newRow("15") << 15 << QPoint(15, 0);
        QTest::newRow("16") << 16 << QPoint(16, 0);
        QTest::newRow("17") << 17 << QPoint(16, 1);
        QTest::newRow("32") << 32 << QPoint(16, 16);
        QTest::newRow("40") << 40 << QPoint(8, 16);
        QTest::newRow("48") << 48 << QPoint(0, 16);
        QTest::newRow("49") << 49 << QPoint(0, 15);
        QTest::newRow("63") << 63 << QPoint(0, 1);
    }
    void squares() {
        QFETCH(int, p);
        QFETCH(QPoint, place);
        QCOMPARE(BoardPlayLayout::Place(p), place);
        const BoardPlayLayout l = LayOutBoardPlay(PlayInput());
        // Square(p) is the place scaled by the 28-pixel square from the board's corner at (162,
        // 12).
        QCOMPARE(l.Square(p), QRect(162 + 28 * place.x(), 12 + 28 * place.y(), 28, 28));
    }

    // ---- Turn panel ---------------------------------------------------------

    void panelChoosing() {
        BoardPlayInput in = PlayInput(1200, 500, 4, BGModeChoosing);
        in.Options = {36, 48};
        const BoardPlayLayout l = LayOutBoardPlay(in);
        const int T = l.InnerTop;
        const int L = l.InnerLeft;
        // Option box 0 runs from 50 to 130 below the inner top, and box 1 starts one Space of 30
        // later at 160.
        QCOMPARE(l.Unit, 20);
        QCOMPARE(l.Space, 30.0);
        QCOMPARE(l.OptionBox[0].Top, T + 50.0);
        QCOMPARE(l.OptionBox[0].Bottom, T + 130.0);
        QCOMPARE(l.OptionBox[1].Top, T + 160.0);
        QCOMPARE(l.OptionBox[1].Right, L + 380);
        QCOMPARE(l.Box[6], QRect(L, T + 270, 380, 60));
        // The dice are centred, (380 - 40) / 2 = 170, and end one pixel above the inner bottom:
        // 359 + 40 = 399.
        QCOMPARE(l.Dice, QRect(L + 170, T + 359, 40, 40));
        QVERIFY(l.Box[1].isEmpty());
        QVERIFY(l.Continue.isEmpty());
        // The option arrows: 36 on the bottom row, 48 the bottom left corner.
        QVERIFY(l.Arrow[0].Shown);
        QCOMPARE(l.Arrow[0].Picture, BoardArrow::Down);
        // Square 36 is at place (12, 16) on the bottom row, so its arrow points down and is
        // centred over the square, (29 - 16) / 2 = 6.5 rounded up by qRound.
        QCOMPARE(l.Arrow[0].At, QPoint(qRound(162 + 12 * 28 + (29 - 16) / 2.0), 12 + 16 * 28 - 5 - 4));
        QCOMPARE(l.Arrow[1].Picture, BoardArrow::DownLeft);
        QCOMPARE(l.Arrow[1].At, QPoint(162 + 28 + 2 - 10, 12 + 16 * 28 - 2 - 10));
        // Clicks: the boxes and the squares, both ends included.
        QCOMPARE(l.OptionAt(L, T + 50), 0);
        QCOMPARE(l.OptionAt(L + 380, T + 130), 0);
        QCOMPARE(l.OptionAt(L + 100, T + 145), -1);  // between the boxes
        QCOMPARE(l.OptionAt(L + 100, T + 200), 1);
        QCOMPARE(l.OptionAt(162 + 12 * 28 + 5, 12 + 16 * 28 + 5), 0);
        // y 488 is the bottom edge of square 48 at place (0, 16), and it still counts as that
        // square.
        QCOMPARE(l.OptionAt(162 + 5, 12 + 16 * 28 + 28), 1);
        QCOMPARE(l.OptionAt(162 + 5, 12 + 15 * 28 + 5), -1);  // square 49
        QCOMPARE(l.OptionAt(5, 5), -1);
    }

    void takenOptionHoldsNoPoint() {
        BoardPlayInput in = PlayInput(1200, 500, 4, BGModeChoosing);
        in.Options = {36, 48};
        in.OptionTaken = {false, true};
        const BoardPlayLayout l = LayOutBoardPlay(in);
        // A taken option's box ends 5 left of its start, so it is empty and holds no point; its
        // board square stops answering as well, while option 0 still does.
        QCOMPARE(l.OptionBox[1].Right, l.OptionBox[1].Left - 5);
        QCOMPARE(l.OptionAt(l.InnerLeft + 100, l.InnerTop + 200), -1);
        QCOMPARE(l.OptionAt(162 + 5, 12 + 16 * 28 + 5), -1);
        QCOMPARE(l.OptionAt(l.InnerLeft + 100, l.InnerTop + 100), 0);
    }

    void arrows_data() {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QPoint>("at");
        // X and Y are the board corner and S the square of the worked example, with a 5-pixel
        // offset; each side has its own arrow picture and the corners a diagonal one.
        const int X = 162, Y = 12, S = 28, a = 5;
        QTest::newRow("5 up") << 5 << int(BoardArrow::Up) << QPoint(X + 5 * S + 7, Y + S + 4 - a);
        QTest::newRow("20 right") << 20 << int(BoardArrow::Right) << QPoint(X + 16 * S - a - 4, Y + 4 * S + 7);
        QTest::newRow("60 left") << 60 << int(BoardArrow::Left) << QPoint(X + S - a + 4, Y + 4 * S + 7);
        QTest::newRow("0 up left") << 0 << int(BoardArrow::UpLeft) << QPoint(X + S + 2 - 10, Y + S + 2 - 10);
        QTest::newRow("16 up right") << 16 << int(BoardArrow::UpRight) << QPoint(X + 16 * S - 12, Y + S - 8);
        QTest::newRow("32 down right") << 32 << int(BoardArrow::DownRight)
                                       << QPoint(X + 16 * S - 12, Y + 16 * S - 12);
    }
    void arrows() {
        QFETCH(int, p);
        QFETCH(int, picture);
        QFETCH(QPoint, at);
        BoardPlayInput in = PlayInput(1200, 500, 2, BGModeQuestion);
        // Option 0 is square 63 and option 1 the square under test; with Choice 1 only the second
        // arrow is laid out.
        in.Options = {63, p};
        in.Choice = 1;
        const BoardPlayLayout l = LayOutBoardPlay(in);
        QVERIFY(!l.Arrow[0].Shown);  // only the chosen option's arrow
        QVERIFY(l.Arrow[1].Shown);
        QCOMPARE(int(l.Arrow[1].Picture), picture);
        QCOMPARE(l.Arrow[1].At, at);
    }

    void panelQuestion() {
        const BoardPlayLayout l = LayOutBoardPlay(PlayInput(1200, 500, 4, BGModeQuestion));
        const int T = l.InnerTop;
        const int L = l.InnerLeft;
        QCOMPARE(l.QuestionTop, T + 130);
        // The question box is 80 high from T + 50, and QuestionTop is its bottom edge, T + 130.
        QCOMPARE(l.Box[5], QRect(L, T + 50, 380, 80));
        QCOMPARE(l.Box[7], QRect(L, T + 194, 380, 30));
        QCOMPARE(l.Box[8], QRect(L, T + 244, 380, 30));
        // The answer field is one pixel inside the 52-high frame, which spans box 8 (30) and the
        // 22-high field; the answer and counts share the 380 width, 300 and 78, and Submit is
        // centred, (380 - 180) / 2 = 100.
        QCOMPARE(l.Answer, QRect(L + 1, T + 272, 300, 22));
        QCOMPARE(l.Counts, QRect(L + 301, T + 272, 78, 22));
        QCOMPARE(l.Frame, QRect(L, T + 244, 380, 52));
        QCOMPARE(l.Submit, QRect(L + 100, T + 313, 180, 20));
        QVERIFY(l.Dice.isEmpty());
        QCOMPARE(l.OptionAt(L + 10, T + 60), -1);  // no option is open
    }

    void panelAfterwards_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("boxes");      // boxes drawn
        QTest::addColumn<int>("continueTop");       // below T
        const int q = 130;
        // Mode 3: s3 = (400 - 130 - 20 - 150) / 2 = 50; mode 4: 60.
        QTest::newRow("right") << 3 << QList<int>{5, 9, 10, 11} << q + 50 + 150;
        QTest::newRow("wrong") << 4 << QList<int>{5, 9, 10, 12} << q + 60 + 130;
        // Modes 5 and 6: s5 = (400 - 20 - 20 - 112) / 3.
        QTest::newRow("computer") << 5 << QList<int>{2} << qRound(20 + 2 * 248 / 3.0 + 112);
        QTest::newRow("chance card") << 6 << QList<int>{3} << qRound(20 + 2 * 248 / 3.0 + 112);
    }
    void panelAfterwards() {
        QFETCH(int, mode);
        QFETCH(QList<int>, boxes);
        QFETCH(int, continueTop);
        for (bool won : {false, true}) {
            BoardPlayInput in = PlayInput(1200, 500, 4, mode);
            in.EndGame = won;
            const BoardPlayLayout l = LayOutBoardPlay(in);
            // Exactly the listed boxes among 1 to 13 are non-empty, and box 13 joins them only
            // when the game is won, starting at Continue's top with 50 of height; Box[0] is not
            // checked.
            for (int b = 1; b <= 13; ++b)
                QCOMPARE(!l.Box[size_t(b)].isEmpty(), boxes.contains(b) || (won && b == 13));
            // Continue is centred in the 380 width, (380 - 120) / 2 = 130.
            QCOMPARE(l.Continue, QRect(l.InnerLeft + 130, l.InnerTop + continueTop, 120, 20));
            if (won) QCOMPARE(l.Box[13], QRect(l.InnerLeft, l.Continue.top(), 380, 50));
        }
        const BoardPlayLayout l = LayOutBoardPlay(PlayInput(1200, 500, 4, mode));
        // The chance card is 228 wide, centred by (380 - 228) / 2 = 76, and starts 20 + 82.67
        // below the inner top, rounded to 103.
        if (mode == BGModeChanceCard) QCOMPARE(l.Box[3], QRect(l.InnerLeft + 76, l.InnerTop + 103, 228, 112));
        // In mode 3 box 11 ends at 310, and Continue follows 20 below it at 330.
        if (mode == BGModeRight) QCOMPARE(l.Box[11], QRect(l.InnerLeft, l.InnerTop + 260, 380, 50));
    }

    void crowdedPanel_data() {
        QTest::addColumn<int>("mode");
        for (int mode = 0; mode <= 6; ++mode) QTest::addRow("mode %d", mode) << mode;
    }
    void crowdedPanel() {
        // The smallest page at the largest text: no control gets a negative size.
        QFETCH(int, mode);
        // 780 x 500 with large text and controls; EndGame is set in modes 3 and up so box 13 is
        // laid out as well, and only the signs of sizes are checked, not the positions.
        BoardPlayInput in = PlayInput(780, 500, 4, mode);
        in.HeadHeight = 31;
        in.TextHeight = 26;
        in.NewButton = {240, 32};
        in.ContinueButton = {170, 32};
        in.SubmitButton = {280, 32};
        in.FieldHeight = 32;
        in.SampleWidth = 150;
        in.Dice = {64, 64};
        in.ScoreTextWidth = {90, 90, 90, 90};
        in.ArrowSize[size_t(BoardArrow::Up)] = {16, 20};
        in.ArrowSize[size_t(BoardArrow::Left)] = {20, 16};
        in.EndGame = mode >= 3;
        const BoardPlayLayout l = LayOutBoardPlay(in);
        for (const QRect& r : {l.Dice, l.Answer, l.Counts, l.Submit, l.Continue, l.NewButton, l.Bar[0], l.Bar[3]}) {
            QVERIFY(r.width() >= 0);
            QVERIFY(r.height() >= 0);
        }
        // The loop covers every entry of Box, index 0 included, in each of the seven modes.
        for (const QRect& r : l.Box) {
            QVERIFY(r.width() >= 0);
            QVERIFY(r.height() >= 0);
        }
    }
};

// Runs the tests under a QCoreApplication, as no widget is created; the moc include below is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(BoardLayoutTest)
#include "test_board_layout.moc"
