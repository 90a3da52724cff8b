/*
 * Builds and lays out the custom-list editor: six tool buttons, a title band, a five-column grid
 * with four text columns and a delete column, a borderless cell editor floated over one grid cell,
 * the name field, and the cancel and save buttons. Rows move between the grid and ListRow values,
 * and a row's flag is kept as the tag of its type column. The current cell lives in Main.CustomRow
 * and Main.CustomCol. EditCustomRow loads that cell into the cell editor, PlaceCellEditor keeps
 * the editor over it as the grid scrolls, and CommitCellEditor writes it back. The Save button's
 * enabled state is the record of unsaved changes and is set by MarkChanged.
 */
#include "screens/custom_lists/ListEditorPage.h"

#include "screens/custom_lists/PageText.h"
#include "shell/Canvas.h"
#include "shell/ListBox.h"
#include "shell/TextField.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"
#include "store/TextRules.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>

using namespace CustomLists;

namespace {

const QString NameSample = QStringLiteral("1234567890123456789012345");
// Put back on the sixth tool button each time the screen is updated, since duplicate checking is
// switched off then.
const QString DuplicatesOff = QStringLiteral("Check duplicates\r");

}  // namespace

ListEditorPage::ListEditorPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    const char* captions[6] = {"Save to file", "Append from file", "Clear list",
                               "Sort English", "Sort Spanish",     "Check duplicates"};
    for (int i = 0; i < 6; ++i) {
        // Design rects; UpdateCL1Screen replaces these and the other rects below with the computed
        // layout.
        QPushButton* b = AddPushButton("cl1bn", i, this, {58, 83 + 32 * i, 200, 20}, captions[i]);
        OnAction(b, Bind(&ListEditorPage::cl1bn_Action, i));
        cl1bn.push_back(b);
    }

    cl1Canvas = AddCanvas("cl1Canvas", -1, this, {358, 83, 100, 17});

    cl1CanvasHeader = AddCanvas("cl1CanvasHeader", -1, this, {393, 179, 227, 18});
    OnPaint(cl1CanvasHeader, Bind(&ListEditorPage::cl1CanvasHeader_Paint));

    cl1List = AddListBox("cl1List", -1, this, {270, 211, 408, 221}, 5, 0);
    OnMouseDown(cl1List, Bind(&ListEditorPage::cl1List_MouseDown));
    OnGotFocus(cl1List, Bind(&ListEditorPage::cl1List_GotFocus));
    OnCellBackgroundPaint(cl1List, Bind(&ListEditorPage::cl1List_CellBackgroundPaint));
    // The cell editor follows its row when the grid scrolls.
    connect(cl1List->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { PlaceCellEditor(); });

    TextFieldStyle cell;
    cell.border = false;
    cell.focusRing = false;
    cell.background = QColor(0xBD, 0xD5, 0xFC);
    cell.centred = true;
    cell.textSize = 14;
    // The cell editor stays hidden until EditCustomRow opens it over a text cell.
    cl1Edit = AddTextField("cl1Edit", -1, this, {324, 134, 80, 16}, cell);
    OnKeyDown(cl1Edit, Bind(&ListEditorPage::cl1Edit_KeyDown));
    OnTextChange(cl1Edit, Bind(&ListEditorPage::cl1Edit_TextChange));
    OnGotFocus(cl1Edit, Bind(&ListEditorPage::cl1Edit_GotFocus));
    cl1Edit->SetComposing(true);
    cl1Edit->hide();

    cl1lblName = AddLabel("cl1lblName", -1, this, {65, 495, 100, 20}, "List name   ");

    TextFieldStyle name;
    name.maxLength = MaxNameLength;
    cl1edName = AddTextField("cl1edName", -1, this, {174, 494, 255, 22}, name);
    OnGotFocus(cl1edName, Bind(&ListEditorPage::cl1edName_GotFocus));
    OnTextChange(cl1edName, Bind(&ListEditorPage::cl1edName_TextChange));
    OnKeyDown(cl1edName, Bind(&ListEditorPage::cl1edName_KeyDown));
    cl1edName->SetComposing(true);

    cl1bnCancel =
        AddPushButton("cl1bnCancel", -1, this, {445, 487, 235, 20}, "Return without saving changes");
    OnAction(cl1bnCancel, Bind(&ListEditorPage::cl1bnCancel_Action));

    cl1bnSave = AddPushButton("cl1bnSave", -1, this, {445, 519, 186, 20}, "Save changes");
    OnAction(cl1bnSave, Bind(&ListEditorPage::cl1bnSave_Action));
    // Save has a mouse-down handler besides its action.
    OnMouseDown(cl1bnSave, Bind(&ListEditorPage::cl1bnSave_MouseDown));

    SetKeyboardOrder({cl1List, cl1edName, cl1Edit});
}

void ListEditorPage::UpdateScreen(int) { UpdateCL1Screen(); }

// The cell editor takes the focus while a text column is being edited.
QWidget* ListEditorPage::FocusControl(int) {
    // Column 4, the delete column, holds no text, so no control takes the focus there.
    return Main.CustomCol >= 0 && Main.CustomCol <= 3 ? cl1Edit : nullptr;
}

// Save is enabled only by MarkChanged or by UpdateCL1Screen from Preferences::CustomChanges, so
// its state tells whether anything is waiting to be saved.
bool ListEditorPage::HasUnsavedChanges() const { return cl1bnSave->isEnabled(); }

void ListEditorPage::UpdateCL1Screen() {
    const int font = Preferences::MainFont;
    const PageText text(font);
    EditorInput in;
    in.Panel = QRect(QPoint(0, 0), Main.Pages->size());
    in.TextHeight = text.Height();
    in.TypeWidth = text.Width(QStringLiteral(" Type x"));
    in.AdditionalWidth = text.Width(QStringLiteral(" Additional x"));
    in.DeleteWidth = text.Width(QStringLiteral("Delete"));
    // The tool buttons' width comes from the caption of button 1, "Append from file".
    in.ToolWidth = text.Width(cl1bn[1]->text());
    in.CancelWidth = text.Width(cl1bnCancel->text());
    in.NameWidth = text.Width(NameSample);
    in.LabelWidth = text.Width(cl1lblName->text());
    in.HeadHeight = Main.HeadHeight;
    layout_ = EditorLayout(in);

    // The grid, its columns and the title band over it.
    cl1List->SetTextSize(font);
    cl1List->SetDefaultRowHeight(layout_.RowHeight);
    QStringList widths;
    for (int c = 0; c < 5; ++c) {
        widths << QString::number(layout_.ColumnWidths[c]);
        cl1List->SetColumnCentred(c, true);
        // The right edges of the five columns are also stored in Main.ColStartPos slots 10 to 14,
        // and the visible row count in Main.nRows.
        Main.ColStartPos[10 + c] = layout_.ColumnEdges[c];
    }
    cl1List->SetColumnWidths(widths.join(QLatin1Char(',')));
    cl1List->setGeometry(layout_.Grid);
    cl1CanvasHeader->setGeometry(layout_.Header);
    Main.nRows = layout_.VisibleRows;

    for (int i = 0; i < 6; ++i) {
        SetControlFont(cl1bn[i], font);
        cl1bn[i]->setGeometry(layout_.Tools[i]);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{cl1bnCancel, cl1bnSave, cl1edName,
                                                       cl1lblName, cl1Edit})
        SetControlFont(w, font);
    cl1bnCancel->setGeometry(layout_.Cancel);
    cl1bnSave->setGeometry(layout_.Save);
    cl1edName->setGeometry(layout_.Name);
    cl1lblName->setGeometry(layout_.Label);
    // Save opens enabled only when Preferences::CustomChanges is set, which the overview page
    // clears before it opens the editor.
    cl1bnSave->setEnabled(Preferences::CustomChanges);

    // The editor starts afresh: no duplicate marks, ordered by English, the
    // cell editor on the first cell.
    for (auto& marks : Main.CustomDup) marks.fill(false);
    Main.CheckDupMode = false;
    cl1bn[5]->setText(DuplicatesOff);
    Main.SortByEng = true;
    Main.CustomRow = 0;
    Main.CustomCol = 0;
    cl1List->SetScrollPosition(0);
    // EditCustomRow puts the cell editor on cell (0, 0), or hides it when the grid has no rows,
    // and then checks for duplicates.
    EditCustomRow();
}

// ---------------------------------------------------------------------------
// The grid

ListRow ListEditorPage::GridRow(int row) const {
    ListRow r;
    for (int c = 0; c < 4; ++c) r.Cells[c] = cl1List->Cell(row, c);
    // The row's flag is stored as the tag of its type cell; SetGridRow and SetGridRows write it
    // back the same way.
    r.Flag = cl1List->CellTag(row, ColType);
    return r;
}

ListRows ListEditorPage::GridRows() const {
    ListRows rows;
    rows.reserve(cl1List->rowCount());
    for (int r = 0; r < cl1List->rowCount(); ++r) rows.push_back(GridRow(r));
    return rows;
}

void ListEditorPage::SetGridRow(int row, const ListRow& cells) {
    for (int c = 0; c < 4; ++c) cl1List->SetCell(row, c, cells.Cells[c]);
    cl1List->SetCellTag(row, ColType, cells.Flag);
}

void ListEditorPage::SetGridRows(const ListRows& rows) {
    std::vector<ListBox::Row> cells(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        cells[r].cells = {rows[r].Cells[0], rows[r].Cells[1], rows[r].Cells[2], rows[r].Cells[3]};
        cells[r].tags = {rows[r].Flag};  // the type column's
    }
    // All rows are handed over at once instead of being set cell by cell.
    cl1List->SetRows(std::move(cells));
}

void ListEditorPage::AppendEmptyRow() {
    const int row = cl1List->rowCount();
    cl1List->setRowCount(row + 1);
    // The new row is blanked explicitly, so its cells and type tag start empty.
    SetGridRow(row, ListRow{});
}

// The column of the cell at (x, y), -1 where no row is.
int ListEditorPage::ColumnAt(int x, int y) const {
    // rowAt is checked first, so a click below the last row gives -1 even inside a column's x
    // range, where columnAt alone would still return that column.
    return cl1List->rowAt(y) < 0 ? -1 : cl1List->columnAt(x);
}

// The delete mark of a row follows the texts of its other cells.
void ListEditorPage::RepaintDeleteMark(int row) {
    // Only the row's delete cell is repainted, not the whole grid.
    cl1List->viewport()->update(cl1List->visualRect(cl1List->model()->index(row, ColDelete)));
}

bool ListEditorPage::IsTextCell(int row, int column) const {
    return row >= 0 && row < cl1List->rowCount() && column >= 0 && column <= 3;
}

void ListEditorPage::OpenList(const ListRows& rows, const QString& name) {
    // While filling_ is above zero, the text-change handlers neither filter text nor mark a
    // change, so loading a list does not count as an edit; as a counter it stays above zero until
    // every nested fill has ended.
    ++filling_;
    // The editor is hidden before the rows are replaced, so it does not stay over a cell of the
    // old list.
    HideCellEditor();
    cl1edName->setText(name);
    SetGridRows(rows);
    --filling_;
}

// ---------------------------------------------------------------------------
// The cell editor

void ListEditorPage::EditCustomRow() {
    const int row = Main.CustomRow;
    const int column = Main.CustomCol;
    if (!IsTextCell(row, column)) {
        HideCellEditor();
    } else if (row >= MaxEntries) {
        HideCellEditor();
        Preferences::OKCancelMessage(
            QStringLiteral("You have reached the maximum number of words (500 words) allowed."),
            QString(), false);
    } else {
        ++filling_;
        // lastEditText_ is set before the text, so the change handler, running under filling_,
        // starts from the cell's own text.
        lastEditText_ = cl1List->Cell(row, column);
        cl1Edit->setText(lastEditText_);
        --filling_;
        editorOpen_ = true;
        PlaceCellEditor();
        cl1Edit->setFocus(Qt::OtherFocusReason);
        cl1Edit->setCursorPosition(static_cast<int>(cl1Edit->text().size()));
    }
    // Duplicates are checked after every move of the cursor, whether the editor opened or not.
    CheckCustomDups();
}

void ListEditorPage::PlaceCellEditor() {
    if (!editorOpen_) return;
    // The rect is set even for a row out of view, so the editor is already in place when the row
    // scrolls back.
    const CellEditorPlace place = CellEditorRect(layout_, cl1List->frameWidth(), Main.CustomRow,
                                                 Main.CustomCol, cl1List->ScrollPosition());
    cl1Edit->setGeometry(place.Rect);
    // Only a change between shown and hidden needs more work.
    if (place.Shown == cl1Edit->isVisibleTo(this)) return;
    if (place.Shown) {
        cl1Edit->show();
        cl1Edit->raise();
        // When the editor comes back into view while the grid holds the focus, the editor takes
        // the focus back; deselect undoes the select-all of cl1Edit_GotFocus, so typing does not
        // replace the text.
        if (cl1List->hasFocus()) {
            cl1Edit->setFocus(Qt::OtherFocusReason);
            cl1Edit->deselect();
        }
        return;
    }
    // Out of view: the keyboard focus waits in the grid.
    HideKeepingFocus();
}

void ListEditorPage::HideCellEditor() {
    const bool open = editorOpen_;
    // Clearing editorOpen_ stops PlaceCellEditor from showing the editor again on the next scroll.
    editorOpen_ = false;
    if (!open && !cl1Edit->isVisibleTo(this)) return;
    HideKeepingFocus();
}

// Hides the cell editor; a keyboard focus it held stays in the grid rather
// than moving on to another control.
void ListEditorPage::HideKeepingFocus() {
    if (cl1Edit->hasFocus()) {
        // movingFocus_ tells cl1List_GotFocus not to hand the focus straight back to the editor,
        // which is still visible at this point.
        movingFocus_ = true;
        cl1List->setFocus(Qt::OtherFocusReason);
        movingFocus_ = false;
    }
    cl1Edit->hide();
}

// Writes the cell editor's text into its cell when they differ; true when
// the cell changed.
bool ListEditorPage::CommitCellEditor() {
    const int row = Main.CustomRow;
    const int column = Main.CustomCol;
    if (!IsTextCell(row, column)) return false;
    const QString text = cl1Edit->text();
    // When TextRules::Equal counts the texts as the same, nothing is written and the result is
    // false.
    if (TextRules::Equal(cl1List->Cell(row, column), text)) return false;
    cl1List->SetCell(row, column, text);
    RepaintDeleteMark(row);
    return true;
}

void ListEditorPage::ScrollIntoView(int row) {
    // Rows outside the grid are ignored.
    if (row < 0 || row >= cl1List->rowCount()) return;
    // The scroll range follows new rows only once the grid is laid out.
    cl1List->doItemsLayout();
    cl1List->SetScrollPosition(
        ScrollToShow(row, cl1List->ScrollPosition(), layout_.VisibleRows));
}

void ListEditorPage::MarkChanged() {
    // Both the stored flag and the Save button are set, and HasUnsavedChanges reads the button's
    // state.
    Preferences::CustomChanges = true;
    cl1bnSave->setEnabled(true);
}
