#pragma once
// Geometry of the vocabulary search page: the instruction box, the search
// row (two mode buttons, the search field with its Clear button, the two
// search buttons), the result list under its header band and the Return
// button, as a pure function of the page's size, the header height, the text
// height and the widths of the captions at the page's text size.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

namespace SearchLayout {

inline const QString Line1 = QStringLiteral("Enter required word or partial word in the box below.");
inline const QString Line2 =
    QStringLiteral("Then press 'Search English' or 'Search Spanish' to search for words.");
// The instruction box is as wide as this followed by Line2.
inline const QString BoxMargin = QStringLiteral("xxxxxxxx");
inline const QString TypeSample = QStringLiteral(" Type x");
inline const std::array<QString, 4> Titles = {
    QStringLiteral("Type"), QStringLiteral("English"), QStringLiteral("Spanish"),
    QStringLiteral("Category / Sub-Category")};

inline constexpr int MaxVisibleRows = 15;
inline constexpr int MaxColumnUnit = 500;
inline constexpr int MaxSpacing = 10;
inline constexpr int ScrollBarWidth = 15;

struct Input {
    QSize Panel;               // the page panel; the page's origin is its top-left
    int TextHeight = 0;        // at the page's text size
    int HeadHeight = 20;       // the header band above the list
    int FieldWidth = 169;      // the search field keeps its width
    int RadioCaptionWidth = 0; // the longer mode caption (" Search for words starting with :")
    int SearchCaptionWidth = 0;  // "Search Spanish"
    int ReturnCaptionWidth = 0;  // "Return to options screen"
    int ClearCaptionWidth = 0;   // "Clear"
    int TypeWidth = 0;           // TypeSample
};

struct Geometry {
    QRect Canvas;                   // the instruction canvas
    std::array<QRect, 2> Radios;    // containing, starting with
    QRect Field;                    // the search field
    QRect Clear;
    std::array<QRect, 2> Search;    // Spanish, English
    QRect Header;                   // header band and frame around the list
    QRect List;
    QRect Return;
    int Gap = 0;                    // between the page's bands
    int Spacing = 0;                // between the controls of the search row
    int RowHeight = 0;
    int VisibleRows = 0;
    int ColumnUnit = 0;
    // Right edges of the four columns, from the header's left edge (the
    // fourth one is where the category title's span ends).
    std::array<int, 4> ColumnEdges{};
    std::array<int, 4> ColumnWidths{};
};

Geometry LayOut(const Input& in);

// The list box's column widths as it takes them: "61,240,240,26".
QString ColumnWidthsText(const Geometry& g);

// What the instruction canvas draws, for a canvas of `size`.
struct Instructions {
    QRect Box;                       // filled and framed
    std::array<QPoint, 2> Lines;     // baseline starts of Line1 and Line2
};
// `boxTextWidth` is the width of BoxMargin followed by Line2.
Instructions InstructionBox(QSize canvas, int textHeight, int boxTextWidth, int line1Width,
                            int line2Width);

// The left end of a title of width `titleWidth` centred between two edges.
int CentredLeft(int leftEdge, int rightEdge, int titleWidth);

}  // namespace SearchLayout
