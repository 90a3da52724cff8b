/*
 * Carries out the editor's six tool buttons and its save and cancel buttons. Any tool first
 * commits and closes an open cell editor, then acts on the grid's rows; a tool that completes ends
 * in Words::InitCustom, while one that stopped with a message returns before it. Duplicate marks
 * and counts live in Main.CustomDup and Main.nCustomDup; they are recomputed only while
 * Main.CheckDupMode is on and are cleared when it turns off. Saving checks the rows and the name
 * with CheckSave, stores the list, writes the preferences and returns to the custom-lists screen.
 */
#include "screens/custom_lists/ListEditorPage.h"

#include "screens/custom_lists/CustomListFiles.h"
#include "shell/FileDialogs.h"
#include "shell/ListBox.h"
#include "shell/TextField.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <QPushButton>

using namespace CustomLists;

namespace {

// The values follow the order of the buttons in cl1bn, so one index passed to cl1bn_Action picks
// both the button and its case.
enum Tool { SaveFile = 0, AppendFile = 1, Clear = 2, SortEnglish = 3, SortSpanish = 4, CheckDuplicates = 5 };

const QString ProposedFile = QStringLiteral("SpanishData.txt");

void Tell(const QString& message, const QString& explanation = QString()) {
    Preferences::OKCancelMessage(message, explanation, false);
}

}  // namespace

// ---------------------------------------------------------------------------
// Sorting and duplicates

void ListEditorPage::SortThisCustomList() {
    SetGridRows(SortRows(GridRows(), Main.SortByEng));
    // The rows have moved, and the marks are kept by row, so they are recomputed.
    CheckCustomDups();
}

void ListEditorPage::CheckCustomDups() {
    // With checking off, the marks stay as ClearCustomDups left them.
    if (!Main.CheckDupMode) return;
    const Duplicates found = FindDuplicates(GridRows());
    Main.CustomDup = found.Marks;
    Main.nCustomDup = found.Counts;
    cl1List->viewport()->update();
}

void ListEditorPage::ClearCustomDups() {
    Main.nCustomDup = {0, 0};
    for (auto& marks : Main.CustomDup) marks.fill(false);
    cl1List->viewport()->update();
}

void ListEditorPage::SetDuplicateMode(bool on) {
    Main.CheckDupMode = on;
    cl1bn[CheckDuplicates]->setText(on ? QStringLiteral("Duplicate check off")
                                  : QStringLiteral("Check duplicates\r"));
    if (on) CheckCustomDups();
    else ClearCustomDups();
}

// ---------------------------------------------------------------------------
// The tool buttons

void ListEditorPage::cl1bn_Action(int index) {
    // The pending text is committed before any tool reads the grid, and the editor is sent back to
    // cell 0, 0 and hidden.
    if (editorOpen_) {
        CommitCellEditor();
        Main.CustomRow = 0;
        Main.CustomCol = 0;
        HideCellEditor();
    }

    switch (index) {
    case SaveFile:
        if (!SaveToFile()) return;
        break;
    case AppendFile:
        if (!AppendFromFile()) return;
        break;
    case Clear: ClearList(); break;
    case SortEnglish:
    case SortSpanish:
        Main.SortByEng = index == SortEnglish;
        SortThisCustomList();
        break;
    case CheckDuplicates:
        if (Main.CheckDupMode) {
            SetDuplicateMode(false);
        } else {
            SetDuplicateMode(true);
            // The counts shown are the ones SetDuplicateMode(true) has just computed.
            Tell(DuplicateMessage(Main.nCustomDup[0], Main.nCustomDup[1]),
                 DuplicateExplanation(Main.nCustomDup[0], Main.nCustomDup[1]));
        }
        break;
    default: return;
    }
    Words::InitCustom();
}

void ListEditorPage::ClearList() {
    SetDuplicateMode(false);
    SetGridRows({ListRow{}});
    Main.CustomCol = ColType;
    Main.CustomRow = 0;
    EditCustomRow();
}

// False when the action stopped with a message.
bool ListEditorPage::SaveToFile() {
    const QString path = FileDialogs::SaveTextFile(ProposedFile);
    // A cancelled dialog gives an empty path and counts as done, not as a failure.
    if (path.isEmpty()) return true;
    if (WriteListFile(path, GridRows())) return true;
    Tell(QStringLiteral("Error writing file"));
    return false;
}

// False when the action stopped with a message.
bool ListEditorPage::AppendFromFile() {
    const QString path = FileDialogs::OpenTextFile(QString());
    if (!path.isEmpty()) {
        const FileEntries file = ReadListFile(path);
        if (file.Failed()) {
            Tell(file.Error);
            return false;
        }
        SetDuplicateMode(false);

        // The file's words go after the grid's rows that hold words.
        ListRows kept = GridRows();
        // Blank rows are dropped, and the grid is rebuilt only if some were dropped: 10 rows with
        // 3 blank leave 7.
        std::erase_if(kept, [](const ListRow& row) { return IsBlank(row); });
        if (static_cast<int>(kept.size()) != cl1List->rowCount()) SetGridRows(kept);
        for (const ListRow& entry : file.Rows) {
            // With 495 rows and a 10-row file, 5 rows are appended before the message. Those rows
            // stay, but the false return skips the sort and Words::InitCustom.
            if (cl1List->rowCount() >= MaxEntries) {
                Tell(QStringLiteral("Appending this file will exceed the maximum number of words "
                                    "(500 words) allowed."),
                     QStringLiteral("The append request has been stopped at 500 words."));
                return false;
            }
            AppendEmptyRow();
            SetGridRow(cl1List->rowCount() - 1, entry);
            MarkChanged();
        }
    }
    // This runs even when the dialog was cancelled.
    SortThisCustomList();
    return true;
}

// ---------------------------------------------------------------------------
// Saving and returning

bool ListEditorPage::cl1bnSave_MouseDown(int, int) {
    Main.CustomCol = -1;
    HideCellEditor();
    cl1List->viewport()->update();
    return false;
}

void ListEditorPage::cl1bnSave_Action() {
    if (editorOpen_) {
        // Pressed from the keyboard: the mouse-down step has not run.
        CommitCellEditor();
        cl1bnSave_MouseDown(0, 0);
    }

    cl1List->setEnabled(false);
    const ListRows rows = GridRows();
    const QString name = cl1edName->text();
    const Refusal refusal = CheckSave(rows, name, Preferences::CustomListNo);
    if (refusal.Refused()) {
        Tell(refusal.Message, refusal.Explanation);
        cl1List->setEnabled(true);
        return;
    }
    cl1List->setEnabled(true);

    Preferences::CustomListNo = StoreList(rows, name, Preferences::CustomListNo, Main.SortByEng);
    Preferences::ClearBoardChoicesWithoutList();
    Words::InitCustom();
    Preferences::CustomChanges = false;
    const bool written = Preferences::WritePreferences();
    // The screen changes before any write error is shown, so the message appears over the
    // custom-lists screen.
    Main.ShowScreen(ScreenCustomLists);
    if (!written)
        Tell(QStringLiteral("Error writing file"),
             QStringLiteral("Your lists are kept and will be written again when the program "
                            "closes."));
}

void ListEditorPage::cl1bnCancel_Action() { Main.ShowScreen(ScreenCustomLists); }
