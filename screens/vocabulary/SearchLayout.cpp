/*
 * LayOut works the page out from the row count: first the visible rows, then the gap the bands
 * leave, then the tops from the top down, the centred search row, and the list's columns.
 * InstructionBox and CentredLeft serve the page's two paint handlers.
 */
#include "screens/vocabulary/SearchLayout.h"

#include "store/TextRules.h"

#include <QStringList>
#include <algorithm>

namespace SearchLayout {

using TextRules::ToInt;

Geometry LayOut(const Input& in) {
    Geometry g;
    const int W = in.Panel.width();
    const int H = in.Panel.height();
    const int th = in.TextHeight;

    const int canvasHeight = 3 * th;
    const QSize radio(in.RadioCaptionWidth + 20, th + 6);
    const QSize field(in.FieldWidth, th + 6);
    const QSize search(in.SearchCaptionWidth + 60 + 8, th + 6);
    const QSize back(in.ReturnCaptionWidth + 60 + 8, th + 6);
    const QSize clear(in.ClearCaptionWidth + 8, field.height());

    g.RowHeight = th + 6;
    // With H = 600 and th = 16, rowSpace = 600 - 48 - 66 - 96 = 390. Since 390 / 22 exceeds 15, 15
    // rows show, the list is 331 high and the header is 351.
    const double rowSpace = H - canvasHeight - 3 * search.height() - 6 * th;
    g.VisibleRows = g.RowHeight > 0 ? std::clamp(ToInt(rowSpace / g.RowHeight), 0, MaxVisibleRows)
                                    : 0;
    const int listHeight = g.VisibleRows * g.RowHeight + 1;
    const int headerHeight = listHeight + in.HeadHeight;
    // Five gaps share what the bands leave; four of them sit above the canvas, the radios, the
    // header and Return.
    g.Gap = ToInt((H - canvasHeight - 3 * search.height() - th - headerHeight) / 5.0);

    // Tops, from the top down.
    const int canvasTop = g.Gap;
    const int radio0Top = canvasTop + canvasHeight + g.Gap;
    const int radio1Top = radio0Top + radio.height() + ToInt(th / 2.0);
    // The field is centred on the two radio rows and the half-text gap between them.
    const int fieldTop =
        radio0Top + ToInt(((2 * radio.height() + th / 2.0) - field.height()) / 2.0);
    const int headerTop = radio1Top + radio.height() + g.Gap;
    const int listTop = headerTop + in.HeadHeight;
    const int returnTop = listTop + listHeight + g.Gap;

    // The search row is centred on the page.
    const int rowWidth = radio.width() + field.width() + clear.width() + search.width();
    g.Spacing = std::min(ToInt((W - rowWidth) / 4.0), MaxSpacing);
    // Only two spacings are used, radio to field and Clear to search, so these centre the row.
    const int radioLeft = ToInt((W - rowWidth - 2 * g.Spacing) / 2.0);
    const int fieldLeft = radioLeft + radio.width() + g.Spacing;
    const int clearLeft = fieldLeft + field.width();  // touching the field
    const int searchLeft = clearLeft + clear.width() + g.Spacing;

    g.Canvas = QRect(0, canvasTop, W, canvasHeight);
    g.Radios = {QRect(QPoint(radioLeft, radio0Top), radio),
                QRect(QPoint(radioLeft, radio1Top), radio)};
    g.Field = QRect(QPoint(fieldLeft, fieldTop), field);
    g.Clear = QRect(QPoint(clearLeft, fieldTop), clear);
    g.Search = {QRect(QPoint(searchLeft, radio0Top), search),
                QRect(QPoint(searchLeft, radio1Top), search)};
    g.Return = QRect(QPoint(ToInt((W - back.width()) / 2.0), returnTop), back);

    // Columns: type, then three of one unit; the category title's span ends
    // beyond the list, which has the scroll bar on its right.
    g.ColumnUnit = std::min(ToInt((W - in.TypeWidth - 60) / 3.0), MaxColumnUnit);
    const int u = g.ColumnUnit;
    g.ColumnEdges[0] = in.TypeWidth;
    g.ColumnEdges[1] = g.ColumnEdges[0] + u - 20;
    g.ColumnEdges[2] = g.ColumnEdges[1] + u - 20;
    g.ColumnEdges[3] = g.ColumnEdges[2] + u + 70;
    g.ColumnWidths = {in.TypeWidth, u - 20, u - 20, u + 40};
    const int listWidth = in.TypeWidth + 3 * u + ScrollBarWidth;
    const int listLeft = ToInt((W - listWidth) / 2.0);
    g.List = QRect(listLeft, listTop, listWidth, listHeight);
    g.Header = QRect(listLeft, headerTop, listWidth, headerHeight);
    return g;
}

QString ColumnWidthsText(const Geometry& g) {
    QStringList parts;
    for (int w : g.ColumnWidths) parts << QString::number(w);
    return parts.join(QLatin1Char(','));
}

Instructions InstructionBox(QSize canvas, int textHeight, int boxTextWidth, int line1Width,
                            int line2Width) {
    const int W = canvas.width();
    const int H = canvas.height();
    const int th = textHeight;
    Instructions r;
    r.Box = QRect(ToInt((W - boxTextWidth) / 2.0), 0, boxTextWidth, H);
    // The two lines are centred as a block 2 x th + 8 high, with their baselines th and 2 x th + 4
    // below its top.
    const int y0 = ToInt((H - 2 * th - 8) / 2.0);
    r.Lines = {QPoint(ToInt((W - line1Width) / 2.0), y0 + th),
               QPoint(ToInt((W - line2Width) / 2.0), y0 + 2 * th + 4)};
    return r;
}

int CentredLeft(int leftEdge, int rightEdge, int titleWidth) {
    // Edges 60 and 260 with a title 50 wide give 60 + 75 = 135.
    return leftEdge + ToInt((rightEdge - leftEdge - titleWidth) / 2.0);
}

}  // namespace SearchLayout
