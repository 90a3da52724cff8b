/*
 * Builds the vocabulary test page's controls and lays them out from what WordTestLayout computes.
 * The constructor creates the picker canvas, the two source radio buttons, the filter group, a
 * test canvas that spans the page, twenty answer fields and four buttons, and binds each to its
 * handler. UpdateWTScreen first stores the measures in measures_, sizes fonts and controls and
 * stretches the test canvas over the page, then computes the grid and moves everything into place.
 * PageGrid reads both measures_ and the canvas height, so both must be set before the grid is
 * computed. Picker clicks and radio choices save the selection and refill the test, and a refill
 * redraws the screen only when new test data is produced.
 */
#include "screens/vocabulary/WordTestPage.h"

#include "generation/TestData.h"
#include "screens/PageControls.h"
#include "screens/vocabulary/WordTestRules.h"
#include "shell/Canvas.h"
#include "shell/Pictures.h"
#include "shell/TextField.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <algorithm>

WordTestPage::WordTestPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    // These rectangles are only starting places: UpdateWTScreen resizes and moves most controls,
    // though the spacer keeps its top and height.
    wt0Canvas = AddCanvas("wt0Canvas", -1, this, {141, 107, 100, 100});
    OnPaint(wt0Canvas, Bind(&WordTestPage::wt0Canvas_Paint));
    OnMouseDown(wt0Canvas, Bind(&WordTestPage::wt0Canvas_MouseDown));

    wt0rbCustom.push_back(
        AddRadioButton("wt0rbCustom", 0, this, {72, 219, 227, 20}, " Fixed categories"));
    wt0rbCustom.push_back(
        AddRadioButton("wt0rbCustom", 1, this, {72, 247, 146, 20}, " Custom categories"));
    OnRadioAction(this, Bind(&WordTestPage::wt0rbCustom_Action));

    wt0CanvasCommon = AddCanvas("wt0CanvasCommon", -1, this, {65, 280, 179, 82});
    OnPaint(wt0CanvasCommon, Bind(&WordTestPage::wt0CanvasCommon_Paint));
    wt0rbCommon.push_back(
        AddRadioButton("wt0rbCommon", 0, wt0CanvasCommon, {73, 286, 160, 20}, " Common words"));
    wt0rbCommon.push_back(
        AddRadioButton("wt0rbCommon", 1, wt0CanvasCommon, {73, 307, 160, 20}, " Less common"));
    wt0rbCommon.push_back(
        AddRadioButton("wt0rbCommon", 2, wt0CanvasCommon, {73, 335, 160, 20}, " All words"));
    OnRadioAction(wt0CanvasCommon, Bind(&WordTestPage::wt0rbCommon_Action));

    wt0CanvasTest = AddCanvas("wt0CanvasTest", -1, this, {456, 231, 100, 126});
    OnPaint(wt0CanvasTest, Bind(&WordTestPage::wt0CanvasTest_Paint));
    OnMouseDown(wt0CanvasTest, Bind(&WordTestPage::wt0CanvasTest_MouseDown));
    // It spans the page, below every other control.
    wt0CanvasTest->lower();

    // The field tops hold only until the first UpdateWTScreen moves each field to g.fields[k].
    const int tops[20] = {131, 151, 171, 191, 211, 231, 251, 271, 291, 312,
                          334, 354, 374, 394, 414, 434, 454, 474, 494, 515};
    TextFieldStyle answer;
    answer.border = false;
    answer.focusRing = false;
    answer.centred = true;
    std::vector<QWidget*> order;
    // The twenty fields match WordTestLayout::Rows; UpdateWTScreen hides those past the test's
    // question count.
    for (int i = 0; i < 20; ++i) {
        TextField* f = AddAnswerField(i, {311, tops[i], 80, 16}, answer);
        order.push_back(f);
    }

    wt0Spacer = AddRectangle("wt0Spacer", -1, this, {417, 159, 223, 13}, QColor(0xFF, 0xFF, 0xFF),
                             1, QColor(0, 0, 0));
    wt0Spacer->hide();

    const QRect buttons[4] = {
        {100, 415, 141, 20}, {411, 473, 80, 20}, {523, 471, 80, 20}, {456, 430, 80, 20}};
    const char* captions[4] = {"Start a new test", "Fill all", "Check all", "Print"};
    // Each button is bound with its index, and wt0bn_Action switches on it (0 new test, 1 fill
    // all, 2 check all, 3 print), so the captions must stay in this order.
    for (int i = 0; i < 4; ++i) {
        wt0bn.push_back(AddPushButton("wt0bn", i, this, buttons[i], captions[i]));
        OnAction(wt0bn[i], Bind(&WordTestPage::wt0bn_Action, i));
    }

    // Tab moves through the answer fields from the top row down.
    SetKeyboardOrder(order);
}

void WordTestPage::UpdateScreen(int) { UpdateWTScreen(true); }

QLineEdit* WordTestPage::Field(int row) const { return Main.AnswerField(row); }

// A row without a field reads as an empty answer, so the rules see it as blank.
QString WordTestPage::Typed(int row) const {
    const QLineEdit* f = Field(row);
    return f ? f->text() : QString();
}

WordTestLayout::Metrics WordTestPage::PageMetrics() {
    return {[](const QString& text, int size) {
                return QFontMetrics(PageControls::FontAt(size)).horizontalAdvance(text);
            },
            [](int size) { return QFontMetrics(PageControls::FontAt(size)).height(); }};
}

WordTestLayout::Measures WordTestPage::PageMeasures() const {
    WordTestLayout::MeasureInputs in;
    in.page = Main.Pages->size();
    in.mainFont = Preferences::MainFont;
    in.metrics = PageMetrics();
    // The score column is sized for the wider of the two mark pictures, so either one fits.
    in.markWidth = std::max(PictureSize(CorrectSmall()).width(), PictureSize(WrongSmall()).width());
    // Only the test's questions are measured, in row order, so shownPrompts[row] stays aligned
    // with the row the click handler compares it against.
    for (int k = 0; k < WordTestRules::Questions(); ++k) {
        in.prompts << TestData::EngTrans[k];
        in.answers << TestData::Answer[k];
    }
    return WordTestLayout::Measure(in);
}

WordTestLayout::Grid WordTestPage::PageGrid() const {
    WordTestLayout::GridInputs in;
    in.canvasHeight = wt0CanvasTest->height();
    in.headHeight = Main.HeadHeight;
    in.mainFont = Preferences::MainFont;
    in.metrics = PageMetrics();
    in.measures = measures_;
    return WordTestLayout::ComputeGrid(in);
}

PickerLayout::TestPicker WordTestPage::PickerGeometry() const {
    PickerLayout::TestPickerInputs in;
    in.canvas = wt0Canvas->size();
    in.canvasAt = wt0Canvas->pos();
    const QFontMetrics fm(PageControls::FontAt(Preferences::MainFont));
    in.stringWidth = [fm](const QString& text) { return fm.horizontalAdvance(text); };
    in.rbCommon = wt0rbCommon[0]->size();
    in.content = PickerLayout::ContentOf(CategoryPicker::SelectionFromSettings(),
                                         Preferences::nCustomLists);
    return PickerLayout::ComputeTestPicker(in);
}

// The group canvas and its buttons are hidden together.
void WordTestPage::ShowFilter(bool shown) {
    // Hidden with its buttons, so custom lists under it stay clickable.
    wt0CanvasCommon->setVisible(shown);
    for (QRadioButton* b : wt0rbCommon) b->setVisible(shown);
}

// UpdateScreen passes true and resets the radio buttons from Preferences; a refill passes false
// and leaves them as they are.
void WordTestPage::UpdateWTScreen(bool setChoices) {
    const int textSize = Preferences::MainFont;
    // This must come before PageGrid, which reads measures_ rather than a local copy.
    measures_ = PageMeasures();
    const WordTestLayout::Measures& m = measures_;
    const bool custom = Preferences::CustomListSelected;

    for (int i = 0; i < 2; ++i) {
        SetControlFont(wt0rbCustom[i], textSize);
        wt0rbCustom[i]->resize(m.rbCustom[i]);
    }
    if (setChoices) PageControls::Choose(wt0rbCustom, custom ? 1 : 0);
    for (QRadioButton* b : wt0rbCommon) {
        SetControlFont(b, textSize);
        b->resize(m.rbCommon);
    }
    if (setChoices) PageControls::Choose(wt0rbCommon, Preferences::Common);
    ShowFilter(!custom);
    for (int i = 0; i < 4; ++i) {
        // The first button keeps the main font, while the other three take buttonFont so that all
        // three fit side by side within the table's width.
        SetControlFont(wt0bn[i], i == 0 ? textSize : m.buttonFont);
        wt0bn[i]->resize(i == 0 ? m.button0 : m.button);
    }
    for (int k = 0; k < WordTestLayout::Rows; ++k) {
        SetControlFont(Main.AllEdit[k], m.calcFont);
        Main.AllEdit[k]->resize(m.field);
        Main.AllEdit[k]->setVisible(k < WordTestRules::Questions());
    }
    // The canvas must reach full height before PageGrid runs, because ComputeGrid takes
    // canvasHeight from it.
    wt0CanvasTest->setGeometry(0, 0, Main.Pages->width(), Main.Pages->height());
    wt0Spacer->setGeometry(m.spacerLeft, wt0Spacer->y(), m.spacerWidth, wt0Spacer->height());

    // The table's geometry places the fields, the buttons, the switch and
    // the picker; the picker's places its filter group.
    const WordTestLayout::Grid g = PageGrid();
    for (int k = 0; k < WordTestLayout::Rows; ++k) Main.AllEdit[k]->move(g.fields[k]);
    for (int i = 0; i < 4; ++i) wt0bn[i]->move(g.buttons[i]);
    for (int i = 0; i < 2; ++i) wt0rbCustom[i]->move(g.rbCustom[i]);
    wt0Canvas->setGeometry(g.picker);
    // The filter group is placed only when it is shown; with custom lists it stays hidden wherever
    // it was.
    if (!custom) {
        const PickerLayout::TestPicker p = PickerGeometry();
        PageControls::PlaceGroup(wt0CanvasCommon, p.filter.container, wt0rbCommon,
                                 p.filter.members.data());
    }
    wt0CanvasTest->update();
    wt0Canvas->update();
}

void WordTestPage::RefillWordTest() {
    // Twenty questions are asked for, then clamped to the list's size; for example, a list of 12
    // words gives a 12-question test.
    TestData::nWordsInTest = 20;
    TestData::GetWordList(Preferences::CustomListSelected, 0);
    if (TestData::nWordsInList < TestData::nWordsInTest)
        TestData::nWordsInTest = TestData::nWordsInList;
    // When no test data comes back, the fields, counters and layout stay as they were, but focus
    // still returns to row 0.
    if (TestData::GetTestDataMain()) {
        // A test of 0 or 1 question starts from 0/0 too.
        WordTestRules::ClearCounters();
        for (int k = 0; k < WordTestLayout::Rows; ++k) Main.AllEdit[k]->setText(QString());
        UpdateWTScreen(false);
    }
    Main.AllEdit[0]->setFocus(Qt::OtherFocusReason);
    Main.SelectedWTRow = 0;
}

// ---------------------------------------------------------------------------
// The picker and its filters

bool WordTestPage::wt0Canvas_MouseDown(int x, int y) {
    // The hit test uses the positions Main holds in RowStartPos and ColStartPos.
    const auto cell = CategoryPicker::HitPicker(
        CategoryPicker::LoadHitRecord(Main.RowStartPos, Main.ColStartPos), x, y);
    CategoryPicker::Selection s = CategoryPicker::SelectionFromSettings();
    // A click on the chosen category or sub-category changes nothing here.
    if (cell && CategoryPicker::ApplyPickerClick(s, *cell, Preferences::nCustomLists)) {
        CategoryPicker::SaveSelection(s);
        wt0Canvas->update();
        RefillWordTest();
    }
    return false;
}

void WordTestPage::wt0rbCommon_Action(int index) {
    // Clicking the filter that is already chosen neither saves anything nor refills the test.
    if (index == Preferences::Common) return;
    Preferences::Common = index;
    RefillWordTest();
}

void WordTestPage::wt0rbCustom_Action(int index) {
    CategoryPicker::Selection s = CategoryPicker::SelectionFromSettings();
    // The selection is saved and the filter shown or hidden only when SwitchSource reports a
    // change; the repaint and the refill happen either way.
    if (CategoryPicker::SwitchSource(s, index == 1)) {
        CategoryPicker::SaveSelection(s);
        ShowFilter(!s.customLists);
    }
    // The picker shows its new mode even when no test can be drawn.
    wt0Canvas->update();
    RefillWordTest();
}

void WordTestPage::wt0CanvasCommon_Paint(Graphics&) {}
