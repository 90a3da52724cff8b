// The custom-list editor through the real main window: typing in the cell
// editor and the name field, Tab, clicks on the grid, the 500-word limit,
// scrolling, the refusal to leave unsaved changes, and what the grid shows.

#include "CustomListFixture.h"
#include "screens/custom_lists/CustomListRules.h"
#include "shell/Graphics.h"
#include "shell/Pictures.h"
#include "shell/wndMain.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>

using namespace CustomListFixture;
using TestSupport::OnlyMessage;

namespace {

// Drives the custom-list editor page inside a real main window and checks what its widgets show
// after real keys, clicks, resizes and scrolling. Each test opens a fresh window in init and drops
// it in cleanup, so CustomRow, CustomCol and the other main-window state start anew. A test opens
// the page with OpenEditor or EditorWith. It then either sets CustomRow and CustomCol and calls
// EditCustomRow to place the cell editor, or types, tabs and clicks on the grid. Finally it
// compares grid cells, the editor's text, cursor and geometry, Save's state and the logged
// messages. Grid rows are written as type|English|Spanish|additional, and column 4 is the Delete
// column.
const QString Refusal = QStringLiteral("You have made changes to the list.");
const QString RefusalWhy = QStringLiteral("Please use the 'Return' or 'Save' buttons below.");
const QString RowLimit = QStringLiteral("You have reached the maximum number of words (500 words) allowed.");

// Builds n rows whose English and Spanish cells carry a zero-padded three-digit index, so index 7
// gives "m|w007|p007|" and text order matches index order.
QStringList Numbered(int n) {
    QStringList rows;
    for (int i = 0; i < n; ++i) rows << QStringLiteral("m|w%1|p%1|").arg(i, 3, 10, QChar('0'));
    return rows;
}

}  // namespace

class ListEditorPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestSupport::TestWindow> w_;
    wndMain& main() { return w_->main(); }

private slots:
    // Every test needs a window that opened without error before it touches any page.
    void init() {
        w_ = OpenWindow();
        QVERIFY(w_->ok());
    }
    void cleanup() { w_.reset(); }

    // An apostrophe followed by n composes ñ. The result is mirrored into cell 0,0 at once, and
    // the list counts as changed, which enables Save and sets CustomChanges.
    void typingComposesAndPastingIsFiltered() {
        ListEditorPage* e = OpenEditor(*w_, Add);
        QVERIFY(e->cl1Edit->isVisible());
        QVERIFY(!e->cl1bnSave->isEnabled());
        Type(e, QStringLiteral("'n"));
        QCOMPARE(e->cl1Edit->text(), QStringLiteral("ñ"));
        QCOMPARE(e->cl1List->Cell(0, 0), QStringLiteral("ñ"));
        QVERIFY(e->cl1bnSave->isEnabled());
        QVERIFY(Preferences::CustomChanges);
        // Tab moves to column 1 and leaves the composed text in cell 0,0.
        QTest::keyClick(e->cl1Edit, Qt::Key_Tab);
        QCOMPARE(main().CustomCol, 1);
        QCOMPARE(e->cl1List->Cell(0, 0), QStringLiteral("ñ"));

        // After the Tab, the paste goes into column 1. From "a,b>7" only the letters survive, so
        // the cell reads "ab" and the cursor sits after them at 2.
        QGuiApplication::clipboard()->setText(QStringLiteral("a,b>7"));
        e->cl1Edit->paste();
        QCOMPARE(e->cl1Edit->text(), QStringLiteral("ab"));
        QCOMPARE(e->cl1List->Cell(0, 1), QStringLiteral("ab"));
        QCOMPARE(e->cl1Edit->cursorPosition(), 2);
    }

    // Each row tabs to a column, types there and checks the cell. Column 0 keeps / and . but drops
    // the comma. Column 1 lowers A and drops /, ., - and 7. Column 2 composes "u into ü, keeps the
    // blank and drops the comma. Column 3 keeps /. A capital Ñ is dropped whole, leaving "u".
    void keyFilterByColumn_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::newRow("Type takes / and .") << 0 << "m/f.1," << "m/f.";
        QTest::newRow("English refuses / and .") << 1 << "A/b.c-7" << "abc";
        QTest::newRow("Spanish: letters, blank, quotes") << 2 << "pinq\"uino, x" << QStringLiteral("pinqüino x");
        QTest::newRow("Additional takes /") << 3 << "/a" << "/a";
        QTest::newRow("capital accented letters dropped") << 2 << QStringLiteral("Ñu") << "u";
    }
    void keyFilterByColumn() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        ListEditorPage* e = OpenEditor(*w_, Add);
        // The editor opens on column 0, so one Tab per step reaches the wanted column.
        for (int c = 0; c < column; ++c) QTest::keyClick(e->cl1Edit, Qt::Key_Tab);
        QCOMPARE(main().CustomCol, column);
        Type(e, typed);
        QCOMPARE(e->cl1List->Cell(0, column), cell);
    }

    void keysWithoutTextAndUpDownAreDropped() {
        ListEditorPage* e = OpenEditor(*w_, Add);
        Type(e, QStringLiteral("ab"));
        // These keys are swallowed, so the cursor stays at the end and the next letter lands after
        // "ab".
        for (Qt::Key key : {Qt::Key_Home, Qt::Key_Up, Qt::Key_PageUp}) QTest::keyClick(e->cl1Edit, key);
        Type(e, QStringLiteral("c"));
        QCOMPARE(e->cl1List->Cell(0, 0), QStringLiteral("abc"));
        // Left, Backspace and Delete edit as usual.
        QTest::keyClick(e->cl1Edit, Qt::Key_Left);
        QTest::keyClick(e->cl1Edit, Qt::Key_Backspace);
        QTest::keyClick(e->cl1Edit, Qt::Key_Delete);
        // Left puts the cursor between b and c. Backspace then removes b and Delete removes c,
        // which leaves "a".
        QCOMPARE(e->cl1List->Cell(0, 0), QStringLiteral("a"));
    }

    // Tab from column 3 goes to column 0 of the next row. From the last row, a new row is appended
    // only when that row holds text. A blank last row wraps to its own column 0, so 1,3 goes to
    // 1,0 and the count stays 2.
    void tabWalksTheRows_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toColumn");
        QTest::addColumn<int>("rowCount");
        const QStringList two{"m|cat|gato|", "f|house|casa|"};
        QTest::newRow("next cell") << two << 0 << 1 << 0 << 2 << 2;
        QTest::newRow("from a middle row") << two << 0 << 3 << 1 << 0 << 2;
        QTest::newRow("from a last row with text") << two << 1 << 3 << 2 << 0 << 3;
        QTest::newRow("from a blank last row") << QStringList{"m|cat|gato|", " |||"} << 1 << 3 << 1
                                               << 0 << 2;
    }
    void tabWalksTheRows() {
        QFETCH(QStringList, rows);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, toRow);
        QFETCH(int, toColumn);
        QFETCH(int, rowCount);
        // The start cell is set by hand and opened before Tab is pressed.
        ListEditorPage* e = EditorWith(*w_, rows);
        main().CustomRow = row;
        main().CustomCol = column;
        e->EditCustomRow();
        QTest::keyClick(e->cl1Edit, Qt::Key_Tab);
        QCOMPARE(main().CustomRow, toRow);
        QCOMPARE(main().CustomCol, toColumn);
        QCOMPARE(e->cl1List->rowCount(), rowCount);
        QVERIFY(e->cl1Edit->isVisible());
        // After Tab, the editor holds the whole target cell with the cursor at its end and nothing
        // selected. It sits on the rectangle CellEditorRect gives for that cell, with 0 as the
        // last argument.
        QCOMPARE(e->cl1Edit->text(), e->cl1List->Cell(toRow, toColumn));
        QCOMPARE(e->cl1Edit->cursorPosition(), e->cl1Edit->text().size());
        QVERIFY(!e->cl1Edit->hasSelectedText());
        QCOMPARE(e->cl1Edit->geometry(), CustomLists::CellEditorRect(e->Layout(), e->cl1List->frameWidth(),
                                                                     toRow, toColumn, 0).Rect);
    }

    // Each row gives the click target: "cell r,c" is a cell, "band c" uses BandPoint for column c,
    // and "below" is a point low in the viewport. It also gives the grid texts afterwards, the
    // expected cursor (-2 leaves it unchecked), whether the editor is open and whether Save is on.
    void clicks_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("where");  // cell r,c / band c / below
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("saveOn");
        const QStringList two{"m|dog|perro|", "f|cat|gata|"};
        QTest::newRow("a text cell") << two << "cell 1,2" << two << 1 << 2 << true << false;
        // A click in the band adds a blank row and opens the editor there. Under the Delete
        // column, the editor opens on English (column 1) instead.
        QTest::newRow("band under Spanish") << two << "band 2" << (two + QStringList{"|||"}) << 2
                                            << 2 << true << false;
        QTest::newRow("band under Delete edits English")
            << two << "band 4" << (two + QStringList{"|||"}) << 2 << 1 << true << false;
        // When the last row is already blank, the band adds nothing and opens no editor.
        QTest::newRow("band under a blank last row")
            << QStringList{"m|dog|perro|", "|||"} << "band 1" << QStringList{"m|dog|perro|", "|||"} << -2
            << -2 << false << false;
        QTest::newRow("far below") << two << "below" << two << -2 << -2 << false << false;
        // Deleting row 0 leaves cat and ant, shown in English order. The editor reopens on 0,0 and
        // Save turns on.
        QTest::newRow("Delete of a row with text")
            << QStringList{"m|dog|perro|", "f|cat|gata|", "|ant|hormiga|"} << "cell 0,4"
            << QStringList{"|ant|hormiga|", "f|cat|gata|"} << 0 << 0 << true << true;
        // Deleting the last row leaves CustomRow at 1, one past the single remaining row, so no
        // editor opens.
        QTest::newRow("Delete of the last row")
            << QStringList{"f|cat|gata|", "m|dog|perro|"} << "cell 1,4"
            << QStringList{"f|cat|gata|"} << 1 << 0 << false << true;
        // A Delete click on a blank row removes nothing and leaves Save off. Only CustomRow and
        // CustomCol move to 1,4.
        QTest::newRow("Delete of a blank row")
            << QStringList{"m|dog|perro|", " |||"} << "cell 1,4" << QStringList{"m|dog|perro|", " |||"} << 1
            << 4 << false << false;
    }
    void clicks() {
        QFETCH(QStringList, rows);
        QFETCH(QString, where);
        QFETCH(QStringList, after);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, editing);
        QFETCH(bool, saveOn);
        ListEditorPage* e = EditorWith(*w_, rows);
        ListBox* grid = e->cl1List;
        // Splitting on a blank or a comma turns "cell 1,2" into "cell", "1", "2".
        const QStringList parts = where.split(QRegularExpression("[ ,]"));
        QPoint p;
        if (parts[0] == "cell") p = CellPoint(grid, parts[1].toInt(), parts[2].toInt());
        else if (parts[0] == "band") p = BandPoint(grid, parts[1].toInt());
        else p = QPoint(30, grid->viewport()->height() - 4);
        ClickGrid(grid, p);
        QCOMPARE(GridTexts(e), after);
        // A row of -2 means the cursor is not checked.
        if (row != -2) {
            QCOMPARE(main().CustomRow, row);
            QCOMPARE(main().CustomCol, column);
        }
        QCOMPARE(e->CellEditorOpen(), editing);
        QCOMPARE(e->cl1Edit->isVisible(), editing);
        QCOMPARE(e->cl1bnSave->isEnabled(), saveOn);
    }

    // The right and middle buttons neither delete, add nor open a row.
    void otherButtonsRunNoHandler_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("where");  // delete / band
        QTest::newRow("right click on Delete") << int(Qt::RightButton) << "delete";
        QTest::newRow("middle click on Delete") << int(Qt::MiddleButton) << "delete";
        QTest::newRow("right click on the band") << int(Qt::RightButton) << "band";
    }
    // MouseDown and CellClick are wrapped so that each call is counted before being forwarded. A
    // click with another button must leave the count at 0. The click is sent to the window handle
    // at the viewport point mapped into the main window, so the real event path decides which
    // handler runs.
    void otherButtonsRunNoHandler() {
        QFETCH(int, button);
        QFETCH(QString, where);
        const QStringList two{"m|dog|perro|", "f|cat|gata|"};
        ListEditorPage* e = EditorWith(*w_, two);
        ListBox* grid = e->cl1List;
        int calls = 0;
        const auto mouseDown = grid->MouseDown;
        grid->MouseDown = [&](int x, int y) { ++calls; return mouseDown(x, y); };
        const auto cellClick = grid->CellClick;
        grid->CellClick = [&](int r, int c, int x, int y) {
            ++calls;
            // CellClick may be unset; in that case the wrapper returns false instead of calling
            // it.
            return cellClick && cellClick(r, c, x, y);
        };
        const int row = main().CustomRow;
        const int column = main().CustomCol;
        const bool open = e->CellEditorOpen();

        const QPoint p = where == "delete" ? CellPoint(grid, 0, 4) : BandPoint(grid, 1);
        QTest::mouseClick(main().windowHandle(), Qt::MouseButton(button), {},
                          grid->viewport()->mapTo(&main(), p));

        QCOMPARE(calls, 0);
        QCOMPARE(GridTexts(e), two);
        QCOMPARE(main().CustomRow, row);
        QCOMPARE(main().CustomCol, column);
        QCOMPARE(e->CellEditorOpen(), open);
        QVERIFY(!e->cl1bnSave->isEnabled());
        // The primary button still deletes.
        QTest::mouseClick(main().windowHandle(), Qt::LeftButton, {},
                          grid->viewport()->mapTo(&main(), CellPoint(grid, 0, 4)));
        // The left click reaches a wrapped handler once and deletes row 0, which leaves one row.
        QCOMPARE(calls, 1);
        QCOMPARE(GridTexts(e).size(), 1);
    }

    // Deleting the only row empties the grid and hides the editor. A click on the band under
    // column 1 then adds a row and opens the editor on that column.
    void deletingTheOnlyRowThenAddingOneBack() {
        ListEditorPage* e = EditorWith(*w_, {"m|dog|perro|"});
        ClickGrid(e->cl1List, CellPoint(e->cl1List, 0, 4));
        QCOMPARE(e->cl1List->rowCount(), 0);
        QVERIFY(!e->cl1Edit->isVisible());
        ClickGrid(e->cl1List, BandPoint(e->cl1List, 1));
        QCOMPARE(e->cl1List->rowCount(), 1);
        QCOMPARE(main().CustomCol, 1);
        QVERIFY(e->cl1Edit->isVisible());
    }

    // The grid holds 500 numbered rows plus a blank row 500. Asking to edit row 500 shows the
    // limit message and keeps the editor hidden, but the row itself stays.
    void theCellEditorStopsAtRow500() {
        ListEditorPage* e = EditorWith(*w_, Numbered(500) << "|||");
        w_->log.clear();
        main().CustomRow = 500;
        main().CustomCol = 1;
        e->EditCustomRow();
        QCOMPARE(w_->log.shown, OnlyMessage(RowLimit));
        QVERIFY(!e->cl1Edit->isVisible());
        QCOMPARE(e->cl1List->rowCount(), 501);

        w_->log.clear();
        // Row 499, the 500th row, still opens, and CustomCol 1 shows its English word.
        main().CustomRow = 499;
        e->EditCustomRow();
        QVERIFY(e->CellEditorOpen());
        QCOMPARE(e->cl1Edit->text(), QStringLiteral("w499"));
        // Tab from the last word appends a row and refuses it.
        e->OpenList(Rows(Numbered(500)), {});
        main().CustomCol = 3;
        e->EditCustomRow();
        QVERIFY(w_->log.shown.isEmpty());
        QTest::keyClick(e->cl1Edit, Qt::Key_Tab);
        QCOMPARE(w_->log.shown, OnlyMessage(RowLimit));
        QCOMPARE(e->cl1List->rowCount(), 501);
        QVERIFY(!e->CellEditorOpen());

        // Outside the grid or in the Delete column: hidden without a word.
        w_->log.clear();
        // Four cases are each hidden without a message: a row past the end, the Delete column, a
        // negative row and a negative column.
        for (auto [r, c] : {std::pair{501, 1}, std::pair{3, 4}, std::pair{-1, 0}, std::pair{3, -1}}) {
            main().CustomRow = r;
            main().CustomCol = c;
            e->EditCustomRow();
            QVERIFY(!e->cl1Edit->isVisible());
        }
        QVERIFY(w_->log.shown.isEmpty());
    }

    // With 100 rows the grid scrolls. Scrolling 5 rows hides the editor but keeps it open, and
    // scrolling back puts it on its first rectangle. The processEvents call lets the grid lay out
    // the new rows before it is scrolled.
    void theCellEditorFollowsScrolling() {
        ListEditorPage* e = EditorWith(*w_, Numbered(100));
        ListBox* grid = e->cl1List;
        const int rows = main().nRows;
        QVERIFY(rows > 10);
        const QRect first = e->cl1Edit->geometry();
        QCoreApplication::processEvents();  // the grid lays out its new rows
        grid->SetScrollPosition(5);
        QCOMPARE(grid->ScrollPosition(), 5);
        QVERIFY(!e->cl1Edit->isVisible());
        QVERIFY(e->CellEditorOpen());
        grid->SetScrollPosition(0);
        QVERIFY(e->cl1Edit->isVisible());
        QCOMPARE(e->cl1Edit->geometry(), first);

        // Tab from the last row, which fills the view, appends a row and
        // scrolls it into view.
        e->OpenList(Rows(Numbered(rows)), {});
        QCoreApplication::processEvents();
        main().CustomRow = rows - 1;
        main().CustomCol = 3;
        e->EditCustomRow();
        QTest::keyClick(e->cl1Edit, Qt::Key_Tab);
        QCOMPARE(main().CustomRow, rows);
        QCOMPARE(grid->ScrollPosition(), 1);
        QVERIFY(e->cl1Edit->isVisible());
        QVERIFY(grid->geometry().contains(e->cl1Edit->geometry()));
        QCOMPARE(e->cl1List->rowCount(), rows + 1);
    }

    // With nothing typed, top button 0 leaves for the word-lists screen without a message. After
    // one typed letter the same button shows the refusal, and the editor screen stays.
    void leavingWithChangesIsRefused() {
        ListEditorPage* e = OpenEditor(*w_, Add);
        w_->log.clear();
        w_->clickTopButton(0);
        QVERIFY(w_->log.shown.isEmpty());  // nothing typed yet: the top bar works
        QCOMPARE(main().ThisScreen, int(ScreenWordLists));

        e = OpenEditor(*w_, Add);
        Type(e, QStringLiteral("m"));
        w_->clickTopButton(0);
        QCOMPARE(w_->log.shown, OnlyMessage(Refusal, RefusalWhy));
        QCOMPARE(main().ThisScreen, int(ScreenCustomListEditor));

        // A resize lays the page out again and keeps the changes.
        main().resize(main().width() - 100, main().height() - 50);
        // QTRY waits until the pages match the new width, which means the layout has run again.
        QTRY_COMPARE(main().Pages->width(), main().width());
        QVERIFY(e->cl1bnSave->isEnabled());
        QCOMPARE(e->cl1List->Cell(0, 0), QStringLiteral("m"));
        w_->log.clear();
        // Top button 6 is refused the same way, and close() returns false while the changes are
        // unsaved.
        w_->clickTopButton(6);
        QCOMPARE(w_->log.shown, OnlyMessage(Refusal, RefusalWhy));
        QVERIFY(!main().close());
        QCOMPARE(main().ThisScreen, int(ScreenCustomListEditor));
    }

    // Undo in the cell editor and the name field takes back the last change
    // together with what the composition made of it.
    void undoTakesBackAComposedChange_data() {
        QTest::addColumn<bool>("name");
        QTest::newRow("cell editor") << false;
        QTest::newRow("name field") << true;
    }
    // Typing a' and then o composes ó from the apostrophe. One Ctrl+Z brings back "a'", not "a",
    // so the composition is a single undo step, and Ctrl+Shift+Z redoes it. In the cell editor the
    // grid cell follows both steps.
    void undoTakesBackAComposedChange() {
        QFETCH(bool, name);
        ListEditorPage* e = OpenEditor(*w_, Add);
        TextField* f = name ? e->cl1edName : e->cl1Edit;
        f->setFocus();
        QTest::keyClicks(f, QStringLiteral("a'"));
        QTest::keyClick(f, Qt::Key_O);
        QCOMPARE(f->text(), QStringLiteral("a\u00F3"));
        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->text(), QStringLiteral("a'"));
        if (!name) QCOMPARE(e->cl1List->Cell(0, 0), QStringLiteral("a'"));
        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f->text(), QStringLiteral("a\u00F3"));
        if (!name) QCOMPARE(e->cl1List->Cell(0, 0), QStringLiteral("a\u00F3"));
    }

    // Duplicate checking is turned on, Spanish sort is chosen, row 1's English "dog" is marked,
    // and the editor is open at 1,2. A wider window then resets all of it: checking and marks go
    // off, English sort returns, the cursor goes to 0,0 and the caption reverts.
    void resizingStartsTheEditorAfresh() {
        ListEditorPage* e = EditorWith(*w_, {"m|dog|perro|", "f|dog|perra|"});
        main().CheckDupMode = true;
        main().SortByEng = false;
        e->CheckCustomDups();
        QVERIFY(main().CustomDup[0][1]);
        main().CustomRow = 1;
        main().CustomCol = 2;
        e->EditCustomRow();
        main().resize(main().width() + 60, main().height());
        QTRY_COMPARE(main().Pages->width(), main().width());
        QVERIFY(!main().CheckDupMode);
        QVERIFY(!main().CustomDup[0][1]);
        QVERIFY(main().SortByEng);
        QCOMPARE(main().CustomRow, 0);
        QCOMPARE(main().CustomCol, 0);
        QCOMPARE(e->cl1bn[Duplicates]->text(), QStringLiteral("Check duplicates\r"));
        QCOMPARE(e->cl1List->geometry(), e->Layout().Grid);
        // The grid sits on Layout().Grid, whose width is the last column edge plus 15.
        QCOMPARE(e->Layout().Grid.width(), e->Layout().ColumnEdges[4] + 15);
    }

    // The caption ends in a carriage return. Its grab must equal, pixel for pixel, the grab with a
    // blank in that place.
    void theDuplicateCaptionsLineEndShowsNothing() {
        ListEditorPage* e = OpenEditor(*w_, Add);
        QPushButton* b = e->cl1bn[Duplicates];
        QCOMPARE(b->text(), QStringLiteral("Check duplicates\r"));
        // The line end shows as a blank would: no glyph.
        const QImage withEnd = b->grab().toImage();
        b->setText(QStringLiteral("Check duplicates "));
        QCOMPARE(b->grab().toImage(), withEnd);
    }

    void theNameField() {
        ListEditorPage* e = OpenEditor(*w_, Add);
        TextField* name = e->cl1edName;
        // The leading blank is dropped, 'e composes é and the double blank becomes one, so the
        // field reads "José M" with the cursor at 6.
        QTest::keyClicks(name, QStringLiteral(" Jos'e  M"));
        QCOMPARE(name->text(), QStringLiteral("José M"));
        QCOMPARE(name->cursorPosition(), 6);
        QVERIFY(e->cl1bnSave->isEnabled());

        name->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("a,b>c**d##e"));
        // The comma and > are dropped, and doubled * and # collapse to one each.
        name->paste();
        QCOMPARE(name->text(), QStringLiteral("abc*d#e"));
        // 7 characters plus 20 digits would make 27, but the field stops at 25.
        QTest::keyClicks(name, QStringLiteral("12345678901234567890"));
        QCOMPARE(name->text().size(), 25);

        // Any key enables "Save changes", an arrow too.
        Click(e->cl1bnCancel);
        e = OpenEditor(*w_, Edit);
        QCOMPARE(e->cl1edName->text(), QStringLiteral("Kitchen"));
        QVERIFY(!e->cl1bnSave->isEnabled());
        // On an untouched list opened for editing, even an arrow key enables Save.
        QTest::keyClick(e->cl1edName, Qt::Key_Left);
        QVERIFY(e->cl1bnSave->isEnabled());
    }

    // Rows 0 and 2 share the English word gato, which counts as one English duplicate. CustomCol
    // -1 hides the editor so that the grab shows bare cells. The pixel 2,2 in each duplicate's
    // English cell must have the mark colour, while the other cells checked stay white.
    void theGridShowsMarksAndDeletePictures() {
        ListEditorPage* e = EditorWith(*w_, {"m|gato|a|", "|||", "f|gato|b|", "|||x"});
        main().CheckDupMode = true;
        e->CheckCustomDups();
        QCOMPARE(main().nCustomDup[0], 1);
        main().CustomCol = -1;
        e->EditCustomRow();

        ListBox* grid = e->cl1List;
        const QImage shot = grid->viewport()->grab().toImage();
        auto at = [&](int row, int column, int dx, int dy) {
            const QRect cell = grid->visualRect(grid->model()->index(row, column));
            // The alpha byte is masked off so that only RGB is compared.
            return shot.pixelColor(cell.left() + dx, cell.top() + dy).rgb() & 0xFFFFFF;
        };
        QCOMPARE(at(0, 1, 2, 2), 0xFF603Au);
        QCOMPARE(at(2, 1, 2, 2), 0xFF603Au);
        QCOMPARE(at(0, 2, 2, 2), 0xFFFFFFu);
        QCOMPARE(at(0, 0, 2, 2), 0xFFFFFFu);
        QCOMPARE(at(1, 1, 2, 2), 0xFFFFFFu);

        // The delete picture on the rows that hold text only.
        auto marked = [&](int row) {
            const QPixmap& mark = delete_();
            // The picture is centred vertically in the row and starts 5 pixels into the Delete
            // cell.
            const int top = (grid->rowHeight(row) - mark.height()) / 2;
            int coloured = 0;
            for (int y = 0; y < mark.height(); ++y)
                for (int x = 0; x < mark.width(); ++x)
                    if (at(row, 4, 5 + x, top + y) != 0xFFFFFFu) ++coloured;
            // The picture counts as drawn when more than a quarter of its area is not white. Row 3
            // holds only additional text and still gets one.
            return coloured > mark.width() * mark.height() / 4;
        };
        QVERIFY(marked(0));
        QVERIFY(!marked(1));
        QVERIFY(marked(2));
        QVERIFY(marked(3));
    }

    void theHeaderTitles() {
        ListEditorPage* e = OpenEditor(*w_, Add);
        const QImage shot = e->cl1CanvasHeader->grab().toImage();
        QCOMPARE(shot.pixelColor(e->Layout().ColumnEdges[0] + 2, 1).rgb() & 0xFFFFFF, 0xBFBFBFu);
        QCOMPARE(shot.pixelColor(0, shot.height() - 1).rgb() & 0xFFFFFF, 0u);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(shot.pixelColor(e->Layout().ColumnEdges[c], 1).rgb() & 0xFFFFFF, 0u);
    }

    // Focus given to the grid passes to the cell editor, which keeps its cursor at 2 after "ab"
    // with nothing selected. QTRY waits for the focus change to arrive.
    void theGridGivesTheFocusToTheCellEditor() {
        ListEditorPage* e = OpenEditor(*w_, Add);
        Type(e, QStringLiteral("ab"));
        e->cl1edName->setFocus();
        QTRY_VERIFY(e->cl1edName->hasFocus());
        e->cl1List->setFocus();
        QTRY_VERIFY(e->cl1Edit->hasFocus());
        QCOMPARE(e->cl1Edit->cursorPosition(), 2);
        QVERIFY(!e->cl1Edit->hasSelectedText());
    }
};

// Builds the application and runs each private slot as a test, with init before it and cleanup
// after it.
QTEST_MAIN(ListEditorPageTest)
#include "test_list_editor_page.moc"
