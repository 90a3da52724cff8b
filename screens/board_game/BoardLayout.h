#pragma once
// Geometry of the two board-game pages as pure functions of the canvas size,
// the text metrics, the control and picture sizes and the game state. The
// update routines place the controls from them, the paints draw from them and
// the clicks hit-test against them, so drawing and clicking always agree.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

// ---------------------------------------------------------------------------
// The setup page

struct BoardSetupInput {
    int Width = 0;   // the canvas, which covers the page
    int Height = 0;
    int HeadHeight = 20;
    int TextHeight = 16;
    int CustomLists = 0;
    QSize Field;    // a name field bg0edPlayer
    QSize Spin;     // a target strip SpinCanvas
    QSize Arrows;   // its arrow pair Spinner
    QSize Check;    // bg0cbTobarin
    QSize Button;   // bg0bnStart
};

struct BoardSetupLayout {
    int LeftWidth = 0, RightWidth = 0;
    int TopHeight = 0, BottomHeight = 0, ExtraHeight = 0;
    // Boxes 1 (categories), 2 (selected categories), 3 (players), 4 (start).
    std::array<QRect, 4> Box;

    // The category grid: CatColumns columns of 15 rows.
    int CatColumns = 1;
    int CatRowHeight = 0;
    int GridMargin = 0;
    int CatColWidth = 0;
    std::array<int, 16> RowEdges{};  // rows 0..15
    std::array<int, 4> ColEdges{};   // columns 0..CatColumns
    QRect Column(int c) const;       // the table of column c

    QRect Selected;  // the 2 x 3 table of box 2

    // Box 3: the two centred lines' baselines, the player rows and the check box.
    std::array<int, 2> NoteBaselines{};
    int RowIndent = 0;
    double PlayerRowGap = 0;
    std::array<QRect, 4> Field;
    std::array<QRect, 4> Spin;
    QPoint ArrowsInSpin;               // the arrow pair within its strip
    std::array<QPoint, 4> Label;       // "Player n": left end of its baseline
    QRect Check;
    QPoint Genius;                     // the line below the check box

    QRect Button;  // box 4
};

BoardSetupLayout LayOutBoardSetup(const BoardSetupInput& in);

// The category slot under (x, y), or -1 for a point off the grid (header
// band, margins, the grid's lower and right edges).
int BoardCategorySlotAt(const BoardSetupLayout& layout, int x, int y);

// Grid columns for a number of custom lists: 1, 2 (1 to 15 lists) or 3.
int BoardCategoryColumns(int customLists);

// ---------------------------------------------------------------------------
// The play page

// The option arrows, by picture.
enum class BoardArrow { Up, Right, Down, Left, UpLeft, UpRight, DownRight, DownLeft };

struct BoardPlayInput {
    int Width = 0;   // the canvas, which covers the page
    int Height = 0;
    int HeadHeight = 20;
    int TextHeight = 16;
    int Players = 1;
    QSize NewButton;       // bg1bnNew
    QSize ContinueButton;  // bg1bnContinue
    QSize SubmitButton;    // bg1bnSubmit
    int FieldHeight = 0;   // AllEdit(20) and (21)
    int SampleWidth = 0;   // the width of "  (10,3,4)  "
    QSize Dice;            // bg1CanvasDice, the size of a die face
    int BarHeight = 0;     // a score bar
    std::array<int, 4> ScoreTextWidth{};  // "score / target" of each player
    std::array<QSize, 8> ArrowSize;       // by BoardArrow

    // Game state.
    int Mode = 0;
    bool EndGame = false;
    std::array<int, 2> Options{};          // the option squares
    std::array<bool, 2> OptionTaken{};     // a player stands there
    int Choice = 0;                        // the option taken for the question
};

// A hit rectangle with both ends included; an empty one holds no point.
struct BoardHitRect {
    int Left = 0, Right = -5;
    double Top = 0, Bottom = 0;
    bool Contains(int x, int y) const { return Left <= x && x <= Right && Top <= y && y <= Bottom; }
};

struct BoardPlacedArrow {
    bool Shown = false;
    BoardArrow Picture = BoardArrow::Up;
    QPoint At;
};

struct BoardPlayLayout {
    // The board and the side column.
    int SquareSize = 0, BoardSide = 0, SideWidth = 0;
    float GapX = 0;
    int BoardLeft = 0, SideLeft = 0, BoardTop = 0;
    int Arrangement = 1;
    int PanelHeight = 0, LegendTop = 0, FirstPanelTop = 0, NewButtonTop = 0;
    int InnerLeft = 0, InnerTop = 0, InnerWidth = 0, InnerHeight = 0;
    QRect Square(int p) const;                       // square p of the ring
    static QPoint Place(int p);                      // its column and row, 0..16
    std::array<QRect, 4> Panel;                      // player panels
    std::array<QRect, 4> Bar;                        // score bars
    std::array<QPoint, 4> ScoreText;                 // left end of the score text's baseline
    QRect NewButton;
    QRect Legend;
    QRect TurnBar;

    // The turn panel.
    int Unit = 0;       // u, modes 1 to 4
    double Space = 0;   // s, modes 1 to 4
    int QuestionTop = 0;  // q, modes 2 to 4
    std::array<QRect, 14> Box;  // boxes 1..13 (an empty rectangle: not drawn)
    QRect Frame;                // mode 2: round box 8 and the fields
    QRect Dice, Answer, Counts, Submit, Continue;  // controls (empty: not placed)
    std::array<QRect, 2> OptionPanel;     // mode 1: the option boxes as drawn
    std::array<BoardHitRect, 2> OptionBox;     // mode 1: where they take a click
    std::array<BoardHitRect, 2> OptionSquare;  // mode 1
    std::array<BoardPlacedArrow, 2> Arrow;     // modes 1 and 2

    // The option (0 or 1) under (x, y) in mode 1, option 0 first; -1 for none.
    int OptionAt(int x, int y) const;
};

BoardPlayLayout LayOutBoardPlay(const BoardPlayInput& in);
