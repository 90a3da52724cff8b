// The setup page's paint: the four step boxes, their frames and notes, and
// the category picker. It draws from the page's geometry and records the
// picker's hit area; it moves no control.

#include "screens/PickerPaint.h"
#include "screens/puzzles/PuzzleSetupPage.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

namespace {

const QColor Black(0, 0, 0);
constexpr int CornerArc = 20;

const QString StepHeaders[4] = {
    QStringLiteral("Step 1 - Select the puzzle type"),
    QStringLiteral("Step 2 - Select the types of words"),
    QStringLiteral("Step 3 - Select the category / sub category"),
    QStringLiteral("Step 4 - Start the puzzle"),
};

}  // namespace

void PuzzleSetupPage::MainCanvas_Paint(Graphics& g) {
    const SetupLayout::Geometry geo = PageGeometry();
    g.SetForeColor(Colors::Of(Colors::ColorPage));
    g.FillRect(0, 0, MainCanvas->width(), MainCanvas->height());
    g.SetForeColor(Black);
    g.SetTextSize(Preferences::MainFont);

    const auto step = [&](int k) {
        const QRect& box = geo.steps[k];
        Main.DrawBox(g, box.x(), box.y(), box.width(), box.height(), Black, Main.ColorBox,
                     StepHeaders[k], Main.HeadHeight);
        g.SetForeColor(Black);
        for (const QRect& f : geo.frames[k])
            g.DrawRoundRect(f.x(), f.y(), f.width(), f.height(), CornerArc, CornerArc);
        for (const SetupLayout::Note& n : geo.notes[k]) g.DrawString(n.text, n.at.x(), n.at.y());
    };
    step(0);
    step(1);
    step(3);
    step(2);

    // The picker's columns, each cell white or, when chosen, in the selection colour.
    const auto cells =
        SetupLayout::PickerCells(SetupLayout::SelectionFromSettings(), Preferences::nCustomLists);
    PickerPaint::DrawColumns(Main, g, geo.columns, cells);
    g.SetForeColor(Black);
    WriteHitRecord(geo.hit);
}
