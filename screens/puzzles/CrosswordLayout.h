#pragma once
// The puzzle page's geometry as pure functions of the page size, the text
// metrics, the button sizes and the puzzle's size: the button text size and
// button sizes, the bands, grid square, clue columns and hit-test boundaries,
// the places of the buttons and their boxes in the button band, and the
// printed page. The page lays itself out, paints and hit-tests from these
// results, so drawing and clicking never disagree.

#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class Graphics;

namespace CrosswordLayout {

// Text measurement at a given text size (pixels): string width and text
// height, as the page's drawing context gives them.
struct TextMeasure {
    std::function<int(const QString& text, int size)> Width;
    std::function<int(int size)> Height;
};

// The real metrics of the program's font.
TextMeasure FontMeasure();
// The metrics of a drawing context (a printer page's, say); each measurement
// leaves its text size as it was.
TextMeasure GraphicsMeasure(Graphics& g);

inline const QString CrosswordInstruction = QStringLiteral(
    "Click either grid to select a word.  Re-click crossword grid to toggle across/down. "
    "Typing fills the highlighted letter.");
inline const QString WordSearchInstruction = QStringLiteral(
    "Find words in the grid.  Click the start letter and then click the final letter in the "
    "grid.");
inline const QString WordSearchBoxLine1 =
    QStringLiteral("Click the first column to show the spanish word");
inline const QString WordSearchBoxLine2 =
    QStringLiteral("Click the last column for a clue to the word position");

// ---------------------------------------------------------------------------
// Buttons: one text size for the fifteen buttons and their sizes.

struct ButtonSizes {
    int TextSize = 0;                  // of all fifteen buttons
    std::array<QSize, 6> PushButtons;  // cw1bn 0..5; 4 and 5 only for a word search
    QSize BevelButton;                 // each of cw1bn1 0..8 (crosswords)
    bool Crossword = true;             // the nine Letter/Word/All buttons show, else Fill/Clear
};

// The largest size from mainFont down at which the crossword instruction
// line is narrower than pagesWidth - 10, never below 5, and the button sizes
// at that size.
ButtonSizes SizeButtons(int pagesWidth, int mainFont, bool crossword, const TextMeasure& m);

// The widest text of each clue column of the current puzzle by `width`
// (crossword: the across and the down clues; word search: the Spanish
// answers and the English clues), "" for a column without text; on equal
// widths the earlier line.
std::array<QString, 2> WidestClueTexts(bool wordSearch,
                                        const std::function<int(const QString&)>& width);

// The widest clue of the printed lists (across before down on each line; a
// word search's clues are its first list only), "" when there is none.
QString WidestPrintedClue(bool wordSearch, const std::function<int(const QString&)>& width);

// ---------------------------------------------------------------------------
// The page: bands, grid, clue columns and hit-test boundaries.

struct PageInput {
    int W = 0, H = 0;        // page panel
    int HeadHeight = 0;
    int ButtonHeight = 0;    // cw1bn(0)
    int MainFont = 0;
    int N = 0;               // cells per side
    int L = 0;               // clue lines (words of a word search)
    bool WordSearch = false;
    QString MaxText0, MaxText1;
};

struct PageGeometry {
    int CWClueFont = 0;
    std::array<int, 4> CWTop{};     // 1 instruction band, 2 grid and clues, 3 button band
    std::array<int, 4> CWHeight{};
    std::array<int, 6> CWLeft{};    // 1 grid, 2..5 clue columns
    std::array<int, 6> CWWidth{};
    std::vector<int> ColStartPos;   // 0..nCols
    std::vector<float> RowStartPos; // 0..nRows
    int nCols = 0;
    int nRows = 0;
};

PageGeometry ComputePage(const PageInput& in, const TextMeasure& m);

// ---------------------------------------------------------------------------
// The button band: the places of the buttons (canvas offsets) and what the
// paint draws around them.

struct BandInput {
    int CanvasWidth = 0;
    int BandTop = 0, BandHeight = 0;  // CWTop(3), CWHeight(3)
    ButtonSizes Buttons;
    int MainFont = 0;                 // the word-search box's text
};

struct BandLayout {
    std::array<QPoint, 6> PushButtons;  // cw1bn 0..5 (4 and 5: word search only)
    std::array<QPoint, 9> BevelButtons; // cw1bn1 0..8 (crosswords)
    int Row1 = 0, Row2 = 0;
    // Crosswords: the Clear, Fill and Check boxes and the places of their labels.
    std::array<QRect, 3> GroupBoxes;
    std::array<QPoint, 3> GroupLabels;
    // Word search: the instruction box and its two lines.
    QRect InfoBox;
    std::array<QPoint, 2> InfoLines;
};

inline const std::array<QString, 3> GroupLabelTexts = {
    QStringLiteral("Clear"), QStringLiteral("Fill"), QStringLiteral("Check")};

BandLayout ComputeBand(const BandInput& in, const TextMeasure& m);

// ---------------------------------------------------------------------------
// The printed page (units of the page: points).

struct PrintInput {
    int W = 0, H = 0;
    int N = 0;
    int L = 0;
    bool WordSearch = false;
    bool Answers = false;
    QString WidestClue;   // the widest clue text at 10 points
};

struct PrintGeometry {
    double Scale = 0;     // f
    int Cell = 0;
    int GridLeft = 0;
    int GridWidth = 0;    // Cell x N
    float LineHeight = 0;
    int ListTextSize = 0;
    std::array<int, 5> E{};
    int ListTop = 0;
    int ListHeight = 0;
};

inline constexpr int PrintTextSize = 10;
inline constexpr int PrintListStartSize = 16;

PrintGeometry ComputePrint(const PrintInput& in, const TextMeasure& m);

}  // namespace CrosswordLayout
