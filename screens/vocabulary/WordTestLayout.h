#pragma once
// Geometry of the vocabulary test page, as plain functions of the page's
// size, the text metrics, the control sizes and the current test. The update
// routine sizes and places every control from it; the paint draws from it
// and records the rows that a click on an English cell is tested against.
//
// The test canvas covers the page, so its coordinates are the page's.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace WordTestLayout {

inline constexpr int Rows = 20;       // rows of the table
inline constexpr int LeastGap = 12;   // beside the picker and the table, each side

// Measures of the program's font at a text size.
struct Metrics {
    std::function<int(const QString& text, int size)> width;
    std::function<int(int size)> height;
};

// What the update routine measures.
struct MeasureInputs {
    QSize page;
    int mainFont = 14;
    Metrics metrics;
    QStringList prompts;  // the English prompts of the test's questions
    QStringList answers;  // their answers
    int markWidth = 16;   // the tick and cross of the score column
};

struct Measures {
    std::array<QSize, 2> rbCustom{};
    QSize rbCommon;                 // each of the three
    QSize button0;                  // "Start a new test"
    QSize button;                   // "Fill all", "Check all", "Print"
    int buttonFont = 0;             // their text size: they fit side by side under the table
    int pickerWidth = 0;
    QString englishSample, answerSample;
    int calcFont = 0;               // the table's text size
    std::array<int, 4> colWidths{}; // Type, English, Answer, score
    int promptRoom = 0;             // the widest prompt shown whole; longer ones are elided
    QStringList shownPrompts;       // the prompts as the English column shows them
    int spacerWidth = 0;            // the table's width
    QSize field;                    // each answer field
    int sideGap = 0;
    int pickerLeft = 0;
    int spacerLeft = 0;             // the table's left edge
};

// The table always fits beside the picker with the three gaps at least
// LeastGap: its text size comes down to the smallest one, and when even that
// is not enough the English and Answer columns share what is left (each
// keeping up to half of it) and the prompts are elided.
Measures Measure(const MeasureInputs& in);

// The table and the boxes, from the canvas height and what Measure gave.
struct GridInputs {
    int canvasHeight = 0;
    int headHeight = 20;
    int mainFont = 14;
    Metrics metrics;
    Measures measures;
};

struct Grid {
    int A = 0, B = 0, D = 0, R = 0, G = 0, T = 0, W = 0;
    std::array<int, 4> colLeft{};
    std::array<QPoint, Rows> fields{};        // each answer field's place
    std::array<float, Rows + 1> rows{};       // row tops; rows[20] the bottom of row 19
    int englishLeft = 0, englishRight = 0;
    int headingSize = 0;
    QRect testBox, categoryBox;
    std::array<QPoint, 4> buttons{};
    std::array<QPoint, 2> rbCustom{};
    QRect picker;
    QRect messageRow;                         // over row 19, across the table
};

Grid ComputeGrid(const GridInputs& in);

// The row whose English cell holds (x, y), or -1: the edges of the column
// count as inside, a click on the line between two rows is the lower one's.
int EnglishCellAt(const std::array<float, Rows + 1>& rows, int englishLeft, int englishRight,
                  int x, int y);

// The printed worksheet on a page `pageWidth` x `pageHeight`.
struct PrintInputs {
    int pageWidth = 0;
    int pageHeight = 0;
    Metrics metrics;
    QString title;
    QStringList types, prompts, answers;  // of the test's questions
};

// The worksheet's text comes no smaller than this while its texts can wrap
// instead; only a table that would not fit the page even so goes smaller.
inline constexpr int LegibleSize = 8;

// One line of a printed cell: its text, and the left end of its baseline.
struct PrintedLine {
    QString text;
    QPoint at;
};

struct Print {
    double rowHeight = 0;  // the title's rows, the heading row and a row of one line
    int textSize = 0;
    int typeWidth = 0, englishWidth = 0, answerWidth = 0, spanishWidth = 0;
    QPoint title;  // baseline
    // False: every text on one line, the rows all rowHeight high (one grid
    // a column). True: some text takes more lines, and each question row is
    // as high as its longest text.
    bool wrapped = false;
    // The heading row's top, each question row's top, and the table's bottom.
    QList<int> rowEdges;
    // cells[column][question]: the lines of that cell's text; none when the
    // cell is empty (the Answer column's).
    std::array<QList<QList<PrintedLine>>, 4> cells;

    int columnLeft(int column) const;
    int columnWidth(int column) const;
};

// The text size comes down from the size the rows allow until the columns
// fit beside an Answer column of ten "x" (at the size the rows allow: the
// room to write does not shrink with the print), but not below LegibleSize;
// when they still do not fit, the Answer column keeps that room, the English
// and Spanish columns share the rest (each keeping up to half of it) and a
// text wider than its column wraps onto more lines, the rows growing into
// the lower half of the page. A table that would still run off the page
// closes its rows up, and then goes below LegibleSize. No text is ever
// shortened.
Print ComputePrint(const PrintInputs& in);

// `text` broken into lines no wider than `room`, as measured by `width`: at
// blanks where it can (the blanks of a break are not drawn), and between two
// characters where one word alone is wider than the room. A text that fits
// is one line as it is; every line holds at least one character.
QStringList WrappedLines(const QString& text, int room,
                         const std::function<int(const QString&)>& width);

}  // namespace WordTestLayout
