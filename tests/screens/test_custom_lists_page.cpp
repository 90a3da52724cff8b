// The custom-list overview through the real main window: the lists in name
// order, the selection, Delete, and what Add, Edit and Copy hand the editor.

#include "CustomListFixture.h"
#include "screens/custom_lists/CustomListRules.h"
#include "shell/wndMain.h"
#include "store/Words.h"

#include <QStackedWidget>

using namespace CustomListFixture;
using TestSupport::OnlyMessage;

namespace {

// Collects the column 0 text of every row in row order, so a comparison also checks the order; an
// empty box gives an empty list.
QStringList ListBoxTexts(ListBox* list) {
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r) out << list->Cell(r, 0);
    return out;
}

// Returns a row only when exactly one row is selected. Both no selection and a multiple selection
// give -1, so one check catches a cleared selection as well as an extended one.
int Selected(ListBox* list) {
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.first().row() : -1;
}

// Lists "list 00" to "list nn" with one word each.
void MakeLists(int count) {
    // Fills slots 0 to count-1 and sets only the first word of each list. The two-digit zero
    // padding makes name order match slot order: k = 7 gives the name "list 07" and the word
    // string "w7,,p7,,N".
    for (int k = 0; k < count; ++k) {
        Preferences::CustomListNames[k] = QStringLiteral("list %1").arg(k, 2, 10, QChar('0'));
        Preferences::CustomListStrs[k][0] = QStringLiteral("w%1,,p%1,,N").arg(k);
    }
    // The count is stored after the arrays are filled, and both are in place before
    // Words::InitCustom is called.
    Preferences::nCustomLists = count;
    Words::InitCustom();
}

}  // namespace

class CustomListsPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestSupport::TestWindow> w_;

private slots:
    // Each test function gets a freshly opened window, and QVERIFY stops the test at once if
    // opening failed.
    void init() {
        w_ = OpenWindow();
        QVERIFY(w_->ok());
    }
    // Destroys the window after each test function.
    void cleanup() { w_.reset(); }

    void showsTheListsAndSelectsTheCurrentOne() {
        // Set before the overview is shown, so the page must take its selection from this
        // preference.
        Preferences::CustomListNo = 1;
        CustomListsPage* page = ShowOverview(*w_);
        QCOMPARE((*w_)->ThisScreen, int(ScreenCustomLists));
        QCOMPARE(ListBoxTexts(page->cl0lbLists), (QStringList{"Kitchen", "Verbs"}));
        QCOMPARE(Selected(page->cl0lbLists), 1);
        // With a list selected, every top button is enabled.
        for (QPushButton* b : page->cl0bnTop) QVERIFY(b->isEnabled());
        // Laid out from the list box's size: the box is centred on the page.
        const QRect box = page->cl0Canvas->geometry();
        QCOMPARE(box, page->Layout().Canvas);
        // QRect::right() is left + width - 1, so the right margin is the page width minus right()
        // minus 1. One pixel of difference is allowed for an odd remainder.
        QVERIFY(qAbs(box.left() - ((*w_)->Pages->width() - box.right() - 1)) <= 1);
        // The list box's top-left corner is mapped into page coordinates so that it can be
        // compared with the computed layout.
        QCOMPARE(page->cl0lbLists->mapTo(page, QPoint(0, 0)), page->Layout().List.topLeft());
        QCOMPARE(page->cl0bnTop[3]->geometry(), page->Layout().Buttons[3]);
    }

    void selectionFollowsClicksAndCannotBeCleared() {
        CustomListsPage* page = ShowOverview(*w_);
        ListBox* list = page->cl0lbLists;
        const QPoint verbs = list->visualRect(list->model()->index(1, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, verbs);
        // A plain click on the second row makes it the current list in the preferences.
        QCOMPARE(Preferences::CustomListNo, 1);
        // A Ctrl-click on the row that is already selected must not unselect it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, verbs);
        QCOMPARE(Selected(list), 1);
        // Clicks 3 pixels above the bottom of the viewport, below the two rows. Clicking on empty
        // space must keep row 1 selected.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, list->viewport()->height() - 3));
        QCOMPARE(Selected(list), 1);
        QCOMPARE(Preferences::CustomListNo, 1);
        // Shown again, the same list is selected.
        w_->clickTopButton(0);
        ShowOverview(*w_);
        QCOMPARE(Selected(list), 1);
    }

    void deleteAsksAndRebuilds() {
        // Marks the board flags of categories 15 and 16. After the delete, the test checks that
        // only the flag of the removed list is cleared.
        Preferences::BoardCategories[15] = true;
        Preferences::BoardCategories[16] = true;
        CustomListsPage* page = ShowOverview(*w_);
        page->cl0lbLists->selectRow(1);
        // The first confirmation is scripted to be declined, so nothing is deleted and the count
        // stays at 2.
        w_->log.answers = {false};
        Click(page->cl0bnTop[Delete]);
        QCOMPARE(w_->log.shown, OnlyMessage("Confirmation : Delete custom list : Verbs ?", "", true));
        QCOMPARE(Preferences::nCustomLists, 2);

        // With the log cleared and no scripted answer left, the next confirmation is accepted, as
        // the count dropping to 1 shows.
        w_->log.clear();
        Click(page->cl0bnTop[Delete]);
        QCOMPARE(w_->log.shown.size(), 1);
        QCOMPARE(Preferences::nCustomLists, 1);
        QCOMPARE(ListBoxTexts(page->cl0lbLists), QStringList{"Kitchen"});
        QCOMPARE(Selected(page->cl0lbLists), 0);
        QVERIFY(Preferences::CustomListStrs[1][0].isEmpty());
        // Category 15 still holds the remaining list. A start index of -1 for category 16 shows
        // that no category is left there.
        QCOMPARE(Words::CategoryStr[15], QStringLiteral("Kitchen"));
        QCOMPARE(Words::CategoryStartIdx[16], -1);
        // The 12 words of the remaining list are all that is left above the fixed words.
        QCOMPARE(Words::nWords, Words::nFixedWords + 12);
        QVERIFY(Preferences::BoardCategories[15]);
        QVERIFY(!Preferences::BoardCategories[16]);

        // The only list deleted: nothing left to edit, copy or delete.
        Click(page->cl0bnTop[Delete]);
        // A third Delete on the last list is accepted in the same way and leaves no lists.
        QCOMPARE(Preferences::nCustomLists, 0);
        QCOMPARE(page->cl0lbLists->rowCount(), 0);
        QVERIFY(page->cl0bnTop[Add]->isEnabled());
        for (int b : {Edit, Copy, Delete}) QVERIFY(!page->cl0bnTop[b]->isEnabled());
        QCOMPARE(Words::nWords, Words::nFixedWords);
    }

    // At 30 lists, Add and Copy both refuse, while Edit still opens the editor because it does not
    // create a list.
    void thirtyListsRefuseAddAndCopy() {
        MakeLists(30);
        CustomListsPage* page = ShowOverview(*w_);
        for (int b : {Add, Copy}) {
            // The log is cleared on each pass, so each button's message is compared on its own.
            w_->log.clear();
            Click(page->cl0bnTop[b]);
            QCOMPARE(w_->log.shown,
                     OnlyMessage("You have reached the maximum number of custom lists (30 lists) allowed.",
                                 "Please delete or combine lists before adding a new list."));
            QCOMPARE((*w_)->ThisScreen, int(ScreenCustomLists));
        }
        Click(page->cl0bnTop[Edit]);
        QCOMPARE((*w_)->ThisScreen, int(ScreenCustomListEditor));
    }

    void theCurrentListIsScrolledIntoView() {
        MakeLists(30);
        // Makes the last of the 30 lists current before the overview is shown. Showing the page
        // must scroll that row into view.
        Preferences::CustomListNo = 29;
        CustomListsPage* page = ShowOverview(*w_);
        ListBox* list = page->cl0lbLists;
        QCOMPARE(Selected(list), 29);
        QVERIFY(list->ScrollPosition() >= 15);
        // The bottom pixel of row 29 lies inside the viewport, so the row is fully visible rather
        // than cut off.
        QVERIFY(list->visualRect(list->model()->index(29, 0)).bottom() < list->viewport()->height());
    }

    // Tab leaves the list for the buttons: after three Tabs the chosen list
    // is still the one the user picked, and Delete names it.
    void tabsLeaveTheChosenList() {
        MakeLists(5);
        CustomListsPage* page = ShowOverview(*w_);
        ListBox* list = page->cl0lbLists;
        QCOMPARE(Selected(list), 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        // Focus may arrive only after queued events run, so QTRY_VERIFY polls until it does.
        QTRY_VERIFY(list->hasFocus());
        // The Tabs go to the window handle so that they travel the normal focus chain, as real key
        // presses would.
        for (int i = 0; i < 3; ++i) QTest::keyClick((*w_)->windowHandle(), Qt::Key_Tab);
        QCOMPARE(Selected(list), 0);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(Preferences::CustomListNo, 0);
        QVERIFY(!list->hasFocus());

        // The declined answer keeps all 5 lists, so the message text alone shows which list Delete
        // would remove.
        w_->log.answers = {false};
        Click(page->cl0bnTop[Delete]);
        QCOMPARE(w_->log.shown, OnlyMessage("Confirmation : Delete custom list : list 00 ?", "", true));
        QCOMPARE(Preferences::nCustomLists, 5);
    }

    void addEditAndCopyFillTheEditor_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("listNo");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        // Add starts with no list and one empty row. Edit keeps list 1 and its 12 rows. Copy
        // carries the 12 rows but sets the list number to -1, as for a new list.
        QTest::newRow("Add") << int(Add) << -1 << "" << 1;
        QTest::newRow("Edit") << int(Edit) << 1 << "Verbs" << 12;
        QTest::newRow("Copy") << int(Copy) << -1 << "" << 12;
    }
    void addEditAndCopyFillTheEditor() {
        QFETCH(int, button);
        QFETCH(int, listNo);
        QFETCH(QString, name);
        QFETCH(int, rows);
        // Set beforehand so the test can prove that opening the editor clears the unsaved-changes
        // flag.
        Preferences::CustomChanges = true;
        ListEditorPage* e = OpenEditor(*w_, button, 1);
        QCOMPARE((*w_)->ThisScreen, int(ScreenCustomListEditor));
        QCOMPARE(Preferences::CustomListMode, button);
        QCOMPARE(Preferences::CustomListNo, listNo);
        QCOMPARE(e->cl1edName->text(), name);
        QCOMPARE(e->cl1List->rowCount(), rows);
        // A freshly filled editor has nothing to save, so Save starts disabled.
        QVERIFY(!e->cl1bnSave->isEnabled());
        QVERIFY(!Preferences::CustomChanges);
        if (button == Add) {
            // One empty row: four empty fields joined by "|".
            QCOMPARE(GridTexts(e), QStringList{"|||"});
        } else {
            // Stored order, fields as stored, the learned flag in the Type tag.
            QCOMPARE(GridTexts(e).mid(0, 4),
                     (QStringList{"v|to eat|comer|", "v|to drink|beber|", "v|to cook|cocinar|",
                                  "v|to wash|lavar|"}));
            // Row 3 is tagged "Y" and row 0 is tagged "N": the learned flag rides on the Type
            // cell's tag.
            QCOMPARE(e->cl1List->CellTag(3, 0), QStringLiteral("Y"));
            QCOMPARE(e->cl1List->CellTag(0, 0), QStringLiteral("N"));
        }
        // The cell editor stands on the first Type cell.
        QVERIFY(e->cl1Edit->isVisible());
        // The cell editor's position is recorded as row 0, column 0 in the main window.
        QCOMPARE((*w_)->CustomRow, 0);
        QCOMPARE((*w_)->CustomCol, 0);
    }

    void returningSelectsTheEditedList() {
        ListEditorPage* e = OpenEditor(*w_, Edit, 1);
        // Cancel returns to the overview with the edited list, row 1, selected.
        Click(e->cl1bnCancel);
        QCOMPARE((*w_)->ThisScreen, int(ScreenCustomLists));
        QCOMPARE(Selected(w_->page<CustomListsPage>()->cl0lbLists), 1);
        // After a new list the first list is selected.
        e = OpenEditor(*w_, Add);
        Click(e->cl1bnCancel);
        // Cancelling Add creates no list: the count stays at 2, and the first row is selected.
        QCOMPARE(Preferences::nCustomLists, 2);
        QCOMPARE(Selected(w_->page<CustomListsPage>()->cl0lbLists), 0);
    }

    void paintsTheFramedBox() {
        CustomListsPage* page = ShowOverview(*w_);
        const QImage shot = page->cl0Canvas->grab().toImage();
        // The title band, and the window's colour inside the box.
        QCOMPARE(shot.pixelColor(shot.width() / 2, 3).rgb() & 0xFFFFFF, 0xB1FCF5u);
        // A pixel 5 pixels in from the left, halfway down, must match the window's box colour.
        QCOMPARE(shot.pixelColor(5, shot.height() / 2), (*w_)->ColorBox);
    }
};

QTEST_MAIN(CustomListsPageTest)
#include "test_custom_lists_page.moc"
