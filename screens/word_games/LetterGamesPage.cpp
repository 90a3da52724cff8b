/*
 * Builds the letter-games page's controls and keeps them in step with the board and the text size.
 * The constructor creates the canvas, six buttons for each of the four row tools and the four page
 * buttons, and binds each one to an action that receives its index. UpdateWG1Screen sizes the
 * buttons from the page font, stores the longest row in MaxLen[0], stretches the canvas over the
 * pages area and moves every control to the geometry that Layout computes. Each action runs a
 * LetterBoard or LetterMoves rule and then calls Changed, which refreshes which row buttons are
 * visible and repaints when the rule returns true. Buttons must be sized before Layout runs,
 * because the layout reads their sizes.
 */
#include "screens/word_games/LetterGamesPage.h"

#include "generation/TestData.h"
#include "screens/word_games/LetterMoves.h"
#include "shell/Canvas.h"
#include "shell/Graphics.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStackedWidget>

using namespace LetterBoard;

namespace {

// Text size and size of a button.
void SizeButton(QPushButton* b, int width, int height) {
    SetControlFont(b, Preferences::MainFont);
    b->resize(width, height);
}

}  // namespace

LetterGamesPage::LetterGamesPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    // This rectangle is only a starting place; UpdateWG1Screen later stretches the canvas over the
    // whole pages area.
    wg1Canvas = AddCanvas("wg1Canvas", -1, this, {77, 109, 211, 101});
    OnPaint(wg1Canvas, Bind(&LetterGamesPage::wg1Canvas_Paint));
    OnMouseDown(wg1Canvas, Bind(&LetterGamesPage::wg1Canvas_MouseDown));

    // These starting tops and lefts only hold until PlaceControls moves the buttons to the
    // computed geometry.
    const int tops[6] = {222, 248, 274, 300, 326, 353};
    auto rowButtons = [&](const char* name, int left, int width, const char* caption,
                          std::vector<QPushButton*>& members, void (LetterGamesPage::*action)(int)) {
        for (int i = 0; i < 6; ++i) {
            QPushButton* b = AddPictureButton(name, i, this, {left, tops[i], width, 25}, caption, 12);
            // Without focus, a press on a row button leaves keyboard focus where it was.
            b->setFocusPolicy(Qt::NoFocus);
            // The lambda captures i by value, so each button passes its own row to the action.
            OnAction(b, [this, action, i] { (this->*action)(i); });
            members.push_back(b);
        }
    };
    rowButtons("wg1bnShowEng", 98, 134, "Show English", wg1bnShowEng,
               &LetterGamesPage::wg1bnShowEng_Action);
    rowButtons("wg1bnClue", 336, 80, "Clue", wg1bnClue, &LetterGamesPage::wg1bnClue_Action);
    rowButtons("wg1bnFill", 419, 80, "Fill", wg1bnFill, &LetterGamesPage::wg1bnFill_Action);
    rowButtons("wg1bnCheck", 501, 80, "Check", wg1bnCheck, &LetterGamesPage::wg1bnCheck_Action);

    // These starting rectangles are replaced by the band geometry; buttons 2 and 3 move only when
    // the geometry places them.
    const QRect rects[4] = {
        {207, 430, 123, 20}, {195, 481, 129, 20}, {446, 430, 80, 20}, {557, 432, 80, 20}};
    const char* captions[4] = {"Change options", "New puzzle", "Fill", "Check"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = AddPushButton("wg1bn", i, this, rects[i], captions[i]);
        OnAction(b, Bind(&LetterGamesPage::wg1bn_Action, i));
        wg1bn.push_back(b);
    }
}

// The screen number is not used, and no new puzzle is started, so the rows' checks and English
// prompts are kept.
void LetterGamesPage::UpdateScreen(int) { UpdateWG1Screen(false); }

void LetterGamesPage::NewWordGame() {
    UpdateWG1Screen(true);
    wg1Canvas->update();
}

void LetterGamesPage::UpdateWG1Screen(bool newPuzzle) {
    const int game = Main.ThisWordGame;
    const QFontMetrics fm(WordGameLayout::PageFont());
    const int textHeight = fm.height();

    // Page buttons 0 and 1 alike; 2 and 3 alike, outside scrambled words.
    const int wide = fm.horizontalAdvance(wg1bn[0]->text()) + 40;
    SizeButton(wg1bn[0], wide, textHeight + 6);
    SizeButton(wg1bn[1], wide, textHeight + 6);
    if (game != Scrambled) {
        // Both Fill and Check are sized from the Check caption, and their height is taken from
        // button 0.
        const int narrow = fm.horizontalAdvance(wg1bn[3]->text()) + 40;
        SizeButton(wg1bn[3], narrow, wg1bn[0]->height());
        SizeButton(wg1bn[2], narrow, wg1bn[0]->height());
    }

    // Row buttons; Clue, Fill and Check keep their size outside scrambled
    // words, where they are hidden.
    const int toolWidth = fm.horizontalAdvance(wg1bnCheck[0]->text()) + 40;
    const int engWidth = fm.horizontalAdvance(wg1bnShowEng[0]->text()) + 40;
    for (int r = 0; r < Rows; ++r) {
        if (game == Scrambled) {
            SizeButton(wg1bnCheck[r], toolWidth, textHeight + 4);
            SizeButton(wg1bnClue[r], toolWidth, textHeight + 4);
            SizeButton(wg1bnFill[r], toolWidth, textHeight + 4);
        }
        SizeButton(wg1bnShowEng[r], engWidth, textHeight + 6);
    }

    // The letter columns: the longest answer (select letters: the padded row).
    int longest = 0;
    // Only rows that have a word count. With no words, MaxLen[0] becomes 0 and the board has no
    // columns.
    for (int k = 0; k < Rows; ++k)
        if (RowHasWord(k)) longest = std::max(longest, RowCells(k));
    TestData::MaxLen[0] = longest;

    // Button visibility and the cleared flags change only for a new puzzle; an ordinary update
    // keeps them.
    if (newPuzzle) {
        wg1bn[2]->setVisible(game != Scrambled);
        wg1bn[3]->setVisible(game != Scrambled);
        TestData::CheckIt.fill(false);
        ShowEng.fill(false);
    }
    // This runs after the flags are cleared, so every row with a word shows its Show English
    // button again.
    ShowRowButtons();

    // Layout reads the canvas's width and height, so the canvas must be resized before the
    // geometry is computed.
    wg1Canvas->setGeometry(QRect(QPoint(0, 0), Main.Pages->size()));
    PlaceControls(Layout());
}

LetterGamesLayout::Geometry LetterGamesPage::Layout(
    const std::function<int(const QString&)>& width, int textHeight) const {
    const int game = Main.ThisWordGame;
    LetterGamesLayout::Input in;
    in.game = game;
    in.width = wg1Canvas->width();
    in.height = wg1Canvas->height();
    // Clamping keeps the column count between 0 and the pool's cell count, whatever MaxLen[0]
    // holds.
    in.letters = std::clamp(TestData::MaxLen[0], 0, TestData::MaxPoolCell + 1);
    in.codes = std::clamp(TestData::nCodes, 0, TestData::MaxCode);
    in.check = wg1bnCheck[0]->size();
    in.clueWidth = wg1bnClue[0]->width();
    in.fillWidth = wg1bnFill[0]->width();
    in.showEng = wg1bnShowEng[0]->size();
    in.headHeight = Main.HeadHeight;
    in.band.button0 = wg1bn[0]->size();
    in.band.button1 = wg1bn[1]->size();
    in.band.button2Width = wg1bn[2]->width();
    WordGameLayout::MeasureLines(in.band, width, textHeight, LetterGamesLayout::Line1(game),
                                 LetterGamesLayout::Line2(game));
    return LetterGamesLayout::Compute(in);
}

LetterGamesLayout::Geometry LetterGamesPage::Layout() const {
    const QFontMetrics fm(WordGameLayout::PageFont());
    // The page font's metrics stand in for the paint's Graphics when no paint is running.
    return Layout([&fm](const QString& s) { return fm.horizontalAdvance(s); }, fm.height());
}

void LetterGamesPage::ShowRowButtons() {
    const bool scrambled = Main.ThisWordGame == Scrambled;
    for (int k = 0; k < Rows; ++k) {
        const bool word = RowHasWord(k);
        // The button is hidden once its row's English prompt is showing, because the prompt is
        // drawn in its place.
        wg1bnShowEng[k]->setVisible(word && !ShowEng[k]);
        const bool tools = scrambled && word && !RowSolved(Scrambled, k);
        wg1bnClue[k]->setVisible(tools);
        wg1bnFill[k]->setVisible(tools);
        wg1bnCheck[k]->setVisible(tools);
    }
}

void LetterGamesPage::PlaceControls(const LetterGamesLayout::Geometry& g) {
    for (int k = 0; k < Rows; ++k) {
        wg1bnShowEng[k]->move(g.showEng[k].topLeft());
        // Outside scrambled words the row tools are hidden and keep their last position.
        if (g.placesRowTools) {
            wg1bnClue[k]->move(g.clue[k].topLeft());
            wg1bnFill[k]->move(g.fill[k].topLeft());
            wg1bnCheck[k]->move(g.check[k].topLeft());
        }
    }
    // Only the first two page buttons are moved unless the geometry places buttons 2 and 3 as
    // well.
    for (int i = 0; i < (g.placesButtons23 ? 4 : 2); ++i) wg1bn[i]->move(g.band.button[i].topLeft());
}

void LetterGamesPage::Changed(bool repaint) {
    ShowRowButtons();
    if (repaint) wg1Canvas->update();
}

bool LetterGamesPage::wg1Canvas_MouseDown(int x, int y) {
    // The hit boxes are recomputed from the current layout, not read from the record the last
    // paint left.
    Changed(LetterMoves::Click(Main.ThisWordGame, Layout().hits, x, y, ShowEng));
    return false;
}

void LetterGamesPage::wg1bnShowEng_Action(int index) { Changed(ShowEnglish(index, ShowEng)); }

void LetterGamesPage::wg1bnClue_Action(int index) {
    Changed(ClueRow(Main.ThisWordGame, index, ShowEng));
}

void LetterGamesPage::wg1bnFill_Action(int index) {
    Changed(FillRow(Main.ThisWordGame, index, ShowEng));
}

void LetterGamesPage::wg1bnCheck_Action(int index) { Changed(CheckRow(index)); }

void LetterGamesPage::wg1bn_Action(int index) {
    const int game = Main.ThisWordGame;
    switch (index) {
    case 0: Main.ShowScreen(ScreenGameSetup); break;
    case 1:
        // A new board of the same game, words and word count; the page
        // shown stays and is laid out for it.
        if (!TestData::GetTestDataMain()) return;
        // The screen is shown first, so NewWordGame lays out and repaints the page that is now
        // visible.
        Main.ShowScreen(game == Scrambled   ? ScreenScrambledWords
                        : game == Codewords ? ScreenCodewords
                                            : ScreenSelectLetters);
        NewWordGame();
        break;
    case 2:
        FillBoard(game, ShowEng);
        // Filling the board always needs a repaint, so Changed is called with true.
        Changed(true);
        break;
    case 3:
        CheckBoard();
        Changed(true);
        break;
    default: break;
    }
}
