#pragma once
// Geometry of the custom-list overview page: the sizes of its list box and
// buttons for the text size and the number of lists, and the places of the
// framed box, the list box and the four buttons on the page.

#include <QRect>
#include <QSize>
#include <array>

namespace CustomLists {

// Rows the list box shows: 6 for fewer than 6 lists, one more than the lists
// up to 14 lists, 15 from 15 lists on.
int OverviewVisibleRows(int lists);

// The current list: `listNo` when it names a list, else 0.
int CheckedListNo(int listNo, int lists);

// The first visible row that brings list `listNo` into view: 0 while it lies
// within the first `visibleRows` rows, else about half a page above it.
int OverviewScrollRow(int listNo, int visibleRows);

struct OverviewInput {
    QRect Panel;          // the page panel, in the page's coordinates
    int TextHeight = 0;   // at the page's text size
    int CopyWidth = 0;    // width of the caption "Copy selected list"
    int SampleWidth = 0;  // width of "1234567890123456789012345"
    int HeadHeight = 20;
    int Lists = 0;        // number of custom lists
};

struct OverviewGeometry {
    QSize Button;         // each of the four buttons
    int RowHeight = 0;    // of the list box
    int VisibleRows = 0;
    QRect Canvas;         // the framed box, in the page's coordinates
    QRect List;           // the list box, in the page's coordinates
    std::array<QRect, 4> Buttons;
};

OverviewGeometry OverviewLayout(const OverviewInput& in);

}  // namespace CustomLists
