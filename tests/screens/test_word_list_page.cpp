// The word lists page in the real main window: its layout, the picker's
// clicks and drawing, the switch and the filter, the arrows and the "All"
// buttons, and the learned marks kept from one run to the next.

#include "RecordingGraphics.h"
#include "TestSupport.h"
#include "generation/TestData.h"
#include "screens/Pages.h"
#include "screens/puzzles/PuzzleSetupPage.h"
#include "screens/vocabulary/WordListPage.h"
#include "shell/Canvas.h"
#include "shell/ListBox.h"
#include "store/Preferences.h"
#include "store/Words.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

using TestSupport::TestWindow;

namespace {

// Drives the word lists page inside the real main window with simulated clicks, widget grabs and a
// recording drawing context. After each step it reads the global `Preferences` and `Words` state
// and the page's widgets. The helpers turn picker cells and list cells into click points.
// `CellCentre` reads the `ColStartPos` and `RowStartPos` edges that the picker's last paint left
// in the main window, so `ClickCell` grabs the canvas first to refresh them. `RowOf` finds a word
// by the number tag in column 0. `cleanup` runs after every test, so each test starts from the
// reset state.
constexpr int Nurse = 21;  // Body / Hospital, "enfermero" with "/a"

// The middle of picker cell (column, row) by the hit record of the last paint.
QPoint CellCentre(const wndMain& main, int column, int row) {
    // Row height is the distance between the first two row starts, so rows are taken as equally
    // high. With starts 41 and 61, rh is 20, and row 2 starting at 81 gives a centre y of 91.
    const float rh = main.RowStartPos[1] - main.RowStartPos[0];
    // The x is the integer midpoint of the column's left and right edges. The same point serves
    // for clicks and for pixel reads of the canvas grab, so both use canvas-local coordinates.
    return {(main.ColStartPos[column] + main.ColStartPos[column + 1]) / 2,
            int(main.RowStartPos[row] + rh / 2)};
}

void ClickCell(TestWindow& w, int column, int row) {
    WordListPage* page = w.page<WordListPage>();
    page->wl0Canvas->grab();  // painted, so its hit record is current
    // Without the grab above, the edges could still describe an earlier size or content, and the
    // click would land on the wrong cell.
    QTest::mouseClick(page->wl0Canvas, Qt::LeftButton, {}, CellCentre(w.main(), column, row));
}

// The row of list `list` that shows word w, -1 for none.
int RowOf(ListBox* list, int w) {
    // This is a linear scan over every row. Column 0 carries the word number as a decimal string,
    // so the first match is returned.
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->CellTag(r, 0) == QString::number(w)) return r;
    return -1;
}

void ClickListCell(ListBox* list, int row, int column) {
    // The row is scrolled into view first. For a row outside the viewport, visualItemRect would
    // give a rectangle the click cannot reach.
    list->scrollToItem(list->item(row, column));
    const QRect cell = list->visualItemRect(list->item(row, column));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

// A click or a double-click on cell (row, column) of a list, sent to the
// window as the window system sends it: the second press of a double-click
// reaches the list as a double-click event.
void PressOnListCell(TestWindow& w, ListBox* list, int row, int column, Qt::MouseButton button,
                     bool twice) {
    // visualRect is relative to the viewport. The point is mapped into main-window coordinates
    // because the event goes to the window handle and reaches the list through normal event
    // delivery, unlike ClickListCell, which targets the viewport directly.
    const QRect cell = list->visualRect(list->model()->index(row, column));
    const QPoint at = list->viewport()->mapTo(&w.main(), cell.center());
    if (twice)
        QTest::mouseDClick(w->windowHandle(), button, {}, at);
    else
        QTest::mouseClick(w->windowHandle(), button, {}, at);
}

void ClickRadio(QAbstractButton* b) {
    // The click goes 6 pixels in from the left at half the height, a point inside the button
    // whatever its width.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

}  // namespace

class WordListPageTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each test function, so learned marks, custom lists and selections
    // changed by one test do not leak into the next.
    void cleanup() { TestSupport::ResetAll(); }

    void learnAWordAndKeepItLearned() {
        TestWindow w;
        QVERIFY(w.ok());
        WordListPage* page = w.page<WordListPage>();
        QCOMPARE(w->Pages->currentWidget(), page);

        // Column 0 lists the categories, and row 1 selects category 1.
        ClickCell(w, 0, 1);  // Body
        QCOMPARE(Preferences::SelectedCategory, 1);
        QCOMPARE(page->wl0List[0]->rowCount(), 15);
        const int row = RowOf(page->wl0List[0], Nurse);
        QVERIFY(row >= 0);
        // Column 3 of the to-learn list is its arrow column, the only cell that paints an arrow.
        ClickListCell(page->wl0List[0], row, 3);

        QVERIFY(Words::Learned[Nurse]);
        // The word leaves the to-learn list and becomes row 0 of the learned list, which was empty
        // before.
        QCOMPARE(RowOf(page->wl0List[0], Nurse), -1);
        QCOMPARE(RowOf(page->wl0List[1], Nurse), 0);
        // The learned list joins English and Spanish in column 1, with the "/a" addition attached
        // to the Spanish word.
        QCOMPARE(page->wl0List[1]->Cell(0, 1), QStringLiteral("nurse (enfermero/a)"));
        QCOMPARE(page->wl0Text[0]->text(), QStringLiteral("Words to learn : 14"));
        QCOMPARE(page->wl0Text[1]->text(), QStringLiteral("Words learned : 1"));
        QVERIFY(page->wl0List[0]->selectedItems().isEmpty());
        // The two count labels keep one shared width.
        QCOMPARE(page->wl0Text[0]->width(), page->wl0Text[1]->width());

        // The chosen category shows in the selection colour.
        const QImage picker = page->wl0Canvas->grab().toImage();
        const QPoint body = CellCentre(w.main(), 0, 1);
        // Masking with 0xFFFFFF drops the alpha byte. The sample is taken 3 pixels inside column 0
        // on the Body row, while the row below stays white.
        QCOMPARE(picker.pixel(w->ColStartPos[0] + 3, body.y()) & 0xFFFFFF, 0x0080FFu);
        QCOMPARE(picker.pixel(w->ColStartPos[0] + 3, CellCentre(w.main(), 0, 2).y()) & 0xFFFFFF,
                 0xFFFFFFu);

        // Closed and opened again: the mark comes back from the settings file.
        w->close();
        // The reset clears the in-memory mark, so a mark that returns can only have been read back
        // from the stored settings.
        TestSupport::ResetAll();
        QVERIFY(!Words::Learned[Nurse]);
        wndMain again(Screens::CreatePages);
        again.show();
        // Waits up to 5 seconds for FirstTime to clear, meaning the new window has finished its
        // first-show work, before the marks are read.
        QVERIFY(QTest::qWaitFor([&] { return !again.FirstTime; }, 5000));
        QVERIFY(Words::Learned[Nurse]);
        WordListPage* reopened = again.page<WordListPage>();
        QCOMPARE(reopened->wl0Text[1]->text(), QStringLiteral("Words learned : 1"));
        QCOMPARE(RowOf(reopened->wl0List[1], Nurse), 0);
    }

    void layoutPlacesTheControls() {
        TestWindow w;
        QVERIFY(w.ok());
        WordListPage* page = w.page<WordListPage>();
        // Each widget must sit exactly where the pure layout computation places it, so the layout
        // can be tested without widgets.
        const WordListLayout::Geometry g = page->PageGeometry();
        QCOMPARE(page->wl0Canvas->geometry(), g.canvas);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(page->wl0List[i]->geometry(), g.list[i]);
            QCOMPARE(page->wl0CanvasHeader[i]->geometry(), g.header[i]);
            QCOMPARE(page->wl0bn[i]->geometry(), g.button[i]);
            QCOMPARE(page->wl0Text[i]->y(), g.labelTop[i]);
            QCOMPARE(page->wl0List[i]->DefaultRowHeight(), g.R);
        }
        // Column 1 of the to-learn list is two layout units wide.
        QCOMPARE(page->wl0List[0]->columnWidth(1), 2 * g.U);
        QVERIFY(page->wl0List[0]->ColumnCentred(3));
        const PickerLayout::ListPicker p = page->PickerGeometry();
        QCOMPARE(page->wl0rbCustom[1]->pos(), p.rbCustom[1]);
        QCOMPARE(page->wl0CanvasCommon->geometry(), p.filter.container);
        // The filter members are compared in page coordinates, the frame in which the computed
        // member points are given.
        QCOMPARE(page->wl0rbCommon[2]->mapTo(page, QPoint()), p.filter.members[2]);
        QVERIFY(page->wl0rbCommon[Preferences::Common]->isChecked());
        QVERIFY(page->wl0rbCustom[0]->isChecked());
        // The main window's ColStartPos array also carries the header column edges. Entries 11 and
        // 16 must match the computed header edges.
        QCOMPARE(w->ColStartPos[11], g.header0Columns[1]);
        QCOMPARE(w->ColStartPos[16], g.header1Columns[2]);

        // A resize lays the page out again for its new size.
        w->resize(900, 628);
        // QTRY_COMPARE polls because the relayout after a resize happens on a later event, not
        // during resize().
        QTRY_COMPARE(page->wl0Canvas->width(), w->Pages->width());
        QCOMPARE(page->wl0List[1]->geometry(), page->PageGeometry().list[1]);
    }

    void headersAndCells() {
        TestWindow w;
        QVERIFY(w.ok());
        WordListPage* page = w.page<WordListPage>();
        QImage image(page->wl0CanvasHeader[0]->size(), QImage::Format_ARGB32);
        QPainter painter(&image);
        // The recording context logs each drawing call as a string, and the checks read that log
        // rather than pixels.
        RecordingGraphics g(painter);
        page->wl0CanvasHeader_Paint(0, g);
        const auto& c = page->PageGeometry().header0Columns;
        QCOMPARE(g.Only("text").size(), 3);
        // The recording context measures 7 pixels a character, so "Type" is 28 wide. The expected
        // x, (c[0] − 28) / 2, places it in the middle of the first column; with c[0] = 61 this
        // gives 16.
        QCOMPARE(g.Only("text")[0], QStringLiteral("text Type %1,16 000000").arg((c[0] - 28) / 2));
        QVERIFY(g.Only("text")[1].startsWith(QStringLiteral("text English ")));
        QVERIFY(g.Only("text")[2].startsWith(QStringLiteral("text Spanish ")));
        // A separator runs from the top of the header down to HeadHeight at the third column edge.
        QVERIFY(g.ops.contains(QStringLiteral("line %1,0 %1,%2 000000").arg(c[2]).arg(w->HeadHeight)));

        RecordingGraphics g1(painter);
        page->wl0CanvasHeader_Paint(1, g1);
        QCOMPARE(g1.Only("text").size(), 2);
        QVERIFY(g1.Only("text")[0].startsWith(QStringLiteral("text English (Spanish) ")));
        QVERIFY(g1.Only("text")[1].startsWith(QStringLiteral("text Type ")));

        // Arrows only in the arrow cells of rows that exist.
        RecordingGraphics cell(painter);
        // The paint call returns whether it drew anything. Row 0, column 3 of the to-learn list
        // gets exactly one picture, the right arrow.
        QVERIFY(page->wl0List_CellBackgroundPaint(0, cell, 0, 3));
        QCOMPARE(cell.Pictures().size(), 1);
        QVERIFY(cell.Pictures()[0].startsWith(QStringLiteral("picture ArrowRight 5,")));
        QVERIFY(!page->wl0List_CellBackgroundPaint(0, cell, 0, 2));
        // At startup every word is still to be learned, so the learned list has no rows and no
        // arrows.
        QVERIFY(!page->wl0List_CellBackgroundPaint(1, cell, 0, 0));  // list 1 is empty
    }

    void clickOnAnotherCellMovesNothing() {
        TestWindow w;
        QVERIFY(w.ok());
        WordListPage* page = w.page<WordListPage>();
        // Column 1 holds text, not an arrow, so a click there must not move the word.
        ClickListCell(page->wl0List[0], 2, 1);
        QCOMPARE(page->wl0List[0]->rowCount(), 15);
        QVERIFY(page->wl0List[1]->rowCount() == 0);
        // Word numbers 0 to 14 are the 15 words shown at startup, and all must stay unlearned.
        for (int k = 0; k < 15; ++k) QVERIFY(!Words::Learned[k]);
    }

    // One word per click of the primary button on an arrow, also when the
    // word below slides up under the pointer before the second press of a
    // double-click; the other buttons move nothing.
    void arrowMovesOneWordPerClick_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("twice");
        // "moved" is the expected number of words that change list after the press.
        QTest::addColumn<int>("moved");
        QTest::newRow("to learn: double-click") << 0 << int(Qt::LeftButton) << true << 1;
        QTest::newRow("learned: double-click") << 1 << int(Qt::LeftButton) << true << 1;
        QTest::newRow("to learn: right click") << 0 << int(Qt::RightButton) << false << 0;
        QTest::newRow("learned: right click") << 1 << int(Qt::RightButton) << false << 0;
        QTest::newRow("to learn: middle click") << 0 << int(Qt::MiddleButton) << false << 0;
        QTest::newRow("learned: right double-click") << 1 << int(Qt::RightButton) << true << 0;
    }
    void arrowMovesOneWordPerClick() {
        QFETCH(int, list);
        QFETCH(int, button);
        QFETCH(bool, twice);
        QFETCH(int, moved);
        TestWindow w;
        QVERIFY(w.ok());
        WordListPage* page = w.page<WordListPage>();
        // For the learned list, the "All" button under the to-learn list first moves all 15 words
        // across, which gives that list 15 rows.
        if (list == 1) QTest::mouseClick(page->wl0bn[0], Qt::LeftButton);  // all learned
        ListBox* from = page->wl0List[list];
        ListBox* to = page->wl0List[1 - list];
        const int fromRows = from->rowCount();
        const int toRows = to->rowCount();
        QCOMPARE(fromRows, 15);
        // The first two word numbers are kept because after the first click of a double-click the
        // second word slides into row 0 under the pointer. The second word must not move.
        const int first = from->CellTag(0, 0).toInt();
        const int second = from->CellTag(1, 0).toInt();

        // The arrow sits in column 3 of the to-learn list and in column 0 of the learned list.
        PressOnListCell(w, from, 0, list == 0 ? 3 : 0, Qt::MouseButton(button), twice);

        QCOMPARE(from->rowCount(), fromRows - moved);
        QCOMPARE(to->rowCount(), toRows + moved);
        // The expected flag of the first word comes from its starting state and whether it moved.
        // For example, from the learned list with moved = 1 the flag is false, and with moved = 0
        // it stays true.
        QCOMPARE(Words::Learned[first], (list == 0) == (moved == 1));
        QCOMPARE(Words::Learned[second], list == 1);
        int learned = 0;
        for (int k = 0; k < 15; ++k) learned += Words::Learned[k];
        // Counting the marks over words 0 to 14 against the learned rows shows that no other word
        // changed.
        QCOMPARE(learned, page->wl0List[1]->rowCount());
    }

    void pickerClicksOfThePage_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("subCategory");
        QTest::addColumn<int>("toLearn");
        QTest::newRow("sub-category Insects: no words") << 1 << 2 << 0 << 2 << 0;
        QTest::newRow("chosen category again: first sub-category") << 0 << 0 << 0 << 0 << 15;
        // Row 8 lies below the "All" row of column 2, so the click keeps sub-category 3 and the
        // list stays empty.
        QTest::newRow("below All: nothing") << 1 << 8 << 0 << 3 << 0;
    }
    void pickerClicksOfThePage() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, category);
        QFETCH(int, subCategory);
        QFETCH(int, toLearn);
        TestWindow w;
        QVERIFY(w.ok());
        Preferences::SelectedSubCategory = 3;  // Mammals: no built-in words
        // The lists are refilled by hand after the preference is changed, so the page matches
        // sub-category 3 before the click.
        w.page<WordListPage>()->RefillWordList();
        ClickCell(w, column, row);
        QCOMPARE(Preferences::SelectedCategory, category);
        QCOMPARE(Preferences::SelectedSubCategory, subCategory);
        QCOMPARE(w.page<WordListPage>()->wl0List[0]->rowCount(), toLearn);
    }

    void switchAndFilter() {
        // The window starts with custom lists loaded from two_lists.txt.
        TestWindow w({.customLists = QStringLiteral("two_lists.txt")});
        QVERIFY(w.ok());
        WordListPage* page = w.page<WordListPage>();
        // Filter option 1 on category 0 leaves 5 words, the same count FillLists gives in the
        // rules tests.
        ClickRadio(page->wl0rbCommon[1]);
        QCOMPARE(Preferences::Common, 1);
        QCOMPARE(page->wl0List[0]->rowCount(), 5);

        // Switching to custom lists selects category 15, the first custom list, with sub-category
        // 0 and "All" on. The filter value is kept but its frame is hidden.
        ClickRadio(page->wl0rbCustom[1]);
        QVERIFY(Preferences::CustomListSelected);
        QCOMPARE(Preferences::SelectedCategory, 15);
        QCOMPARE(Preferences::SelectedSubCategory, 0);
        QVERIFY(Preferences::AllSelected);
        QCOMPARE(Preferences::Common, 1);
        QVERIFY(page->wl0CanvasCommon->isHidden());
        // Custom words ignore the filter.
        QCOMPARE(page->wl0List[0]->rowCount(), 10);
        QCOMPARE(page->wl0List[1]->rowCount(), 2);

        // Custom lists take categories from 15 upward, so row 1 selects 16.
        ClickCell(w, 0, 1);  // the second list
        QCOMPARE(Preferences::SelectedCategory, 16);
        // Row 5 is past the two lists and leaves the selection unchanged.
        ClickCell(w, 0, 5);  // no such list
        QCOMPARE(Preferences::SelectedCategory, 16);

        // Switching back gives category 0 and sub-category 0 again. The kept filter value 1 still
        // applies, so 5 rows return.
        ClickRadio(page->wl0rbCustom[0]);
        QVERIFY(!Preferences::CustomListSelected);
        QCOMPARE(Preferences::SelectedCategory, 0);
        QCOMPARE(Preferences::SelectedSubCategory, 0);
        QVERIFY(!Preferences::AllSelected);
        QVERIFY(page->wl0CanvasCommon->isVisible());
        QVERIFY(page->wl0rbCommon[1]->isChecked());
        QCOMPARE(page->wl0List[0]->rowCount(), 5);
    }

    void allButtonsOnACustomList() {
        TestWindow w({.customLists = QStringLiteral("two_lists.txt")});
        QVERIFY(w.ok());
        WordListPage* page = w.page<WordListPage>();
        ClickRadio(page->wl0rbCustom[1]);
        QTest::mouseClick(page->wl0bn[0], Qt::LeftButton);
        // "All" under the to-learn list empties it and moves all 12 entries of the chosen list to
        // the learned list.
        QCOMPARE(page->wl0List[0]->rowCount(), 0);
        QCOMPARE(page->wl0List[1]->rowCount(), 12);
        // Slots 0 to 11 must now end in ",Y", and every slot from 12 through MaxCustomEntry must
        // still be empty.
        for (int j = 0; j <= Preferences::MaxCustomEntry; ++j) {
            const QString& e = Preferences::CustomListStrs[0][j];
            QVERIFY(j < 12 ? e.endsWith(QLatin1String(",Y")) : e.isEmpty());
        }
        QVERIFY(Preferences::CustomListStrs[1][0].endsWith(QLatin1String(",N")));  // the other list

        // "All" under the learned list moves everything back and writes ",N" into each entry.
        QTest::mouseClick(page->wl0bn[1], Qt::LeftButton);
        QCOMPARE(page->wl0List[0]->rowCount(), 12);
        for (int j = 0; j < 12; ++j)
            QVERIFY(Preferences::CustomListStrs[0][j].endsWith(QLatin1String(",N")));
    }

    void allOnAFixedCategoryMovesOnlyTheListedWords() {
        TestWindow w;
        QVERIFY(w.ok());
        WordListPage* page = w.page<WordListPage>();
        // Filter option 0 keeps only the 10 common words of category 0.
        ClickRadio(page->wl0rbCommon[0]);  // the 10 common birds
        QTest::mouseClick(page->wl0bn[0], Qt::LeftButton);
        int learned = 0;
        for (int k = 0; k < 15; ++k) learned += Words::Learned[k];
        QCOMPARE(learned, 10);
        QVERIFY(!Words::Learned[4]);  // falcon, less common
        QCOMPARE(page->wl0Text[1]->text(), QStringLiteral("Words learned : 10"));
        // Under an empty list "All" changes nothing.
        QTest::mouseClick(page->wl0bn[0], Qt::LeftButton);
        QCOMPARE(page->wl0Text[1]->text(), QStringLiteral("Words learned : 10"));
    }

    // A long phrase keeps its start in its column and ends inside the cell.
    void longEntriesKeepTheirStart() {
        TestWindow w({.customLists = QStringLiteral("two_lists.txt")});
        QVERIFY(w.ok());
        // The entry has five comma fields, and the last one, N, is the learned flag.
        Preferences::CustomListStrs[0][0] = QStringLiteral(
            "to look for something important in the house at night,m,buscar algo importante en la casa por la noche,,N");
        // The word table is rebuilt from the changed string so that the page shows the new entry.
        Words::InitCustom();
        WordListPage* page = w.page<WordListPage>();
        ClickRadio(page->wl0rbCustom[1]);
        ListBox* list = page->wl0List[0];
        QCOMPARE(list->Cell(0, 1), QStringLiteral("to look for something important in the house at night"));
        const QImage image = list->viewport()->grab().toImage();
        for (int column = 1; column <= 2; ++column) {
            const QRect cell = list->visualRect(list->model()->index(0, column));
            QRect ink;
            // The scan stops short of the last pixels of each cell, so the grid line is left out.
            // Each pixel darker than gray 128 is added to the ink bounding box.
            for (int y = cell.top(); y < cell.bottom() - 1; ++y)
                for (int x = cell.left(); x < cell.right() - 1; ++x)
                    if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
            // The text must start 3 to 5 pixels inside the left edge and end at least 3 pixels
            // before the right edge, so it is cut off inside its cell rather than spilling over.
            QVERIFY(ink.left() >= cell.left() + 3);
            QVERIFY(ink.left() <= cell.left() + 5);
            QVERIFY(ink.right() <= cell.right() - 3);
        }
    }

    // Custom lists named with a leading "-" or "+" show as typed, black when
    // not chosen, in the word lists' picker after a visit to Word Games and
    // in the word games' own setup picker.
    void pickerNamesAsTyped_data() {
        QTest::addColumn<bool>("setupPage");
        QTest::newRow("word lists after word games") << false;
        QTest::newRow("word games setup") << true;
    }
    void pickerNamesAsTyped() {
        QFETCH(bool, setupPage);
        TestWindow w({.customLists = QStringLiteral("two_lists.txt")});
        QVERIFY(w.ok());
        // The names begin with "-" and "+". A third list gets one entry, and the list count is
        // raised to 3.
        Preferences::CustomListNames[1] = QStringLiteral("-ar verbs");
        Preferences::CustomListNames[2] = QStringLiteral("+ and -");
        Preferences::CustomListStrs[2][0] = QStringLiteral("sun,m,sol,,N");
        Preferences::nCustomLists = 3;
        Words::InitCustom();
        // A custom list is selected directly through the preferences before the page visits.
        Preferences::CustomListSelected = true;
        Preferences::SelectedCategory = 15;
        Preferences::AllSelected = true;
        w.clickTopButton(3);  // Word Games
        QVERIFY(TestData::WordGames);
        // For the word-lists case the test goes back to top button 0 after Word Games, so the
        // lists page redraws after the visit.
        if (!setupPage) w.clickTopButton(0);
        QVERIFY(TestData::WordGames);
        QWidget* picker = setupPage ? static_cast<QWidget*>(w.page<PuzzleSetupPage>()->MainCanvas)
                                    : w.page<WordListPage>()->wl0Canvas;
        QImage image(picker->size(), QImage::Format_ARGB32);
        QPainter painter(&image);
        RecordingGraphics g(painter);
        // The chosen picker paints straight into the recording context. Wrote checks that the text
        // appeared with colour 000000.
        if (setupPage)
            w.page<PuzzleSetupPage>()->MainCanvas_Paint(g);
        else
            w.page<WordListPage>()->wl0Canvas_Paint(g);
        QVERIFY(g.Wrote(QStringLiteral("-ar verbs"), QStringLiteral("000000")));
        QVERIFY(g.Wrote(QStringLiteral("+ and -"), QStringLiteral("000000")));
    }

    void damagedSelectionListsNothingUntilAClick() {
        TestWindow w;
        QVERIFY(w.ok());
        WordListPage* page = w.page<WordListPage>();
        // Sub-category 10 lies past the "All" row, a selection the picker cannot show.
        Preferences::SelectedSubCategory = 10;
        page->RefillWordList();
        QCOMPARE(page->wl0List[0]->rowCount(), 0);
        const QImage picker = page->wl0Canvas->grab().toImage();
        // Rows 0 to 6 of column 2 stay white, so no sub-category row is marked.
        for (int row = 0; row <= 6; ++row)
            QCOMPARE(picker.pixel(w->ColStartPos[1] + 3, CellCentre(w.main(), 1, row).y()) & 0xFFFFFF,
                     0xFFFFFFu);
        // A click on row 0 of column 2 repairs the selection to sub-category 0 and fills the 15
        // words.
        ClickCell(w, 1, 0);
        QCOMPARE(Preferences::SelectedSubCategory, 0);
        QCOMPARE(page->wl0List[0]->rowCount(), 15);
    }
};

QTEST_MAIN(WordListPageTest)
#include "test_word_list_page.moc"
