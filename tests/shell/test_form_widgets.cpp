// The widgets the pages are built from: text fields, list boxes and up/down
// arrows pass their events to the page's handlers; a form page places its
// controls and binds their events.

#include "shell/Canvas.h"
#include "shell/FormPage.h"
#include "shell/Graphics.h"
#include "shell/ListBox.h"
#include "shell/TextField.h"
#include "shell/UpDownArrows.h"
#include "shell/wndMain.h"

#include <QButtonGroup>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

namespace {

// A page with a few controls of its own.
class SamplePage : public FormPage {
public:
    // The page places a canvas holding three radio buttons, plus a push button, and binds their
    // events so that each handler leaves a trace in actions or presses for the tests to read back.
    explicit SamplePage(wndMain& main) : FormPage(main, PageWordLists) {
        // Rectangles are given in page design coordinates: formPagePlacesControlsInTheirParent
        // expects this canvas at (100, 100) minus PageDesignOrigin, with size 200 by 100.
        holder = AddCanvas("holder", -1, this, {100, 100, 200, 100});
        for (int i = 0; i < 3; ++i)
            AddRadioButton("choice", i, holder, {110, 110 + 25 * i, 150, 20}, "choice");
        // One handler on the canvas serves every member and is given the index of the member
        // clicked; radioActionReportsTheMemberClicked expects 2 for the third.
        OnRadioAction(holder, [this](int i) { actions << i; });
        button = AddPushButton("button", -1, this, {20, 300, 100, 24}, "Go");
        // The value 100 keeps the button's action apart from the radio indices 0 to 2 in the same
        // list.
        OnAction(button, [this] { actions << 100; });
        // Every primary press is counted before any action. Returning swallowPress lets a test
        // decide whether the press goes on to become a click.
        OnMouseDown(button, [this](int, int) {
            ++presses;
            return swallowPress;
        });
    }
    void UpdateScreen(int) override {}

    Canvas* holder = nullptr;
    QPushButton* button = nullptr;
    QList<int> actions;
    // The lambda reads this field on each press, so a test can change it after the page is built.
    bool swallowPress = false;
    int presses = 0;
};

}  // namespace

class FormWidgetsTest : public QObject {
    Q_OBJECT

private slots:
    // Each key is offered to KeyDown as text, and a true return keeps it from the field. Typing
    // "axb" then Backspace: x is swallowed, a and b go in, and Backspace arrives as character 8
    // and deletes b, leaving "a".
    void textFieldOffersKeysToItsHandler() {
        TextField field;
        QStringList keys;
        field.KeyDown = [&keys](const QString& key) {
            keys << key;
            return key == "x";  // swallow x only
        };
        QTest::keyClicks(&field, "axb");
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(keys, QStringList({"a", "x", "b", QString(QChar(8))}));
        QCOMPARE(field.text(), QStringLiteral("a"));
    }

    // Text committed by an input method is offered one character at a time. Here q is swallowed,
    // so only é and s reach the field.
    void textFieldOffersCommittedTextCharacterByCharacter() {
        TextField field;
        QStringList keys;
        field.KeyDown = [&keys](const QString& key) {
            keys << key;
            return key == "q";
        };
        QInputMethodEvent commit;
        commit.setCommitString(QString("q") + QChar(0x00E9) + "s");
        QApplication::sendEvent(&field, &commit);
        QCOMPARE(keys, QStringList({"q", QString(QChar(0x00E9)), "s"}));
        QCOMPARE(field.text(), QString(QChar(0x00E9)) + "s");
    }

    // Tab reaches KeyDown as character 9. A true return keeps the focus on the first field; once
    // the handler returns false, Tab moves the focus on. The handler is counted for both presses.
    void textFieldTabMovesOnUnlessSwallowed() {
        QWidget window;
        auto* first = new TextField(&window);
        auto* second = new TextField(&window);
        // The tab order is set here so that the Tab that is not swallowed has a known target.
        QWidget::setTabOrder(first, second);
        window.show();
        window.activateWindow();
        // Focus changes are only checked once the window is active, so the test waits for that
        // before moving focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        bool swallow = true;
        int tabs = 0;
        first->KeyDown = [&](const QString& key) {
            if (key == QString(QChar(9))) ++tabs;
            return swallow;
        };
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first);
        swallow = false;
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), second);
        QCOMPARE(tabs, 2);
    }

    // TextChange fires for setText called from code as well as for typing. MouseDown gets
    // coordinates local to the field, and GotFocus fires each time the field gains focus.
    void textFieldReportsChangesMouseAndFocus() {
        QWidget window;
        auto* other = new TextField(&window);
        auto* field = new TextField(&window);
        field->move(0, 30);
        field->resize(100, 20);
        int changes = 0;
        int focused = 0;
        field->TextChange = [&changes] { ++changes; };
        field->GotFocus = [&focused] { ++focused; };
        field->setText("casa");   // a change made from code counts too
        QCOMPARE(changes, 1);
        QPoint pressed;
        field->MouseDown = [&pressed](int x, int y) {
            pressed = QPoint(x, y);
            return true;
        };
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        // The press at (7, 9) reaches the handler unchanged, and the handler's true return leaves
        // the text as it was.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(7, 9));
        QCOMPARE(pressed, QPoint(7, 9));
        QCOMPARE(field->text(), QStringLiteral("casa"));
        other->setFocus();
        // The count is cleared after the click, which may itself move focus, so only the following
        // setFocus is measured.
        focused = 0;
        field->setFocus();
        QTRY_COMPARE(focused, 1);
    }

    // In a 15 by 24 control, a press above the middle steps up and one below it steps down. y 3
    // and y 11 are under 12 and give up; y 20 gives down.
    void arrowsStepUpAndDown() {
        UpDownArrows arrows;
        arrows.resize(15, 24);
        QStringList steps;
        arrows.Up = [&steps] { steps << "up"; };
        arrows.Down = [&steps] { steps << "down"; };
        QTest::mouseClick(&arrows, Qt::LeftButton, {}, QPoint(7, 3));
        QTest::mouseClick(&arrows, Qt::LeftButton, {}, QPoint(7, 20));
        QTest::mouseClick(&arrows, Qt::LeftButton, {}, QPoint(7, 11));
        QCOMPARE(steps, QStringList({"up", "down", "up"}));
        // The arrows never take focus, so clicking them leaves focus where it was.
        QCOMPARE(arrows.focusPolicy(), Qt::NoFocus);
    }

    void listCellClickGetsCellAndPlaceInIt() {
        ListBox list(3);
        list.resize(300, 200);
        list.setRowCount(4);
        for (int c = 0; c < 3; ++c) list.setColumnWidth(c, 80);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        int row = -1, column = -1;
        QPoint at;
        // CellClick gets the row and column plus the press position inside that cell. Returning
        // true consumes the press.
        list.CellClick = [&](int r, int c, int x, int y) {
            row = r;
            column = c;
            at = QPoint(x, y);
            return true;
        };
        const QRect cell = list.visualRect(list.model()->index(2, 1));
        // Clicking 5 right and 4 down from the corner of cell (2, 1) must come back as exactly (5,
        // 4), not as viewport coordinates.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(5, 4));
        QCOMPARE(row, 2);
        QCOMPARE(column, 1);
        QCOMPARE(at, QPoint(5, 4));
        QVERIFY(list.selectedItems().isEmpty());  // the handler swallowed the press
        // Once the handler returns false, the press reaches the list. It selects row 2 and fires
        // Change once, and cell contents are left alone.
        list.CellClick = [](int, int, int, int) { return false; };
        list.SetCell(2, 0, "perro");
        int changes = 0;
        list.Change = [&changes] { ++changes; };
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(list.currentRow(), 2);
        QCOMPARE(changes, 1);
        QCOMPARE(list.Cell(2, 0), QStringLiteral("perro"));
        // A cell never set reads back as an empty string.
        QCOMPARE(list.Cell(3, 2), QString());
    }

    void listCellPaintHandlersReplaceTheDefault() {
        ListBox list(2);
        list.resize(200, 120);
        list.setRowCount(2);
        list.SetCell(0, 0, "uno");
        QStringList texts;
        // A true return means this handler has painted the cell's background and the default is
        // skipped; only cell (1, 1) is taken over.
        list.CellBackgroundPaint = [](Graphics& g, int row, int column) {
            if (row != 1 || column != 1) return false;
            g.SetForeColor(0xFF0000);
            g.FillRect(0, 0, 500, 500);   // clipped to the cell
            return true;
        };
        // Returns false for every cell, so default text painting goes on. The handler still
        // receives the text position it would use, which the test records for cell (0, 0).
        list.CellTextPaint = [&texts](Graphics&, int row, int column, int x, int y) {
            if (row == 0 && column == 0) texts << QStringLiteral("%1,%2").arg(x).arg(y);
            return false;
        };
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QImage image = list.viewport()->grab().toImage();
        const QRect red = list.visualRect(list.model()->index(1, 1));
        const QRect plain = list.visualRect(list.model()->index(1, 0));
        QCOMPARE(image.pixelColor(red.center()), QColor(0xFF, 0, 0));
        QVERIFY(image.pixelColor(plain.center()) != QColor(0xFF, 0, 0));
        // The point 3 pixels below the red cell's bottom right lies outside it. It must not be
        // red, which shows the oversized fill stayed in its cell.
        QVERIFY(image.pixelColor(red.bottomRight() + QPoint(-3, 3)) != QColor(0xFF, 0, 0));
        QVERIFY(!texts.isEmpty());
    }

    // Rows given as one run of cells are the rows SetRows gives: every old
    // row, tag, selection and current cell gone, a short last row padded.
    void listCellsInOneRunReplaceEveryRow() {
        // Both lists start with old cells, a tag, a current cell and a selection. One is filled by
        // SetRows and the other by SetCells, and the results must match cell for cell.
        ListBox byRows(3), byCells(3);
        for (ListBox* list : {&byRows, &byCells}) {
            list->setRowCount(6);
            list->SetCell(5, 2, "old");
            list->SetCellTag(1, 1, "tag");
            list->setCurrentCell(4, 0);
            list->selectRow(4);
        }
        std::vector<ListBox::Row> rows(3);
        rows[0].cells = QStringList{"m", "dog", "perro"};
        rows[1].cells = QStringList{"f", "house", "casa"};
        rows[2].cells = QStringList{"adj"};
        byRows.SetRows(std::move(rows));
        // Seven cells over three columns make rows of 3, 3 and 1. The last row holds "adj"
        // followed by two empty cells.
        byCells.SetCells({"m", "dog", "perro", "f", "house", "casa", "adj"});
        for (ListBox* list : {&byRows, &byCells}) {
            QCOMPARE(list->rowCount(), 3);
            QCOMPARE(list->Cell(1, 2), QStringLiteral("casa"));
            QCOMPARE(list->Cell(2, 0), QStringLiteral("adj"));
            QCOMPARE(list->Cell(2, 1), QString());
            QCOMPARE(list->CellTag(1, 1), QString());
            QVERIFY(list->selectedItems().isEmpty());
        }
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) QCOMPARE(byCells.Cell(r, c), byRows.Cell(r, c));
        // An empty run leaves no rows at all.
        byCells.SetCells({});
        QCOMPARE(byCells.rowCount(), 0);
    }

    // A text too wide for its column keeps its start, 3 pixels in, and ends
    // inside the cell; a short one stays centred.
    void listTextTooWideIsElidedAtItsEnd() {
        ListBox list(2);
        list.resize(260, 120);
        // Widths are given as a comma-separated string: column 0 is 120 pixels wide and column 1
        // is 100.
        list.SetColumnWidths(QStringLiteral("120,100"));
        list.SetColumnCentred(0, true);
        list.setRowCount(2);
        list.SetCell(0, 0, QStringLiteral("to look for something important in the house at night"));
        list.SetCell(1, 0, QStringLiteral("sol"));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QImage image = list.viewport()->grab().toImage();
        // Returns the bounding box of dark pixels (gray below 128) inside a cell. The loops stop
        // two pixels short of the right and bottom edges, so whatever is drawn along those edges
        // is not counted.
        const auto ink = [&image](const QRect& cell) {
            QRect box;
            for (int y = cell.top(); y < cell.bottom() - 1; ++y)
                for (int x = cell.left(); x < cell.right() - 1; ++x)
                    if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
            return box;
        };
        const QRect longCell = list.visualRect(list.model()->index(0, 0));
        const QRect longInk = ink(longCell);
        QVERIFY(longInk.left() >= longCell.left() + 3);
        QVERIFY(longInk.left() <= longCell.left() + 5);
        QVERIFY(longInk.right() <= longCell.right() - 3);
        const QRect shortCell = list.visualRect(list.model()->index(1, 0));
        const QRect shortInk = ink(shortCell);
        // For centred text, the left and right margins may differ by at most 3 pixels.
        QVERIFY(std::abs((shortInk.left() - shortCell.left()) - (shortCell.right() - shortInk.right())) <= 3);
    }

    void formPagePlacesControlsInTheirParent() {
        // The main window is built from an empty argument and only serves as the owner the page
        // needs.
        wndMain window({});
        SamplePage page(window);
        QCOMPARE(page.holder->geometry(),
                 QRect(QPoint(100, 100) - PageDesignOrigin, QSize(200, 100)));
        QWidget* second = page.FindControl("choice", 1);
        QVERIFY(second);
        QCOMPARE(second->parentWidget(), page.holder);
        QCOMPARE(second->geometry(), QRect(10, 35, 150, 20));
        // Members of a control array are named with their index in brackets.
        QCOMPARE(second->objectName(), QStringLiteral("choice(1)"));
        // Binding the radio action on the canvas records an Action event on each member button.
        QCOMPARE(page.Record(second)->events, QStringList({"Action"}));
    }

    void radioActionReportsTheMemberClicked() {
        wndMain window({});
        SamplePage page(window);
        page.resize(700, 509);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* third = qobject_cast<QRadioButton*>(page.FindControl("choice", 2));
        QTest::mouseClick(third, Qt::LeftButton, {}, QPoint(5, 10));
        // Checking member 0 from code unchecks the third button but adds nothing to actions, so
        // the list stays {2}.
        qobject_cast<QRadioButton*>(page.FindControl("choice", 0))->setChecked(true);
        QVERIFY(!third->isChecked());
        QCOMPARE(page.actions, QList<int>({2}));   // setting from code is no action
    }

    void buttonMouseDownComesFirstAndMaySwallowThePress() {
        wndMain window({});
        SamplePage page(window);
        page.resize(700, 509);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The first click passes MouseDown and acts. The second is swallowed after swallowPress is
        // set, so actions still holds a single 100.
        QTest::mouseClick(page.button, Qt::LeftButton);
        page.swallowPress = true;
        QTest::mouseClick(page.button, Qt::LeftButton);
        QCOMPARE(page.actions, QList<int>({100}));
    }

    // Only the primary button presses a canvas; other buttons reach no
    // handler, also in the middle of a drag.
    void canvasTakesPressesOfThePrimaryButtonOnly_data() {
        // A row's event string is split on spaces. For example, "pL m pR rR m rL" is: left press,
        // move, right press, right release, move, left release.
        QTest::addColumn<QString>("events");  // p/r: press/release, L/R/M: button, m: move
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("right click") << "pR rR" << QStringList{};
        QTest::newRow("middle click") << "pM rM" << QStringList{};
        QTest::newRow("right drag") << "pR m rR" << QStringList{};
        QTest::newRow("left click") << "pL rL" << QStringList{"down", "up"};
        QTest::newRow("right click inside a left drag")
            << "pL m pR rR m rL" << QStringList{"down", "drag", "drag", "up"};
    }
    void canvasTakesPressesOfThePrimaryButtonOnly() {
        QFETCH(QString, events);
        QFETCH(QStringList, seen);
        Canvas canvas;
        canvas.resize(100, 100);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        QStringList actual;
        canvas.MouseDown = [&](int, int) {
            actual << QStringLiteral("down");
            return true;
        };
        canvas.MouseDrag = [&](int, int) { actual << QStringLiteral("drag"); };
        canvas.MouseUp = [&](int, int) { actual << QStringLiteral("up"); };
        Qt::MouseButtons held;
        for (const QString& e : events.split(QLatin1Char(' '))) {
            // A token one character long, which is a move, names no button.
            const Qt::MouseButton b = e.size() < 2     ? Qt::NoButton
                                      : e[1] == u'L' ? Qt::LeftButton
                                      : e[1] == u'R' ? Qt::RightButton
                                                     : Qt::MiddleButton;
            const QPointF at(20, 20);
            if (e[0] == u'p') {
                // held follows the buttons down, as real input does. A press adds its button
                // before the event is built, and a release removes it.
                held |= b;
                QMouseEvent press(QEvent::MouseButtonPress, at, canvas.mapToGlobal(at), b, held, {});
                QApplication::sendEvent(&canvas, &press);
            } else if (e[0] == u'r') {
                held &= ~b;
                QMouseEvent release(QEvent::MouseButtonRelease, at, canvas.mapToGlobal(at), b, held, {});
                QApplication::sendEvent(&canvas, &release);
            } else {
                // A move names no button of its own but carries every button still held, which is
                // how a drag is told from a plain move.
                QMouseEvent move(QEvent::MouseMove, at, canvas.mapToGlobal(at), Qt::NoButton, held, {});
                QApplication::sendEvent(&canvas, &move);
            }
        }
        QCOMPARE(actual, seen);
    }

    void buttonMouseDownIsForThePrimaryButtonOnly() {
        wndMain window({});
        SamplePage page(window);
        page.resize(700, 509);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Right and middle clicks reach neither the MouseDown handler nor the button's action.
        for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) QTest::mouseClick(page.button, b);
        QCOMPARE(page.presses, 0);
        QVERIFY(page.actions.isEmpty());
        QTest::mouseClick(page.button, Qt::LeftButton);
        QCOMPARE(page.presses, 1);
        QCOMPARE(page.actions, QList<int>({100}));
    }

    // A focused list without rows still shows that it has the focus.
    void emptyListShowsItsFocus() {
        QWidget holder;
        auto* other = new QPushButton(QStringLiteral("other"), &holder);
        auto* list = new ListBox(2, &holder);
        other->setGeometry(0, 0, 80, 24);
        list->setGeometry(0, 30, 200, 120);
        holder.resize(220, 170);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        holder.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&holder));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        const QImage unfocused = list->viewport()->grab().toImage();
        // The focus is given with MouseFocusReason, and the viewport is grabbed once focus has
        // arrived.
        list->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(list->hasFocus());
        const QImage focused = list->viewport()->grab().toImage();
        QVERIFY(focused != unfocused);
        other->setFocus();
        QTRY_VERIFY(!list->hasFocus());
        // After focus leaves, the list must look exactly as it did before it had focus.
        QCOMPARE(list->viewport()->grab().toImage(), unfocused);
    }
};

QTEST_MAIN(FormWidgetsTest)
#include "test_form_widgets.moc"
