// The controls of the 14 pages: their numbers and kinds, names, places,
// initial states, limits, keyboard order and bound events.

#include "TestSupport.h"
#include "screens/Pages.h"
#include "screens/custom_lists/ListEditorPage.h"
#include "screens/options_help/OverviewPage.h"
#include "screens/puzzles/CrosswordPage.h"
#include "shell/Canvas.h"
#include "shell/FormPage.h"
#include "shell/Graphics.h"
#include "shell/ListBox.h"
#include "shell/TextField.h"
#include "shell/UpDownArrows.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>

namespace {

const char* kindName(ControlKind k) {
    switch (k) {
    case ControlKind::Canvas: return "canvas";
    case ControlKind::PushButton: return "push button";
    case ControlKind::PictureButton: return "picture button";
    case ControlKind::RadioButton: return "radio button";
    case ControlKind::CheckBox: return "check box";
    case ControlKind::UpDownArrows: return "up/down arrows";
    case ControlKind::TextField: return "text field";
    case ControlKind::ListBox: return "list box";
    case ControlKind::ProgressBar: return "progress bar";
    case ControlKind::Rectangle: return "rectangle";
    case ControlKind::PictureWell: return "picture well";
    case ControlKind::Label: return "label";
    }
    return "?";
}

// Whether the widget is of the class that stands for its kind.
bool widgetFitsKind(const QWidget* w, ControlKind k) {
    // PushButton and PictureButton both map to a non-checkable QPushButton, and PictureWell and
    // Label both map to QLabel, so this check cannot tell those pairs apart; the per-kind counts
    // in controlCountsOfEachPage separate them by the record's kind. QLabel derives from QFrame,
    // so a label would also pass the Rectangle check.
    switch (k) {
    case ControlKind::Canvas: return qobject_cast<const Canvas*>(w);
    case ControlKind::PushButton:
    case ControlKind::PictureButton:
        // A checkable QPushButton fails both button kinds, so a toggle-style button recorded as a
        // push or picture button is reported.
        return qobject_cast<const QPushButton*>(w) && !qobject_cast<const QPushButton*>(w)->isCheckable();
    case ControlKind::RadioButton: return qobject_cast<const QRadioButton*>(w);
    case ControlKind::CheckBox: return qobject_cast<const QCheckBox*>(w);
    case ControlKind::UpDownArrows: return qobject_cast<const UpDownArrows*>(w);
    case ControlKind::TextField: return qobject_cast<const TextField*>(w);
    case ControlKind::ListBox: return qobject_cast<const ListBox*>(w);
    case ControlKind::ProgressBar: return qobject_cast<const QProgressBar*>(w);
    case ControlKind::Rectangle: return qobject_cast<const QFrame*>(w);
    case ControlKind::PictureWell:
    case ControlKind::Label: return qobject_cast<const QLabel*>(w);
    }
    return false;
}

}  // namespace

// Each test gets a fresh wndMain built by init from Screens::CreatePages and destroyed by cleanup,
// so checked radios, hidden fields, focus and connected lambdas do not carry from one test to the
// next; HOME points at one temporary directory for the whole run.
class PagesTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<wndMain> window_;

    // Returns null when the page at that number is not a FormPage; pagesComeInPageOrder checks
    // that every number below PageCount casts, and later tests dereference the result without
    // checking.
    FormPage* page(int pageNo) { return dynamic_cast<FormPage*>(window_->PageAt(static_cast<PageNo>(pageNo))); }

    // Looks a child up by the object name FormPage::ControlName builds, with index -1 for controls
    // that stand alone. The keyboard-order rows spell such names out directly, as in
    // bg0edPlayer(0). A miss only logs a warning and returns null, so a caller that dereferences
    // the result fails with that warning as the clue.
    template <typename T = QWidget>
    T* control(const QString& name, int index = -1) {
        T* w = window_->findChild<T*>(FormPage::ControlName(name, index));
        if (!w) qWarning() << "no control" << FormPage::ControlName(name, index);
        return w;
    }

    // Shows the window on `pageNo` and makes it the active window.
    void showPage(int pageNo) {
        // The window must be shown and active, because QApplication::focusWidget reports focus
        // only inside the active window, and the focus and key-click tests depend on it.
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // The first activation opens the first screen; the page comes after it.
        QTRY_VERIFY(!window_->FirstTime);
        // The index is set only once FirstTime has cleared, so that the opening screen does not
        // replace the chosen page.
        window_->Pages->setCurrentIndex(pageNo);
        window_->Pages->show();
    }

private slots:
    void initTestCase() {
        // initTestCase runs once before any init, so HOME is already set when the first window is
        // built.
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toLocal8Bit());
    }

    void init() {
        // continueLeavesTheOverview expects Preferences::OverviewPassed to be false at the start
        // of its second row, even though its first row sets it true; that depends on this reset
        // together with the new window.
        TestSupport::ResetAll();
        window_ = std::make_unique<wndMain>(Screens::CreatePages);
    }

    void cleanup() { window_.reset(); }

    // Three things must agree for each index: the page exists as a FormPage, its own Number equals
    // the index, and the stacked widget holds it at that index, so setCurrentIndex(pageNo) in
    // showPage shows page pageNo.
    void pagesComeInPageOrder() {
        for (int i = 0; i < PageCount; ++i) {
            QVERIFY(page(i));
            QCOMPARE(static_cast<int>(page(i)->Number()), i);
            QCOMPARE(window_->Pages->widget(i), page(i));
        }
    }

    // Each row's kind counts add up to its total; for example, word lists gives 5 + 2 + 5 + 2 + 2
    // = 16.
    void controlCountsOfEachPage_data() {
        QTest::addColumn<int>("pageNo");
        QTest::addColumn<int>("total");
        // canvas, push, picture, radio, check, arrows, field, list, bar, rectangle, well, label
        QTest::addColumn<QList<int>>("kinds");
        QTest::newRow("0 word lists") << 0 << 16 << QList<int>{5, 0, 2, 5, 0, 0, 0, 2, 0, 0, 0, 2};
        QTest::newRow("1 test") << 1 << 33 << QList<int>{3, 4, 0, 5, 0, 0, 20, 0, 0, 1, 0, 0};
        QTest::newRow("2 setup") << 2 << 28 << QList<int>{8, 1, 0, 16, 0, 3, 0, 0, 0, 0, 0, 0};
        QTest::newRow("3 crossword") << 3 << 16 << QList<int>{1, 6, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("4 letter games") << 4 << 29 << QList<int>{1, 4, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("5 match words") << 5 << 5 << QList<int>{1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("6 board setup") << 6 << 15 << QList<int>{5, 1, 0, 0, 1, 4, 4, 0, 0, 0, 0, 0};
        QTest::newRow("7 board play") << 7 << 11 << QList<int>{2, 3, 0, 0, 0, 0, 2, 0, 4, 0, 0, 0};
        QTest::newRow("8 custom lists") << 8 << 6 << QList<int>{1, 4, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
        QTest::newRow("9 list editor") << 9 << 14 << QList<int>{2, 8, 0, 0, 0, 0, 2, 1, 0, 0, 0, 1};
        QTest::newRow("10 options") << 10 << 8 << QList<int>{2, 1, 0, 3, 1, 1, 0, 0, 0, 0, 0, 0};
        QTest::newRow("11 search") << 11 << 10 << QList<int>{2, 3, 1, 2, 0, 0, 1, 1, 0, 0, 0, 0};
        QTest::newRow("12 about") << 12 << 2 << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
        QTest::newRow("13 overview") << 13 << 3 << QList<int>{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }

    void controlCountsOfEachPage() {
        QFETCH(int, pageNo);
        QFETCH(int, total);
        QFETCH(QList<int>, kinds);
        const FormPage* p = page(pageNo);
        QCOMPARE(int(p->Controls().size()), total);
        // Indexing by int(c.kind) assumes the enumerators run from 0 to 11 in the column order
        // given in the data function.
        QList<int> counted(12, 0);
        for (const FormControl& c : p->Controls()) {
            counted[int(c.kind)]++;
            // isAncestorOf checks at any depth, so a control nested inside a canvas of the page
            // still passes.
            QVERIFY2(widgetFitsKind(c.widget, c.kind),
                     qPrintable(c.widget->objectName() + " is no " + kindName(c.kind)));
            QVERIFY2(p->isAncestorOf(c.widget), qPrintable(c.widget->objectName()));
        }
        QCOMPARE(counted, kinds);
    }

    // The kinds of the whole form, less the ten canvases of the window itself
    // (the title band and the nine top buttons).
    void formHasEveryKindInItsNumber() {
        // operator[] on std::map starts a missing kind at 0, so a kind found on no page compares
        // as 0 instead of failing a lookup.
        std::map<ControlKind, int> counted;
        for (int i = 0; i < PageCount; ++i)
            for (const FormControl& c : page(i)->Controls()) counted[c.kind]++;
        QCOMPARE(counted[ControlKind::Canvas], 46 - 10);
        QCOMPARE(counted[ControlKind::PushButton], 40);
        QCOMPARE(counted[ControlKind::PictureButton], 36);
        QCOMPARE(counted[ControlKind::RadioButton], 31);
        QCOMPARE(counted[ControlKind::CheckBox], 2);
        QCOMPARE(counted[ControlKind::UpDownArrows], 8);
        QCOMPARE(counted[ControlKind::TextField], 29);
        QCOMPARE(counted[ControlKind::ListBox], 5);
        QCOMPARE(counted[ControlKind::ProgressBar], 4);
        QCOMPARE(counted[ControlKind::Rectangle], 1);
        QCOMPARE(counted[ControlKind::PictureWell], 1);
        QCOMPARE(counted[ControlKind::Label], 3);
    }

    // 277 events are bound in all, 22 of them to the window's own controls.
    void pagesBindTheirEvents() {
        int bound = 0;
        for (int i = 0; i < PageCount; ++i)
            for (const FormControl& c : page(i)->Controls()) bound += c.events.size();
        // Only page controls are summed, so the expected count is 277 - 22 = 255.
        QCOMPARE(bound, 277 - 22);

        // Record maps a widget back to its page's FormControl and gives null for a widget the page
        // does not record; hence the QVERIFY before each dereference. QStringList comparison is
        // order-sensitive, so the binding order is checked as well.
        const FormControl* cw = page(3)->Record(control("cw1Canvas"));
        QVERIFY(cw);
        QCOMPARE(cw->events,
                 QStringList({"Paint", "MouseDown", "KeyDown", "MouseUp", "MouseDrag"}));
        const FormControl* save = page(9)->Record(control("cl1bnSave"));
        QVERIFY(save);
        QCOMPARE(save->events, QStringList({"Action", "MouseDown"}));
        // The search buttons are read, never acted on.
        QVERIFY(page(11)->Record(control("op1rbSearch", 0))->events.isEmpty());
    }

    // Lookup by name and index must agree with Qt's lookup by the composed object name, so a
    // duplicate name met earlier in the object tree shows up as a mismatch.
    void everyControlCanBeFoundByName() {
        for (int i = 0; i < PageCount; ++i) {
            for (const FormControl& c : page(i)->Controls()) {
                QCOMPARE(page(i)->FindControl(c.name, c.index), c.widget);
                QCOMPARE(window_->findChild<QWidget*>(FormPage::ControlName(c.name, c.index)),
                         c.widget);
            }
        }
        // Indices 3 and 0 are ends of the two four-member families whose group ids
        // radioGroupsFollowTheirParents checks.
        QVERIFY(control("MainrbX", 3));
        QVERIFY(control("MainrbWG", 0));
    }

    // A child's rectangle lies inside its parent's, and its geometry is its
    // design rectangle less the parent's top-left corner in the window.
    void controlsSitAtTheirDesignPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("geometry");
        // Spinner(3) sits on its page at (548, 129), while Spinner(4) sits at (118, 3) inside
        // SpinCanvas(4); this matches the split in familiesOfSeveralPagesAreStoredAtTheirIndex,
        // where arrows from index 4 on are children of their canvas.
        QTest::newRow("wl0Canvas on its page") << "wl0Canvas" << -1 << QRect(27, 17, 100, 100);
        QTest::newRow("MainrbX(1) on MainRectX") << "MainrbX" << 1 << QRect(8, 33, 196, 20);
        QTest::newRow("wl0rbCommon(1) on its canvas") << "wl0rbCommon" << 1 << QRect(16, 27, 160, 20);
        QTest::newRow("Spinner(4) on SpinCanvas(4)") << "Spinner" << 4 << QRect(118, 3, 15, 23);
        QTest::newRow("Spinner(3) on its page") << "Spinner" << 3 << QRect(548, 129, 15, 23);
        QTest::newRow("AllEdit(19)") << "AllEdit" << 19 << QRect(301, 453, 80, 16);
        QTest::newRow("cl0lbLists on cl0Canvas") << "cl0lbLists" << -1 << QRect(270, 74, 210, 199);
    }

    void controlsSitAtTheirDesignPlaces() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QRect, geometry);
        QWidget* w = control(name, index);
        QVERIFY(w);
        QCOMPARE(w->geometry(), geometry);
    }

    void childrenLieInsideTheirParents() {
        for (int i = 0; i < PageCount; ++i) {
            for (const FormControl& c : page(i)->Controls()) {
                // When the parent widget is not a recorded control (the page itself), the page's
                // 700 x 509 design area at PageDesignOrigin stands in. Design rectangles share
                // window coordinates, so containment is compared in one space.
                const FormControl* parent = page(i)->Record(c.widget->parentWidget());
                const QRect outer = parent ? parent->designRect
                                           : QRect(PageDesignOrigin, QSize(700, 509));
                QVERIFY2(outer.contains(c.designRect), qPrintable(c.widget->objectName()));
            }
        }
    }

    void familiesOfSeveralPagesAreStoredAtTheirIndex() {
        // The 23 fields split 20 on the test page, 2 on board play and 1 on search, matching the
        // text-field column of the per-page table.
        QCOMPARE(int(window_->AllEdit.size()), 23);
        for (int i = 0; i < 23; ++i) {
            // For example, i = 21 is not below 20 but is below 22, so it belongs on page 7.
            const int onPage = i < 20 ? 1 : (i < 22 ? 7 : 11);
            QVERIFY(window_->AllEdit[i]);
            QCOMPARE(window_->AllEdit[i]->objectName(), FormPage::ControlName("AllEdit", i));
            QCOMPARE(window_->AllEdit[i]->parentWidget(), page(onPage));
        }
        QCOMPARE(int(window_->SpinCanvas.size()), 8);
        QCOMPARE(int(window_->Spinner.size()), 8);
        for (int i = 0; i < 8; ++i) {
            // Arrows 0 to 2 go to page 2, arrow 3 to page 10 and arrows 4 to 7 to page 6: 3 + 1 +
            // 4 arrows, as in the up/down column of the per-page table.
            const int onPage = i < 3 ? 2 : (i == 3 ? 10 : 6);
            QCOMPARE(window_->SpinCanvas[i]->parentWidget(), page(onPage));
            QCOMPARE(window_->SpinCanvas[i]->objectName(), FormPage::ControlName("SpinCanvas", i));
            QCOMPARE(window_->Spinner[i]->objectName(), FormPage::ControlName("Spinner", i));
            // Arrows 0 to 3 are children of the page beside their canvas, while arrows 4 to 7 are
            // children of the canvas itself, which is why their geometry is relative to it.
            QWidget* arrowsParent = i >= 4 ? static_cast<QWidget*>(window_->SpinCanvas[i]) : page(onPage);
            QCOMPARE(window_->Spinner[i]->parentWidget(), arrowsParent);
            QCOMPARE(window_->Spinner[i]->focusPolicy(), Qt::NoFocus);
        }
    }

    void onlySearchContainingIsOnAtCreation() {
        const auto radios = window_->findChildren<QRadioButton*>();
        // There are 31 radio buttons in the whole window, the same total the page records give, so
        // no radio button exists outside a page's records.
        QCOMPARE(radios.size(), 31);
        for (const QRadioButton* r : radios)
            QCOMPARE(r->isChecked(), r == control("op1rbSearch", 0));
        for (const QCheckBox* c : window_->findChildren<QCheckBox*>()) QVERIFY(!c->isChecked());
    }

    // Radio buttons form one group per parent; the group tells each member
    // by its index.
    void radioGroupsFollowTheirParents() {
        // Page 1 is shown first because QTest mouse clicks need visible widgets.
        showPage(1);
        auto* custom1 = control<QRadioButton>("wt0rbCustom", 1);
        auto* common2 = control<QRadioButton>("wt0rbCommon", 2);
        QTest::mouseClick(common2, Qt::LeftButton, {}, QPoint(5, 10));
        QTest::mouseClick(custom1, Qt::LeftButton, {}, QPoint(5, 10));
        // Both stay on after the two clicks, so wt0rbCustom(1) and wt0rbCommon(2) belong to
        // different groups; the click on wt0rbCustom(0) that follows turns wt0rbCustom(1) off, so
        // those two share a group.
        QVERIFY(custom1->isChecked());
        QVERIFY(common2->isChecked());
        QTest::mouseClick(control<QRadioButton>("wt0rbCustom", 0), Qt::LeftButton, {},
                          QPoint(5, 10));
        QVERIFY(!custom1->isChecked());

        for (const char* name : {"MainrbX", "MainrbWG"}) {
            QButtonGroup* group = control<QRadioButton>(name, 0)->group();
            QVERIFY(group);
            QCOMPARE(group->buttons().size(), 4);
            for (int i = 0; i < 4; ++i) QCOMPARE(group->id(control<QRadioButton>(name, i)), i);
        }
        // Two members of the family carry the same caption, so they can be told apart only by
        // their group id, not by their text.
        QCOMPARE(control<QRadioButton>("MainrbX", 2)->text(),
                 control<QRadioButton>("MainrbX", 3)->text());
    }

    void fieldLimits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("pageNo");
        QTest::addColumn<int>("kept");
        QTest::newRow("player name") << "bg0edPlayer" << 2 << 6 << 20;
        QTest::newRow("list name") << "cl1edName" << -1 << 9 << 25;
        QTest::newRow("test answer") << "AllEdit" << 0 << 1 << 30;
        // A read-only field keeps none of the typed characters, so 0 is expected.
        QTest::newRow("read-only lengths") << "AllEdit" << 21 << 7 << 0;
    }

    // Typing 30 characters keeps as many as the field takes.
    void fieldLimits() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, pageNo);
        QFETCH(int, kept);
        showPage(pageNo);
        auto* field = control<TextField>(name, index);
        QVERIFY(field);
        field->setFocus();
        // keyClicks sends real key events, so the length limit and read-only state apply;
        // readOnlyFieldStillShowsProgramText shows that setText is not held back in the same way.
        QTest::keyClicks(field, QString(30, QChar('a')));
        QCOMPARE(field->text().size(), kept);
    }

    void readOnlyFieldStillShowsProgramText() {
        auto* lengths = control<TextField>("AllEdit", 21);
        QVERIFY(lengths->isReadOnly());
        QVERIFY(!control<TextField>("AllEdit", 20)->isReadOnly());
        // The field stays read-only to typing, yet text set by the program is kept in full.
        lengths->setText("(4,5)");
        QCOMPARE(lengths->text(), QStringLiteral("(4,5)"));
    }

    void tabOnTheTestPageSkipsHiddenAnswerFields() {
        showPage(1);
        // Hidden widgets drop out of Qt's tab chain, so Tab from AllEdit(3) has to land on
        // AllEdit(6).
        window_->AllEdit[4]->hide();
        window_->AllEdit[5]->hide();
        window_->AllEdit[3]->setFocus();
        // QTRY_COMPARE waits, because the focus change may arrive after setFocus returns.
        QTRY_COMPARE(QApplication::focusWidget(), window_->AllEdit[3]);
        QTest::keyClick(window_->AllEdit[3], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window_->AllEdit[6]);
        // Each Tab from AllEdit(i) must reach AllEdit(i + 1), through to AllEdit(19), so the tab
        // order of the test page follows the field index.
        for (int i = 6; i < 19; ++i) {
            QTest::keyClick(window_->AllEdit[i], Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), window_->AllEdit[i + 1]);
        }
        window_->AllEdit[6]->setFocus();
        QTest::keyClick(window_->AllEdit[6], Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), window_->AllEdit[3]);
    }

    void keyboardOrders_data() {
        QTest::addColumn<int>("pageNo");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("word lists") << 0 << QStringList{"wl0Canvas", "wl0List(0)", "wl0List(1)"};
        QTest::newRow("board setup")
            << 6 << QStringList{"bg0edPlayer(0)", "bg0edPlayer(1)", "bg0edPlayer(2)", "bg0edPlayer(3)"};
        QTest::newRow("board play") << 7 << QStringList{"AllEdit(20)", "AllEdit(21)"};
        // The cell editor shows over a cell of a row; the grid passes the
        // focus on to it while it shows.
        QTest::newRow("list editor, no row") << 9 << QStringList{"cl1List", "cl1edName"};
        QTest::newRow("list editor") << 9 << QStringList{"cl1edName", "cl1Edit"};
        QTest::newRow("search") << 11 << QStringList{"AllEdit(22)", "op1List"};
    }

    void keyboardOrders() {
        QFETCH(int, pageNo);
        QFETCH(QStringList, chain);
        showPage(pageNo);
        // Only the row that names cl1Edit opens a list with one empty row and refreshes the
        // screen, so that the cell editor is showing; without this, a hidden cl1Edit would drop
        // out of the tab chain.
        if (chain.contains(QStringLiteral("cl1Edit"))) {
            window_->page<ListEditorPage>()->OpenList({CustomLists::ListRow{}}, QString());
            window_->page<ListEditorPage>()->UpdateCL1Screen();
        }
        for (int i = 0; i + 1 < chain.size(); ++i) {
            auto* from = window_->findChild<QWidget*>(chain[i]);
            auto* to = window_->findChild<QWidget*>(chain[i + 1]);
            from->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), from);
            QTest::keyClick(from, Qt::Key_Tab);
            // Object names are compared, so a failure message shows which control took the focus.
            QCOMPARE(QApplication::focusWidget()->objectName(), to->objectName());
        }
    }

    void crosswordCanvasReceivesTab() {
        showPage(3);
        auto* cw = control<Canvas>("cw1Canvas");
        // AcceptsTab, together with strong focus, keeps Tab on the canvas instead of moving on to
        // the next control.
        QVERIFY(cw->AcceptsTab());
        QCOMPARE(cw->focusPolicy(), Qt::StrongFocus);
        QStringList keys;
        // The handler records each key and returns true; the list is compared after the key
        // clicks.
        cw->KeyDown = [&keys](const QString& key) {
            keys << key;
            return true;
        };
        cw->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), cw);
        QTest::keyClick(cw, Qt::Key_Tab);
        QTest::keyClick(cw, Qt::Key_A);
        QCOMPARE(QApplication::focusWidget(), cw);
        // Tab reaches KeyDown as the tab character, code 9, and an unshifted A key arrives as
        // lowercase "a".
        QCOMPARE(keys, QStringList({QString(QChar(9)), "a"}));
    }

    void smallButtonsTakeNoFocus() {
        // All nine small crossword buttons, indices 0 to 8, take no focus; wl0Canvas, by contrast,
        // takes strong focus and heads the word-lists tab chain.
        for (int i = 0; i < 9; ++i)
            QCOMPARE(control("cw1bn1", i)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(control("wg1bnCheck", 5)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(control("op1bnClear")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(control("bg1Canvas")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(control("wl0Canvas")->focusPolicy(), Qt::StrongFocus);
    }

    void designStates() {
        // isHidden is true only for widgets hidden explicitly, so these checks hold before the
        // window is ever shown.
        QVERIFY(control("wt0Spacer")->isHidden());
        QVERIFY(control("ovFontCanvas")->isHidden());
        // On the test page, wt0Spacer is the only control created hidden.
        for (const FormControl& c : page(1)->Controls())
            QCOMPARE(c.widget->isHidden(), c.name == "wt0Spacer");
        QCOMPARE(control<QProgressBar>("bg1pb", 3)->maximum(), 40);
        QCOMPARE(control<QProgressBar>("bg1pb", 2)->value(), 10);
        // The trailing spaces are part of the designed label text.
        QCOMPARE(control<QLabel>("cl1lblName")->text(), QStringLiteral("List name   "));
        QCOMPARE(control<QPushButton>("MainbnStart")->text(), QStringLiteral("Start the game"));
        QCOMPARE(control<QRadioButton>("op0rbScreen", 2)->text(),
                 QStringLiteral(" Screen size : 1000 x 700"));
        QCOMPARE(control<ListBox>("wl0List", 0)->columnCount(), 4);
        QCOMPARE(control<ListBox>("wl0List", 1)->columnCount(), 3);
        QCOMPARE(control<ListBox>("cl1List")->columnCount(), 5);
        QCOMPARE(control<ListBox>("cl0lbLists")->Lines(), ListBox::GridLines::RowsOnly);
        QCOMPARE(control<TextField>("cl1Edit")->palette().color(QPalette::Base),
                 QColor(0xBD, 0xD5, 0xFC));
        QVERIFY(!control<TextField>("AllEdit", 0)->hasFrame());
        QVERIFY(control<TextField>("AllEdit", 22)->hasFrame());
        QCOMPARE(control<TextField>("AllEdit", 22)->alignment() & Qt::AlignHCenter,
                 Qt::AlignHCenter);
        // QAbstractButton covers push buttons, radio buttons and check boxes alike; QLineEdit
        // covers TextField only if it derives from QLineEdit.
        for (const QWidget* w : window_->findChildren<QWidget*>())
            if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w))
                QCOMPARE(w->font().family(), ProgramFontFamily());
    }

    void customListsKeepTheirSelection() {
        showPage(8);
        auto* lists = control<ListBox>("cl0lbLists");
        // Two rows are filled in by hand, so the click that follows has a real row 1 to hit.
        lists->setRowCount(2);
        lists->SetCell(0, 0, "animals");
        lists->SetCell(1, 0, "colours");
        QTest::mouseClick(lists->viewport(), Qt::LeftButton, {},
                          lists->visualRect(lists->model()->index(1, 0)).center());
        QCOMPARE(lists->currentRow(), 1);
        // This click lands 3 pixels above the bottom of the viewport, below both rows; the
        // selection must stay at one item on row 1 instead of clearing.
        QTest::mouseClick(lists->viewport(), Qt::LeftButton, {},
                          QPoint(10, lists->viewport()->height() - 3));
        QCOMPARE(lists->selectedItems().size(), 1);
        QCOMPARE(lists->selectedItems().first()->row(), 1);
    }

    // Without a settings file the window opens on the overview.
    void continueLeavesTheOverview_data() {
        QTest::addColumn<bool>("byReturnKey");
        QTest::newRow("Return key") << true;
        QTest::newRow("click") << false;
    }

    void continueLeavesTheOverview() {
        QFETCH(bool, byReturnKey);
        showPage(13);
        // Screen 19 is the screen the window opened on, the overview per the note above, while the
        // page shown is 13.
        QCOMPARE(window_->ThisScreen, 19);
        QVERIFY(window_->TopCanvas->isVisible());
        QVERIFY(!Preferences::OverviewPassed);
        if (byReturnKey)
            QTest::keyClick(window_.get(), Qt::Key_Return);
        else
            QTest::mouseClick(control("ovbnContinue"), Qt::LeftButton);
        // The Return key on the window and a click on ovbnContinue have the same effect: the flag
        // is set, screen 0 shows page 0, TopCanvas hides and every top button shows.
        QVERIFY(Preferences::OverviewPassed);
        QCOMPARE(window_->ThisScreen, 0);
        QCOMPARE(window_->Pages->currentIndex(), 0);
        QVERIFY(!window_->TopCanvas->isVisible());
        for (const Canvas* button : window_->TopBtn) QVERIFY(button->isVisible());
    }

    void returnElsewhereLeavesTheScreenAlone() {
        showPage(13);
        // After a switch to screen 0, Return must not trigger ovbnContinue: the counter stays 0,
        // the flag stays false, and TopCanvas stays visible, because only the continue path hides
        // it.
        window_->ShowScreen(0);
        int pressed = 0;
        connect(control<QPushButton>("ovbnContinue"), &QPushButton::clicked,
                [&pressed] { ++pressed; });
        QTest::keyClick(window_.get(), Qt::Key_Return);
        QCOMPARE(pressed, 0);
        QVERIFY(!Preferences::OverviewPassed);
        QVERIFY(window_->TopCanvas->isVisible());
    }

    // The control of its page that each screen gives the keyboard focus to.
    void pagesNameTheirFocusControl_data() {
        QTest::addColumn<int>("screenNo");
        QTest::addColumn<int>("customCol");
        QTest::addColumn<QString>("focus");
        // Screen and page numbers differ: screens 3 and 4 both use the crossword page, screen 11
        // the board setup page, and screen 14 the list editor.
        QTest::newRow("standard crossword") << 4 << 0 << "cw1Canvas";
        QTest::newRow("free crossword") << 3 << 0 << "cw1Canvas";
        QTest::newRow("board setup") << 11 << 0 << "bg0edPlayer(0)";
        QTest::newRow("list editor, text column") << 14 << 3 << "cl1Edit";
    }

    void pagesNameTheirFocusControl() {
        QFETCH(int, screenNo);
        QFETCH(int, customCol);
        QFETCH(QString, focus);
        showPage(13);
        // The three characters of "Ana" give the cursor position 3 expected below, so focusing the
        // field puts the cursor after its text.
        window_->PageAt(PageBoardSetup)->findChild<TextField*>("bg0edPlayer(0)")->setText("Ana");
        // CustomCol must be set before ShowScreen, because the list editor's focus control depends
        // on it: columns 0 and 3 give cl1Edit, while -1 and 4 give none.
        window_->CustomCol = customCol;
        // The editor's cell editor opens on the first row of the list.
        if (screenNo == 14)
            window_->page<ListEditorPage>()->OpenList({CustomLists::ListRow{}}, QString());
        window_->ShowScreen(screenNo);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        if (screenNo == 11) QCOMPARE(control<TextField>("bg0edPlayer", 0)->cursorPosition(), 3);
    }

    void noFocusControlOutsideTheTypingScreens() {
        // FocusControl is asked of the page directly, without showing it; screen 5 on the
        // crossword page gives null, though screens 3 and 4 give cw1Canvas.
        QCOMPARE(window_->PageAt(PageCrossword)->FocusControl(5), nullptr);   // word search
        for (int column : {-1, 4}) {
            window_->CustomCol = column;
            QCOMPARE(window_->PageAt(PageListEditor)->FocusControl(14), nullptr);
        }
        window_->CustomCol = 0;
        QCOMPARE(window_->PageAt(PageListEditor)->FocusControl(14), control("cl1Edit"));
        // The word-lists page names no focus control for screen 0, even though wl0Canvas takes
        // strong focus.
        QCOMPARE(window_->PageAt(PageWordLists)->FocusControl(0), nullptr);
    }

    void listEditorHoldsChangesWhileSaveIsEnabled() {
        Page* editor = window_->PageAt(PageListEditor);
        auto* save = control<QPushButton>("cl1bnSave");
        // With no edits made, HasUnsavedChanges follows the enabled state of cl1bnSave alone.
        save->setEnabled(false);
        QVERIFY(!editor->HasUnsavedChanges());
        save->setEnabled(true);
        QVERIFY(editor->HasUnsavedChanges());
    }

    void windowSizePresetFollowsTheWindow() {
        Page* options = window_->PageAt(PageOptions);
        // The first argument picks which op0rbScreen radio turns on; index 2 turns index 1 off,
        // and -1 leaves all three off.
        options->WindowResized(1, 450);
        QVERIFY(control<QRadioButton>("op0rbScreen", 1)->isChecked());
        options->WindowResized(2, 500);
        QVERIFY(control<QRadioButton>("op0rbScreen", 2)->isChecked());
        QVERIFY(!control<QRadioButton>("op0rbScreen", 1)->isChecked());
        options->WindowResized(-1, 500);
        for (int i = 0; i < 3; ++i) QVERIFY(!control<QRadioButton>("op0rbScreen", i)->isChecked());
        // The overview page takes the second argument as the width of ovFontCanvas, 420 here.
        window_->PageAt(PageOverview)->WindowResized(-1, 420);
        QCOMPARE(control("ovFontCanvas")->width(), 420);
    }
};

// QTEST_MAIN supplies main with an application object and runs each private slot as a test; the
// moc include that follows is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(PagesTest)
#include "test_pages.moc"
