/*
 * Draws the main window's row of nine top buttons, handles presses on them, lays them out above
 * the page panel, and places the help window when the last button is pressed. Each button's index
 * selects its caption and target screen in TopButtons and its picture in TopPicture. ThisBtn holds
 * the index drawn highlighted, or -1 for none. A press clears the old highlight, sets the game
 * flags, marks the new button and shows its screen through ShowScreen. The Help button calls
 * ShowHelp instead, which uses WindowLayout's fitting rules either to dock a help window below a
 * shrunk main window or to show a floating one.
 */
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/Pictures.h"
#include "shell/WindowLayout.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"
#include "store/TextRules.h"

#include <QPixmap>
#include <QStackedWidget>

namespace {

struct TopButton {
    const char* Caption;
    int Screen;  // -1: Help, which opens a help window instead
};

// The order here must match the picture arrays in TopPicture and the index tests in
// TopBtn_MouseDown, where 1 to 5 set the game flags and 8 is Help.
constexpr std::array<TopButton, 9> TopButtons = {{
    {"Word Lists", ScreenWordLists},
    {"Word Tests", ScreenWordTests},
    {"Crosswords", ScreenPuzzleSetup},
    {"Word Games", ScreenGameSetup},
    {"Board Game", ScreenBoardSetup},
    {"Custom Lists", ScreenCustomLists},
    {"Options", ScreenOptions},
    {"Upgrade", ScreenAbout},
    {"Help", -1},
}};

constexpr int CaptionSize = 12;
const QColor ColorSelected = Colors::Of(Colors::ColorSelected);
const QColor SelectedFrame(0x00, 0x00, 0x80);
const QColor ColorPlain = Colors::Of(Colors::ColorPlain);

// The picture of button `index`, highlighted or plain (Help has no
// highlighted one: it is never current).
const QPixmap* TopPicture(int index, bool current) {
    using Accessor = const QPixmap& (*)();
    static constexpr std::array<Accessor, 9> plain = {TopWL, TopWT, TopCW, TopWG, TopBG,
                                                      TopCL, TopOP, TopUP, TopHP};
    static constexpr std::array<Accessor, 9> highlighted = {TopWLx, TopWTx, TopCWx, TopWGx, TopBGx,
                                                            TopCLx, TopOPx, TopUPx, TopHP};
    // Help's entry is TopHP in both arrays, so either choice gives the same picture. The index
    // must lie in 0..8, because std::array's operator[] does not check it.
    return &(current ? highlighted : plain)[index]();
}

}  // namespace

void wndMain::TopBtn_Paint(int index, Graphics& g) {
    const int w = TopBtn[index]->width();
    const int h = TopBtn[index]->height();
    const bool current = index == ThisBtn;
    // The current button gets a filled band with a dark frame and a bold caption; every other
    // button is plain, with a black line along its bottom pixel row.
    if (current) {
        g.SetForeColor(ColorSelected);
        g.FillRect(0, 0, w, h);
        g.SetForeColor(SelectedFrame);
        g.DrawRect(0, 0, w, h);
        g.SetForeColor(ColorPlain);
        g.SetBold(true);
    } else {
        g.SetForeColor(ColorPlain);
        g.FillRect(0, 0, w, h);
        g.SetForeColor(QColor(0, 0, 0));
        g.SetBold(false);
        g.DrawLine(0, h - 1, w, h - 1);
    }
    // The picture is centred across the button, 6 pixels from its top. The halving is done in
    // floating point and turned back into a whole pixel by TextRules::ToInt.
    if (const QPixmap* picture = TopPicture(index, current))
        g.DrawPicture(*picture, TextRules::ToInt((w - PictureSize(*picture).width()) / 2.0), 6);
    g.SetTextSize(CaptionSize);
    const QString caption = QString::fromLatin1(TopButtons[index].Caption);
    // The caption is centred the same way, with its baseline 8 pixels above the button's bottom.
    g.DrawString(caption, TextRules::ToInt((w - g.StringWidth(caption)) / 2.0), h - 8);
}

bool wndMain::TopBtn_MouseDown(int index, int, int) {
    // The refusal returns before anything changes, so while the list editor holds unsaved changes
    // the highlight and the screen stay as they are.
    if (RefuseListEditorChanges()) return false;
    // Help never becomes current, so pressing it leaves the highlight where it was.
    if (index != 8) {
        const int old = ThisBtn;
        ThisBtn = -1;
        // The old button is repainted only when it was a real index, since ThisBtn is -1 when no
        // button is highlighted.
        if (old >= 0 && old < static_cast<int>(TopBtn.size())) TopBtn[old]->update();
    }
    if (index >= 0 && index <= 7) {
        ClearTop();
        // Index 5 (Custom Lists) clears all four flags, while 0, 6 and 7 leave them as they were.
        if (index >= 1 && index <= 5) {
            WordTests = index == 1;
            Crosswords = index == 2;
            WordGames = index == 3;
            BoardGame = index == 4;
        }
        ThisBtn = index;
        TopBtn[index]->update();
        ShowScreen(TopButtons[index].Screen);
        // Word Tests refills its test after its screen has been shown.
        if (index == 1 && PageAt(PageWordTest)) PageAt(PageWordTest)->RefillWordTest();
    } else if (index == 8) {
        ShowHelp();
    }
    return false;
}

void wndMain::ResizeTop() {
    const int windowWidth = width();
    const int windowHeight = height();
    // Example: a 900-pixel window gives w = 100. The first eight buttons are 100 wide and the last
    // is 900 - 800 + 1 = 101, so the row ends one pixel past the window's right edge.
    const int w = TextRules::ToInt(windowWidth / 9.0);
    int left = 0;
    for (int i = 0; i < 9; ++i) {
        const int buttonWidth = i < 8 ? w : windowWidth - 8 * w + 1;
        TopBtn[i]->setGeometry(left, 0, buttonWidth, WindowLayout::BarHeight);
        left += buttonWidth;
    }
    // The buttons sit at y = 0, so the page panel starts right at the bar's height.
    const int pagesTop = TopBtn[0]->height() + 2 * TopBtn[0]->y();
    Pages->setGeometry(0, pagesTop, windowWidth, windowHeight - pagesTop);
    // The title band runs from the top down to one pixel inside the page panel, which is why the
    // constructor raises it above the panel.
    TopCanvas->setGeometry(Pages->x(), 0, Pages->width(), Pages->y() + 1);
}

void wndMain::ClearTop() { ThisBtn = -1; }

void wndMain::ShowHelp() {
    const QRect area = Preferences::AvailableScreenArea();
    const QRect frame = geometry();
    const int textSize = Preferences::MainFont;
    // Taken before dockedHelpOpen_ is set below, so it tells whether this press comes while the
    // docked help is already open.
    const bool roomTaken = dockedHelpOpen_;
    // While the docked help holds its room, Old* keep the frame from before
    // it: a second press must not make the shrunk frame the one restored.
    if (!dockedHelpOpen_) {
        OldHeight = frame.height();
        OldTop = frame.top();
    }
    const WindowLayout::HelpFit fit = WindowLayout::FitHelp(frame.height(), area);

    // A help height of 0 means the area has no room for the docked pair, so the floating window is
    // used.
    if (fit.HelpHeight == 0) {
        if (HelpWindow* floating = HintsSmall()) {
            floating->setGeometry(WindowLayout::FloatingHelpFrame(frame, area));
            floating->show();
            floating->activateWindow();  // it loads its page when it becomes active
        }
        if (hints_) hints_->hide();
        return;
    }

    HelpWindow* docked = Hints();
    const int top = WindowLayout::DockedMainTop(frame.top(), fit.MainHeight, fit.HelpHeight, area);
    // The main window is shrunk to the fitted height and moved up as far as needed, so that the
    // help window fits below it.
    SetFrame(QRect(frame.left(), top, frame.width(), fit.MainHeight));
    if (!docked) return;
    dockedHelpOpen_ = true;
    // The text size is recorded only on the first docking, so a second press keeps the size from
    // before the main window shrank. Event_Resized fits the text from this size.
    if (!roomTaken) OldMainFont = textSize;
    const QRect placed = geometry();
    // The frame is read back after SetFrame, so the help window lies under the frame the window
    // actually took.
    docked->setGeometry(placed.left(), placed.top() + placed.height(), placed.width(),
                        fit.HelpHeight);
    docked->show();
    docked->raise();
    docked->activateWindow();
    // Loads the help for the screen now shown.
    docked->GetHints(ThisScreen);
}
