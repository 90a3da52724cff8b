#include "screens/vocabulary/WordTestLayout.h"

#include "store/TextRules.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace WordTestLayout {

namespace {

int whole(double v) { return TextRules::ToInt(v); }

// `room` shared by two columns that want `first` and `second`: each keeps
// what it wants up to half of the room, the other one taking the rest.
std::pair<int, int> Shared(int room, int first, int second) {
    const int secondGets = std::min(second, std::max(room / 2, room - first));
    return {room - secondGets, secondGets};
}

// The widest of `texts` and `sample` at `size`; the sample when none is wider.
QString Widest(const QString& sample, const QStringList& texts, const Metrics& m, int size) {
    QString widest = sample;
    int width = m.width(sample, size);
    for (const QString& t : texts) {
        const int w = m.width(t, size);
        if (w > width) {
            widest = t;
            width = w;
        }
    }
    return widest;
}

// A prompt as the English column shows it: whole, or elided to the column.
QString ShownPrompt(const QString& prompt, const Measures& m, const Metrics& metrics) {
    return TextRules::Elided(prompt, m.promptRoom,
                             [&](const QString& text) { return metrics.width(text, m.calcFont); });
}

const QString HeadingLine = QStringLiteral("Type the answer in the 'Answer' column");

}  // namespace

Measures Measure(const MeasureInputs& in) {
    Measures m;
    const Metrics& mt = in.metrics;
    const int F = in.mainFont;
    const int th = mt.height(F);
    const auto W = [&](const QString& text) { return mt.width(text, F); };

    m.rbCustom[0] = QSize(W(QStringLiteral(" Fixed categories")) + 20, th + 2);
    m.rbCustom[1] = QSize(W(QStringLiteral(" Custom categories")) + 20, th + 2);
    m.rbCommon = QSize(W(QStringLiteral(" Common words")) + 20, th + 2);
    m.button0 = QSize(W(QStringLiteral("Start a new test")) + 68, th + 6);
    m.button = QSize(W(QStringLiteral("Check all")) + 28, th + 6);
    m.pickerWidth = W(QStringLiteral("xxMiscellaneousxxxObject Characteristicsxx"));

    // The columns take the widest prompt and answer of the test.
    m.englishSample = Widest(QStringLiteral("Test of English words"), in.prompts, mt, F);
    m.answerSample = Widest(QStringLiteral("Test of Spanish words"), in.answers, mt, F);

    // Every column and the three gaps fit the page beside the picker.
    const int room = in.page.width() - m.pickerWidth - 3 * LeastGap;
    const auto columnsAt = [&](int size) {
        const int score = std::max(mt.width(QStringLiteral(" Score "), size),
                                   mt.width(QStringLiteral("0"), size) + in.markWidth + 6);
        return std::array<int, 4>{mt.width(QStringLiteral(" Type "), size),
                                  mt.width(m.englishSample + QStringLiteral("xx"), size),
                                  mt.width(m.answerSample + QStringLiteral("xxxx"), size) + 4, score};
    };
    const auto total = [](const std::array<int, 4>& c) { return c[0] + c[1] + c[2] + c[3]; };
    const int size = TextRules::ShrunkToFit(F, [&](int s) { return total(columnsAt(s)) <= room; });
    m.calcFont = size;
    m.colWidths = columnsAt(size);
    if (total(m.colWidths) > room) {
        const int texts = std::max(0, room - m.colWidths[0] - m.colWidths[3]);
        std::tie(m.colWidths[1], m.colWidths[2]) = Shared(texts, m.colWidths[1], m.colWidths[2]);
    }
    m.promptRoom = m.colWidths[1] - mt.width(QStringLiteral("xx"), size);
    for (const QString& prompt : in.prompts) m.shownPrompts << ShownPrompt(prompt, m, mt);
    m.spacerWidth = total(m.colWidths);
    m.field = QSize(std::max(0, m.colWidths[2] - 4), mt.height(size) + 1);

    // "Fill all", "Check all" and "Print" stand side by side under the table.
    const auto buttonAt = [&](int s) { return mt.width(QStringLiteral("Check all"), s) + 28; };
    m.buttonFont = TextRules::ShrunkToFit(F, [&](int s) { return 3 * buttonAt(s) <= m.spacerWidth; });
    m.button.setWidth(std::min(buttonAt(m.buttonFont), m.spacerWidth / 3));

    m.sideGap = std::max(0, whole((in.page.width() - m.pickerWidth - m.spacerWidth) / 3.0));
    m.pickerLeft = m.sideGap;
    m.spacerLeft = m.pickerLeft + m.pickerWidth + m.sideGap;
    return m;
}

Grid ComputeGrid(const GridInputs& in) {
    Grid g;
    const Measures& m = in.measures;
    const int H = in.canvasHeight;
    const int HH = in.headHeight;

    g.A = 2 * HH + 5;
    g.B = 400;
    g.D = m.button0.height() + 10;
    const int spare = H - g.A - g.B - g.D - 10;
    if (spare > 0) g.B += std::min(spare, 200);
    g.R = (g.B - HH) / Rows;
    g.B = HH + Rows * g.R;
    g.G = whole((H - g.A - g.B - g.D) / 2.0);
    g.T = g.G + g.A;
    g.W = m.spacerWidth;
    g.colLeft[0] = m.spacerLeft;
    for (int c = 1; c < 4; ++c) g.colLeft[c] = g.colLeft[c - 1] + m.colWidths[c - 1];

    for (int k = 0; k < Rows; ++k)
        g.fields[k] = QPoint(g.colLeft[2] + 3,
                             whole(g.T + HH + k * g.R + 1 + (g.R - m.field.height()) / 2.0));
    for (int k = 0; k <= Rows; ++k) g.rows[k] = float(g.T + HH + k * g.R);
    g.englishLeft = g.colLeft[1];
    g.englishRight = g.colLeft[1] + m.colWidths[1];

    int size = in.mainFont;
    while (size > TextRules::SmallestTextSize && in.metrics.width(HeadingLine + QStringLiteral("xxxx"), size) >= g.W) --size;
    g.headingSize = size;

    const int boxHeight = g.A + g.B + g.D;
    g.testBox = QRect(g.colLeft[0] - 5, g.G, g.W + 10, boxHeight);
    g.categoryBox = QRect(m.pickerLeft - 5, g.G, m.pickerWidth + 10, boxHeight);
    g.messageRow = QRect(g.colLeft[0], g.T + HH + (Rows - 1) * g.R, g.W, g.R);

    const int buttonTop = g.G + boxHeight - 5 - m.button0.height();
    g.buttons[0] = QPoint(whole(m.pickerLeft + (m.pickerWidth - m.button0.width()) / 2.0), buttonTop);
    const int S = whole((g.W - 3 * m.button.width()) / 4.0);
    g.buttons[1] = QPoint(g.colLeft[0] + S, buttonTop);
    g.buttons[2] = QPoint(g.colLeft[0] + 2 * S + m.button.width(), buttonTop);
    g.buttons[3] = QPoint(g.colLeft[0] + g.W - S - m.button.width(), buttonTop);

    const int rbLeft = whole(m.pickerLeft + (m.pickerWidth - m.rbCustom[1].width()) / 2.0);
    g.rbCustom[0] = QPoint(rbLeft, g.T + 2);
    g.rbCustom[1] = QPoint(rbLeft, g.rbCustom[0].y() + m.rbCustom[0].height() + 2);
    g.picker = QRect(m.pickerLeft, g.rbCustom[1].y() + m.rbCustom[1].height() + 4, m.pickerWidth,
                     18 * g.R);
    return g;
}

int EnglishCellAt(const std::array<float, Rows + 1>& rows, int englishLeft, int englishRight,
                  int x, int y) {
    if (x < englishLeft || x > englishRight) return -1;
    int hit = -1;
    for (int k = 0; k < Rows; ++k)
        if (rows[k] <= y && y <= rows[k + 1]) hit = k;
    return hit;
}

Print ComputePrint(const PrintInputs& in) {
    Print p;
    const int n = int(in.prompts.size());
    const Metrics& m = in.metrics;
    p.rowHeight = (in.pageHeight / 2.0) / (n + 4);
    int size = 16;
    while (size > TextRules::SmallestTextSize && m.height(size) >= p.rowHeight) --size;
    p.textSize = size;

    const auto W = [&](const QString& text) { return m.width(text, size); };
    p.typeWidth = W(QStringLiteral("xTypex"));
    p.englishWidth = W(QStringLiteral("xEnglishx"));
    p.spanishWidth = W(QStringLiteral("xSpanishx"));
    const QString xxx = QStringLiteral("xxx");
    for (int k = 0; k < n; ++k) {
        p.typeWidth = std::max(p.typeWidth, W(in.types.value(k) + xxx));
        p.englishWidth = std::max(p.englishWidth, W(in.prompts[k] + xxx));
        p.spanishWidth = std::max(p.spanishWidth, W(in.answers.value(k) + xxx));
    }
    p.answerWidth = in.pageWidth - p.typeWidth - p.englishWidth - p.spanishWidth - 4;
    const int leastAnswer = W(QStringLiteral("xxxxxxxxxx"));
    if (p.answerWidth < leastAnswer) {
        p.answerWidth = leastAnswer;
        const int rest = std::max(0, in.pageWidth - 4 - p.typeWidth - leastAnswer);
        std::tie(p.englishWidth, p.spanishWidth) = Shared(rest, p.englishWidth, p.spanishWidth);
    }
    p.title = QPoint(whole((in.pageWidth - W(in.title)) / 2.0), whole(p.rowHeight * 3 / 2));
    return p;
}

QString ShownCell(const QString& text, int columnWidth, const Print& p, const Metrics& metrics) {
    const auto width = [&](const QString& t) { return metrics.width(t, p.textSize); };
    return TextRules::Elided(text, columnWidth - width(QStringLiteral("xx")), width);
}

}  // namespace WordTestLayout
