// The letter-games page's paint: word rows, the codewords' alpha grid and
// legend, the English prompts and the instruction box, all from the page's
// geometry. It writes the layout record and the cell colours it passes to
// DrawAll, and nothing else.

#include "generation/TestData.h"
#include "screens/word_games/LetterGamesPage.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"
#include "store/TextRules.h"

#include <algorithm>

using namespace LetterBoard;
using LetterGamesLayout::Geometry;

namespace {

// A single space stands for an empty cell, both in the cell texts and in the comparisons below.
const QString Empty = QStringLiteral(" ");
const QColor Black = Colors::Of(0x000000);
const QColor White = Colors::Of(Colors::ColorPlain);

// The '>' ends each cell in the strings given to DrawAll; the legend chops the last one.
QString Item(const QString& text) { return text + QLatin1Char('>'); }

// The codes' numbers, 1 to nCodes.
QStringList CodeNumbers() {
    QStringList numbers;
    // The count is clamped to 0..MaxCode; for example, nCodes 7 gives "1" to "7", and a negative
    // count gives an empty list.
    for (int n = 1; n <= std::clamp(TestData::nCodes, 0, TestData::MaxCode); ++n)
        numbers << QString::number(n);
    return numbers;
}

// An answer cell's text: "=" and an empty cell are drawn empty.
QString AnswerCellItem(const QString& cell) {
    // "=" marks a cell that takes no letter, so it is drawn like an empty one.
    return wndMain::AsWritten(cell.isEmpty() || cell == QLatin1String("=") ? Empty : cell);
}

}  // namespace

void LetterGamesPage::wg1Canvas_Paint(Graphics& g) {
    const int game = Main.ThisWordGame;
    WordGameLayout::BeginPaint(g, wg1Canvas, Main.ColorBox);

    // The geometry is measured with this Graphics, so the computed boxes match the text exactly as
    // it is drawn.
    const Geometry geo =
        Layout([&g](const QString& s) { return g.StringWidth(s); }, g.TextHeight());
    // The boxes are written to the shared layout record before anything is drawn.
    RecordHits(geo.hits);

    // Scrambled words: the framed block of rows with the button column.
    if (game == Scrambled && geo.hits.nCols > 0) {
        g.DrawRect(geo.block.left(), geo.block.top(), geo.block.width(), geo.block.height());
        g.DrawLine(geo.ButtonColLeft, geo.GridTop, geo.ButtonColLeft, geo.GridTop + geo.GridH);
        for (int k = 0; k < Rows; ++k)
            g.DrawLine(geo.block.left(), geo.rowLineY[k], geo.block.left() + geo.block.width(),
                       geo.rowLineY[k]);
    }

    // English prompts where their rows' Show English buttons stood.
    for (int k = 0; k < Rows; ++k) {
        // Rows without a word, or whose English is still hidden, keep their Show English button
        // and get no prompt.
        if (!ShowEng[k] || !RowHasWord(k)) continue;
        const QRect& r = geo.english[k];
        Main.DrawAll(g, 1, 0, wndMain::AsWritten(TestData::EngTrans[k]), White, 1, 1, r.top(),
                     r.left(), r.height(), r.width());
    }

    // Codewords: the code numbers at a size that fits the code rows' cells.
    int codeSize = Preferences::MainFont;
    if (game == Codewords && geo.hits.nCols > 0) {
        // Start from code row 0 (record 1), then take the smallest height among code rows 2k+1, so
        // the fitted size fits every code row at one cell's pitch.
        int rowH = geo.RowStrip(1, 1).height();
        for (int k = 1; k < Rows; ++k) rowH = std::min(rowH, geo.RowStrip(2 * k + 1, 1).height());
        codeSize = WordGameLayout::FitCellText(g, CodeNumbers(), geo.Pitch, rowH);
        // Only the fitted size is kept in codeSize; the text size goes back to the main font for
        // the answer rows.
        g.SetTextSize(Preferences::MainFont);
    }
    for (int k = 0; k < Rows; ++k) DrawWordRow(g, geo, k, codeSize);
    if (geo.hasPanel) DrawCodePanel(g, geo);

    WordGameLayout::DrawBand(g, geo.band, LetterGamesLayout::Line1(game), LetterGamesLayout::Line2(game));
}

void LetterGamesPage::DrawWordRow(Graphics& g, const Geometry& geo, int k, int poolSize) {
    const int game = Main.ThisWordGame;
    const bool select = game == SelectLetters;
    const bool word = RowHasWord(k);
    // Select letters draws every row L wide, a row without a word dark.
    const int n = select ? geo.hits.nCols : RowCells(k);
    if (n <= 0) return;
    const QString& answer = TestData::Answer[k];

    QString cells;
    for (int j = 0; j < n; ++j) {
        // A row without a word shows blanks, whatever Show1 holds.
        const QString placed = word ? TestData::Show1[k][j] : Empty;
        const QString a = answer.mid(j, 1);
        cells += Item(AnswerCellItem(placed));
        // Colours are chosen in this order: dark in select letters, then the cursor, then right,
        // then wrong. In a checked row, a cell equal to the answer is right, a filled cell that is
        // not equal is wrong, and an empty cell stays plain.
        QRgb color = Colors::ColorPlain;
        if (select && (!word || a == QLatin1String("=")))
            color = Colors::ColorBlank;
        else if (select && TestData::FromRow == k && TestData::FromCol == j)
            color = Colors::ColorCursor;
        else if (TestData::CheckIt[k] && a != Empty && TextRules::Equal(placed, a))
            color = Colors::ColorRight;
        else if (TestData::CheckIt[k] && !placed.isEmpty() && placed != Empty)
            color = Colors::ColorWrong;
        // DrawAll reads one colour per cell from GridColors, indexed by column.
        Main.GridColors[j] = Colors::Of(color);
    }
    // The answer row's record index is k in select letters and 2k in the other games.
    const QRect answerRow = geo.RowStrip(select ? k : 2 * k, n);
    Main.DrawAll(g, 0, 0, cells, Black, n, 1, answerRow.top(), answerRow.left(), answerRow.height(),
                 answerRow.width());

    cells.clear();
    for (int j = 0; j < n; ++j) {
        // "-=" ends in '=', so pool cells of rows without a word are drawn dark and blank.
        const QString s = word ? TestData::Show2[k][j] : QStringLiteral("-=");
        QRgb color = Colors::ColorPlain;
        // Select letters numbers the pool rows from Rows up, so the cursor is matched against Rows
        // + k.
        if (select && TestData::FromRow == Rows + k && TestData::FromCol == j) {
            cells += Item(s);
            color = Colors::ColorCursor;
        } else if (s.endsWith(QLatin1Char('='))) {
            // A cell ending in '=' shows only its first character, followed by the space, on the
            // dark colour.
            cells += Item(s.left(1) + Empty);
            color = Colors::ColorBlank;
        } else {
            cells += Item(s);
        }
        Main.GridColors[j] = Colors::Of(color);
    }
    const QRect poolRow = geo.RowStrip(select ? Rows + k : 2 * k + 1, n);
    g.SetTextSize(poolSize);
    // Pool and code text is white outside select letters; the text size is set only for this row
    // and then restored.
    Main.DrawAll(g, 0, 0, cells, select ? Black : White, n, 1, poolRow.top(), poolRow.left(),
                 poolRow.height(), poolRow.width());
    g.SetTextSize(Preferences::MainFont);
}

void LetterGamesPage::DrawCodePanel(Graphics& g, const Geometry& geo) {
    // Alpha grid: column c holds rows 0 to 4.
    QString cells;
    // Cells are added column by column, so cell (r, c) is colour index 5c + r, matching DrawAll's
    // 7 columns by 5 rows.
    for (int c = 0; c <= 6; ++c)
        for (int r = 0; r <= 4; ++r) {
            cells += Item(TestData::Show3[r][c]);
            const bool picked = TestData::FromRow == r && TestData::FromCol == c;
            Main.GridColors[5 * c + r] = Colors::Of(picked ? Colors::ColorCursor : Colors::ColorPlain);
        }
    const QRect& alpha = geo.alpha;
    Main.DrawAll(g, 0, 0, cells, Black, 7, 5, alpha.top(), alpha.left(), alpha.height(),
                 alpha.width());

    // Legend: code numbers and their letters, in two blocks of LegendRows.
    const int codes = std::clamp(TestData::nCodes, 0, TestData::MaxCode);
    const int rows = geo.LegendRows;
    auto letterColor = [codes](int n) {
        // Numbers beyond the code count draw plain, which covers the empty last cell when the
        // count is odd.
        if (n > codes) return Colors::ColorPlain;
        const QString& given = TestData::Show4[n];
        // The whole board's check is read from CheckIt[0]; a checked letter shows right or wrong,
        // and that comes before the cursor.
        const bool checked = TestData::CheckIt[0] && !given.isEmpty() && given != Empty &&
                             given != QLatin1String("=");
        if (checked)
            return TextRules::Equal(given, TestData::Scrambled[n]) ? Colors::ColorRight
                                                                   : Colors::ColorWrong;
        // A legend pick is stored as FromCol 10 with FromRow set to the code number.
        if (TestData::FromCol == 10 && TestData::FromRow == n) return Colors::ColorCursor;
        return Colors::ColorPlain;
    };
    cells.clear();
    QStringList texts = CodeNumbers();
    int i = 0;
    // Each block adds a column of numbers and then a column of letters, giving four columns. For
    // example, with 4 legend rows block 0 covers codes 1 to 4 and block 1 covers 5 to 8, and any
    // code above nCodes is left empty.
    for (int block = 0; block < 2; ++block) {
        const int first = block * rows + 1;
        for (int n = first; n < first + rows; ++n, ++i) {
            cells += Item(n <= codes ? QString::number(n) : Empty);
            Main.GridColors[i] = White;
        }
        for (int n = first; n < first + rows; ++n, ++i) {
            const QString given = n <= codes ? TestData::Show4[n] : QString();
            cells += Item(given.isEmpty() ? Empty : given);
            // The letters join the numbers in texts, so one fitted size suits both kinds of cell.
            texts << given;
            Main.GridColors[i] = Colors::Of(letterColor(n));
        }
    }
    // Drops the '>' after the last cell.
    cells.chop(1);
    const QRect& legend = geo.legend;
    // With no legend rows the size is not fitted, which also avoids dividing by zero.
    if (rows > 0)
        WordGameLayout::FitCellText(g, texts, legend.width() / 4.0, double(legend.height()) / rows);
    Main.DrawAll(g, 0, 0, cells, Black, 4, rows, legend.top(), legend.left(), legend.height(),
                 legend.width());
    g.SetTextSize(Preferences::MainFont);

    g.SetForeColor(Black);
    // The rules separate the legend's blocks over its full height.
    for (int x : geo.ruleX) g.DrawLine(x, legend.top(), x, legend.top() + legend.height());
}

void LetterGamesPage::RecordHits(const WordGameHits& hits) {
    // The first 31 entries of all three arrays are always copied; columns past 30 copy only their
    // start positions, up to nCols and the record's size.
    for (int i = 0; i <= 30; ++i) {
        Main.ColStartPos[i] = hits.ColStartPos[i];
        Main.RowStartPos[i] = hits.RowStartPos[i];
        Main.RowEndPos[i] = hits.RowEndPos[i];
    }
    for (int i = 31; i <= hits.nCols && i < int(Main.ColStartPos.size()); ++i)
        Main.ColStartPos[i] = hits.ColStartPos[i];
    Main.nRows = hits.nRows;
    Main.nCols = hits.nCols;
}
