#include "screens/options_help/AboutPage.h"

#include "screens/options_help/PageText.h"
#include "shell/Canvas.h"
#include "shell/Graphics.h"
#include "shell/Pictures.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QLabel>
#include <QStackedWidget>

AboutPage::AboutPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    ab0Canvas = AddCanvas("ab0Canvas", -1, this, {78, 97, 100, 100});
    OnPaint(ab0Canvas, Bind(&AboutPage::ab0Canvas_Paint));
    // The icon is put in when the page is first laid out: rendering it is
    // no work for the program's start.
    ab0Logo = AddPictureWell("ab0Logo", -1, this, {294, 176, 138, 138}, QPixmap());
    // The well is larger than the icon; the icon sits in its middle, on the
    // centre line of the page's texts.
    ab0Logo->setAlignment(Qt::AlignCenter);
}

void AboutPage::UpdateScreen(int) { UpdateABScreen(); }

// Lays the page out for the page panel's size and the text size, and puts
// the icon in its place.
void AboutPage::UpdateABScreen() {
    if (ab0Logo->pixmap().isNull()) ab0Logo->setPixmap(KELIcon128());
    const QFontMetrics metrics = PageMetrics(Preferences::MainFont);
    ab0Canvas->setGeometry(0, 0, Main.Pages->width(), Main.Pages->height());
    SetControlFont(ab0Canvas, Preferences::MainFont);
    lines_ = AboutLayout::Lines(Preferences::Version, Preferences::VersionDate);
    AboutLayout::Input in;
    in.Canvas = ab0Canvas->size();
    in.TextHeight = metrics.height();
    for (int i = 0; i < 4; ++i) in.LineWidths[i] = metrics.horizontalAdvance(lines_[i]);
    in.Logo = ab0Logo->size();
    layout_ = AboutLayout::LayOut(in);
    ab0Logo->move(layout_.Logo.topLeft());
}

void AboutPage::ab0Canvas_Paint(Graphics& g) {
    g.SetForeColor(Main.ColorBox);
    g.FillRect(0, 0, ab0Canvas->width(), ab0Canvas->height());
    g.SetForeColor(QColor(0, 0, 0));
    g.SetTextSize(Preferences::MainFont);
    for (int i = 0; i < 4; ++i) g.DrawString(lines_[i], layout_.Lines[i].x(), layout_.Lines[i].y());
}
