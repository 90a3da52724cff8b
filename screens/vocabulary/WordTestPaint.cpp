// The test page's drawing: the picker, the table with its boxes and
// headings, and the printed worksheet.

#include "generation/TestData.h"
#include "screens/PickerPaint.h"
#include "screens/vocabulary/WordTestPage.h"
#include "screens/vocabulary/WordTestRules.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QLineEdit>

namespace {
// Frames, headings and the printed worksheet's plain text are drawn in this black.
const QColor Black = Colors::Of(0x000000);

// The font's measures in the drawing context itself.
WordTestLayout::Metrics MetricsOf(Graphics& g) {
    // Both measures set the context's text size before measuring, so they leave it at whatever
    // size was last asked for. They hold `g` by reference, so the returned Metrics works only
    // while that context lives.
    return {[&g](const QString& text, int size) {
                g.SetTextSize(size);
                return g.StringWidth(text);
            },
            [&g](int size) {
                g.SetTextSize(size);
                return g.TextHeight();
            }};
}
}  // namespace

// Paints the category picker from the current settings: a background of ColorBox over the whole
// canvas, a black frame, then the picker's columns.
void WordTestPage::wt0Canvas_Paint(Graphics& g) {
    const PickerLayout::TestPicker p = PickerGeometry();
    const int W = wt0Canvas->width();
    const int H = wt0Canvas->height();
    g.SetTextSize(Preferences::MainFont);
    g.SetForeColor(Main.ColorBox);
    g.FillRect(0, 0, W, H);
    g.SetForeColor(Black);
    g.DrawRect(0, 0, W, H);
    const CategoryPicker::Selection s = CategoryPicker::SelectionFromSettings();
    PickerPaint::DrawColumns(Main, g, p.columns,
                             CategoryPicker::PickerCells(s, Preferences::nCustomLists));
    // The filter box is drawn only while fixed categories are chosen; with custom lists it is left
    // out.
    if (!s.customLists) PickerPaint::DrawFilterBox(g, p.filter.box, Main.ColorBox);
    // Records the picker's cells in Main's row and column arrays after drawing, so a mouse-down
    // tests the geometry of the last paint.
    CategoryPicker::StoreHitRecord(p.hit, Main.RowStartPos, Main.ColStartPos);
}

// Paints the test table: the two instruction boxes, four columns each with a heading cell over
// Rows body cells, and the shortage message when the test is short.
void WordTestPage::wt0CanvasTest_Paint(Graphics& g) {
    const WordTestLayout::Grid grid = PageGrid();
    const WordTestLayout::Measures& m = measures_;
    const int HH = Main.HeadHeight;
    const int n = WordTestRules::Questions();

    // The rows and the English column for the reveal click.
    Main.nRows = WordTestLayout::Rows;
    // Rows rows need Rows + 1 edges, so k runs to Rows inclusive and fills entries 20 to 20 +
    // Rows.
    for (int k = 0; k <= WordTestLayout::Rows; ++k) Main.RowStartPos[20 + k] = grid.rows[k];
    Main.ColStartPos[20] = grid.englishLeft;
    Main.ColEndPos[20] = grid.englishRight;

    g.SetTextSize(grid.headingSize);
    // Each '>' starts a new line of the box text, as it separates the column items below.
    Main.DrawBox(g, grid.testBox.x(), grid.testBox.y(), grid.testBox.width(), grid.testBox.height(),
                 Black, Main.ColorBox,
                 QStringLiteral("Type the answer in the 'Answer' column>"
                                "Click the English to show the answer"),
                 2 * HH);
    Main.DrawBox(g, grid.categoryBox.x(), grid.categoryBox.y(), grid.categoryBox.width(),
                 grid.categoryBox.height(), Black, Main.ColorBox,
                 QStringLiteral("Select the category/sub category>"
                                "+ common option and start the test"),
                 2 * HH);

    g.SetTextSize(m.calcFont);
    const QString titles[4] = {QStringLiteral("Type"), QStringLiteral("English"),
                               QStringLiteral("Answer"), WordTestRules::ScoreHeader()};
    QStringList columns[4];
    // Rows past the n questions get empty items, so the grid keeps its full size but shows nothing
    // there. The score cell is built from the field's current text, so its tick or cross follows
    // what is typed now.
    for (int k = 0; k < WordTestLayout::Rows; ++k) {
        const bool question = k < n;
        columns[0] << (question ? TestData::TypeStr[k] : QString());
        columns[1] << (question ? m.shownPrompts.value(k) : QString());
        columns[2] << (question ? QStringLiteral(" ") : QString());
        columns[3] << (question ? WordTestRules::ScoreCell(k, Typed(k)) : QString());
    }
    // Each column takes two DrawAll calls: the heading, one cell HH high at grid.T, then the body,
    // Rows cells from grid.T + HH.
    for (int c = 0; c < 4; ++c) {
        Main.DrawAll(g, 0, 0, titles[c], Colors::Of(Colors::ColorHeader), 1, 1, grid.T,
                     grid.colLeft[c], HH, m.colWidths[c]);
        Main.DrawAll(g, 0, 0, columns[c].join(QLatin1Char('>')), Colors::Of(Colors::ColorPlain), 1,
                     WordTestLayout::Rows, grid.T + HH, grid.colLeft[c], WordTestLayout::Rows * grid.R,
                     m.colWidths[c]);
    }

    // ShortageMessage is empty for a full test of 20 questions, so the band is drawn only for
    // shorter tests.
    const QString message = WordTestRules::ShortageMessage(n);
    if (!message.isEmpty())
        Main.DrawAll(g, 0, 0, message, Colors::Of(Colors::ColorBand), 1, 1, grid.messageRow.y(),
                     grid.messageRow.x(), grid.messageRow.height(), grid.messageRow.width());
}

// Builds the layout inputs from the current test, has ComputePrint place everything, then draws
// either one grid per column or cells of uneven heights.
void WordTestPage::DrawPrintedTest(Graphics& g, int pageWidth, int pageHeight) {
    WordTestLayout::PrintInputs in;
    in.pageWidth = pageWidth;
    in.pageHeight = pageHeight;
    // Measured in the printer's own drawing context.
    in.metrics = MetricsOf(g);
    in.title = WordTestRules::PrintTitle(Preferences::SelectedCategory,
                                         Preferences::SelectedSubCategory);
    const int n = WordTestRules::Questions();
    for (int k = 0; k < n; ++k) {
        in.types << TestData::TypeStr[k];
        in.prompts << TestData::EngTrans[k];
        in.answers << TestData::Answer[k];
    }
    const WordTestLayout::Print p = WordTestLayout::ComputePrint(in);

    // The size is set again here because the measuring lambdas changed the text size while
    // ComputePrint ran.
    g.SetTextSize(p.textSize);
    g.DrawString(in.title, p.title.x(), p.title.y());

    // Entry 0 (the heading row) is grey and entries 1 to n are plain. These colours stay set in
    // Main after printing.
    Main.GridColors[0] = Colors::Of(0xCCCCCC);
    for (int k = 0; k < n; ++k) Main.GridColors[k + 1] = Colors::Of(Colors::ColorPlain);
    const QString headings[4] = {QStringLiteral("Type"), QStringLiteral("English"),
                                 QStringLiteral("Answer"), QStringLiteral("Spanish")};
    const int top = p.rowEdges.first();
    const int bottom = p.rowEdges.last();

    // In the one-line case each grid holds n + 1 items: the heading, then each cell's first line,
    // or an empty item for an empty cell.
    if (!p.wrapped) {
        // Every text on one line: one grid a column, the heading its first cell.
        for (int c = 0; c < 4; ++c) {
            QString items = headings[c] + QLatin1Char('>');
            for (const auto& cell : p.cells[c])
                items += (cell.isEmpty() ? QString() : cell.first().text) + QLatin1Char('>');
            Main.DrawAll(g, 0, 0, items, Black, 1, n + 1, top, p.columnLeft(c), bottom - top,
                         p.columnWidth(c));
        }
        return;
    }

    // Rows of their own heights: the cells, the heading row as the grids
    // draw it, the lines, and the texts where the layout put them.
    g.SetForeColor(Colors::Of(Colors::ColorPlain));
    // rowEdges[0] is the top and rowEdges[1] the heading's bottom, so question k spans rowEdges[k
    // + 1] to rowEdges[k + 2]. For example, question 0 runs from rowEdges[1] to rowEdges[2].
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < n; ++k)
            if (!p.cells[c][k].isEmpty())
                g.FillRect(p.columnLeft(c), p.rowEdges[k + 1], p.columnWidth(c),
                           p.rowEdges[k + 2] - p.rowEdges[k + 1]);
    const int headingBottom = p.rowEdges[1];
    for (int c = 0; c < 4; ++c)
        Main.DrawAll(g, 0, 0, headings[c], Black, 1, 1, top, p.columnLeft(c), headingBottom - top,
                     p.columnWidth(c));
    g.SetForeColor(Black);
    const int right = p.columnLeft(3) + p.columnWidth(3);
    // A vertical line goes at each column's left and one at the table's right, all starting below
    // the heading row.
    for (int c = 0; c < 4; ++c) g.DrawLine(p.columnLeft(c), headingBottom, p.columnLeft(c), bottom);
    g.DrawLine(right, headingBottom, right, bottom);
    // For k from 1, rowEdges[k + 1] is the bottom of question k − 1, so one line is drawn under
    // every question row.
    for (int k = 1; k <= n; ++k) g.DrawLine(0, p.rowEdges[k + 1], right, p.rowEdges[k + 1]);
    for (const auto& column : p.cells)
        for (const auto& cell : column)
            for (const WordTestLayout::PrintedLine& line : cell)
                g.DrawString(line.text, line.at.x(), line.at.y());
}
