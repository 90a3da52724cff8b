#include "screens/puzzles/CrosswordPage.h"

#include "shell/Canvas.h"

#include <QPushButton>

CrosswordPage::CrosswordPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    cw1Canvas = AddCanvas("cw1Canvas", -1, this, {57, 89, 211, 101});
    cw1Canvas->setFocusPolicy(Qt::StrongFocus);
    cw1Canvas->SetAcceptsTab(true);
    cw1Canvas->setAttribute(Qt::WA_MacShowFocusRect, false);
    OnPaint(cw1Canvas, Bind(&CrosswordPage::cw1Canvas_Paint));
    OnMouseDown(cw1Canvas, Bind(&CrosswordPage::cw1Canvas_MouseDown));
    OnKeyDown(cw1Canvas, Bind(&CrosswordPage::cw1Canvas_KeyDown));
    OnMouseUp(cw1Canvas, Bind(&CrosswordPage::cw1Canvas_MouseUp));
    OnMouseDrag(cw1Canvas, Bind(&CrosswordPage::cw1Canvas_MouseDrag));

    const int lefts[9] = {27, 85, 135, 214, 271, 330, 405, 464, 523};
    const char* captions[3] = {"Letter", "Word", "All"};
    for (int i = 0; i < 9; ++i) {
        QPushButton* b =
            AddPictureButton("cw1bn1", i, this, {lefts[i], 530, 55, 20}, captions[i % 3], 12);
        b->setFocusPolicy(Qt::NoFocus);
        OnAction(b, Bind(&CrosswordPage::cw1bn1_Action, i));
        cw1bn1.push_back(b);
    }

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

void CrosswordPage::UpdateScreen(int) { UpdateCWScreen(); }

// The crosswords take typed letters; the word search does not.
QWidget* CrosswordPage::FocusControl(int screenNo) {
    return screenNo == 3 || screenNo == 4 ? cw1Canvas : nullptr;
}

void CrosswordPage::CreateCWBack() {}

void CrosswordPage::UpdateCWScreen() {}

void CrosswordPage::cw1Canvas_Paint(Graphics&) {}
bool CrosswordPage::cw1Canvas_MouseDown(int, int) { return false; }
bool CrosswordPage::cw1Canvas_KeyDown(const QString&) { return false; }
void CrosswordPage::cw1Canvas_MouseUp(int, int) {}
void CrosswordPage::cw1Canvas_MouseDrag(int, int) {}
void CrosswordPage::cw1bn1_Action(int) {}
void CrosswordPage::cw1bn_Action(int) {}
