/*
 * Builds the play page's controls and keeps them in step with the game state. Each update measures
 * the text, sizes the buttons and answer fields, stretches the board canvas over the page, then
 * ShowState lays the page out and places, shows and hides each control. Layout gathers control
 * sizes, text widths, picture sizes and game state into one input for LayOutBoardPlay, so
 * placement, paint and clicks all read the same rectangles. Clicks on the board, the dice and the
 * buttons hand the game to BoardRules, and the page calls ShowState only when BoardRules reports a
 * change. The dice timer starts in BeginGame and on Continue back into rolling, and a counted dice
 * click stops it.
 */
#include "screens/board_game/BoardPlayPage.h"

#include "screens/board_game/BoardMetrics.h"
#include "shell/Canvas.h"
#include "shell/Pictures.h"
#include "shell/TextField.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"
#include "store/TextRules.h"

#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

const QString CountsSample = QStringLiteral("  (10,3,4)  ");

}  // namespace

BoardPlayPage::BoardPlayPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    // UpdateBG1Screen later stretches the canvas over the whole page, so this rectangle holds only
    // until the first update.
    bg1Canvas = AddCanvas("bg1Canvas", -1, this, {107, 140, 100, 100});
    OnPaint(bg1Canvas, Bind(&BoardPlayPage::bg1Canvas_Paint));
    OnMouseDown(bg1Canvas, Bind(&BoardPlayPage::bg1Canvas_MouseDown));

    // One bar per possible player; ShowState later sets the range, value and geometry of each bar
    // in play and hides the rest.
    const int tops[4] = {190, 222, 260, 308};
    const int values[4] = {5, 3, 10, 6};
    const int maxima[4] = {20, 20, 20, 40};
    for (int i = 0; i < 4; ++i)
        bg1pb.push_back(
            AddProgressBar("bg1pb", i, this, {473, tops[i], 150, 20}, values[i], maxima[i]));

    // UpdateBG1Screen resizes this canvas to a die face and ShowState moves it, so this rectangle
    // is only a starting place.
    bg1CanvasDice = AddCanvas("bg1CanvasDice", -1, this, {305, 467, 52, 37});
    OnPaint(bg1CanvasDice, Bind(&BoardPlayPage::bg1CanvasDice_Paint));
    OnMouseDown(bg1CanvasDice, Bind(&BoardPlayPage::bg1CanvasDice_MouseDown));

    TextFieldStyle answer;
    answer.focusRing = false;
    answer.centred = true;
    const QRect fields[2] = {{142, 322, 244, 22}, {385, 356, 81, 22}};
    std::vector<QWidget*> order;
    // Answer fields 20 and 21 both join the keyboard order; only field 20 takes typing.
    for (int k = 0; k < 2; ++k) {
        const int i = 20 + k;
        answer.readOnly = (i == 21);   // shows the lengths of the typed words
        TextField* f = AddAnswerField(i, fields[k], answer);
        order.push_back(f);
    }

    bg1bnNew = AddPushButton("bg1bnNew", -1, this, {474, 453, 119, 20}, "Start new game");
    OnAction(bg1bnNew, Bind(&BoardPlayPage::bg1bnNew_Action));
    bg1bnContinue = AddPushButton("bg1bnContinue", -1, this, {202, 429, 110, 20}, "Continue");
    OnAction(bg1bnContinue, Bind(&BoardPlayPage::bg1bnContinue_Action));
    bg1bnSubmit = AddPushButton("bg1bnSubmit", -1, this, {38, 360, 151, 20}, "Submit the answer");
    OnAction(bg1bnSubmit, Bind(&BoardPlayPage::bg1bnSubmit_Action));

    SetKeyboardOrder(order);
}

void BoardPlayPage::UpdateScreen(int) { UpdateBG1Screen(); }

QWidget* BoardPlayPage::FocusControl(int) { return bg1Canvas; }

void BoardPlayPage::UpdateBG1Screen() {
    const int textSize = Preferences::MainFont;
    const QFontMetrics metrics = CanvasMetrics(textSize);
    const int th = metrics.height();

    // The canvas takes the size of face 1, the picture family the dice paint draws at its origin.
    bg1CanvasDice->resize(PictureSize(D1()));
    for (QPushButton* b : {bg1bnNew, bg1bnContinue, bg1bnSubmit}) {
        SetControlFont(b, textSize);
        // A button is its caption's width plus 68 pixels wide and 6 pixels taller than a text
        // line; a caption 100 pixels wide gives 168.
        b->resize(TextRules::ToInt(60.0 + metrics.horizontalAdvance(b->text()) + 8), th + 6);
    }
    for (int i : {20, 21}) {
        // Only the height follows the text here; in the question mode ShowState gives both fields
        // the layout's full rectangles.
        SetControlFont(Main.AllEdit[size_t(i)], textSize);
        Main.AllEdit[size_t(i)]->resize(Main.AllEdit[size_t(i)]->width(), th + 6);
    }
    // The canvas must cover the page before ShowState runs, because Layout reads the canvas size.
    bg1Canvas->setGeometry(0, 0, Main.Pages->width(), Main.Pages->height());
    ShowState();
}

void BoardPlayPage::BeginGame() {
    Main.ShowScreen(ScreenBoardGame);
    // Every page change stops the timer, so it starts after the change.
    Main.bgTimer->start();
}

// For a score of 3 and a target of 10 this gives "3 / 10".
QString BoardPlayPage::ScoreText(int k) const {
    return QStringLiteral("%1 / %2").arg(TestData::Score[size_t(k)]).arg(Game.BGTarget[size_t(k)]);
}

// Rebuilt on every call from the controls' current sizes, so it must follow any resize done in
// UpdateBG1Screen.
BoardPlayLayout BoardPlayPage::Layout() const {
    const QFontMetrics metrics = CanvasMetrics(Preferences::MainFont);
    BoardPlayInput in;
    in.Width = bg1Canvas->width();
    in.Height = bg1Canvas->height();
    in.HeadHeight = Main.HeadHeight;
    in.TextHeight = metrics.height();
    in.Players = Game.nPlayers;
    in.NewButton = bg1bnNew->size();
    in.ContinueButton = bg1bnContinue->size();
    in.SubmitButton = bg1bnSubmit->size();
    in.FieldHeight = Main.AllEdit[20]->height();
    in.SampleWidth = metrics.horizontalAdvance(CountsSample);
    in.Dice = bg1CanvasDice->size();
    in.BarHeight = bg1pb[0]->height();
    // Only players in play get a score-text width; the others stay 0. The clamp keeps a bad player
    // count inside the four-entry arrays.
    for (int k = 0; k < std::clamp(Game.nPlayers, 0, BoardRules::MaxPlayers); ++k)
        in.ScoreTextWidth[size_t(k)] = metrics.horizontalAdvance(ScoreText(k));
    // The order must match BoardArrow: the four straight arrows, then the four diagonals.
    in.ArrowSize = {PictureSize(A1U()),  PictureSize(A1R()),  PictureSize(A1D()),
                    PictureSize(A1L()),  PictureSize(A2UL()), PictureSize(A2UR()),
                    PictureSize(A2DR()), PictureSize(A2DL())};
    in.Mode = Game.BGMode;
    in.EndGame = Game.BGEndGame;
    in.Options = Game.BGPosn;
    // Whether an option square is taken is asked only while choosing; in other modes both stay
    // false.
    if (Game.BGMode == BGModeChoosing)
        in.OptionTaken = {BoardRules::OptionTaken(Game, 0), BoardRules::OptionTaken(Game, 1)};
    in.Choice = Game.BGThisChoice;
    return LayOutBoardPlay(in);
}

void BoardPlayPage::ShowState() {
    const int players = std::clamp(Game.nPlayers, 0, BoardRules::MaxPlayers);
    for (int k = 0; k < BoardRules::MaxPlayers; ++k) {
        QProgressBar* bar = bg1pb[size_t(k)];
        bar->setVisible(k < players);
        if (k >= players) continue;
        // The score may pass the target, which a bar cannot show; a target of
        // 0 shows a full bar rather than the busy animation.
        const int target = Game.BGTarget[size_t(k)];
        // A score of 25 against a target of 20 shows 20 of 20; a target of 0 gives the range 0 to
        // 1 at value 1.
        bar->setRange(0, std::max(target, 1));
        bar->setValue(target < 1 ? 1 : std::clamp(TestData::Score[size_t(k)], 0, target));
    }

    // The layout is taken after the bars are set, since it reads the height of bar 0.
    const BoardPlayLayout l = Layout();
    for (int k = 0; k < players; ++k) bg1pb[size_t(k)]->setGeometry(l.Bar[size_t(k)]);
    bg1bnNew->move(l.NewButton.topLeft());
    // A control keeps its place in the states that do not lay it out.
    const int mode = Game.BGMode;
    if (mode == BGModeRolling || mode == BGModeChoosing) bg1CanvasDice->move(l.Dice.topLeft());
    if (mode == BGModeQuestion) {
        Main.AllEdit[20]->setGeometry(l.Answer);
        Main.AllEdit[21]->setGeometry(l.Counts);
        bg1bnSubmit->move(l.Submit.topLeft());
    }
    // Continue is placed in each mode numbered from BGModeRight to BGModeChanceCard, so this
    // relies on the order of those mode numbers.
    if (mode >= BGModeRight && mode <= BGModeChanceCard) bg1bnContinue->move(l.Continue.topLeft());

    // Visibility comes from BoardRules, not from which controls were placed above; the New button
    // always shows.
    const BoardControlsShown shown = BoardRules::ShownControls(Game.BGMode, Game.BGEndGame);
    bg1CanvasDice->setVisible(shown.Dice);
    Main.AllEdit[20]->setVisible(shown.Fields);
    Main.AllEdit[21]->setVisible(shown.Fields);
    bg1bnSubmit->setVisible(shown.Submit);
    bg1bnContinue->setVisible(shown.Continue);
    bg1bnNew->show();
    bg1Canvas->update();
    bg1CanvasDice->update();
}

// Each tick advances the dice and repaints only the dice canvas, not the board.
void BoardPlayPage::bgTimer_Action() {
    BoardRules::TickDice(Game);
    bg1CanvasDice->update();
}

bool BoardPlayPage::bg1Canvas_MouseDown(int x, int y) {
    // Only the choosing mode takes board clicks; a click off both options, or an option
    // ChooseOption refuses, changes nothing.
    if (Game.BGMode != BGModeChoosing) return false;
    const int k = Layout().OptionAt(x, y);
    if (k < 0 || !BoardRules::ChooseOption(Game, k)) return false;
    // Both fields are cleared before ShowState shows them for the new question, and the answer
    // field takes focus only after ShowState has made it visible.
    if (Game.BGMode == BGModeQuestion) {
        Main.AllEdit[20]->setText(QString());
        Main.AllEdit[21]->setText(QString());
    }
    ShowState();
    if (Game.BGMode == BGModeQuestion) Main.AllEdit[20]->setFocus(Qt::OtherFocusReason);
    return false;
}

void BoardPlayPage::bg1CanvasDice_Paint(Graphics& g) {
    // Indexed by BGDiceIdx from 1 to 6; any other value paints nothing.
    static const std::array<const QPixmap& (*)(), 6> faces = {&D1, &D2, &D3, &D4, &D5, &D6};
    if (Game.BGDiceIdx >= 1 && Game.BGDiceIdx <= 6) g.DrawPicture(faces[size_t(Game.BGDiceIdx - 1)](), 0, 0);
}

bool BoardPlayPage::bg1CanvasDice_MouseDown(int, int) {
    // StopDice decides whether the click counts; only then does the timer stop and the page
    // redraw. The handler returns true either way.
    if (BoardRules::StopDice(Game)) {
        Main.bgTimer->stop();
        ShowState();
    }
    return true;
}

void BoardPlayPage::BGSubmit() {
    // The raw text of field 20 goes to BoardRules, which decides whether the answer is taken; the
    // page redraws only when it is.
    if (BoardRules::Submit(Game, Main.AllEdit[20]->text())) ShowState();
}

void BoardPlayPage::bg1bnSubmit_Action() { BGSubmit(); }

void BoardPlayPage::AnswerFieldReturn(int index) {
    // Only field 20 submits; Return in the read-only counts field does nothing.
    if (index == 20) BGSubmit();
}

QString BoardPlayPage::AnswerFieldCharacters(int index) const {
    // The characters field 20 may hold come from BoardRules for the current game; any other field
    // gets an empty string.
    return index == 20 ? BoardRules::AnswerCharacters(Game) : QString();
}

void BoardPlayPage::bg1bnContinue_Action() {
    // When Continue leads back to rolling, the dice timer restarts after the page is redrawn.
    if (!BoardRules::Continue(Game)) return;
    ShowState();
    if (Game.BGMode == BGModeRolling) Main.bgTimer->start();
}

// Returns to the setup screen and leaves the game state as it is.
void BoardPlayPage::bg1bnNew_Action() { Main.ShowScreen(ScreenBoardSetup); }
