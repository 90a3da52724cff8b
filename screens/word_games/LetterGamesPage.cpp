#include "screens/word_games/LetterGamesPage.h"

#include "shell/Canvas.h"

#include <QPushButton>

LetterGamesPage::LetterGamesPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    wg1Canvas = AddCanvas("wg1Canvas", -1, this, {77, 109, 211, 101});
    OnPaint(wg1Canvas, Bind(&LetterGamesPage::wg1Canvas_Paint));
    OnMouseDown(wg1Canvas, Bind(&LetterGamesPage::wg1Canvas_MouseDown));

    const int tops[6] = {222, 248, 274, 300, 326, 353};
    auto rowButtons = [&](const char* name, int left, int width, const char* caption,
                          std::vector<QPushButton*>& members, void (LetterGamesPage::*action)(int)) {
        for (int i = 0; i < 6; ++i) {
            QPushButton* b = AddPictureButton(name, i, this, {left, tops[i], width, 25}, caption, 12);
            b->setFocusPolicy(Qt::NoFocus);
            OnAction(b, [this, action, i] { (this->*action)(i); });
            members.push_back(b);
        }
    };
    rowButtons("wg1bnShowEng", 98, 134, "Show English", wg1bnShowEng,
               &LetterGamesPage::wg1bnShowEng_Action);
    rowButtons("wg1bnClue", 336, 80, "Clue", wg1bnClue, &LetterGamesPage::wg1bnClue_Action);
    rowButtons("wg1bnFill", 419, 80, "Fill", wg1bnFill, &LetterGamesPage::wg1bnFill_Action);
    rowButtons("wg1bnCheck", 501, 80, "Check", wg1bnCheck, &LetterGamesPage::wg1bnCheck_Action);

    const QRect rects[4] = {
        {207, 430, 123, 20}, {195, 481, 129, 20}, {446, 430, 80, 20}, {557, 432, 80, 20}};
    const char* captions[4] = {"Change options", "New puzzle", "Fill", "Check"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = AddPushButton("wg1bn", i, this, rects[i], captions[i]);
        OnAction(b, Bind(&LetterGamesPage::wg1bn_Action, i));
        wg1bn.push_back(b);
    }
}

void LetterGamesPage::UpdateScreen(int) { UpdateWG1Screen(false); }

void LetterGamesPage::UpdateWG1Screen(bool) {}

void LetterGamesPage::wg1Canvas_Paint(Graphics&) {}
bool LetterGamesPage::wg1Canvas_MouseDown(int, int) { return false; }
void LetterGamesPage::wg1bnShowEng_Action(int) {}
void LetterGamesPage::wg1bnClue_Action(int) {}
void LetterGamesPage::wg1bnFill_Action(int) {}
void LetterGamesPage::wg1bnCheck_Action(int) {}
void LetterGamesPage::wg1bn_Action(int) {}
