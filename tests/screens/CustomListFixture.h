#pragma once
// What the tests of the custom-list pages share: the real main window with
// the two lists of the fixture, the way to the editor, and clicks and keys
// on the grid as the user gives them.

#include "TestSupport.h"
#include "screens/custom_lists/CustomListsPage.h"
#include "screens/custom_lists/ListEditorPage.h"
#include "shell/Canvas.h"
#include "shell/ListBox.h"
#include "shell/TextField.h"
#include "store/Preferences.h"

#include <QPushButton>
#include <QtTest>
#include <memory>

namespace CustomListFixture {

enum OverviewButton { Add = 0, Edit = 1, Copy = 2, Delete = 3 };
enum Tool { SaveFile = 0, AppendFile = 1, ClearList = 2, SortEnglish = 3, SortSpanish = 4, Duplicates = 5 };

// The real main window with the lists Kitchen and Verbs of two_lists.txt.
inline std::unique_ptr<TestSupport::TestWindow> OpenWindow() {
    return std::make_unique<TestSupport::TestWindow>(
        TestSupport::WindowOptions{.customLists = QStringLiteral("two_lists.txt")});
}

inline void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The overview, as the top bar's Custom Lists button shows it.
inline CustomListsPage* ShowOverview(TestSupport::TestWindow& w) {
    w.clickTopButton(5);
    return w.page<CustomListsPage>();
}

// Add, Edit or Copy pressed on the overview with list `row` selected.
inline ListEditorPage* OpenEditor(TestSupport::TestWindow& w, int button, int row = 0) {
    CustomListsPage* overview = ShowOverview(w);
    if (row < overview->cl0lbLists->rowCount()) overview->cl0lbLists->selectRow(row);
    Click(overview->cl0bnTop[button]);
    return w.page<ListEditorPage>();
}

// A point in cell (row, column) of the grid, in its viewport.
inline QPoint CellPoint(ListBox* grid, int row, int column) {
    return grid->visualRect(grid->model()->index(row, column)).center();
}

// A point in the band of one row below the last row, under `column`.
inline QPoint BandPoint(ListBox* grid, int column) {
    const int rows = grid->rowCount() - grid->ScrollPosition();
    int x = 0;
    for (int c = 0; c < column; ++c) x += grid->columnWidth(c);
    return QPoint(x + grid->columnWidth(column) / 2,
                  rows * grid->DefaultRowHeight() + grid->DefaultRowHeight() / 2);
}

inline void ClickGrid(ListBox* grid, QPoint p) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, p);
}

// Types `text` into the cell editor key by key, then Tab when asked.
inline void Type(ListEditorPage* e, const QString& text, bool tab = false) {
    QTest::keyClicks(e->cl1Edit, text);
    if (tab) QTest::keyClick(e->cl1Edit, Qt::Key_Tab);
}

// The grid as "type|english|spanish|additional" rows.
inline QStringList GridTexts(ListEditorPage* e) {
    QStringList out;
    for (const CustomLists::ListRow& r : e->GridRows())
        out << QStringList(r.Cells.begin(), r.Cells.end()).join('|');
    return out;
}

// The grid's rows given as "type|english|spanish|additional[|flag]".
inline CustomLists::ListRows Rows(const QStringList& texts) {
    CustomLists::ListRows rows;
    for (const QString& t : texts) {
        const QStringList f = t.split('|');
        rows.push_back({{f.value(0), f.value(1), f.value(2), f.value(3)}, f.value(4)});
    }
    return rows;
}

// The editor opened by Add, with `rows` in its grid, laid out afresh.
inline ListEditorPage* EditorWith(TestSupport::TestWindow& w, const QStringList& rows,
                                  const QString& name = {}) {
    ListEditorPage* e = OpenEditor(w, Add);
    e->OpenList(Rows(rows), name);
    e->UpdateCL1Screen();
    return e;
}

}  // namespace CustomListFixture
