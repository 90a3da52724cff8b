#include "screens/word_games/WordGameLayout.h"

#include "generation/TestData.h"
#include "store/TextRules.h"

#include <algorithm>

namespace WordGameLayout {

namespace {

int ToInt(double value) { return TextRules::ToInt(value); }

}  // namespace

Rows SplitHeight(int height, int gridH, int buttonsH) {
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
    const int boxH = row2Top + in.button1.height() - row1Top;
    band.box = QRect(boxLeft, row1Top, boxW, boxH);
    const float textGap = float((boxH - 2.0 * in.textHeight) / 3.0);
    band.line1 = QPoint(ToInt(boxLeft + (boxW - in.line1Width) / 2.0),
                        ToInt(row1Top + double(textGap) + in.textHeight));
    band.line2 = QPoint(ToInt(boxLeft + (boxW - in.line2Width) / 2.0),
                        ToInt(row1Top + 2.0 * textGap + 2.0 * in.textHeight));
    return band;
}

QString AnswerItem(const QString& text) {
    if (TestData::WordGames && (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))))
        return QLatin1Char('+') + text;
    return text;
}

}  // namespace WordGameLayout
