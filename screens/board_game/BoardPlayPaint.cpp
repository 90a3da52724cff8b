// The play page's paint: the board, the legend, the player panels, the turn
// bar and the tokens, then the turn panel of the game's state.

#include "screens/board_game/BoardPlayPage.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/Pictures.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <QLineEdit>

namespace {

const QColor Black = Colors::Of(0x000000);
const QColor White = Colors::Of(0xFFFFFF);
const QColor Band = Colors::Of(Colors::ColorBand);

// The colour index is clamped to 0..6 so any board entry picks one of the seven slot colours;
// index 0 is the chance colour, as the legend's first row shows.
QColor SquareColor(const BoardGameState& game, int p) {
    return Colors::Of(BoardRules::SlotColors[size_t(std::clamp(game.BoardColors[size_t(p)], 0, 6))]);
}

QColor PlayerColor(int k) { return Colors::Of(BoardRules::PlayerColor(k)); }

// A square's text: its points, or "C" on a chance corner.
QString SquareText(const BoardGameState& game, int p) {
    // Corners show "C" in place of points.
    return BoardRules::IsCorner(p) ? QStringLiteral("C") : QString::number(game.BoardVal[size_t(p)]);
}

const QPixmap& ArrowPicture(BoardArrow arrow) {
    switch (arrow) {
    case BoardArrow::Up: return A1U();
    case BoardArrow::Right: return A1R();
    case BoardArrow::Down: return A1D();
    case BoardArrow::Left: return A1L();
    case BoardArrow::UpLeft: return A2UL();
    case BoardArrow::UpRight: return A2UR();
    case BoardArrow::DownRight: return A2DR();
    case BoardArrow::DownLeft: return A2DL();
    }
    // Reached only for a value outside the enum; it falls back to the up arrow.
    return A1U();
}

// A name in white bold, centred across `width` from `left`.
void DrawName(Graphics& g, const QString& name, int left, int width, int baseline) {
    g.SetForeColor(White);
    g.SetBold(true);
    // With a width of 200 and a name 60 pixels wide, the name starts 70 pixels from left.
    g.DrawString(name, TextRules::ToInt(left + (width - g.StringWidth(name)) / 2.0), baseline);
    // Bold is switched off so text drawn later is plain.
    g.SetBold(false);
}

}  // namespace

void BoardPlayPage::bg1Canvas_Paint(Graphics& g) {
    // The layout is computed once per paint and shared by the board and the turn panel.
    const BoardPlayLayout l = Layout();
    PaintBoard(g, l);
    PaintPanel(g, l);
}

void BoardPlayPage::PaintBoard(Graphics& g, const BoardPlayLayout& l) {
    const int HH = Main.HeadHeight;
    const int S = l.SquareSize;
    g.SetForeColor(Main.ColorBox);
    // The background is filled with the box colour over the whole canvas before anything is drawn.
    g.FillRect(0, 0, bg1Canvas->width(), bg1Canvas->height());
    g.SetForeColor(Black);
    g.SetTextSize(Preferences::MainFont);
    const int th = g.TextHeight();

    // The ring, one side at a time; cell i of a side is square squareAt(i).
    struct Side {
        int first, count, columns, rows;
        int (*squareAt)(int i);
        QRect rect;
    };
    // The four sides hold all 64 squares: top row 0..16 left to right, right column 17..31
    // downwards, bottom row 48 down to 32 left to right, left column 63 down to 49 downwards. The
    // corner squares 0, 16, 32 and 48 belong to the rows, so each column starts one square below
    // the board top and holds 15 squares.
    const Side sides[4] = {
        {0, 17, 17, 1, [](int i) { return i; }, QRect(l.BoardLeft, l.BoardTop, l.BoardSide, S)},
        {17, 15, 1, 15, [](int i) { return 17 + i; }, QRect(l.BoardLeft + 16 * S, l.BoardTop + S, S, 15 * S)},
        {48, 17, 17, 1, [](int i) { return 48 - i; }, QRect(l.BoardLeft, l.BoardTop + 16 * S, l.BoardSide, S)},
        {63, 15, 1, 15, [](int i) { return 63 - i; }, QRect(l.BoardLeft, l.BoardTop + S, S, 15 * S)},
    };
    for (const Side& side : sides) {
        // DrawAll takes cells as '>'-ended items, and GridColors holds the fill of cell i, so both
        // are rebuilt for each side before its DrawAll.
        QString cells;
        for (int i = 0; i < side.count; ++i) {
            const int p = side.squareAt(i);
            cells += SquareText(Game, p) + QLatin1Char('>');
            Main.GridColors[size_t(i)] = SquareColor(Game, p);
        }
        Main.DrawAll(g, 0, 0, cells, Black, side.columns, side.rows, side.rect.top(), side.rect.left(),
                     side.rect.height(), side.rect.width());
    }

    // The legend: the chance corners, then the six categories in their colours.
    QString legend = QStringLiteral("Chance card>");
    for (int c = 0; c < BoardRules::Categories; ++c) {
        // The clamp keeps a bad category index inside CategoryStr.
        const int cat = std::clamp(Game.BoardCatIdx[size_t(c)], 0, Words::MaxCategory);
        legend += Words::CategoryStr[size_t(cat)] + QLatin1Char('>');
    }
    // One more colour than the categories: slot colour 0 fills the chance row, then each category
    // row takes the next.
    for (int c = 0; c <= BoardRules::Categories; ++c)
        Main.GridColors[size_t(c)] = Colors::Of(BoardRules::SlotColors[size_t(c)]);
    Main.DrawAll(g, 0, 0, legend, Black, 1, 7, l.Legend.top(), l.Legend.left(), l.Legend.height(),
                 l.Legend.width());

    // The player panels: name, score bar (a control) and score text.
    const int players = std::clamp(Game.nPlayers, 0, BoardRules::MaxPlayers);
    for (int k = 0; k < players; ++k) {
        const QRect& panel = l.Panel[size_t(k)];
        g.SetForeColor(PlayerColor(k));
        // Rounded panels with corner size 20; the name's baseline sits one text height below the
        // panel top.
        g.FillRoundRect(panel.left(), panel.top(), panel.width(), panel.height(), 20, 20);
        g.SetForeColor(Black);
        g.DrawRoundRect(panel.left(), panel.top(), panel.width(), panel.height(), 20, 20);
        DrawName(g, Game.BGPlayers[size_t(k)], panel.left(), panel.width(), panel.top() + th);
        g.SetForeColor(White);
        g.DrawString(ScoreText(k), l.ScoreText[size_t(k)].x(), l.ScoreText[size_t(k)].y());
    }

    // The turn bar names the player to move.
    const int mover = Game.BGThisPlayer;
    g.SetForeColor(PlayerColor(mover));
    // The bar is drawn at the head height whatever TurnBar's own height is, and the name is
    // centred across the inner area rather than the bar.
    g.FillRoundRect(l.TurnBar.left(), l.TurnBar.top(), l.TurnBar.width(), HH, 20, 20);
    g.SetForeColor(Black);
    g.DrawRoundRect(l.TurnBar.left(), l.TurnBar.top(), l.TurnBar.width(), HH, 20, 20);
    // The name is drawn only for a mover index inside the players array.
    if (mover >= 0 && mover < BoardRules::MaxPlayers)
        DrawName(g, Game.BGPlayers[size_t(mover)], l.InnerLeft, l.InnerWidth, l.InnerTop + th);

    // The tokens, in player order.
    for (int k = 0; k < players; ++k) {
        const int p = Game.BGPlayerPosn[size_t(k)];
        // A token off the ring is skipped; a later player's token covers an earlier one on the
        // same square.
        if (p < 0 || p >= BoardRules::Squares) continue;
        const QRect square = l.Square(p);
        g.SetForeColor(PlayerColor(k));
        // Tokens sit 2 pixels inside their square on every side.
        g.FillOval(square.left() + 2, square.top() + 2, S - 4, S - 4);
        g.SetForeColor(Black);
        g.DrawOval(square.left() + 2, square.top() + 2, S - 4, S - 4);
    }
}

void BoardPlayPage::PaintPanel(Graphics& g, const BoardPlayLayout& l) {
    const int mode = Game.BGMode;
    // Draws layout box b with DrawMult; text rows come from the caller and the dark flag defaults
    // to true.
    auto box = [&](int b, bool rounded, const QString& text, const QColor& fill, int rows, bool dark = true) {
        const QRect& r = l.Box[size_t(b)];
        Main.DrawMult(g, rounded, dark, text, fill, rows, r.top(), r.left(), r.height(), r.width());
    };

    if (mode == BGModeRolling) box(1, true, BoardTexts::RollDice, Band, 1);
    if (mode == BGModeComputerMoved) box(2, true, BoardTexts::ComputerMove(Game), White, 2);
    // The layout decides which arrows show, so arrows are drawn here whatever the mode.
    for (const BoardPlacedArrow& arrow : l.Arrow)
        if (arrow.Shown) g.DrawPicture(ArrowPicture(arrow.Picture), arrow.At.x(), arrow.At.y());
    if (mode == BGModeChanceCard) box(3, true, TestData::ChanceText, White, TestData::ChanceLines);

    if (mode == BGModeChoosing) {
        for (int k = 0; k < 2; ++k) {
            const QRect& r = l.OptionPanel[size_t(k)];
            // Each option box is filled with the colour of its option square.
            Main.DrawMult(g, true, true, BoardTexts::OptionBox(Game, k, true),
                          SquareColor(Game, Game.BGPosn[size_t(k)]), 3, r.top(), r.left(), r.height(), r.width());
        }
        box(6, true, BoardTexts::ChooseOption, Band, 2);
    }
    // The question, right and wrong modes all keep the chosen option's box, so this range relies
    // on the order of those mode numbers.
    if (mode >= BGModeQuestion && mode <= BGModeWrong) {
        const int k = Game.BGThisChoice;
        box(5, true, BoardTexts::OptionBox(Game, k, false), SquareColor(Game, Game.BGPosn[size_t(k)]), 2);
    }
    if (mode == BGModeQuestion) {
        box(7, false, BoardTexts::QuestionPrefix + TestData::EngTrans[0], White, 1);
        box(8, false, BoardTexts::TypeAnswer, Band, 1);
        g.SetForeColor(Black);
        // The frame is drawn around box 8 and the answer fields the controls place inside it.
        g.DrawRect(l.Frame.left(), l.Frame.top(), l.Frame.width(), l.Frame.height());
    }
    if (mode == BGModeRight || mode == BGModeWrong) {
        box(9, false, BoardTexts::QuestionPrefix + TestData::EngTrans[0], White, 1);
        // The answer shown is field 20's text with its blanks trimmed.
        box(10, false, BoardTexts::AnswerPrefix + TextRules::TrimBlanks(Main.AllEdit[20]->text()), White, 1);
        if (mode == BGModeRight)
            box(11, false, BoardTexts::RightAnswer(Game), White, 2);
        else
            box(12, false, BoardTexts::CorrectPrefix + TestData::Answer[0], White, 1);
    }
    // The winner box is drawn only when the layout gave it a rectangle, and with the dark flag
    // off.
    if (Game.BGEndGame && !l.Box[13].isEmpty())
        box(13, true, BoardTexts::Winner(Game), PlayerColor(Game.BGThisPlayer), 2, false);
}
