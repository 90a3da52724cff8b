#include "screens/options_help/OverviewPage.h"

#include "screens/options_help/PageText.h"
#include "shell/Canvas.h"
#include "shell/Graphics.h"
#include "shell/WindowLayout.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"
#include "store/TextRules.h"

#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>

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

// Brings the largest text size up to date for the window, lowers the pages'
// text size to it when needed, and lays the page out.
void OverviewPage::UpdateOVScreen() {
    // The same test as the window's resize handling, on the window's own
    // sizes, so a layout that runs before the first resize measures right.
    Main.FontMax = WindowLayout::FontMaxFor(TextRules::ToInt(Main.width() / 2.0),
                                            Main.Pages->height());
    Preferences::MainFont = OverviewLayout::LoweredMainFont(Preferences::MainFont, Main.FontMax);
    const int size = Preferences::MainFont;
    const QFontMetrics metrics = PageMetrics(size);

    ovCanvas->setGeometry(0, 0, Main.Pages->width(), Main.Pages->height());
    SetControlFont(ovCanvas, size);
    ovbnContinue->show();
    SetControlFont(ovbnContinue, size);
    ovbnContinue->resize(metrics.horizontalAdvance(ovbnContinue->text()) + 68,
                         metrics.height() + 6);

    rows_ = OverviewLayout::Rows(OverviewLayout::BuiltInFigures());
    const QString measured = rows_[OverviewLayout::MeasuredRow];
    OverviewLayout::Input in;
    in.Canvas = ovCanvas->size();
    in.MainFont = size;
    in.Continue = ovbnContinue->size();
    in.LineHeight = [](int s) { return PageMetrics(s).height(); };
    in.MeasuredWidth = [&measured](int s) { return PageMetrics(s).horizontalAdvance(measured); };
    layout_ = OverviewLayout::LayOut(in);
    ovbnContinue->setGeometry(layout_.Continue);
}

void OverviewPage::ovCanvas_Paint(Graphics& g) {
    const int w = ovCanvas->width();
    const int h = ovCanvas->height();
    g.SetForeColor(Main.ColorBox);
    g.FillRect(0, 0, w, h);
    g.SetForeColor(QColor(0, 0, 0));
    g.DrawRect(0, 0, w, h);
    g.SetTextSize(layout_.TextSize);
    for (int r = 1; r <= OverviewLayout::LastRow; ++r)
        if (!rows_[r].isEmpty()) g.DrawString(rows_[r], layout_.Left, layout_.Baselines[r]);
}

// Shows the top buttons again and opens the word lists.
void OverviewPage::ovbnContinue_Action() { Main.ContinueFromOverview(); }
