#pragma once
// Page 1: the vocabulary test (screen 1). Its answer fields are members 0 to
// 19 of the main window's family AllEdit.
//
// One geometry (WordTestLayout, PickerLayout) serves the whole page: the
// update routine sizes and places the controls from it, the paints draw
// from it and record the rows and the picker's cells that the clicks test.

#include "screens/vocabulary/PickerLayout.h"
#include "screens/vocabulary/WordTestLayout.h"
#include "shell/FormPage.h"

#include <vector>

class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

class WordTestPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageWordTest;

    explicit WordTestPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    void UpdateWTScreen(bool setChoices);
    void RefillWordTest() override;
    void PrintWordTest();
    // The printed worksheet, drawn on a page of `pageWidth` x `pageHeight`.
    void DrawPrintedTest(Graphics& g, int pageWidth, int pageHeight);

    // Return in an answer field marks its row and moves on; a text change
    // keeps the field's tooltip.
    void AnswerFieldReturn(int index) override;
    void AnswerFieldChanged(int index) override;
    QString AnswerFieldCharacters(int index) const override;

    Canvas* wt0Canvas = nullptr;
    std::vector<QRadioButton*> wt0rbCustom;   // 0 fixed categories, 1 custom lists
    Canvas* wt0CanvasCommon = nullptr;
    std::vector<QRadioButton*> wt0rbCommon;   // 0 common, 1 less common, 2 all
    Canvas* wt0CanvasTest = nullptr;
    QFrame* wt0Spacer = nullptr;              // never shown; its left and width are the table's
    std::vector<QPushButton*> wt0bn;          // new test, fill all, check all, print

    void wt0Canvas_Paint(Graphics& g);
    bool wt0Canvas_MouseDown(int x, int y);
    void wt0rbCustom_Action(int index);
    void wt0CanvasCommon_Paint(Graphics& g);
    void wt0rbCommon_Action(int index);
    void wt0CanvasTest_Paint(Graphics& g);
    bool wt0CanvasTest_MouseDown(int x, int y);
    void wt0bn_Action(int index);

    // The program's font as the page measures it.
    static WordTestLayout::Metrics PageMetrics();
    // The geometry of the page and of the picker as they stand.
    WordTestLayout::Measures PageMeasures() const;
    WordTestLayout::Grid PageGrid() const;
    PickerLayout::TestPicker PickerGeometry() const;

private:
    QLineEdit* Field(int row) const;
    QString Typed(int row) const;
    void FocusField(int row);
    void ShowFilter(bool shown);
    WordTestLayout::Measures measures_;
};
