#pragma once
// Page 5: the match-words game (screen 8). The board is TestData's; the
// rules are MatchBoard, the geometry MatchWordsLayout.

#include "screens/word_games/MatchWordsLayout.h"
#include "shell/FormPage.h"

#include <functional>
#include <vector>

class QPushButton;

class MatchWordsPage : public FormPage {
    Q_OBJECT
public:
    static constexpr PageNo Number = PageMatchWords;

    explicit MatchWordsPage(wndMain& main, QWidget* parent = nullptr);

    void UpdateScreen(int screenNo) override;
    // Sizes the buttons for the text size, measures the widest English word
    // and answer (MaxLen) and places the canvas and the buttons.
    void UpdateWG2Screen();

    Canvas* wg2Canvas = nullptr;
    // Change options, New puzzle, Fill, Check.
    std::vector<QPushButton*> wg2bn;

    void wg2Canvas_Paint(Graphics& g);
    bool wg2Canvas_MouseDown(int x, int y);
    void wg2bn_Action(int index);

    // The page's geometry with texts measured by `width` and `textHeight`
    // (the paint's), or at the page's text size.
    MatchWordsLayout::Geometry Layout(const std::function<int(const QString&)>& width,
                                      int textHeight) const;
    MatchWordsLayout::Geometry Layout() const;

private:
    void RecordHits(const WordGameHits& hits);
};
