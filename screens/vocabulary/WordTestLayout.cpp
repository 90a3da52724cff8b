#include "screens/vocabulary/WordTestLayout.h"

#include "store/TextRules.h"

#include <QHash>
#include <QTextBoundaryFinder>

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

namespace {

// The worksheet's columns at one text size.
struct PrintColumns {
    std::array<int, 4> widths{};  // Type, English, Answer, Spanish
    bool oneLine = true;          // every text fits its column on one line
};

// Each of Type, English and Spanish is as wide as its heading between two
// "x" and as its widest text followed by "xxx"; the Answer column takes the
// rest of the page and keeps at least `leastAnswer` to write in. When the
// rest is less, English and Spanish share what the Answer column leaves, and
// their texts wrap.
PrintColumns ColumnsAt(const PrintInputs& in, int size, int leastAnswer) {
    const auto W = [&](const QString& text) { return in.metrics.width(text, size); };
    int type = W(QStringLiteral("xTypex"));
    int english = W(QStringLiteral("xEnglishx"));
    int spanish = W(QStringLiteral("xSpanishx"));
    const QString xxx = QStringLiteral("xxx");
    for (qsizetype k = 0; k < in.prompts.size(); ++k) {
        type = std::max(type, W(in.types.value(k) + xxx));
        english = std::max(english, W(in.prompts[k] + xxx));
        spanish = std::max(spanish, W(in.answers.value(k) + xxx));
    }
    PrintColumns c;
    const int answer = in.pageWidth - type - english - spanish - 4;
    if (answer >= leastAnswer) {
        c.widths = {type, english, answer, spanish};
        return c;
    }
    const int rest = std::max(0, in.pageWidth - 4 - type - leastAnswer);
    std::tie(english, spanish) = Shared(rest, english, spanish);
    c.widths = {type, english, leastAnswer, spanish};
    c.oneLine = false;
    return c;
}

// The texts of column `column` (none in the Answer column).
QStringList ColumnTexts(const PrintInputs& in, int column) {
    const int n = int(in.prompts.size());
    QStringList texts;
    for (int k = 0; k < n; ++k) {
        switch (column) {
        case 0: texts << in.types.value(k); break;
        case 1: texts << in.prompts[k]; break;
        case 3: texts << in.answers.value(k); break;
        default: texts << QString(); break;
        }
    }
    return texts;
}

// The whole worksheet at `size` with the columns `c`; false when its rows
// run past the bottom of the page (they are laid out all the same).
bool LayOut(const PrintInputs& in, int size, const PrintColumns& c, Print& p) {
    const int n = int(in.prompts.size());
    const Metrics& m = in.metrics;
    // Each text measured once: the words of a test's phrases repeat, and a
    // line is measured to break it and again to centre it.
    QHash<QString, int> measured;
    const auto W = [&](const QString& text) {
        const auto known = measured.constFind(text);
        return known != measured.cend() ? *known : *measured.insert(text, m.width(text, size));
    };
    const int th = m.height(size);
    p.textSize = size;
    p.typeWidth = c.widths[0];
    p.englishWidth = c.widths[1];
    p.answerWidth = c.widths[2];
    p.spanishWidth = c.widths[3];
    p.title = QPoint(whole((in.pageWidth - W(in.title)) / 2.0), whole(p.rowHeight * 3 / 2));

    // Each cell's lines; a row is as high as its cell of the most lines.
    std::array<QList<QStringList>, 4> lines;
    QList<int> rowLines(n, 1);
    for (int col = 0; col < 4; ++col) {
        const int room = c.widths[col] - W(QStringLiteral("xx"));
        const QStringList texts = ColumnTexts(in, col);
        for (int k = 0; k < n; ++k) {
            const QString& text = texts[k];
            QStringList cell;
            if (!text.isEmpty()) cell = c.oneLine ? QStringList{text} : WrappedLines(text, room, W);
            rowLines[k] = std::max(rowLines[k], int(cell.size()));
            lines[col] << cell;
        }
    }
    p.wrapped = std::any_of(rowLines.begin(), rowLines.end(), [](int l) { return l > 1; });

    // Where each line stands: centred in its column, the lines of a cell
    // one text height apart and the block centred in its row; `baseline` is
    // that of a cell of one line.
    const auto place = [&](int col, int k, double baseline) {
        QList<PrintedLine> cell;
        const qsizetype count = lines[col][k].size();
        for (qsizetype j = 0; j < count; ++j) {
            const QString& text = lines[col][k][j];
            const int x = whole(p.columnLeft(col) + (c.widths[col] - W(text)) / 2.0);
            const double line = j + (rowLines[k] - count) / 2.0;
            const int y = whole(baseline + line * th);
            cell << PrintedLine{text, QPoint(x, y)};
        }
        p.cells[col] << cell;
    };
    p.rowEdges.clear();
    for (auto& column : p.cells) column.clear();
    const int top = whole(2 * p.rowHeight);
    if (!p.wrapped) {
        // One grid a column of n + 1 equal rows, heading included, each
        // text where the grid puts it.
        const int height = whole((n + 1) * p.rowHeight);
        const float rh = float(double(height) / (n + 1));
        for (int r = 0; r <= n; ++r) p.rowEdges << whole(top + r * double(rh));
        p.rowEdges << top + height;
        for (int col = 0; col < 4; ++col)
            for (int k = 0; k < n; ++k)
                place(col, k, top + (k + 2) * double(rh) - (rh - th) / 2.0 - 2);
        return true;
    }

    // The heading row as the title's rows; a question row of one line as
    // high as a row, each further line adding a text height. When that runs
    // past the page, the room around the lines comes down, to a point above
    // and below them at the least.
    const double headingBottom = 3 * p.rowHeight;
    int extraLines = 0;
    for (const int l : rowLines) extraLines += l - 1;
    const double bottom = in.pageHeight - 1;
    double oneLine = p.rowHeight;
    if (headingBottom + n * oneLine + extraLines * th > bottom)
        oneLine = (bottom - headingBottom - extraLines * th) / n;
    const bool fits = oneLine >= th + 2;
    if (!fits) oneLine = th + 2;
    p.rowEdges << top << whole(headingBottom);
    double y = headingBottom;
    for (int k = 0; k < n; ++k) {
        for (int col = 0; col < 4; ++col) place(col, k, y + oneLine - (oneLine - th) / 2.0 - 2);
        y += oneLine + (rowLines[k] - 1) * th;
        p.rowEdges << whole(y);
    }
    return fits;
}

}  // namespace

int Print::columnLeft(int column) const {
    int left = 0;
    for (int c = 0; c < column; ++c) left += columnWidth(c);
    return left;
}

int Print::columnWidth(int column) const {
    const std::array<int, 4> widths{typeWidth, englishWidth, answerWidth, spanishWidth};
    return widths[size_t(column)];
}

Print ComputePrint(const PrintInputs& in) {
    Print p;
    const int n = int(in.prompts.size());
    const Metrics& m = in.metrics;
    p.rowHeight = (in.pageHeight / 2.0) / (n + 4);
    // The size the rows allow; then smaller while the texts do not fit on
    // one line, down to the legible size; then they wrap, and only a table
    // too long for the page even so goes smaller still.
    int size = 16;
    while (size > TextRules::SmallestTextSize && m.height(size) >= p.rowHeight) --size;
    const int legible = std::min(size, LegibleSize);
    // A hand writes no smaller for a smaller print: the room to write keeps
    // the ten "x" of the size the rows allow.
    const int leastAnswer = m.width(QStringLiteral("xxxxxxxxxx"), size);
    PrintColumns c = ColumnsAt(in, size, leastAnswer);
    if (!c.oneLine && size > legible) {
        // The largest size that fits, found by halving: every size measures
        // every text, and a long test measures many.
        int low = legible;
        PrintColumns atLow = ColumnsAt(in, low, leastAnswer);
        if (atLow.oneLine) {
            int high = size;  // too large
            while (high - low > 1) {
                const int middle = (low + high) / 2;
                const PrintColumns atMiddle = ColumnsAt(in, middle, leastAnswer);
                if (atMiddle.oneLine) {
                    low = middle;
                    atLow = atMiddle;
                } else {
                    high = middle;
                }
            }
        }
        size = low;
        c = atLow;
    }
    while (!LayOut(in, size, c, p) && size > TextRules::SmallestTextSize)
        c = ColumnsAt(in, --size, leastAnswer);
    return p;
}

QStringList WrappedLines(const QString& text, int room,
                         const std::function<int(const QString&)>& width) {
    if (width(text) <= room) return {text};
    const QChar blank(QLatin1Char(' '));
    const int blankWidth = width(QString(blank));
    QStringList lines;
    qsizetype start = 0;
    const qsizetype end = text.size();
    while (true) {
        while (start < end && text[start] == blank) ++start;
        if (start == end) break;
        // Where a line from `start` can end: after each word, its width taken
        // first as the sum of its words and blanks (cheaper than measuring
        // each stretch whole, and off by a point or so at the most).
        QList<qsizetype> ends;
        QList<int> sums;
        int sum = 0;
        for (qsizetype at = start; at < end && sum <= room;) {
            qsizetype wordEnd = text.indexOf(blank, at);
            if (wordEnd < 0) wordEnd = end;
            sum += width(text.mid(at, wordEnd - at));
            ends << wordEnd;
            sums << sum;
            for (at = wordEnd; at < end && text[at] == blank; ++at) sum += blankWidth;
        }
        if (sums.first() <= room) {
            // The most whole words that fit, measured whole.
            const auto fits = [&](qsizetype i) {
                return i == 0 || width(text.mid(start, ends[i] - start)) <= room;
            };
            qsizetype i = 0;
            while (i + 1 < sums.size() && sums[i + 1] <= room) ++i;
            while (!fits(i)) --i;
            // A sum over the room by less than a point a word may still fit.
            while (i + 1 < ends.size() && sums[i + 1] - room <= i + 2 && fits(i + 1)) ++i;
            lines << text.mid(start, ends[i] - start);
            start = ends[i];
            continue;
        }
        // A word wider than the room: as many of its characters as fit (an
        // accent that follows its letter stays with it), one at the least.
        qsizetype wordEnd = text.indexOf(blank, start);
        if (wordEnd < 0) wordEnd = end;
        const QString word = text.mid(start, wordEnd - start);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
        qsizetype fits = finder.toNextBoundary();
        for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
            if (width(word.left(at)) > room) break;
            fits = at;
        }
        lines << word.left(fits);
        start += fits;
    }
    return lines;
}

}  // namespace WordTestLayout
