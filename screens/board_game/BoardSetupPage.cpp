/*
 * Builds the setup page, where categories are picked, players named and target points set before a
 * game starts. Each update sizes the controls from the text metrics, loads the names and the
 * computer-player box from Preferences, then places every control at the rectangles
 * LayOutBoardSetup returns; paint and clicks take the same layout from Layout, so what is drawn is
 * what is hit. Choices write straight to Preferences: a grid click toggles a category, each name
 * edit stores its trimmed text, and the check box fills and locks the fourth name. Start lets
 * BoardRules fill the play page's game and switches to that page on success.
 */
#include "screens/board_game/BoardSetupPage.h"

#include "screens/board_game/BoardGame.h"
#include "screens/board_game/BoardLayout.h"
#include "screens/board_game/BoardMetrics.h"
#include "screens/board_game/BoardPlayPage.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/TextField.h"
#include "shell/UpDownArrows.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QValidator>

namespace {

// Slots run down each column: slot = 15 * column + row, so column 1, row 2 is slot 17.
constexpr int CategoryRows = 15;
// The name fields are made as wide as this sample in the current font.
const QString FieldSample = QStringLiteral("xxxxxxxxxx xxxxxxxxxx");
constexpr int StripWidth = 150;                         // a target strip's own width
const QString WidestTarget = QStringLiteral(" 40 ");    // the value text of the highest target

// Keeps what a player's name may not hold out of it, typed or pasted.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Never refuses input: it rewrites the text and caret to what PlayerNameText keeps, so a paste
    // with barred characters goes in without them and the caret stays where PlayerNameText puts
    // it.
    State validate(QString& input, int& pos) const override {
        const TextRules::TextAndCaret kept = BoardRules::PlayerNameText(input, pos);
        input = kept.Text;
        pos = kept.Caret;
        return Acceptable;
    }
};

// A category's name as a cell of DrawAll, which leaves empty items unfilled:
// a chosen slot without a list still shows as chosen.
QString CellText(int slot, bool chosen) {
    const QString& name = Words::CategoryStr[size_t(slot)];
    return name.isEmpty() && chosen ? QStringLiteral(" ") : name;
}

}  // namespace

BoardSetupPage::BoardSetupPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    // UpdateBG0Screen later stretches the canvas over the page, so this rectangle holds only until
    // the first update.
    bg0Canvas = AddCanvas("bg0Canvas", -1, this, {183, 107, 100, 100});
    OnPaint(bg0Canvas, Bind(&BoardSetupPage::bg0Canvas_Paint));
    OnMouseDown(bg0Canvas, Bind(&BoardSetupPage::bg0Canvas_MouseDown));

    // Target points of players 0 to 3; here each arrow pair lies on its canvas.
    const int canvasTops[4] = {151, 210, 255, 301};
    for (int k = 0; k < 4; ++k) {
        // Spinner index 4 + k belongs to player k, as the later loops over SpinCanvas and Spinner
        // 4 to 7 expect.
        AddSpinner(4 + k, {518, canvasTops[k], StripWidth, 30}, {636, canvasTops[k] + 3, 15, 23}, true);
    }

    TextFieldStyle name;
    // Names are limited to 20 characters on top of what the validator removes.
    name.maxLength = 20;
    const QRect fields[4] = {
        {431, 151, 80, 22}, {422, 209, 80, 22}, {422, 254, 80, 22}, {422, 300, 80, 22}};
    std::vector<QWidget*> order;
    for (int i = 0; i < 4; ++i) {
        TextField* f = AddTextField("bg0edPlayer", i, this, fields[i], name);
        OnTextChange(f, Bind(&BoardSetupPage::bg0edPlayer_TextChange, i));
        // The field is the validator's parent, so the field owns it.
        f->setValidator(new NameValidator(f));
        bg0edPlayer.push_back(f);
        order.push_back(f);
    }

    bg0cbTobarin =
        AddCheckBox("bg0cbTobarin", -1, this, {295, 357, 191, 20}, " Set this player to Tobarin");
    OnAction(bg0cbTobarin, Bind(&BoardSetupPage::bg0cbTobarin_Action));

    bg0bnStart = AddPushButton("bg0bnStart", -1, this, {494, 481, 130, 20}, "Start the game");
    OnAction(bg0bnStart, Bind(&BoardSetupPage::bg0bnStart_Action));

    SetKeyboardOrder(order);
}

void BoardSetupPage::UpdateScreen(int) { UpdateBG0Screen(); }

// The first name field takes the keyboard focus when the page is entered.
QWidget* BoardSetupPage::FocusControl(int) { return bg0edPlayer[0]; }

void BoardSetupPage::UpdateBG0Screen() {
    const int textSize = Preferences::MainFont;
    const QFontMetrics metrics = CanvasMetrics(textSize);
    const int th = metrics.height();

    SetControlFont(bg0cbTobarin, textSize);
    // The box is its caption's width plus 20 pixels and 2 pixels taller than a text line.
    bg0cbTobarin->resize(metrics.horizontalAdvance(bg0cbTobarin->text()) + 20, th + 2);
    // Setting the box from here is no click: the page runs its action itself.
    if (bg0cbTobarin->isChecked() != Preferences::Tobarin) {
        bg0cbTobarin->setChecked(Preferences::Tobarin);
        bg0cbTobarin_Action();
    }
    for (int i = 0; i < 4; ++i) {
        TextField* f = bg0edPlayer[size_t(i)];
        SetControlFont(f, textSize);
        // All four fields get the same size, which lets Layout read field 0 for all of them.
        f->resize(metrics.horizontalAdvance(FieldSample), th + 4);
        f->setText(Preferences::PlayerName[size_t(i)]);
    }
    SetControlFont(bg0bnStart, textSize);
    // Caption width plus 68 pixels, as on the play page's buttons.
    bg0bnStart->resize(metrics.horizontalAdvance(bg0bnStart->text()) + 68, th + 6);
    // The target strips keep their own width while the caption, the widest
    // value and the arrows fit in it; a larger text widens them, so that the
    // caption, drawn left of the value, is never cut off.
    const int stripWidth =
        std::max(StripWidth, metrics.horizontalAdvance(wndMain::SpinnerCaption(4)) +
                                 metrics.horizontalAdvance(WidestTarget) + Main.Spinner[4]->width());
    // Only the width changes; each strip keeps its height.
    for (int i = 4; i <= 7; ++i)
        Main.SpinCanvas[size_t(i)]->resize(stripWidth, Main.SpinCanvas[size_t(i)]->height());

    // The canvas covers the page; the controls lie on it where the layout puts them.
    bg0Canvas->setGeometry(0, 0, Main.Pages->width(), Main.Pages->height());
    // The layout is taken only after every size above is set, because Layout reads those sizes.
    const BoardSetupLayout l = Layout();
    for (int i = 0; i < 4; ++i) {
        bg0edPlayer[size_t(i)]->move(l.Field[size_t(i)].topLeft());
        QWidget* strip = Main.SpinCanvas[size_t(4 + i)];
        strip->move(l.Spin[size_t(i)].topLeft());
        // The arrow pair moves to the same point inside each strip.
        Main.Spinner[size_t(4 + i)]->move(l.ArrowsInSpin);
        // Each strip is repainted, since its width may have changed.
        strip->update();
    }
    bg0cbTobarin->move(l.Check.topLeft());
    bg0bnStart->move(l.Button.topLeft());
    bg0Canvas->update();
}

BoardSetupLayout BoardSetupPage::Layout() const {
    const QFontMetrics metrics = CanvasMetrics(Preferences::MainFont);
    BoardSetupInput in;
    in.Width = bg0Canvas->width();
    in.Height = bg0Canvas->height();
    in.HeadHeight = Main.HeadHeight;
    in.TextHeight = metrics.height();
    in.CustomLists = Preferences::nCustomLists;
    // Field 0 and strip 4 stand for all four, which the sizing above makes equal in width.
    in.Field = bg0edPlayer[0]->size();
    in.Spin = Main.SpinCanvas[4]->size();
    in.Arrows = Main.Spinner[4]->size();
    in.Check = bg0cbTobarin->size();
    in.Button = bg0bnStart->size();
    return LayOutBoardSetup(in);
}

void BoardSetupPage::bg0Canvas_Paint(Graphics& g) {
    const BoardSetupLayout l = Layout();
    const int HH = Main.HeadHeight;
    const QColor black = Colors::Of(0x000000);
    g.SetForeColor(Colors::Of(Colors::ColorPage));
    g.FillRect(0, 0, bg0Canvas->width(), bg0Canvas->height());
    g.SetForeColor(black);
    g.SetTextSize(Preferences::MainFont);

    // Box 1: every category slot, chosen ones highlighted.
    const QRect& box1 = l.Box[0];
    Main.DrawBox(g, box1.left(), box1.top(), box1.width(), box1.height(), black, Main.ColorBox,
                 QStringLiteral("Step 1 - Select any 6 categories"), HH);
    // Slots 0 to 15 * CatColumns - 1 are drawn, so BoardCategories and CategoryStr must reach that
    // far.
    for (int c = 0; c < l.CatColumns; ++c) {
        QString cells;
        for (int r = 0; r < CategoryRows; ++r) {
            const int slot = CategoryRows * c + r;
            const bool chosen = Preferences::BoardCategories[size_t(slot)];
            cells += CellText(slot, chosen) + QLatin1Char('>');
            // GridColors is indexed by the row within the column and refilled for each column.
            Main.GridColors[size_t(r)] = Colors::Of(chosen ? Colors::ColorSelected : Colors::ColorPlain);
        }
        const QRect column = l.Column(c);
        Main.DrawAll(g, 0, 0, cells, black, 1, CategoryRows, column.top(), column.left(), column.height(),
                     column.width());
    }
    // A chosen cell drawn last leaves bold on; the headers that follow are plain.
    g.SetBold(false);

    // Box 2: the first six chosen slots in the colours they take on the board.
    const QRect& box2 = l.Box[1];
    Main.DrawBox(g, box2.left(), box2.top(), box2.width(), box2.height(), black, Main.ColorBox,
                 QStringLiteral("Selected Categories"), HH);
    QString selected;
    int shown = 0;
    // The first six chosen slots in slot order; the loop after it adds empty items so the 2 x 3
    // grid always gets six cells.
    for (int slot = 0; slot <= Words::MaxCategory && shown < BoardRules::Categories; ++slot) {
        if (!Preferences::BoardCategories[size_t(slot)]) continue;
        selected += CellText(slot, true) + QLatin1Char('>');
        ++shown;
    }
    for (; shown < BoardRules::Categories; ++shown) selected += QLatin1Char('>');
    // Colours start at slot colour 1, skipping the chance colour, so box 2 matches the category
    // rows of the board's legend.
    for (int k = 0; k < BoardRules::Categories; ++k)
        Main.GridColors[size_t(k)] = Colors::Of(BoardRules::SlotColors[size_t(k + 1)]);
    Main.DrawAll(g, 0, 0, selected, black, 2, 3, l.Selected.top(), l.Selected.left(), l.Selected.height(),
                 l.Selected.width());

    // Box 3: the players.
    const QRect& box3 = l.Box[2];
    Main.DrawBox(g, box3.left(), box3.top(), box3.width(), box3.height(), black, Main.ColorBox,
                 QStringLiteral("Step 2 - Enter the players' names and target points"), HH);
    g.SetForeColor(black);
    g.SetBold(false);
    const std::array<QString, 2> notes = {QStringLiteral("Equalize the game by setting different target"),
                                          QStringLiteral("points for players of different expertise.")};
    // The two notes are centred across box 3 on the layout's baselines.
    for (int n = 0; n < 2; ++n)
        g.DrawString(notes[size_t(n)],
                     TextRules::ToInt(box3.left() + (box3.width() - g.StringWidth(notes[size_t(n)])) / 2.0),
                     l.NoteBaselines[size_t(n)]);
    for (int i = 0; i < 4; ++i)
        g.DrawString(QStringLiteral("Player %1").arg(i + 1), l.Label[size_t(i)].x(), l.Label[size_t(i)].y());
    g.DrawString(QStringLiteral("the bilingual genius (computer)"), l.Genius.x(), l.Genius.y());

    // Box 4: the Start button lies on it.
    const QRect& box4 = l.Box[3];
    Main.DrawBox(g, box4.left(), box4.top(), box4.width(), box4.height(), black, Main.ColorBox,
                 QStringLiteral("Step 3 - Start the board game"), HH);
}

bool BoardSetupPage::bg0Canvas_MouseDown(int x, int y) {
    const int slot = BoardCategorySlotAt(Layout(), x, y);
    // A point off the grid, where the slot is -1, is ignored.
    if (slot < 0) return false;
    bool& chosen = Preferences::BoardCategories[size_t(slot)];
    // Only adding is limited: a seventh choice is refused with a message, while a chosen slot can
    // always be cleared.
    if (!chosen) {
        const auto count = std::count(Preferences::BoardCategories.begin(), Preferences::BoardCategories.end(), true);
        if (count >= BoardRules::Categories) {
            Preferences::OKCancelMessage(QStringLiteral("You have already selected 6 categories."),
                                         QStringLiteral("Please de-select a category before adding a new one."),
                                         false);
            return false;
        }
    }
    // The toggle changes only Preferences, so only the canvas is repainted.
    chosen = !chosen;
    bg0Canvas->update();
    return false;
}

void BoardSetupPage::bg0edPlayer_TextChange(int index) {
    // Preferences gets the trimmed name while the field keeps the text as typed.
    Preferences::PlayerName[size_t(index)] = TextRules::TrimBlanks(bg0edPlayer[size_t(index)]->text());
}

void BoardSetupPage::bg0cbTobarin_Action() {
    Preferences::Tobarin = bg0cbTobarin->isChecked();
    TextField* last = bg0edPlayer[3];
    // Checking puts the computer player's name in the fourth field and locks it; unchecking clears
    // that field and unlocks it.
    last->setText(Preferences::Tobarin ? BoardRules::ComputerPlayer : QString());
    last->setReadOnly(Preferences::Tobarin);
}

void BoardSetupPage::bg0bnStart_Action() {
    auto* play = Main.page<BoardPlayPage>();
    // StartGame fills the play page's game; if it refuses, the setup page stays.
    if (BoardRules::StartGame(play->Game)) play->BeginGame();
}
