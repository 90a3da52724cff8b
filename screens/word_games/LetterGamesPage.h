#pragma once
// Page 4: the letter games scrambled words, codewords and select letters
// (screens 7, 9 and 10). The board is TestData's; the rules that change it
// are LetterBoard and LetterMoves, the geometry LetterGamesLayout.

#include "screens/word_games/LetterBoard.h"
#include "screens/word_games/LetterGamesLayout.h"
#include "shell/FormPage.h"

#include <functional>
#include <vector>

class QPushButton;

class LetterGamesPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageLetterGames;

    explicit LetterGamesPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    void NewWordGame() override;
    // Sizes the buttons for the text size, measures the board and places
    // the canvas and buttons; with a new puzzle it also clears the rows'
    // checks and English and shows the game's buttons.
    void UpdateWG1Screen(bool newPuzzle);

    Canvas* wg1Canvas = nullptr;
    // The buttons of word rows 0 to 5, indexed by the row.
    std::vector<QPushButton*> wg1bnShowEng;
    std::vector<QPushButton*> wg1bnClue;
    std::vector<QPushButton*> wg1bnFill;
    std::vector<QPushButton*> wg1bnCheck;
    // Change options, New puzzle, Fill, Check.
    std::vector<QPushButton*> wg1bn;

    // Word row k shows its English prompt in place of its Show English button.
    LetterBoard::RowFlags ShowEng{};

    void wg1Canvas_Paint(Graphics& g);
    bool wg1Canvas_MouseDown(int x, int y);
    void wg1bnShowEng_Action(int index);
    void wg1bnClue_Action(int index);
    void wg1bnFill_Action(int index);
    void wg1bnCheck_Action(int index);
    void wg1bn_Action(int index);

    // The page's geometry for its canvas, board and buttons, with texts
    // measured by `width` and `textHeight` (the paint's, or the text size's).
    LetterGamesLayout::Geometry Layout(const std::function<int(const QString&)>& width,
                                       int textHeight) const;
    // The same at the page's text size.
    LetterGamesLayout::Geometry Layout() const;

private:
    // Row buttons: Show English while the row's English is hidden, Clue,
    // Fill and Check while a scrambled-words row is unsolved; rows without
    // a word show none.
    void ShowRowButtons();
    void PlaceControls(const LetterGamesLayout::Geometry& g);
    // After a rule ran: the buttons follow the board, and the canvas is
    // repainted when the rule says so.
    void Changed(bool repaint);

    // Drawing (LetterGamesPaint.cpp).
    // The pool or code row is drawn at `poolSize`.
    void DrawWordRow(Graphics& g, const LetterGamesLayout::Geometry& geo, int k, int poolSize);
    void DrawCodePanel(Graphics& g, const LetterGamesLayout::Geometry& geo);
    void RecordHits(const WordGameHits& hits);
};
