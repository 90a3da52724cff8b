/*
 * Builds and drives the word lists page. The constructor creates the canvases, radio buttons, list
 * boxes, "All" buttons and count labels with provisional rectangles and binds their handlers.
 * UpdateWLScreen recomputes the geometry, sizes and places each control from it, publishes the
 * header column boundaries into Main.ColStartPos and refills the lists. The picker paint stores
 * its hit record in Main's row and column arrays, and the mouse handler loads that record back, so
 * a click is tested against the last paint. Every change of selection, filter or learned mark ends
 * in RefillWordList, which rebuilds both lists from the saved settings.
 */
#include "screens/vocabulary/WordListPage.h"

#include "screens/PageControls.h"
#include "screens/PickerPaint.h"
#include "screens/vocabulary/WordListRules.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/ListBox.h"
#include "shell/Pictures.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

const QColor Black = Colors::Of(0x000000);

// A cell that moves its row's word to the other list.
bool IsArrowCell(int list, int column) { return list == 0 ? column == 3 : column == 0; }

// The to-learn list gets the right arrow because the learned list stands to its right.
const QPixmap& ArrowOf(int list) { return list == 0 ? ArrowRight() : ArrowLeft(); }

}  // namespace

WordListPage::WordListPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    // The rectangles given in this constructor are provisional; UpdateWLScreen and RefillWordList
    // replace each of them.
    wl0BackCanvas = AddCanvas("wl0BackCanvas", -1, this, {160, 69, 33, 26});
    // The back canvas fills the whole page, so it is kept beneath every other control.
    wl0BackCanvas->lower();
    OnPaint(wl0BackCanvas, Bind(&WordListPage::wl0BackCanvas_Paint));

    wl0Canvas = AddCanvas("wl0Canvas", -1, this, {37, 79, 100, 100});
    // The picker canvas must accept focus to take part in the keyboard order set at the end of the
    // constructor.
    wl0Canvas->setFocusPolicy(Qt::StrongFocus);
    OnPaint(wl0Canvas, Bind(&WordListPage::wl0Canvas_Paint));
    OnMouseDown(wl0Canvas, Bind(&WordListPage::wl0Canvas_MouseDown));

    wl0rbCustom.push_back(
        AddRadioButton("wl0rbCustom", 0, this, {149, 101, 227, 20}, " Fixed categories"));
    wl0rbCustom.push_back(
        AddRadioButton("wl0rbCustom", 1, this, {149, 119, 227, 20}, " Custom categories"));
    // The two radio sets have different parents (this page and wl0CanvasCommon), so each set is
    // exclusive on its own and has its own action.
    OnRadioAction(this, Bind(&WordListPage::wl0rbCustom_Action));

    wl0CanvasCommon = AddCanvas("wl0CanvasCommon", -1, this, {463, 195, 222, 90});
    wl0rbCommon.push_back(AddRadioButton("wl0rbCommon", 0, wl0CanvasCommon, {478, 203, 160, 20},
                                         " Common words only"));
    wl0rbCommon.push_back(AddRadioButton("wl0rbCommon", 1, wl0CanvasCommon, {479, 222, 160, 20},
                                         " Less common only"));
    wl0rbCommon.push_back(
        AddRadioButton("wl0rbCommon", 2, wl0CanvasCommon, {478, 242, 160, 20}, " All words"));
    OnRadioAction(wl0CanvasCommon, Bind(&WordListPage::wl0rbCommon_Action));

    const QRect headers[2] = {{102, 259, 100, 25}, {351, 260, 100, 25}};
    for (int i = 0; i < 2; ++i) {
        Canvas* c = AddCanvas("wl0CanvasHeader", i, this, headers[i]);
        OnPaint(c, Bind(&WordListPage::wl0CanvasHeader_Paint, i));
        wl0CanvasHeader.push_back(c);
    }

    const QRect lists[2] = {{68, 296, 210, 157}, {425, 296, 213, 157}};
    // List 0 has four columns (type, English, Spanish, arrow) and list 1 has three (arrow,
    // "English (Spanish)", type).
    const int columns[2] = {4, 3};
    for (int i = 0; i < 2; ++i) {
        ListBox* l = AddListBox("wl0List", i, this, lists[i], columns[i], 16);
        OnCellBackgroundPaint(l, Bind(&WordListPage::wl0List_CellBackgroundPaint, i));
        OnCellClick(l, Bind(&WordListPage::wl0List_CellClick, i));
        OnCellTextPaint(l, Bind(&WordListPage::wl0List_CellTextPaint, i));
        wl0List.push_back(l);
    }

    wl0bn.push_back(AddPictureButton("wl0bn", 0, this, {169, 465, 75, 22}, "All", 12));
    SetButtonPicture(wl0bn[0], ArrowRight(), true);
    wl0bn.push_back(AddPictureButton("wl0bn", 1, this, {357, 465, 60, 22}, "All", 12));
    SetButtonPicture(wl0bn[1], ArrowLeft(), false);
    for (int i = 0; i < 2; ++i) OnAction(wl0bn[i], Bind(&WordListPage::wl0bn_Action, i));

    // The placeholder texts are replaced by the real counts on every refill.
    wl0Text.push_back(AddLabel("wl0Text", 0, this, {102, 510, 132, 20}, "Words to learn : 33"));
    wl0Text.push_back(AddLabel("wl0Text", 1, this, {273, 513, 126, 20}, "Words learned : 33"));

    SetKeyboardOrder({wl0Canvas, wl0List[0], wl0List[1]});
}

// The screen number is ignored; this page has one layout.
void WordListPage::UpdateScreen(int) { UpdateWLScreen(); }

WordListLayout::Geometry WordListPage::PageGeometry() const {
    const QFontMetrics fm(PageControls::FontAt(Preferences::MainFont));
    WordListLayout::Inputs in;
    in.page = Main.Pages->size();
    in.textHeight = fm.height();
    // The lambda holds its own copy of the metrics, so the measure does not depend on this
    // function's locals.
    in.stringWidth = [fm](const QString& text) { return fm.horizontalAdvance(text); };
    in.headHeight = Main.HeadHeight;
    in.arrow = PictureSize(ArrowLeft());
    return WordListLayout::Compute(in);
}

// The result depends on the canvas's current size and position and on the radio button sizes, so
// it is valid only after UpdateWLScreen has set them.
PickerLayout::ListPicker WordListPage::PickerGeometry() const {
    const QFontMetrics fm(PageControls::FontAt(Preferences::MainFont));
    PickerLayout::ListPickerInputs in;
    in.canvas = wl0Canvas->size();
    in.canvasAt = wl0Canvas->pos();
    in.textHeight = fm.height();
    in.stringWidth = [fm](const QString& text) { return fm.horizontalAdvance(text); };
    in.rbCustom0 = wl0rbCustom[0]->size();
    in.rbCustom1 = wl0rbCustom[1]->size();
    in.rbCommon = wl0rbCommon[0]->size();
    in.content = PickerLayout::ContentOf(CategoryPicker::SelectionFromSettings(),
                                         Preferences::nCustomLists);
    return PickerLayout::ComputeListPicker(in);
}

void WordListPage::UpdateWLScreen() {
    const int textSize = Preferences::MainFont;
    // The geometry is stored so that the header paint and RefillWordList's label placement use the
    // same numbers.
    layout_ = PageGeometry();
    const WordListLayout::Geometry& g = layout_;
    const bool custom = Preferences::CustomListSelected;

    wl0BackCanvas->setGeometry(0, 0, Main.Pages->width(), Main.Pages->height());
    for (QRadioButton* b : wl0rbCommon) {
        SetControlFont(b, textSize);
        b->resize(g.rbCommon);
    }
    // While custom lists show, -1 is passed instead of the stored filter, and the filter group is
    // then hidden.
    PageControls::Choose(wl0rbCommon, custom ? -1 : Preferences::Common);
    ShowFilter(!custom);
    for (int i = 0; i < 2; ++i) {
        SetControlFont(wl0rbCustom[i], textSize);
        wl0rbCustom[i]->resize(g.rbCustom[i]);
    }
    PageControls::Choose(wl0rbCustom, custom ? 1 : 0);
    wl0Canvas->setGeometry(g.canvas);

    // The switch and the filter group stand where the picker's geometry puts them.
    const PickerLayout::ListPicker p = PickerGeometry();
    for (int i = 0; i < 2; ++i) wl0rbCustom[i]->move(p.rbCustom[i]);
    PageControls::PlaceGroup(wl0CanvasCommon, p.filter.container, wl0rbCommon,
                             p.filter.members.data());

    for (int i = 0; i < 2; ++i) {
        wl0List[i]->SetTextSize(textSize);
        wl0List[i]->SetDefaultRowHeight(g.R);
        wl0List[i]->SetColumnWidths(g.columnWidths[i]);
        for (int c = 0; c < wl0List[i]->columnCount(); ++c) wl0List[i]->SetColumnCentred(c, true);
        wl0List[i]->setGeometry(g.list[i]);
        wl0CanvasHeader[i]->setGeometry(g.header[i]);
        SetControlFont(wl0bn[i], textSize);
        wl0bn[i]->setGeometry(g.button[i]);
        SetControlFont(wl0Text[i], textSize);
        // Only the top and height are set here; RefillWordList sets the left edge and width once
        // the label text is known.
        wl0Text[i]->move(wl0Text[i]->x(), g.labelTop[i]);
        wl0Text[i]->resize(wl0Text[i]->width(), g.allButton.height());
    }
    for (int k = 0; k < 3; ++k) {
        Main.ColStartPos[10 + k] = g.header0Columns[k];
        Main.ColStartPos[14 + k] = g.header1Columns[k];
    }
    RefillWordList();
}

void WordListPage::ShowFilter(bool shown) {
    // Hidden with its buttons, so custom lists under it stay clickable.
    wl0CanvasCommon->setVisible(shown);
    for (QRadioButton* b : wl0rbCommon) b->setVisible(shown);
}

void WordListPage::RefillWordList() {
    // Both lists come from the saved selection and filter, not from any state on this page.
    const auto lists = WordListRules::FillLists(CategoryPicker::SelectionFromSettings(),
                                                Preferences::Common);
    for (int i = 0; i < 2; ++i) {
        ListBox* list = wl0List[i];
        std::vector<ListBox::Row> rows(lists[i].size());
        for (size_t r = 0; r < rows.size(); ++r) {
            const WordListRules::Row& row = lists[i][r];
            rows[r].cells = row.cells;
            // The word number rides as the tag of the row's first cell; the click and "All"
            // handlers read it back with CellTag(row, 0).
            rows[r].tags = {QString::number(row.word)};
        }
        list->SetRows(std::move(rows));
    }
    wl0Text[0]->setText(WordListRules::ToLearnText(static_cast<int>(lists[0].size())));
    wl0Text[1]->setText(WordListRules::LearnedText(static_cast<int>(lists[1].size())));

    // Both labels as wide as the words-to-learn text and two more letters.
    const QFontMetrics fm(PageControls::FontAt(Preferences::MainFont));
    const int labelWidth = fm.horizontalAdvance(wl0Text[0]->text() + QStringLiteral("XX"));
    const std::array<int, 2> lefts = WordListLayout::LabelLefts(layout_, labelWidth);
    for (int i = 0; i < 2; ++i) {
        wl0Text[i]->setGeometry(lefts[i], wl0Text[i]->y(), labelWidth, wl0Text[i]->height());
        // After a refill the rows hold different words, so both lists are left with no selection
        // and no current cell.
        wl0List[i]->clearSelection();
        wl0List[i]->setCurrentCell(-1, -1);
        wl0List[i]->viewport()->update();
    }
}

// ---------------------------------------------------------------------------
// Paints

void WordListPage::wl0BackCanvas_Paint(Graphics& g) {
    g.SetForeColor(Colors::Of(Colors::ColorPage));
    g.FillRect(0, 0, wl0BackCanvas->width(), wl0BackCanvas->height());
}

void WordListPage::wl0Canvas_Paint(Graphics& g) {
    // The picker geometry is recomputed on every paint, so it follows the current selection and
    // canvas size.
    const PickerLayout::ListPicker p = PickerGeometry();
    g.SetForeColor(Colors::Of(Colors::ColorPage));
    g.FillRect(0, 0, wl0Canvas->width(), wl0Canvas->height());
    g.SetTextSize(Preferences::MainFont);

    g.SetForeColor(Colors::Of(Colors::ColorBand));
    // The instruction band and the picker box are filled to height p.B and then outlined in black.
    g.FillRect(p.instructionBox.x(), 0, p.instructionBox.width(), p.B);
    g.SetForeColor(Main.ColorBox);
    g.FillRect(p.pickerBox.x(), 0, p.pickerBox.width(), p.B);
    g.SetForeColor(Black);
    g.DrawRect(p.instructionBox.x(), 0, p.instructionBox.width(), p.B);
    g.DrawRect(p.pickerBox.x(), 0, p.pickerBox.width(), p.B);
    for (const auto& [text, at] : p.lines) g.DrawString(text, at.x(), at.y());

    const CategoryPicker::Selection s = CategoryPicker::SelectionFromSettings();
    PickerPaint::DrawColumns(Main, g, p.columns, CategoryPicker::PickerCells(s, Preferences::nCustomLists));
    // The hit record must be stored on every paint; wl0Canvas_MouseDown loads it to map a click to
    // a picker cell.
    CategoryPicker::StoreHitRecord(p.hit, Main.RowStartPos, Main.ColStartPos);

    // The filter box is drawn only for fixed categories, matching ShowFilter.
    if (!s.customLists) PickerPaint::DrawFilterBox(g, p.filter.box, Main.ColorBox);
}

void WordListPage::wl0CanvasHeader_Paint(int index, Graphics& g) {
    const Canvas* header = wl0CanvasHeader[index];
    const int W = header->width();
    const int H = header->height();
    const int HH = Main.HeadHeight;
    g.SetForeColor(Colors::Of(Colors::ColorHeader));
    // Only the top HH pixels get the header colour; the outline covers the whole canvas, list area
    // included.
    g.FillRect(0, 0, W, HH);
    g.SetForeColor(Black);
    g.DrawRect(0, 0, W, H);
    g.DrawLine(0, HH, W, HH);
    g.SetTextSize(Preferences::MainFont);
    const int th = g.TextHeight();

    const auto title = [&](const QString& text, int a, int b) {
        // The title is centred between a and b: with a 0, b 50 and a 30-pixel-wide text it starts
        // at 10.
        g.DrawString(text, TextRules::ToInt(a + (b - a - g.StringWidth(text)) / 2.0), th);
    };
    if (index == 0) {
        const auto& c = layout_.header0Columns;
        for (int x : c) g.DrawLine(x, 0, x, HH);
        title(QStringLiteral("Type"), 0, c[0]);
        title(QStringLiteral("English"), c[0], c[1]);
        title(QStringLiteral("Spanish"), c[1], c[2]);
    } else {
        const auto& c = layout_.header1Columns;
        // Only the first two boundaries get a line; c[2] serves only as the right end of the
        // "Type" title.
        g.DrawLine(c[0], 0, c[0], HH);
        g.DrawLine(c[1], 0, c[1], HH);
        title(QStringLiteral("English (Spanish)"), c[0], c[1]);
        title(QStringLiteral("Type"), c[1], c[2]);
    }
}

bool WordListPage::wl0List_CellBackgroundPaint(int index, Graphics& g, int row, int column) {
    const ListBox* list = wl0List[index];
    g.SetForeColor(Colors::Of(Colors::ColorPlain));
    g.FillRect(0, 0, list->columnWidth(column), list->rowHeight(row));
    // Rows at or past rowCount, and non-arrow cells, get only the plain fill and return false.
    if (!IsArrowCell(index, column) || row >= list->rowCount()) return false;
    const QPixmap& arrow = ArrowOf(index);
    g.DrawPicture(arrow, 5,
                  TextRules::ToInt((list->DefaultRowHeight() - PictureSize(ArrowLeft()).height()) / 2.0));
    return true;
}

bool WordListPage::wl0List_CellTextPaint(int index, Graphics& g, int row, int column, int x,
                                         int y) {
    // Black in every row, the selected one too.
    g.SetForeColor(Black);
    g.DrawString(wl0List[index]->ShownCell(g, row, column), x, y);
    return true;
}

// ---------------------------------------------------------------------------
// Clicks and buttons

bool WordListPage::wl0Canvas_MouseDown(int x, int y) {
    // The record loaded here is the one the last paint of wl0Canvas stored.
    const auto cell =
        CategoryPicker::HitPicker(CategoryPicker::LoadHitRecord(Main.RowStartPos, Main.ColStartPos), x, y);
    CategoryPicker::Selection s = CategoryPicker::SelectionFromSettings();
    // A click on the chosen category or sub-category chooses it again.
    if (cell && CategoryPicker::ApplyPickerClick(s, *cell, Preferences::nCustomLists, true)) {
        CategoryPicker::SaveSelection(s);
        RefillWordList();
        wl0Canvas->update();
    }
    return false;
}

void WordListPage::wl0rbCommon_Action(int index) {
    // 0 means common only, 1 less common only and 2 all words.
    Preferences::Common = index;
    RefillWordList();
}

void WordListPage::wl0rbCustom_Action(int index) {
    CategoryPicker::Selection s = CategoryPicker::SelectionFromSettings();
    // The source switch is saved, and the filter shown or hidden, only when SwitchSource returns
    // true; the lists are refilled either way.
    if (CategoryPicker::SwitchSource(s, index == 1)) {
        CategoryPicker::SaveSelection(s);
        ShowFilter(!s.customLists);
        // Back on fixed categories, a filter group left with no button chosen gets the stored
        // filter chosen again.
        if (!s.customLists && !PageControls::AnyChosen(wl0rbCommon))
            PageControls::Choose(wl0rbCommon, Preferences::Common);
    }
    RefillWordList();
    wl0Canvas->update();
}

bool WordListPage::wl0List_CellClick(int index, int row, int column, int, int) {
    const ListBox* list = wl0List[index];
    bool moved = false;
    if (row >= 0 && row < list->rowCount() && IsArrowCell(index, column)) {
        bool ok = false;
        const int w = list->CellTag(row, 0).toInt(&ok);
        if (ok) {
            // A click in the to-learn list marks the word learned; a click in the learned list
            // unmarks it.
            WordListRules::SetLearned(w, index == 0);
            moved = true;
        }
    }
    RefillWordList();
    // After a move the row under the pointer holds another word: no row is
    // chosen for it.
    return moved;
}

void WordListPage::wl0bn_Action(int index) {
    const ListBox* list = wl0List[index];
    for (int r = 0; r < list->rowCount(); ++r) {
        bool ok = false;
        const int w = list->CellTag(r, 0).toInt(&ok);
        // List 0 holds only unlearned words and list 1 only learned ones, so flipping each listed
        // mark moves every row to the other list.
        if (ok && w >= 0 && w < Words::nWords) Words::Learned[w] = !Words::Learned[w];
    }
    // Learned is flipped directly here rather than through SetLearned. For a selected custom list,
    // SetListFlags then sets the flag of every entry of that list, learned when the button is
    // under list 0.
    if (Preferences::CustomListSelected && Preferences::SelectedCategory >= Words::FirstCustomCategory)
        WordListRules::SetListFlags(Preferences::SelectedCategory - Words::FirstCustomCategory,
                                    index == 0);
    RefillWordList();
}
