/*
 * Draws the custom-list editor's column header and the grid's cell backgrounds. The header takes
 * its column boundaries from the layout's ColumnEdges. The cell paint reads the duplicate marks in
 * Main.CustomDup, which CheckCustomDups fills, and the grid's cells, to decide each background's
 * colour and where the delete mark goes.
 */
#include "screens/custom_lists/ListEditorPage.h"

#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/ListBox.h"
#include "shell/Pictures.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"
#include "store/TextRules.h"

using namespace CustomLists;

void ListEditorPage::cl1CanvasHeader_Paint(Graphics& g) {
    const int w = cl1CanvasHeader->width();
    const int h = cl1CanvasHeader->height();
    const int band = Main.HeadHeight;
    const auto& edge = layout_.ColumnEdges;

    g.SetForeColor(Colors::Of(Colors::ColorHeader));
    g.FillRect(0, 0, w, band);
    g.SetForeColor(QColor(0, 0, 0));
    g.DrawRect(0, 0, w, h);
    g.DrawLine(0, band, w, band);
    g.SetTextSize(Preferences::MainFont);
    for (int c = 0; c < 4; ++c) g.DrawLine(edge[c], 0, edge[c], band);

    // Each title centred over its column; "Delete" over its column and the
    // scroll bar beside it.
    static const QString titles[5] = {QStringLiteral("Type"), QStringLiteral("English"),
                                       QStringLiteral("Spanish"), QStringLiteral("Additional"),
                                       QStringLiteral("Delete")};
    const int baseline = g.TextHeight();
    for (int c = 0; c < 5; ++c) {
        const int start = c == 0 ? 0 : edge[c - 1];
        // Column c runs from the previous edge (0 for the first) to ColumnEdges[c]. The title's
        // left end is start plus half the spare width: start 100, end 200 and a title 40 wide give
        // x = 130.
        const int end = c == 4 ? edge[4] + ScrollBarWidth : edge[c];
        g.DrawString(titles[c],
                     start + TextRules::ToInt((end - start - g.StringWidth(titles[c])) / 2.0),
                     baseline);
    }
}

bool ListEditorPage::cl1List_CellBackgroundPaint(Graphics& g, int row, int column) {
    if (row > MaxEntries) return false;
    const bool duplicate = (column == ColEnglish && Main.CustomDup[0][row]) ||
                           (column == ColSpanish && Main.CustomDup[1][row]);
    const int rowHeight = cl1List->rowHeight(row);
    g.SetForeColor(Colors::Of(duplicate ? Colors::ColorWrong : Colors::ColorPlain));
    g.FillRect(0, 0, cl1List->columnWidth(column), rowHeight);

    // The mark is drawn only in the Delete column of rows the grid holds, and only when one of the
    // first four cells has text; true is returned only then.
    if (column != ColDelete || row >= cl1List->rowCount()) return false;
    for (int c = 0; c < 4; ++c) {
        if (cl1List->Cell(row, c).isEmpty()) continue;
        const QPixmap& mark = delete_();
        // Centred vertically: a 30-pixel row and a 16-pixel picture give y = 7.
        g.DrawPicture(mark, 5, TextRules::ToInt((rowHeight - PictureSize(mark).height()) / 2.0));
        return true;
    }
    return false;
}
