/*
 * Builds the vocabulary search page and keeps its layout in step with the text size and the
 * panel's size. The constructor creates every control at provisional rectangles. UpdateOP1Screen
 * then measures the captions, calls SearchLayout::LayOut, moves each control to its rectangle, and
 * writes the four column edges into the main window's ColStartPos, which the header paint reads
 * back. The search buttons refill the list through RefillSearchList, which reads the mode radios
 * and the search field; the field lives among the main window's answer fields and is looked up by
 * index each time.
 */
#include "screens/vocabulary/SearchPage.h"

#include "screens/vocabulary/SearchRules.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/ListBox.h"
#include "shell/TextField.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// The slot of the search field among the main window's answer fields; SearchField looks it up
// there.
constexpr int SearchFieldIndex = 22;
// The header painter's column edges in the main window's layout record.
constexpr int FirstColumnEdge = 10;

QFontMetrics MetricsAt(int textSize) {
    QFont font(ProgramFontFamily());
    // A text size of zero or less still yields metrics, at one pixel.
    font.setPixelSize(textSize > 0 ? textSize : 1);
    return QFontMetrics(font);
}

}  // namespace

SearchPage::SearchPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    // These rectangles hold only until UpdateOP1Screen places the controls.
    op1Canvas = AddCanvas("op1Canvas", -1, this, {209, 72, 381, 29});
    OnPaint(op1Canvas, Bind(&SearchPage::op1Canvas_Paint));

    // The search reads which of these is on; they have no handler.
    op1rbSearch.push_back(AddRadioButton("op1rbSearch", 0, this, {41, 106, 217, 20},
                                         " Search for words containing :", true));
    op1rbSearch.push_back(AddRadioButton("op1rbSearch", 1, this, {41, 138, 225, 20},
                                         " Search for words starting with :"));

    TextFieldStyle search;
    search.focusRing = false;
    search.centred = true;
    // Only the keyboard order uses f; later code reaches the field through SearchField.
    TextField* f = AddAnswerField(SearchFieldIndex, {291, 123, 169, 22}, search);

    op1bnClear = AddPictureButton("op1bnClear", -1, this, {462, 123, 60, 22}, "Clear", 12);
    op1bnClear->setFocusPolicy(Qt::NoFocus);
    OnAction(op1bnClear, Bind(&SearchPage::op1bnClear_Action));

    // Index 0 searches Spanish, since op1bnSearch_Action passes index == 0 as the spanish flag.
    op1bnSearch.push_back(
        AddPushButton("op1bnSearch", 0, this, {541, 106, 158, 20}, "Search Spanish"));
    op1bnSearch.push_back(
        AddPushButton("op1bnSearch", 1, this, {541, 138, 158, 20}, "Search English"));
    for (int i = 0; i < 2; ++i) OnAction(op1bnSearch[i], Bind(&SearchPage::op1bnSearch_Action, i));

    op1CanvasHeader = AddCanvas("op1CanvasHeader", -1, this, {64, 180, 100, 25});
    OnPaint(op1CanvasHeader, Bind(&SearchPage::op1CanvasHeader_Paint));

    op1List = AddListBox("op1List", -1, this, {64, 217, 612, 227}, 4, 0);

    op1bnReturn =
        AddPushButton("op1bnReturn", -1, this, {273, 517, 205, 20}, "Return to options screen");
    OnAction(op1bnReturn, Bind(&SearchPage::op1bnReturn_Action));

    SetKeyboardOrder({f, op1List});
}

// May return null; each caller here checks before use.
QLineEdit* SearchPage::SearchField() const { return Main.AnswerField(SearchFieldIndex); }

void SearchPage::UpdateScreen(int) { UpdateOP1Screen(); }

// Sizes and places every control for the text size and the page's size. The
// search text, the mode and the rows found stay as they are.
void SearchPage::UpdateOP1Screen() {
    const int size = Preferences::MainFont;
    const QFontMetrics metrics = MetricsAt(size);
    QLineEdit* field = SearchField();

    SearchLayout::Input in;
    in.Panel = Main.Pages->size();
    in.TextHeight = metrics.height();
    in.HeadHeight = Main.HeadHeight;
    // Without a field, the layout keeps Input's default width.
    if (field) in.FieldWidth = field->width();
    // The second radio's caption sizes both radios, and the first search button's caption sizes
    // both search buttons.
    in.RadioCaptionWidth = metrics.horizontalAdvance(op1rbSearch[1]->text());
    in.SearchCaptionWidth = metrics.horizontalAdvance(op1bnSearch[0]->text());
    in.ReturnCaptionWidth = metrics.horizontalAdvance(op1bnReturn->text());
    in.ClearCaptionWidth = metrics.horizontalAdvance(op1bnClear->text());
    in.TypeWidth = metrics.horizontalAdvance(SearchLayout::TypeSample);
    layout_ = SearchLayout::LayOut(in);

    for (QWidget* control : std::initializer_list<QWidget*>{
             op1Canvas, op1CanvasHeader, op1rbSearch[0], op1rbSearch[1], op1bnSearch[0],
             op1bnSearch[1], op1bnReturn, op1bnClear})
        SetControlFont(control, size);
    op1Canvas->setGeometry(layout_.Canvas);
    for (int i = 0; i < 2; ++i) {
        op1rbSearch[i]->setGeometry(layout_.Radios[i]);
        op1bnSearch[i]->setGeometry(layout_.Search[i]);
    }
    if (field) {
        SetControlFont(field, size);
        field->setGeometry(layout_.Field);
    }
    op1bnClear->setGeometry(layout_.Clear);
    op1CanvasHeader->setGeometry(layout_.Header);
    op1List->SetTextSize(size);
    op1List->SetDefaultRowHeight(layout_.RowHeight);
    op1List->SetColumnWidths(SearchLayout::ColumnWidthsText(layout_));
    for (int c = 0; c < 4; ++c) op1List->SetColumnCentred(c, true);
    op1List->setGeometry(layout_.List);
    op1bnReturn->setGeometry(layout_.Return);

    // The header paint reads these four entries, so they are written before its update below.
    for (int i = 0; i < 4; ++i) Main.ColStartPos[FirstColumnEdge + i] = layout_.ColumnEdges[i];
    op1Canvas->update();
    op1CanvasHeader->update();
}

void SearchPage::op1Canvas_Paint(Graphics& g) {
    g.SetTextSize(Preferences::MainFont);
    const auto box = SearchLayout::InstructionBox(
        op1Canvas->size(), g.TextHeight(),
        g.StringWidth(SearchLayout::BoxMargin + SearchLayout::Line2),
        g.StringWidth(SearchLayout::Line1), g.StringWidth(SearchLayout::Line2));
    g.SetForeColor(Colors::Of(Colors::ColorBand));
    g.FillRect(box.Box.x(), box.Box.y(), box.Box.width(), box.Box.height());
    g.SetForeColor(QColor(0, 0, 0));
    g.DrawRect(box.Box.x(), box.Box.y(), box.Box.width(), box.Box.height());
    g.DrawString(SearchLayout::Line1, box.Lines[0].x(), box.Lines[0].y());
    g.DrawString(SearchLayout::Line2, box.Lines[1].x(), box.Lines[1].y());
}

void SearchPage::op1CanvasHeader_Paint(Graphics& g) {
    const int W = op1CanvasHeader->width();
    const int H = op1CanvasHeader->height();
    const int HH = Main.HeadHeight;
    g.SetForeColor(Colors::Of(Colors::ColorHeader));
    g.FillRect(0, 0, W, HH);
    g.SetForeColor(QColor(0, 0, 0));
    g.DrawRect(0, 0, W, H);
    g.DrawLine(0, HH, W, HH);
    // edges[0] is the header's left, so the first title centres between 0 and the type column's
    // edge.
    std::array<int, 5> edges{0};
    for (int i = 0; i < 4; ++i) {
        edges[i + 1] = Main.ColStartPos[FirstColumnEdge + i];
        g.DrawLine(edges[i + 1], 0, edges[i + 1], HH);
    }
    g.SetTextSize(Preferences::MainFont);
    // The titles' baseline sits one text height below the header's top.
    const int baseline = g.TextHeight();
    for (int i = 0; i < 4; ++i) {
        const QString& title = SearchLayout::Titles[i];
        g.DrawString(title, SearchLayout::CentredLeft(edges[i], edges[i + 1], g.StringWidth(title)),
                     baseline);
    }
}

void SearchPage::op1bnSearch_Action(int index) { RefillSearchList(index == 0); }

// Clearing the field leaves the list's rows as they are.
void SearchPage::op1bnClear_Action() {
    if (QLineEdit* field = SearchField()) field->clear();
}

void SearchPage::op1bnReturn_Action() { Main.ShowScreen(ScreenOptions); }

void SearchPage::RefillSearchList(bool spanish) {
    QLineEdit* field = SearchField();
    // The second radio chooses StartingWith and anything else searches Containing; a missing field
    // searches an empty string.
    const auto mode = op1rbSearch[1]->isChecked() ? SearchRules::Mode::StartingWith
                                                  : SearchRules::Mode::Containing;
    const std::vector<int> found =
        SearchRules::FindWords(field ? field->text() : QString(), spanish, mode);

    // Rebuilt whole, drawn once at the end.
    op1List->setUpdatesEnabled(false);
    // Selection is cleared both before and after the cells change and the current cell is reset,
    // so no row is left selected.
    op1List->clearSelection();
    op1List->SetCells(SearchRules::ResultCells(found));
    op1List->setCurrentCell(-1, -1);
    op1List->clearSelection();
    // A new result opens at its first row, wherever the last one was scrolled.
    op1List->SetScrollPosition(0);
    op1List->setUpdatesEnabled(true);
    // With updates back on, one viewport update draws the new rows.
    op1List->viewport()->update();
}
