#include "screens/options_help/AboutPage.h"

#include "shell/Canvas.h"
#include "shell/Pictures.h"

#include <QLabel>

AboutPage::AboutPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    ab0Canvas = AddCanvas("ab0Canvas", -1, this, {78, 97, 100, 100});
    OnPaint(ab0Canvas, Bind(&AboutPage::ab0Canvas_Paint));
    ab0Logo = AddPictureWell("ab0Logo", -1, this, {294, 176, 138, 138}, KELIcon128());
}

void AboutPage::UpdateScreen(int) { UpdateABScreen(); }

void AboutPage::UpdateABScreen() {}

void AboutPage::ab0Canvas_Paint(Graphics&) {}
