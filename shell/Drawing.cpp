// The three drawing routines the pages share: tables of equal cells, framed
// boxes with a header band, and multi-line text panels.

#include "generation/TestData.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/Pictures.h"
#include "shell/wndMain.h"
#include "store/TextRules.h"

#include <QStringList>

using Colors::ColorBand;
using Colors::ColorSelected;
using Colors::ColorUsed;

namespace {

// Black as a fill or cell colour means "none" in DrawBox and "per cell" in DrawAll.
constexpr QRgb Black = 0x000000;
constexpr QRgb White = 0xFFFFFF;
// One corner size for every rounded shape, so the fill, the header band and the border line up.
constexpr int CornerArc = 20;

// A colour as its 24-bit RGB value; a colour never set counts as black.
QRgb Rgb24(const QColor& color) { return color.rgb() & 0xFFFFFF; }

// The alpha byte is forced to opaque, since a 24-bit value carries none.
QColor FromRgb24(QRgb rgb) { return QColor::fromRgb(rgb | 0xFF000000u); }

int ToInt(double value) { return TextRules::ToInt(value); }

}  // namespace

// Cells is a '>'-separated list laid out column by column: with Rows 3, item 4 sits in column 1,
// row 1. Empty items leave their cell unfilled and blank. A black CellColor fills each item from
// GridColors instead; any other colour fills every non-empty cell with it.
void wndMain::DrawAll(Graphics& g, int LeftAlign, int TextOffset, const QString& Cells,
                      const QColor& CellColor, int Columns, int Rows, int Top, int Left,
                      int Height, int Width) {
    // A grid without rows or columns has no cells to draw.
    if (Columns < 1 || Rows < 1) return;

    // Widths stay fractional, so with Width 100 and Columns 3 each cell is 33.3 and rounding
    // errors do not add up across the row.
    const float cw = float(double(Width) / Columns);
    const float rh = float(double(Height) / Rows);
    const QStringList items = TextRules::SplitFields(Cells, QLatin1Char('>'));
    const bool perCell = Rgb24(CellColor) == Black;
    // Item i's own colour; items past the end of GridColors have none.
    auto gridColor = [this](int i, QRgb& rgb) {
        if (i < 0 || i >= int(GridColors.size())) return false;
        rgb = Rgb24(GridColors[size_t(i)]);
        return true;
    };

    // Fills.
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].isEmpty()) continue;
        const int c = i / Rows;
        const int r = i % Rows;
        QRgb fill = Rgb24(CellColor);
        // With per-cell colours, an item that has no colour of its own gets no fill.
        if (perCell && !gridColor(i, fill)) continue;
        g.SetForeColor(FromRgb24(fill));
        g.FillRect(ToInt(Left + c * double(cw)), ToInt(Top + r * double(rh)), ToInt(cw),
                   ToInt(rh));
    }

    // Grid lines; the outer right and bottom lines lie exactly on the edges.
    g.SetForeColor(FromRgb24(Black));
    for (int k = 0; k <= Columns; ++k) {
        // The last line is placed from Width itself rather than from the stepped float position,
        // so it meets the outer edge.
        const int x = k == Columns ? Left + Width : ToInt(Left + k * double(cw));
        g.DrawLine(x, Top, x, Top + Height);
    }
    for (int k = 0; k <= Rows; ++k) {
        const int y = k == Rows ? Top + Height : ToInt(Top + k * double(rh));
        g.DrawLine(Left, y, Left + Width, y);
    }

    // The space around the character and the picture of a marked cell.
    const QPixmap& tick = CorrectSmall();
    // The space left after the character and the tick splits into three equal gaps: before,
    // between and after. With cw 60, a character width of 10 and a tick 20 wide, the gap is 10.
    const int gap = ToInt((cw - g.StringWidth(QStringLiteral("0")) - PictureSize(tick).width()) / 3.0);

    // Texts and marks.
    for (int i = 0; i < items.size(); ++i) {
        QString item = items[i];
        if (item.isEmpty()) continue;
        const int c = i / Rows;
        const int r = i % Rows;
        const double cellLeft = Left + TextOffset + c * double(cw);
        g.SetForeColor(FromRgb24(Black));
        g.SetBold(false);

        // In word-game mode a leading '-' greys the text and a leading '+' is only dropped; in
        // both cases the sign itself is never drawn.
        if (WordGames && (item.startsWith(QLatin1Char('-')) || item.startsWith(QLatin1Char('+')))) {
            if (item.startsWith(QLatin1Char('-'))) g.SetForeColor(FromRgb24(ColorUsed));
            item.remove(0, 1);
        }

        const QPixmap* mark = nullptr;
        // A "**" or "##" anywhere in the item draws only its first character, followed by a tick
        // or a cross.
        if (item.contains(QStringLiteral("**"))) {
            item = item.left(1);
            mark = &tick;
        } else if (item.contains(QStringLiteral("##"))) {
            item = item.left(1);
            mark = &WrongSmall();
        }

        const int th = g.TextHeight();
        // This centres the text height in the row and lifts it by 2: with rh 30, th 16 and row 0,
        // the baseline is Top + 30 - 7 - 2 = Top + 21.
        const int baseline = ToInt(Top + (r + 1) * double(rh) - (rh - th) / 2.0 - 2);
        if (mark) {
            g.DrawString(item, ToInt(cellLeft + gap), baseline);
            g.DrawPicture(*mark, ToInt(cellLeft + 2 * gap + g.StringWidth(QStringLiteral("0"))),
                          ToInt(Top + r * double(rh) + (rh - PictureSize(*mark).height()) / 2.0));
            continue;
        }

        QRgb own = Black;
        // A cell in the selected colour gets white bold text so it stands out against the fill.
        if (perCell && gridColor(i, own) && own == ColorSelected) {
            g.SetForeColor(FromRgb24(White));
            g.SetBold(true);
        }
        // LeftAlign 0 centres the text in its cell; any other value indents it by the width of an
        // "X".
        const int x = LeftAlign == 0
                          ? ToInt(cellLeft + (cw - g.StringWidth(item)) / 2.0)
                          : ToInt(cellLeft + g.StringWidth(QStringLiteral("X")));
        if (!item.isEmpty()) g.DrawString(item, x, baseline);
    }
}

// DrawAll strips one leading sign in word-game mode, so an item whose text starts with '+' or '-'
// gets an extra '+' to keep its own sign visible.
QString wndMain::AsWritten(const QString& item) {
    if (TestData::WordGames && (item.startsWith(QLatin1Char('+')) || item.startsWith(QLatin1Char('-'))))
        return QLatin1Char('+') + item;
    return item;
}

void wndMain::DrawBox(Graphics& g, int Left, int Top, int Width, int Height,
                      const QColor& BorderColor, const QColor& FillColor, const QString& Header,
                      int HeaderHeight) {
    // A black fill means the box's inside is left undrawn.
    if (Rgb24(FillColor) != Black) {
        g.SetForeColor(FromRgb24(Rgb24(FillColor)));
        g.FillRoundRect(Left, Top, Width, Height, CornerArc, CornerArc);
    }

    if (!Header.isEmpty()) {
        // The band: rounded at the top only.
        g.SetForeColor(FromRgb24(ColorBand));
        g.FillRoundRect(Left, Top, Width, HeaderHeight, CornerArc, CornerArc);
        // The square strip over the band's lower 10 pixels hides its lower rounded corners,
        // leaving the band rounded at the top only.
        g.FillRect(Left, ToInt(Top + HeaderHeight - 10.0), Width, 10);
        g.SetForeColor(FromRgb24(Black));
        g.DrawLine(Left, Top + HeaderHeight, Left + Width - 1, Top + HeaderHeight);

        const QStringList lines = TextRules::SplitFields(Header, QLatin1Char('>'));
        const int n = int(lines.size());
        const int th = g.TextHeight();
        const int gap = ToInt(double(HeaderHeight - n * th) / ((n + 1) * 2));
        const int slot = ToInt(double(HeaderHeight - 2 * gap) / n);
        for (int i = 0; i < n; ++i) {
            const int y = ToInt(Top + gap + (i + 1) * slot - (slot - th) / 2.0 - 2);
            const int x = ToInt(Left + (Width - g.StringWidth(lines[i])) / 2.0);
            if (!lines[i].isEmpty()) g.DrawString(lines[i], x, y);
        }
    }

    // The border is drawn last, so it lies over both the fill and the band.
    g.SetForeColor(FromRgb24(Rgb24(BorderColor)));
    g.DrawRoundRect(Left, Top, Width, Height, CornerArc, CornerArc);
}

void wndMain::DrawMult(Graphics& g, bool Rounded, bool DarkText, const QString& TextLines,
                       const QColor& FillColor, int RowsPerColumn, int Top, int Left, int Height,
                       int ColumnWidth) {
    // A panel without line slots has nowhere to put its lines.
    if (RowsPerColumn < 1) return;

    const int R = RowsPerColumn;
    const int H = Height;
    const int W = ColumnWidth;
    const QStringList fields = TextRules::SplitFields(TextLines, QLatin1Char('>'));
    const int th0 = g.TextHeight();
    // The margin and line pitch follow the same scheme as DrawBox's header: the space the lines
    // leave free is split into margins around R equal slots.
    const float margin = float(double(H - R * th0) / ((R + 1) * 2));
    const float pitch = float((H - 2.0 * margin) / R);

    g.SetForeColor(FromRgb24(Rgb24(FillColor)));
    if (Rounded) {
        g.FillRoundRect(Left, Top, W, H, CornerArc, CornerArc);
        g.SetForeColor(FromRgb24(Black));
        g.DrawRoundRect(Left, Top, W, H, CornerArc, CornerArc);
    } else {
        g.FillRect(Left, Top, W, H);
        g.SetForeColor(FromRgb24(Black));
        g.DrawRect(Left, Top, W, H);
    }

    g.SetForeColor(FromRgb24(DarkText ? Black : White));
    for (int i = 0; i < fields.size(); ++i) {
        const QString& field = fields[i];
        if (field.isEmpty()) continue;
        QString line = field;
        // A leading "xBUx" draws the rest of the field bold and underlined, and "xBx" draws it
        // bold only; any other field resets both styles, so no style carries over from the line
        // before.
        if (TextRules::Equal(field.left(4), QStringLiteral("xBUx"))) {
            g.SetBold(true);
            g.SetUnderline(true);
            line = field.mid(4);
        } else if (TextRules::Equal(field.left(3), QStringLiteral("xBx"))) {
            g.SetBold(true);
            g.SetUnderline(false);
            line = field.mid(3);
        } else {
            g.SetBold(false);
            g.SetUnderline(false);
        }
        // Fields beyond the first R move on to further columns, each one ColumnWidth further
        // right.
        const int col = i / R;
        const int row = i % R;
        // The height is measured for each line after its style is set.
        const int th = g.TextHeight();
        const int y = ToInt(Top + margin + (row + 1) * double(pitch) - (pitch - th) / 2.0 - 2);
        const int x = ToInt(Left + double(col) * W + (W - g.StringWidth(line)) / 2.0);
        if (!line.isEmpty()) g.DrawString(line, x, y);
    }
}
