/*
 * Builds the setup page's controls and keeps them in step with the preferences and the page size.
 * UpdateMainScreen shows the step-1 group that matches Main.Crosswords, sizes every control from
 * the page font, turns on the stored choices and then calls LayOut. LayOut also runs on every
 * resize. It feeds the current control sizes and choices to SetupLayout::Compute through
 * PageGeometry and moves each control to the spot it returns. LayOut also stores the picker's hit
 * boundaries where the mouse handler reads them back, so controls must have their sizes before
 * LayOut runs.
 */
#include "screens/puzzles/PuzzleSetupPage.h"

#include "screens/PageControls.h"
#include "shell/Canvas.h"
#include "shell/Graphics.h"
#include "shell/UpDownArrows.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>

namespace {
// A radio button's starting rectangle and caption; the rectangle places the button only until
// LayOut moves it.
struct Choice {
    QRect rect;
    const char* caption;
};

// The widest text a spinner strip shows, caption and value.
const QString SpinnerSample = QStringLiteral("  Grid Size  19 x 19 ");

// A radio button sized for its group's widest caption at the page's text size.
void SizeRadio(QRadioButton* b, const QFontMetrics& fm, int textSize, const QString& reference) {
    SetControlFont(b, textSize);
    // Width is the caption's advance plus 20 and height the font height plus 2, measured with the
    // page font so that SetupLayout's spacing matches the drawn text.
    b->resize(fm.horizontalAdvance(reference) + 20, fm.height() + 2);
}

// Gives every member one size measured from one reference caption, because PageGeometry hands
// SetupLayout a single member's size per group and GroupFrame frames all members with it.
void SizeGroup(const std::vector<QRadioButton*>& group, const QFontMetrics& fm, int textSize,
               const QString& reference) {
    for (QRadioButton* b : group) SizeRadio(b, fm, textSize, reference);
}

using PageControls::PlaceGroup;

}  // namespace

PuzzleSetupPage::PuzzleSetupPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    // MainCanvas is the painted background; LayOut stretches it over the whole page, so these
    // bounds hold only until the first layout.
    MainCanvas = AddCanvas("MainCanvas", -1, this, {480, 287, 187, 100});
    OnPaint(MainCanvas, Bind(&PuzzleSetupPage::MainCanvas_Paint));
    OnMouseDown(MainCanvas, Bind(&PuzzleSetupPage::MainCanvas_MouseDown));
    // The two source buttons sit on MainCanvas itself, so MainCanvas's radio action is the one
    // bound to MainrbCustom_Action.
    MainrbCustom.push_back(AddRadioButton("MainrbCustom", 0, MainCanvas, {506, 311, 134, 20},
                                          " Fixed categories"));
    MainrbCustom.push_back(AddRadioButton("MainrbCustom", 1, MainCanvas, {506, 334, 143, 20},
                                          " Custom categories"));
    OnRadioAction(MainCanvas, Bind(&PuzzleSetupPage::MainrbCustom_Action));

    // Each radio group lies on a canvas of its own that draws nothing.
    auto group = [this](const char* rectName, QRect rect, const char* name,
                        std::initializer_list<Choice> choices,
                        std::vector<QRadioButton*>& members) {
        Canvas* holder = AddCanvas(rectName, -1, this, rect);
        // The running index numbers the buttons 0, 1, 2 and so on in the order listed, matching
        // their positions in `members`.
        int i = 0;
        for (const Choice& c : choices)
            members.push_back(AddRadioButton(name, i++, holder, c.rect, c.caption));
        return holder;
    };
    // Members 2 and 3 share a caption; SetupLayout draws a different note under each.
    MainRectX = group("MainRectX", {88, 79, 253, 113}, "MainrbX",
                      {{{96, 89, 196, 20}, " Free format crossword"},
                       {{96, 112, 196, 20}, " Standard crossword"},
                       {{96, 134, 188, 20}, " Word search puzzle"},
                       {{96, 158, 188, 20}, " Word search puzzle"}},
                      MainrbX);
    OnRadioAction(MainRectX, Bind(&PuzzleSetupPage::MainrbX_Action));
    MainRectWG = group("MainRectWG", {39, 227, 348, 113}, "MainrbWG",
                       {{{58, 241, 300, 20}, " Scrambled words (anagrams)"},
                        {{58, 265, 300, 20}, " Match words (move the definitions)"},
                        {{58, 287, 300, 20}, " Code words (replace coded letters)"},
                        {{58, 313, 300, 20}, " Select letters (select letters to make words)"}},
                       MainrbWG);
    OnRadioAction(MainRectWG, Bind(&PuzzleSetupPage::MainrbWG_Action));
    MainRectCommon = group("MainRectCommon", {30, 419, 186, 100}, "MainrbCommon",
                           {{{39, 435, 160, 20}, " Common words only"},
                            {{39, 457, 160, 20}, " Less common only"},
                            {{39, 483, 160, 20}, " All words"}},
                           MainrbCommon);
    OnRadioAction(MainRectCommon, Bind(&PuzzleSetupPage::MainrbCommon_Action));
    MainRectLearned = group("MainRectLearned", {236, 419, 219, 100}, "MainrbLearned",
                            {{{249, 435, 160, 20}, " Learned words only"},
                             {{249, 457, 160, 20}, " Unlearned words only"},
                             {{249, 483, 160, 20}, " All words"}},
                            MainrbLearned);
    OnRadioAction(MainRectLearned, Bind(&PuzzleSetupPage::MainrbLearned_Action));

    const QRect canvases[3] = {{498, 131, 150, 30}, {498, 172, 150, 30}, {498, 215, 150, 30}};
    const QRect arrows[3] = {{616, 131, 15, 23}, {616, 179, 15, 23}, {616, 215, 15, 23}};
    for (int i = 0; i < 3; ++i) AddSpinner(i, canvases[i], arrows[i], false);

    MainbnStart = AddPushButton("MainbnStart", -1, this, {523, 477, 131, 20}, "Start the game");
    OnAction(MainbnStart, Bind(&PuzzleSetupPage::MainbnStart_Action));
}

// The screen number is not used: the page tells its two screens apart by Main.Crosswords.
void PuzzleSetupPage::UpdateScreen(int) { UpdateMainScreen(); }

QFont PuzzleSetupPage::PageFont() const {
    QFont font(ProgramFontFamily());
    // Qt rejects a pixel size below 1, so a MainFont of 0 or less falls back to 1 pixel.
    font.setPixelSize(Preferences::MainFont > 0 ? Preferences::MainFont : 1);
    return font;
}

bool PuzzleSetupPage::StandardCrossword() const {
    // True only on the crossword screen with member 1 on; on the word-game screen MainrbX is
    // hidden, so whatever it holds checked does not count.
    return Main.Crosswords && MainrbX[1]->isChecked();
}

void PuzzleSetupPage::UpdateMainScreen() {
    const int textSize = Preferences::MainFont;
    const QFontMetrics fm(PageFont());
    const bool crosswords = Main.Crosswords;

    // Only one step-1 group is shown, the puzzle types for crosswords and the word games
    // otherwise; LayOut places only the shown one.
    MainRectWG->setVisible(!crosswords);
    MainRectX->setVisible(crosswords);
    for (int i = 0; i < 4; ++i) {
        MainrbWG[i]->setVisible(!crosswords);
        MainrbX[i]->setVisible(crosswords);
    }

    // The two source buttons are sized from their own captions, and PageGeometry passes both
    // sizes.
    for (QRadioButton* b : MainrbCustom) SizeRadio(b, fm, textSize, b->text());
    Choose(MainrbCustom, Preferences::CustomListSelected ? 1 : 0);
    if (crosswords)
        Choose(MainrbX, Preferences::XWordIdx);
    else
        Choose(MainrbWG, Preferences::WordGameIdx);
    // Each reference is the longest caption of its group, so every member fits the common size.
    SizeGroup(MainrbX, fm, textSize, MainrbX[0]->text());
    SizeGroup(MainrbWG, fm, textSize, MainrbWG[3]->text());
    SizeGroup(MainrbCommon, fm, textSize, MainrbCommon[0]->text());
    Choose(MainrbCommon, Preferences::Common);
    SizeGroup(MainrbLearned, fm, textSize, MainrbLearned[1]->text());
    Choose(MainrbLearned, Preferences::Learned);
    // The page never opens offering the common-words filter to custom lists,
    // which ignore it.
    SetCommonShown(
        SetupLayout::CommonFilterShown(Preferences::CustomListSelected, StandardCrossword()));

    for (int i = 0; i < 3; ++i) {
        // The spinners are shown only with the crossword types.
        Main.SpinCanvas[i]->setVisible(crosswords);
        Main.Spinner[i]->setVisible(crosswords);
        // Each strip widens to its arrows plus the widest sample text and keeps its height;
        // SetupLayout sets the arrows at its right end.
        if (crosswords)
            Main.SpinCanvas[i]->resize(Main.Spinner[i]->width() + fm.horizontalAdvance(SpinnerSample),
                                       Main.SpinCanvas[i]->height());
    }

    // The caption is set before the button is measured, since its width comes from the text:
    // advance plus 68, height plus 6.
    MainbnStart->setText(crosswords ? QStringLiteral("Start the crossword")
                                    : QStringLiteral("Start the game"));
    SetControlFont(MainbnStart, textSize);
    MainbnStart->resize(fm.horizontalAdvance(MainbnStart->text()) + 68, fm.height() + 6);

    // Layout comes last, after every control has its final size and visibility, because
    // PageGeometry reads those sizes.
    LayOut();
    Repaint();
}

SetupLayout::Geometry PuzzleSetupPage::PageGeometry() const {
    const QFontMetrics fm(PageFont());
    SetupLayout::Inputs in;
    in.canvas = size();
    in.textHeight = fm.height();
    in.headHeight = Main.HeadHeight;
    in.crosswords = Main.Crosswords;
    in.standard = StandardCrossword();
    // isHidden reports an explicit hide even while the page itself is not shown, so
    // SetCommonShown's choice is seen before the page appears.
    in.commonShown = !MainrbCommon[0]->isHidden();
    in.customLists = Preferences::CustomListSelected;
    in.nCustomLists = Preferences::nCustomLists;
    const auto columns =
        SetupLayout::PickerCells(SetupLayout::SelectionFromSettings(), Preferences::nCustomLists);
    // Zero rows when the picker has only one column.
    in.secondColumnRows = columns.size() > 1 ? columns[1].rows : 0;
    // One member's size stands for each group, which SizeGroup made uniform.
    in.rbX = MainrbX[0]->size();
    in.rbWG = MainrbWG[3]->size();
    in.rbCommon = MainrbCommon[0]->size();
    in.rbLearned = MainrbLearned[0]->size();
    in.rbCustom0 = MainrbCustom[0]->size();
    in.rbCustom1 = MainrbCustom[1]->size();
    for (int i = 0; i < 3; ++i) {
        in.spinCanvas[i] = Main.SpinCanvas[i]->size();
        in.spinner[i] = Main.Spinner[i]->size();
    }
    in.start = MainbnStart->size();
    // The metrics are copied into the lambda, so SetupLayout measures note widths with the page
    // font.
    in.stringWidth = [fm](const QString& text) { return fm.horizontalAdvance(text); };
    return SetupLayout::Compute(in);
}

void PuzzleSetupPage::LayOut() {
    const SetupLayout::Geometry g = PageGeometry();
    MainCanvas->setGeometry(rect());

    // Only the shown step-1 group and, for crosswords, the spinners are moved; hidden controls
    // keep their old places.
    if (Main.Crosswords) {
        PlaceGroup(MainRectX, g.rectX, MainrbX, g.rbX.data());
        for (int i = 0; i < 3; ++i) {
            Main.SpinCanvas[i]->move(g.spinCanvas[i]);
            Main.Spinner[i]->move(g.spinner[i]);
        }
    } else {
        PlaceGroup(MainRectWG, g.rectWG, MainrbWG, g.rbWG.data());
    }

    PlaceGroup(MainRectCommon, g.rectCommon, MainrbCommon, g.rbCommon.data());
    PlaceGroup(MainRectLearned, g.rectLearned, MainrbLearned, g.rbLearned.data());
    // The learned filter is hidden for the standard crossword, where stepTwo draws notes in its
    // place.
    for (QRadioButton* b : MainrbLearned) b->setVisible(g.learnedShown);

    MainbnStart->move(g.start);

    // The source buttons are moved only while shown; for the standard crossword they stay hidden
    // where they were.
    for (int i = 0; i < 2; ++i) {
        MainrbCustom[i]->setVisible(g.customShown);
        if (g.customShown) MainrbCustom[i]->move(g.rbCustom[i]);
    }
    // Storing the hit record here as well as in the paint keeps the mouse handler's table current
    // after a resize or a change of choices, even before the next paint.
    WriteHitRecord(g.hit);
}

void PuzzleSetupPage::resizeEvent(QResizeEvent* event) {
    FormPage::resizeEvent(event);
    LayOut();
}

void PuzzleSetupPage::WriteHitRecord(const SetupLayout::HitRecord& hit) {
    // The record goes into the main window's RowStartPos and ColStartPos arrays, shared state that
    // HitRecord reads back.
    CategoryPicker::StoreHitRecord(hit, Main.RowStartPos, Main.ColStartPos);
}

SetupLayout::HitRecord PuzzleSetupPage::HitRecord() const {
    return CategoryPicker::LoadHitRecord(Main.RowStartPos, Main.ColStartPos);
}

void PuzzleSetupPage::SetCommonShown(bool shown) {
    // Hides or shows all three common-words buttons; PageGeometry reads member 0's state as
    // commonShown.
    for (QRadioButton* b : MainrbCommon) b->setVisible(shown);
}

void PuzzleSetupPage::Repaint() { MainCanvas->update(); }

void PuzzleSetupPage::Choose(const std::vector<QRadioButton*>& group, int index) {
    PageControls::Choose(group, index);
}

int PuzzleSetupPage::Chosen(const std::vector<QRadioButton*>& group) {
    // Requires a non-empty group; the button group's checkedId is -1 when no member is on.
    return group.front()->group()->checkedId();
}
