/*
 * Handles input on the list editor: clicks on the grid, keys and text in the floating cell editor,
 * and typing in the list-name field. Each handler works on the cell at Main.CustomRow and
 * Main.CustomCol and writes edits back into the grid. MarkChanged is called when the user changes
 * something. Text the program puts in while filling_ is above zero is neither filtered nor counted
 * as a change.
 */
#include "screens/custom_lists/ListEditorPage.h"

#include "shell/ListBox.h"
#include "shell/TextField.h"
#include "shell/wndMain.h"
#include "store/AccentComposition.h"
#include "store/Preferences.h"

#include <QPushButton>

using namespace CustomLists;

// ---------------------------------------------------------------------------
// Clicks on the grid

bool ListEditorPage::cl1List_MouseDown(int x, int y) {
    // A pending edit is written to its cell before the click moves the cell editor elsewhere.
    if (editorOpen_ && CommitCellEditor()) MarkChanged();

    Main.CustomCol = ColumnAt(x, y);
    if (Main.CustomCol < 0) {
        // Only the band of one row just below the last row adds a row.
        const int rows = cl1List->rowCount();
        // inView counts the rows from the scroll position to the end. With 10 rows, scroll
        // position 3 and 20-pixel rows, inView is 7, so only clicks with y from 140 to under 160
        // go on; clicks within 16 pixels of the right edge, over the scroll bar, do not.
        const int inView = rows - cl1List->ScrollPosition();
        if (x >= cl1List->width() - 16 || y >= cl1List->DefaultRowHeight() * (inView + 1)) {
            HideCellEditor();
            return false;
        }
        // A blank last row is not followed by another blank one; the click only closes the editor.
        if (rows > 0 && IsBlank(GridRow(rows - 1))) {
            HideCellEditor();
            return true;
        }
        AppendEmptyRow();
        // The column is found again now that the new row exists; a click under the delete column
        // edits the new row's English cell instead.
        Main.CustomCol = ColumnAt(x, y);
        if (Main.CustomCol == ColDelete) Main.CustomCol = ColEnglish;
    }

    Main.CustomRow = cl1List->rowAt(y);
    if (Main.CustomRow < 0) {
        HideCellEditor();
        return false;
    }

    // A click on the delete column of a row with text blanks the row, re-sorts the list and moves
    // the cursor to the type cell.
    if (Main.CustomCol == ColDelete && !IsBlank(GridRow(Main.CustomRow))) {
        SetGridRow(Main.CustomRow, ListRow{});
        HideCellEditor();
        MarkChanged();
        SortThisCustomList();
        Main.CustomCol = ColType;
    }
    ScrollIntoView(Main.CustomRow);
    EditCustomRow();
    return true;
}

// Typing goes on in the cell editor while it is shown.
void ListEditorPage::cl1List_GotFocus() {
    // movingFocus_ is set while HideKeepingFocus moves the focus into the grid; without this check
    // the focus would go straight back to the editor being hidden.
    if (movingFocus_ || !cl1Edit->isVisible()) return;
    cl1Edit->setFocus(Qt::OtherFocusReason);
    cl1Edit->setCursorPosition(static_cast<int>(cl1Edit->text().size()));
}

// ---------------------------------------------------------------------------
// The cell editor

bool ListEditorPage::cl1Edit_KeyDown(const QString& key) {
    // Every key counts as a change, even one the column refuses; for keys other than Tab the
    // result is true when CellAcceptsKey refuses the key.
    MarkChanged();
    if (key != QStringLiteral("\t")) return !CellAcceptsKey(key, Main.CustomCol);

    // On Tab the cell is committed, then TabMove picks the next cell and asks for a new row at the
    // end unless the last row is already blank.
    CommitCellEditor();
    const int rows = cl1List->rowCount();
    const CellMove move =
        TabMove(Main.CustomRow, Main.CustomCol, rows, rows > 0 && IsBlank(GridRow(rows - 1)));
    if (move.AppendRow) AppendEmptyRow();
    Main.CustomRow = move.Row;
    Main.CustomCol = move.Column;
    ScrollIntoView(Main.CustomRow);
    EditCustomRow();
    cl1Edit->setFocus(Qt::TabFocusReason);
    cl1Edit->setCursorPosition(static_cast<int>(cl1Edit->text().size()));
    return true;
}

void ListEditorPage::cl1Edit_TextChange() {
    const QString now = cl1Edit->text();
    // What the user put in keeps only what the column takes; the text the
    // program puts in is the cell's own.
    const FilteredText kept =
        filling_ > 0 ? FilteredText{now, cl1Edit->cursorPosition()}
                     : FilterCellChange(lastEditText_, now, cl1Edit->cursorPosition(),
                                        Main.CustomCol);
    const AccentComposition::Composed composed = AccentComposition::Compose(kept.Text, kept.Caret);
    // The composed text is stored, so the next change is compared with what the field then shows.
    lastEditText_ = composed.Text;
    if (composed.Text != now) RewriteText(cl1Edit, composed.Text, composed.Caret);

    if (!IsTextCell(Main.CustomRow, Main.CustomCol)) return;
    // The grid keeps text cells in lower case; an unchanged cell is left alone, so no repaint and
    // no change mark follow.
    const QString cell = cl1Edit->text().toLower();
    if (cl1List->Cell(Main.CustomRow, Main.CustomCol) == cell) return;
    cl1List->SetCell(Main.CustomRow, Main.CustomCol, cell);
    RepaintDeleteMark(Main.CustomRow);
    if (filling_ == 0) MarkChanged();
}

void ListEditorPage::cl1Edit_GotFocus() { cl1Edit->selectAll(); }

// ---------------------------------------------------------------------------
// The list's name

void ListEditorPage::cl1edName_GotFocus() { cl1edName->selectAll(); }

bool ListEditorPage::cl1edName_KeyDown(const QString&) {
    // Any key in the name field marks a change; false lets the key reach the field.
    MarkChanged();
    return false;
}

void ListEditorPage::cl1edName_TextChange() {
    const QString now = cl1edName->text();
    const FilteredText kept = FilterNameText(now, cl1edName->cursorPosition());
    const AccentComposition::Composed composed = AccentComposition::Compose(kept.Text, kept.Caret);
    if (composed.Text != now) RewriteText(cl1edName, composed.Text, composed.Caret);
    // Loading a name under filling_ does not count as a change.
    if (filling_ == 0) MarkChanged();
}
