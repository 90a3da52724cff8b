/*
 * Builds the puzzle page's canvas and its two button groups, sends the canvas's paint, mouse and
 * key events to handlers that pass the work to CrosswordRules and then repaint, and lays the page
 * out. UpdateCWScreen sizes the buttons, shows the group that suits the puzzle kind, picks the
 * selected clue and measures the widest clue texts. CreateCWBack must come after it, since it
 * reads those button sizes and MaxText to compute the geometry, writes the grid's column and row
 * edges into Main, draws the background picture and moves the buttons into the band. HitTable
 * hands those same edges to the hit tests, and drag_ carries a word search's press, drag and
 * release from one event to the next.
 */
#include "screens/puzzles/CrosswordPage.h"

#include "generation/TestData.h"
#include "generation/XWords.h"
#include "screens/puzzles/CrosswordBackground.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

using namespace CrosswordLayout;

CrosswordPage::CrosswordPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    // This starting rectangle does not last: UpdateCWScreen and CreateCWBack both stretch the
    // canvas over the whole page.
    cw1Canvas = AddCanvas("cw1Canvas", -1, this, {57, 89, 211, 101});
    cw1Canvas->setFocusPolicy(Qt::StrongFocus);
    // Tab has to reach the key handler, where CrosswordRules::TypeKey sends the cursor on to the
    // next clue.
    cw1Canvas->SetAcceptsTab(true);
    cw1Canvas->setAttribute(Qt::WA_MacShowFocusRect, false);
    OnPaint(cw1Canvas, Bind(&CrosswordPage::cw1Canvas_Paint));
    OnMouseDown(cw1Canvas, Bind(&CrosswordPage::cw1Canvas_MouseDown));
    OnKeyDown(cw1Canvas, Bind(&CrosswordPage::cw1Canvas_KeyDown));
    OnMouseUp(cw1Canvas, Bind(&CrosswordPage::cw1Canvas_MouseUp));
    OnMouseDrag(cw1Canvas, Bind(&CrosswordPage::cw1Canvas_MouseDrag));

    // Nine bevel buttons whose captions repeat every three; the index bound to each is decoded by
    // CrosswordRules::Command as index / 3 for the action and index % 3 for the scope, so button 4
    // reads "Word" and fills the cursor's word.
    const int lefts[9] = {27, 85, 135, 214, 271, 330, 405, 464, 523};
    const char* captions[3] = {"Letter", "Word", "All"};
    for (int i = 0; i < 9; ++i) {
        QPushButton* b =
            AddPictureButton("cw1bn1", i, this, {lefts[i], 530, 55, 20}, captions[i % 3], 12);
        // The buttons never take focus, so typing stays in the grid after a button is pressed.
        b->setFocusPolicy(Qt::NoFocus);
        OnAction(b, Bind(&CrosswordPage::cw1bn1_Action, i));
        cw1bn1.push_back(b);
    }

    // The six push buttons, in the index order that cw1bn_Action switches on; CreateCWBack later
    // moves them into the button band.
    const QRect rects[6] = {{281, 410, 132, 20}, {281, 442, 133, 20}, {439, 410, 80, 20},
                            {439, 442, 103, 20}, {563, 410, 80, 20},  {568, 442, 80, 20}};
    const char* names[6] = {"Change options", "New puzzle", "Print", "Print answer", "Fill",
                            "Clear"};
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = AddPushButton("cw1bn", i, this, rects[i], names[i]);
        OnAction(b, Bind(&CrosswordPage::cw1bn_Action, i));
        cw1bn.push_back(b);
    }
}

// The screen number is not used: every screen of this page gets the same layout.
void CrosswordPage::UpdateScreen(int) { UpdateCWScreen(); }

// The crosswords take typed letters; the word search does not.
QWidget* CrosswordPage::FocusControl(int screenNo) {
    return screenNo == ScreenFreeCrossword || screenNo == ScreenStandardCrossword ? cw1Canvas
                                                                                 : nullptr;
}

// The kind of puzzle as the setup page's puzzle-type group says.
bool CrosswordPage::Crossword() const { return TestData::PuzzleType < 2; }

// The spans only view Main's edge arrays, so the table always reflects the edges that CreateCWBack
// last wrote.
CrosswordRules::HitTable CrosswordPage::HitTable() const {
    return {std::span<const int>(Main.ColStartPos), std::span<const float>(Main.RowStartPos),
            Main.nCols, Main.nRows};
}

void CrosswordPage::Repaint() { cw1Canvas->update(); }

// ---------------------------------------------------------------------------
// Layout

void CrosswordPage::UpdateCWScreen() {
    const TextMeasure m = FontMeasure();
    const int mainFont = Preferences::MainFont;
    cw1Canvas->setGeometry(0, 0, Main.Pages->width(), Main.Pages->height());

    // The first four push buttons are always sized; bevel buttons appear only for a crossword, and
    // Fill and Clear only for a word search.
    buttons_ = SizeButtons(Main.Pages->width(), mainFont, Crossword(), m);
    for (QPushButton* b : cw1bn) SetControlFont(b, buttons_.TextSize);
    for (QPushButton* b : cw1bn1) SetControlFont(b, buttons_.TextSize);
    for (int i = 0; i < 4; ++i) cw1bn[i]->resize(buttons_.PushButtons[i]);
    for (QPushButton* b : cw1bn1) {
        b->setVisible(buttons_.Crossword);
        if (buttons_.Crossword) b->resize(buttons_.BevelButton);
    }
    for (int i = 4; i < 6; ++i) {
        cw1bn[i]->setVisible(!buttons_.Crossword);
        if (!buttons_.Crossword) cw1bn[i]->resize(buttons_.PushButtons[i]);
    }

    // The selected clue is the cursor's answer; a word search has line 0 of
    // its first column.
    Main.SelectedClueCol = 0;
    Main.SelectedClueRow = 0;
    // Across looks up the clue by the answer's start column in the cursor's row, down by the start
    // row in its column; for example, a cursor at (5, 2) in an across answer starting at column 3
    // reads ClueNoIdx[0][3][2].
    if (!Main.WordSearch && CrosswordRules::CursorOnAnswer()) {
        const int c = Main.SelectedCol;
        const int r = Main.SelectedRow;
        if (Main.SelectedAcross) {
            Main.SelectedClueRow = XWords::ClueNoIdx[0][XWords::StartColPosn[c][r]][r];
        } else {
            Main.SelectedClueCol = 1;
            Main.SelectedClueRow = XWords::ClueNoIdx[1][c][XWords::StartRowPosn[c][r]];
        }
    }

    // The widest text of each clue column.
    MaxText = WidestClueTexts(Main.WordSearch,
                              [&m, mainFont](const QString& t) { return m.Width(t, mainFont); });
}

// Must run after UpdateCWScreen, which supplies buttons_ and MaxText.
void CrosswordPage::CreateCWBack() {
    const int W = Main.Pages->width();
    const int H = Main.Pages->height();
    PageInput in;
    in.W = W;
    in.H = H;
    in.HeadHeight = Main.HeadHeight;
    in.ButtonHeight = buttons_.PushButtons[0].height();
    in.MainFont = Preferences::MainFont;
    in.N = XWords::ThisGridSize;
    in.L = XWords::nClueLines;
    in.WordSearch = Main.WordSearch;
    in.MaxText0 = MaxText[0];
    in.MaxText1 = MaxText[1];
    const TextMeasure m = FontMeasure();
    const PageGeometry p = ComputePage(in, m);

    CWClueFont = p.CWClueFont;
    CWTop = p.CWTop;
    CWHeight = p.CWHeight;
    CWLeft[1] = p.CWLeft[1];
    CWWidth[1] = p.CWWidth[1];
    // A word search uses layout columns 2 to 4, a crossword 2 to 5 (its number and clue columns
    // for across and down).
    for (int k = 2; k <= (in.WordSearch ? 4 : 5); ++k) {
        CWLeft[k] = p.CWLeft[k];
        CWWidth[k] = p.CWWidth[k];
    }
    // The copy loops below run to nCols inclusive, so the count is capped one below the array
    // size; for example, with 40 slots and a computed 45 columns, nCols becomes 39.
    Main.nCols = std::min(p.nCols, int(Main.ColStartPos.size()) - 1);
    Main.nRows = std::min(p.nRows, int(Main.RowStartPos.size()) - 1);
    for (int i = 0; i <= Main.nCols; ++i) Main.ColStartPos[i] = p.ColStartPos[i];
    for (int i = 0; i <= Main.nRows; ++i) Main.RowStartPos[i] = p.RowStartPos[i];

    // The picture.
    CWBack = QPixmap(std::max(W, 1), std::max(H, 1));
    // Where nothing is drawn the picture stays transparent, so the paint can draw through it.
    CWBack.fill(Qt::transparent);
    {
        BackgroundCanvas back(CWBack);
        Graphics& g = back.g();
        g.SetTextSize(buttons_.TextSize);
        const QString& line = in.WordSearch ? WordSearchInstruction : CrosswordInstruction;
        Main.DrawAll(g, 0, 0, line, Colors::Of(Colors::ColorBand), 1, 1, CWTop[1], 5,
                     Main.HeadHeight, W - 10);
        g.SetTextSize(CWClueFont);
        if (!in.WordSearch) {
            const QString headings[4] = {QStringLiteral(" "), QStringLiteral("Across Clues"),
                                         QStringLiteral(" "), QStringLiteral("Down Clues")};
            for (int k = 2; k <= 5; ++k)
                Main.DrawAll(g, 0, 0, headings[k - 2], Colors::Of(Colors::ColorHeader), 1, 1,
                             CWTop[2], CWLeft[k], Main.HeadHeight, CWWidth[k]);
        }
        // A word search's drag and hint marks change while it is solved: the
        // picture keeps its cells clear, and the paint colours them.
        DrawGrid(g, CWTop[2], CWLeft[1], CWWidth[1], true, false);
    }

    // The buttons in the button band.
    BandInput band;
    band.CanvasWidth = W;
    band.BandTop = CWTop[3];
    band.BandHeight = CWHeight[3];
    band.Buttons = buttons_;
    band.MainFont = Preferences::MainFont;
    band_ = ComputeBand(band, m);
    // The buttons are placed relative to the canvas's position, which is read only after its
    // geometry has been set.
    cw1Canvas->setGeometry(0, 0, W, H);
    const QPoint origin = cw1Canvas->pos();
    for (int i = 0; i < 6; ++i) cw1bn[i]->move(origin + band_.PushButtons[i]);
    for (int i = 0; i < 9; ++i) cw1bn1[i]->move(origin + band_.BevelButtons[i]);
}

// ---------------------------------------------------------------------------
// Presses, drags and keys

bool CrosswordPage::cw1Canvas_MouseDown(int x, int y) {
    using namespace CrosswordRules;
    const CrosswordRules::HitTable t = HitTable();
    // A board press in a word search starts a selection and reports the event handled; a crossword
    // press only moves the cursor and takes keyboard focus.
    if (const Cell cell = GridHit(t, x, y); cell.Valid()) {
        if (Main.WordSearch) {
            PressBoard(t, cell, drag_);
            Repaint();
            return true;
        }
        // A black or off-table cell changes nothing and skips the repaint.
        if (!PressGridCell(cell)) return false;
        Repaint();
        cw1Canvas->setFocus(Qt::MouseFocusReason);
        return false;
    }
    // A press off the board ends a first click's wait for the second.
    if (Main.WordSearch) {
        DropStart(drag_);
        Repaint();
    }
    // Clue lines are hit-tested against the same edge table, in the columns to the right of the
    // grid.
    if (const Cell line = ClueHit(t, x, y); line.Valid()) {
        if (Main.WordSearch) {
            PressWordList(line.Col, line.Row);
        } else if (!PressClueLine(line.Col, line.Row)) {
            return false;
        }
        Repaint();
    }
    cw1Canvas->setFocus(Qt::MouseFocusReason);
    return false;
}

// Drags and the release come only after a press on a word-search board.
void CrosswordPage::cw1Canvas_MouseDrag(int x, int y) {
    if (!Main.WordSearch) return;
    // The repaint happens only when DragTo redrew the marks.
    if (CrosswordRules::DragTo(HitTable(), x, y, drag_)) Repaint();
}

void CrosswordPage::cw1Canvas_MouseUp(int, int) {
    if (!Main.WordSearch) return;
    // The index of the found word that Release returns is not used here.
    CrosswordRules::Release(drag_);
    Repaint();
}

bool CrosswordPage::cw1Canvas_KeyDown(const QString& key) {
    const CrosswordRules::KeyOutcome outcome = CrosswordRules::TypeKey(key);
    if (outcome.Repaint) Repaint();
    return outcome.Consumed;
}

// ---------------------------------------------------------------------------
// Buttons

void CrosswordPage::cw1bn1_Action(int index) {
    // Command refuses a word search, or letter and word actions when no answer runs through the
    // cursor, and then nothing is repainted.
    if (CrosswordRules::Command(index)) Repaint();
}

void CrosswordPage::cw1bn_Action(int index) {
    // Any push button ends a word search's wait for a second click, so a stale start mark does not
    // outlive the action.
    if (Main.WordSearch) {
        CrosswordRules::DropStart(drag_);
        Repaint();
    }
    switch (index) {
    case 0: Main.ShowScreen(ScreenPuzzleSetup); break;
    case 1: {
        // Without usable test data the setup page is shown; otherwise the puzzle type picks the
        // screen: 0 free crossword, 1 standard crossword, anything else a word search.
        if (!TestData::GetTestDataMain()) {
            Main.ShowScreen(ScreenPuzzleSetup);
        } else {
            const int type = TestData::PuzzleType;
            Main.ShowScreen(type == 0   ? ScreenFreeCrossword
                            : type == 1 ? ScreenStandardCrossword
                                        : ScreenWordSearch);
        }
        // A new puzzle can change grid size and clue widths, so the background is rebuilt.
        if (Main.Crosswords) CreateCWBack();
        Repaint();
        break;
    }
    case 2:
    case 3:
        PrintCW(index == 3);
        // Typing goes on into the grid, not into the print button.
        if (QWidget* typing = FocusControl(Main.ThisScreen)) typing->setFocus(Qt::OtherFocusReason);
        break;
    case 4:
    case 5:
        // Button 4 (Fill) reveals every word, button 5 (Clear) hides every word.
        CrosswordRules::RevealAll(index == 4);
        Repaint();
        break;
    default: break;
    }
}
