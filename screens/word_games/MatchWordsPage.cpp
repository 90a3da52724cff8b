#include "screens/word_games/MatchWordsPage.h"

#include "shell/Canvas.h"

#include <QPushButton>

MatchWordsPage::MatchWordsPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    wg2Canvas = AddCanvas("wg2Canvas", -1, this, {97, 129, 211, 101});
    OnPaint(wg2Canvas, Bind(&MatchWordsPage::wg2Canvas_Paint));
    OnMouseDown(wg2Canvas, Bind(&MatchWordsPage::wg2Canvas_MouseDown));

    const QRect rects[4] = {
        {164, 414, 124, 20}, {184, 452, 124, 20}, {378, 446, 83, 20}, {498, 446, 83, 20}};
    const char* captions[4] = {"Change options", "New puzzle", "Fill", "Check"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = AddPushButton("wg2bn", i, this, rects[i], captions[i]);
        OnAction(b, Bind(&MatchWordsPage::wg2bn_Action, i));
        wg2bn.push_back(b);
    }
}

void MatchWordsPage::UpdateScreen(int) { UpdateWG2Screen(); }

void MatchWordsPage::UpdateWG2Screen() {}

void MatchWordsPage::wg2Canvas_Paint(Graphics&) {}
bool MatchWordsPage::wg2Canvas_MouseDown(int, int) { return false; }
void MatchWordsPage::wg2bn_Action(int) {}
