#include "screens/options_help/OverviewPage.h"

#include "shell/Canvas.h"
#include "shell/wndMain.h"

#include <QPushButton>
#include <QShortcut>

OverviewPage::OverviewPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    ovCanvas = AddCanvas("ovCanvas", -1, this, {417, 88, 100, 100});
    OnPaint(ovCanvas, Bind(&OverviewPage::ovCanvas_Paint));

    ovFontCanvas = AddCanvas("ovFontCanvas", -1, this, {42, 228, 98, 37});
    ovFontCanvas->hide();

    ovbnContinue = AddPushButton("ovbnContinue", -1, this, {140, 467, 80, 20}, "Continue");
    ovbnContinue->setDefault(true);
    ovbnContinue->setAutoDefault(true);
    OnAction(ovbnContinue, Bind(&OverviewPage::ovbnContinue_Action));
    // The Return key presses Continue wherever the focus is in the window,
    // as long as the button can be seen.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), ovbnContinue);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, ovbnContinue, [this] {
            if (ovbnContinue->isVisible() && ovbnContinue->isEnabled()) ovbnContinue->click();
        });
    }
}

void OverviewPage::UpdateScreen(int) { UpdateOVScreen(); }

void OverviewPage::WindowResized(int, int measureWidth) {
    ovFontCanvas->resize(measureWidth, ovFontCanvas->height());
}

void OverviewPage::UpdateOVScreen() {}

void OverviewPage::ovCanvas_Paint(Graphics&) {}

// Shows the top buttons again and opens the word lists.
void OverviewPage::ovbnContinue_Action() { Main.ContinueFromOverview(); }
