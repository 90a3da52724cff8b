#pragma once
// Page 9: the custom-list editor (screen 14).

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
};
