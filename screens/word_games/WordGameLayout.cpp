/*
 * Holds the layout arithmetic and paint steps the two word-game pages share. SplitHeight centres
 * the board and the button band vertically. ButtonBand places the instruction box and the buttons
 * beside it, using measures that MeasureLines fills. The paint helpers reset the Graphics state
 * before a page draws and draw the box after. Every result comes from the arguments alone; nothing
 * is stored between calls.
 */
#include "screens/word_games/WordGameLayout.h"

#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "store/Preferences.h"
#include "store/TextRules.h"

#include <QFont>
#include <QWidget>

#include <algorithm>

namespace WordGameLayout {

namespace {

int ToInt(double value) { return TextRules::ToInt(value); }

}  // namespace

Rows SplitHeight(int height, int gridH, int buttonsH) {
    // Example: height 605, board 300 and band 60 leave 220; the gap is min(55, 40) = 40 and the
    // slack (220 - 80) / 2 = 70, so GridTop is 70 + 25 + 40 = 135 and BoxTop 135 + 300 + 40 = 475,
    // leaving 70 below the band.
    const int free = height - 25 - gridH - buttonsH;
    const float gap = std::min(float(free / 4.0), 40.0f);
    const int topSlack = ToInt((free - 2.0 * gap) / 2.0);
    Rows rows;
    rows.GridTop = ToInt(topSlack + 25 + double(gap));
    rows.BoxTop = ToInt(rows.GridTop + gridH + double(gap));
    return rows;
}

Band ButtonBand(const BandInput& in) {
    const int btnH = in.button0.height();
    const int buttonsH = 3 * btnH;
    const int boxW = in.boxWidth;
    // Centres the box, the gap of 12 and the button columns together; with two columns a further
    // 12 separates the columns, hence 24.
    const int boxLeft = in.twoColumns
                            ? ToInt((in.width - in.button0.width() - in.button2Width - 24 - boxW) / 2.0)
                            : ToInt((in.width - in.button0.width() - boxW - 12) / 2.0);
    const int btnLeft = boxLeft + boxW + 12;

    // Rows a third of a button apart, or 12 apart and centred in the band.
    float rowGap = float((buttonsH - 2.0 * btnH) / 3.0);
    int row1Top = 0;
    int row2Top = 0;
    if (rowGap > 12) {
        rowGap = float((buttonsH - 2.0 * btnH - 12) / 2.0);
        row1Top = ToInt(in.boxTop + double(rowGap));
        row2Top = row1Top + btnH + 12;
    } else {
        row1Top = ToInt(in.boxTop + double(rowGap));
        row2Top = ToInt(row1Top + btnH + double(rowGap));
    }

    Band band;
    band.button[0] = QRect(QPoint(btnLeft, row1Top), in.button0);
    band.button[1] = QRect(QPoint(btnLeft, row2Top), in.button1);
    if (in.twoColumns) {
        const int left2 = btnLeft + in.button0.width() + 12;
        band.button[2] = QRect(left2, row1Top, in.button2Width, btnH);
        band.button[3] = QRect(left2, row2Top, in.button2Width, btnH);
    }
    // The box runs from the top of the first row to the bottom of the second button.
    const int boxH = row2Top + in.button1.height() - row1Top;
    band.box = QRect(boxLeft, row1Top, boxW, boxH);
    // Three equal gaps surround the two lines; each point is a baseline, one text height below the
    // gap above it.
    const float textGap = float((boxH - 2.0 * in.textHeight) / 3.0);
    band.line1 = QPoint(ToInt(boxLeft + (boxW - in.line1Width) / 2.0),
                        ToInt(row1Top + double(textGap) + in.textHeight));
    band.line2 = QPoint(ToInt(boxLeft + (boxW - in.line2Width) / 2.0),
                        ToInt(row1Top + 2.0 * textGap + 2.0 * in.textHeight));
    return band;
}

void MeasureLines(BandInput& in, const std::function<int(const QString&)>& width, int textHeight,
                  const QString& line1, const QString& line2) {
    in.textHeight = textHeight;
    in.line1Width = width(line1);
    in.line2Width = width(line2);
    in.boxWidth = width(line1 + QStringLiteral("xxxxx"));
}

QFont PageFont() {
    QFont font(ProgramFontFamily());
    // Qt refuses a pixel size below 1, so a non-positive text size becomes 1.
    font.setPixelSize(Preferences::MainFont > 0 ? Preferences::MainFont : 1);
    return font;
}

void BeginPaint(Graphics& g, const QWidget* canvas, const QColor& background) {
    g.SetForeColor(background);
    g.FillRect(0, 0, canvas->width(), canvas->height());
    // Colour and text style are reset after the fill, so a page starts drawing in black plain text
    // whatever the last paint left.
    g.SetForeColor(Colors::Of(0x000000));
    g.SetTextSize(Preferences::MainFont);
    g.SetBold(false);
    g.SetUnderline(false);
}

void DrawBand(Graphics& g, const Band& band, const QString& line1, const QString& line2) {
    const QRect& box = band.box;
    g.SetForeColor(Colors::Of(Colors::ColorBand));
    g.FillRect(box.left(), box.top(), box.width(), box.height());
    g.SetForeColor(Colors::Of(0x000000));
    g.DrawRect(box.left(), box.top(), box.width(), box.height());
    g.SetBold(false);
    g.SetUnderline(false);
    g.DrawString(line1, band.line1.x(), band.line1.y());
    g.DrawString(line2, band.line2.x(), band.line2.y());
}

int FitCellText(Graphics& g, const QStringList& texts, double cellWidth, double cellHeight) {
    const int size = TextRules::ShrunkToFit(Preferences::MainFont, [&](int s) {
        g.SetTextSize(s);
        if (g.TextHeight() > cellHeight) return false;
        for (const QString& t : texts)
            if (g.StringWidth(t) > cellWidth - 2) return false;
        return true;
    });
    // Each try leaves g at the size it tried, so the chosen size is set again once the search
    // ends.
    g.SetTextSize(size);
    return size;
}

}  // namespace WordGameLayout
