/*
 * Builds the options page's controls, then on each update sizes them to the main text size, passes
 * their sizes to OptionsLayout::LayOut and places them from the returned Geometry, which is kept
 * in layout_. The canvas paint draws the four boxes and the two text lines from that same stored
 * Geometry, so a paint always shows the layout of the latest UpdateOP0Screen. The radio buttons
 * change the window size, the check box writes Preferences::ShowOverview and the push button opens
 * the search screen.
 */
#include "screens/options_help/OptionsPage.h"

#include "screens/options_help/PageText.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/WindowLayout.h"
#include "shell/UpDownArrows.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

OptionsPage::OptionsPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    // These rectangles are only starting values; UpdateOP0Screen replaces the canvas, radio, check
    // box and button rectangles from the layout.
    op0Canvas = AddCanvas("op0Canvas", -1, this, {20, 68, 112, 39});
    OnPaint(op0Canvas, Bind(&OptionsPage::op0Canvas_Paint));

    op0rbScreen.push_back(AddRadioButton("op0rbScreen", 0, this, {433, 77, 184, 20},
                                         " Screen size :   800 x 600"));
    op0rbScreen.push_back(AddRadioButton("op0rbScreen", 1, this, {433, 103, 191, 20},
                                         " Screen size :   900 x 650"));
    op0rbScreen.push_back(AddRadioButton("op0rbScreen", 2, this, {433, 135, 183, 20},
                                         " Screen size : 1000 x 700"));
    OnRadioAction(this, Bind(&OptionsPage::op0rbScreen_Action));

    // Index 3 is the member that SpinCanvas3 and Spinner3 later fetch from the main window's
    // spinner families.
    AddSpinner(3, {440, 191, 150, 30}, {558, 191, 15, 23}, false);

    op0cbOverview =
        AddCheckBox("op0cbOverview", -1, this, {365, 255, 188, 20}, " Show overview on startup");
    OnAction(op0cbOverview, Bind(&OptionsPage::op0cbOverview_Action));

    op0bnSearch = AddPushButton("op0bnSearch", -1, this, {179, 345, 143, 20}, "Search for words");
    OnAction(op0bnSearch, Bind(&OptionsPage::op0bnSearch_Action));
}

void OptionsPage::UpdateScreen(int) {
    UpdateOP0Screen();
    op0Canvas->update();
}

// Turns on the preset the window's size matches, none when it matches none.
void OptionsPage::WindowResized(int preset, int) {
    // An exclusive group will not uncheck its checked button, so exclusivity is lifted while the
    // states are set: with preset 1 only the second button ends checked, and with a preset outside
    // 0 to 2 all three end unchecked.
    QButtonGroup* group = RadioGroup(this);
    group->setExclusive(false);
    for (int i = 0; i < static_cast<int>(op0rbScreen.size()); ++i)
        op0rbScreen[i]->setChecked(i == preset);
    group->setExclusive(true);
}

// Sizes the controls for the text size, shows the stored settings and places
// everything for the page's size.
void OptionsPage::UpdateOP0Screen() {
    const int size = Preferences::MainFont;
    const QFontMetrics metrics = PageMetrics(size);
    // The canvas must take the page's size before that size is read into the layout input below.
    op0Canvas->setGeometry(0, 0, Main.Pages->width(), Main.Pages->height());
    SetControlFont(op0Canvas, size);

    // The width is the caption's advance at the text size plus extraWidth, and the height is the
    // line height plus extraHeight, so a radio caption 150 wide gives a button 170 wide.
    auto sizeToCaption = [&metrics, size](QAbstractButton* control, int extraWidth, int extraHeight) {
        SetControlFont(control, size);
        control->resize(metrics.horizontalAdvance(control->text()) + extraWidth,
                        metrics.height() + extraHeight);
    };
    for (QRadioButton* radio : op0rbScreen) sizeToCaption(radio, 20, 2);
    WindowResized(WindowLayout::WindowPreset(Preferences::FormWidth, Preferences::FormHeight), 0);

    // Either may be null when a family holds three or fewer members; the spinner is then neither
    // sized nor placed, and in.Spin and in.Arrows keep their defaults.
    QWidget* spin = SpinCanvas3();
    QWidget* arrows = Spinner3();
    if (spin && arrows) {
        // Only the width follows the text; the spinner canvas keeps the height it already has.
        spin->resize(arrows->width() + metrics.horizontalAdvance(OptionsLayout::SpinWidthSample),
                     spin->height());
        SetControlFont(spin, size);
    }

    sizeToCaption(op0cbOverview, 20, 2);
    op0cbOverview->setChecked(Preferences::ShowOverview);
    sizeToCaption(op0bnSearch, 68, 6);

    // Every control above has been resized before its size is copied here, because LayOut centres
    // each control by the size it is given.
    OptionsLayout::Input in;
    in.Canvas = op0Canvas->size();
    in.HeadHeight = Main.HeadHeight;
    for (int i = 0; i < 3; ++i) in.Radios[i] = op0rbScreen[i]->size();
    if (spin && arrows) {
        in.Spin = spin->size();
        in.Arrows = arrows->size();
    }
    in.SpinCentreWidth = metrics.horizontalAdvance(OptionsLayout::SpinCentreSample);
    in.Check = op0cbOverview->size();
    in.Search = op0bnSearch->size();
    in.ResizeLineWidth = metrics.horizontalAdvance(OptionsLayout::ResizeLine);
    in.FontSizesLineWidth = metrics.horizontalAdvance(OptionsLayout::FontSizesLine);
    // Stored so that op0Canvas_Paint draws the boxes and lines where the controls were placed.
    layout_ = OptionsLayout::LayOut(in);

    for (int i = 0; i < 3; ++i) op0rbScreen[i]->setGeometry(layout_.Radios[i]);
    if (spin && arrows) {
        spin->setGeometry(layout_.Spin);
        arrows->setGeometry(layout_.Arrows);
    }
    op0cbOverview->setGeometry(layout_.Check);
    op0bnSearch->setGeometry(layout_.Search);
}

QWidget* OptionsPage::SpinCanvas3() const {
    return Main.SpinCanvas.size() > 3 ? Main.SpinCanvas[3] : nullptr;
}

QWidget* OptionsPage::Spinner3() const { return Main.Spinner.size() > 3 ? Main.Spinner[3] : nullptr; }

void OptionsPage::op0Canvas_Paint(Graphics& g) {
    using namespace OptionsLayout;
    const QColor black(0, 0, 0);
    g.SetForeColor(Colors::Of(Colors::ColorPage));
    g.FillRect(0, 0, op0Canvas->width(), op0Canvas->height());
    g.SetForeColor(black);
    g.SetTextSize(Preferences::MainFont);
    const std::array<QString, 4> headers = {ScreenSizeHeader, FontSizeHeader, OverviewHeader,
                                            SearchHeader};
    // Box i takes header i, so the headers must stay in the order of Geometry::Boxes: screen size,
    // font size, overview, search.
    for (int i = 0; i < 4; ++i) {
        const QRect& box = layout_.Boxes[i];
        Main.DrawBox(g, box.left(), box.top(), box.width(), box.height(), black, Main.ColorBox,
                     headers[i], Main.HeadHeight);
    }
    g.SetForeColor(black);
    g.DrawString(ResizeLine, layout_.ResizeLine.x(), layout_.ResizeLine.y());
    g.DrawString(FontSizesLine, layout_.FontSizesLine.x(), layout_.FontSizesLine.y());
}

// Sets the window to the preset the user clicked; the window's resize
// handling then stores the size and lays the page out for it.
void OptionsPage::op0rbScreen_Action(int index) {
    const QSize size = WindowLayout::PresetSize(index);
    // An index that has no preset size leaves the window unchanged.
    if (size.isEmpty()) return;
    Main.SetWindowSize(size.width(), size.height());
    Main.ResizeTop();
    UpdateOP0Screen();
    op0Canvas->update();
}

// The preference is written on every toggle of the box.
void OptionsPage::op0cbOverview_Action() { Preferences::ShowOverview = op0cbOverview->isChecked(); }

void OptionsPage::op0bnSearch_Action() { Main.ShowScreen(ScreenSearch); }
