#pragma once
// Page 9: the custom-list editor (screen 14).
//
// ListEditorPage.cpp   controls, layout, the grid and the cell editor's place
// ListEditorPaint.cpp  the column titles and the cells' backgrounds
// ListEditorEdit.cpp   clicks on the grid, keys and text in the cell editor
//                      and the name field
// ListEditorTools.cpp  the six tool buttons, saving and returning

#include "screens/custom_lists/CustomListRules.h"
#include "screens/custom_lists/ListEditorLayout.h"
#include "shell/FormPage.h"

#include <vector>

class QLabel;
class QPushButton;

class ListEditorPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageListEditor;

    explicit ListEditorPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    QWidget* FocusControl(int screenNo) override;
    bool HasUnsavedChanges() const override;
    void UpdateCL1Screen();

    // Save to file, Append from file, Clear list, Sort English, Sort Spanish,
    // Check duplicates.
    std::vector<QPushButton*> cl1bn;
    Canvas* cl1Canvas = nullptr;         // draws nothing; texts are measured on it
    Canvas* cl1CanvasHeader = nullptr;
    ListBox* cl1List = nullptr;
    TextField* cl1Edit = nullptr;        // the cell editor
    QLabel* cl1lblName = nullptr;
    TextField* cl1edName = nullptr;
    QPushButton* cl1bnCancel = nullptr;
    // Enabled exactly while the list holds changes that are not saved.
    QPushButton* cl1bnSave = nullptr;

    bool cl1List_MouseDown(int x, int y);
    void cl1List_GotFocus();
    bool cl1List_CellBackgroundPaint(Graphics& g, int row, int column);
    void cl1CanvasHeader_Paint(Graphics& g);
    void cl1bn_Action(int index);
    void cl1bnSave_Action();
    bool cl1bnSave_MouseDown(int x, int y);
    void cl1edName_GotFocus();
    void cl1edName_TextChange();
    bool cl1edName_KeyDown(const QString& key);
    void cl1bnCancel_Action();
    bool cl1Edit_KeyDown(const QString& key);
    void cl1Edit_TextChange();
    void cl1Edit_GotFocus();

    // Places the cell editor over cell (CustomRow, CustomCol), fills it and
    // gives it the focus, or hides it; refuses rows from 500 on.
    void EditCustomRow();
    // Rebuilds the grid from its rows that hold words, in sorted order.
    void SortThisCustomList();
    // Recomputes the duplicate marks while duplicate checking is on.
    void CheckCustomDups();
    void ClearCustomDups();

    // Fills the grid and the name field before the editor is shown.
    void OpenList(const CustomLists::ListRows& rows, const QString& name);
    // The grid's rows as they stand.
    CustomLists::ListRows GridRows() const;
    // True while the cell editor stands over a cell (it may be scrolled out
    // of view).
    bool CellEditorOpen() const { return editorOpen_; }
    const CustomLists::EditorGeometry& Layout() const { return layout_; }

private:
    CustomLists::ListRow GridRow(int row) const;
    void SetGridRows(const CustomLists::ListRows& rows);
    void SetGridRow(int row, const CustomLists::ListRow& cells);
    void AppendEmptyRow();
    int ColumnAt(int x, int y) const;
    bool IsTextCell(int row, int column) const;
    void RepaintDeleteMark(int row);

    // The cell editor: its place follows the grid's scrolling.
    void PlaceCellEditor();
    void HideCellEditor();
    void HideKeepingFocus();
    bool CommitCellEditor();
    void ScrollIntoView(int row);

    // "Save changes" on, and the list marked as changed.
    void MarkChanged();
    void SetDuplicateMode(bool on);

    bool SaveToFile();
    bool AppendFromFile();
    void ClearList();

    CustomLists::EditorGeometry layout_;
    bool editorOpen_ = false;
    bool movingFocus_ = false;  // the grid keeps a focus it is given meanwhile
    int filling_ = 0;           // > 0 while the program fills the fields
    QString lastEditText_;      // the cell editor's text after its last change
};
