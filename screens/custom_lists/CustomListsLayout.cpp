#include "screens/custom_lists/CustomListsLayout.h"

#include "store/TextRules.h"

#include <algorithm>

namespace CustomLists {

using TextRules::ToInt;

int OverviewVisibleRows(int lists) {
    if (lists < 6) return 6;
    if (lists <= 14) return lists + 1;
    return 15;
}

int CheckedListNo(int listNo, int lists) { return listNo < 0 || listNo > lists - 1 ? 0 : listNo; }

int OverviewScrollRow(int listNo, int visibleRows) {
    const int s = listNo - visibleRows + 1;
    return s > 0 ? ToInt(s + visibleRows / 2.0) : 0;
}

OverviewGeometry OverviewLayout(const OverviewInput& in) {
    OverviewGeometry g;
    g.Button = QSize(in.CopyWidth + 40, in.TextHeight + 2);
    g.RowHeight = in.TextHeight + 6;
    g.VisibleRows = OverviewVisibleRows(in.Lists);
    const QSize list(in.SampleWidth + 40, g.VisibleRows * g.RowHeight + 1);

    // The box: three list boxes wide, at most three quarters of the page,
    // centred on the page.
    const QRect& p = in.Panel;
    const int width = 3 * list.width() < 3 * p.width() / 4.0 ? 3 * list.width()
                                                              : ToInt(3 * p.width() / 4.0);
    const int height = list.height() + in.HeadHeight + 4 * g.RowHeight;
    g.Canvas = QRect(p.left() + ToInt((p.width() - width) / 2.0),
                     p.top() + ToInt((p.height() - height) / 2.0), width, height);

    // The list box centred below the title band, the buttons in a column
    // left of it, centred against it.
    const int listTop =
        g.Canvas.top() + in.HeadHeight + ToInt((height - in.HeadHeight - list.height()) / 2.0);
    const int bh = g.Button.height();
    const int v = std::min(ToInt((list.height() - 4 * bh) / 3.0), 20);
    const int h = ToInt((width - g.Button.width() - list.width()) / 3.0);
    const int buttonLeft = g.Canvas.left() + h;
    int top = listTop + ToInt((list.height() - 4 * bh - 3 * v) / 2.0);
    for (QRect& b : g.Buttons) {
        b = QRect(QPoint(buttonLeft, top), g.Button);
        top += bh + v;
    }
    g.List = QRect(QPoint(buttonLeft + g.Button.width() + h, listTop), list);
    return g;
}

}  // namespace CustomLists
