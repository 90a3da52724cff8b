// The printed puzzle: the grid at the top of one page, then the clue lists;
// or the solution alone.

#include "generation/TestData.h"
#include "generation/XWords.h"
#include "screens/puzzles/CrosswordPage.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/Printing.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <algorithm>

using namespace XWords;

namespace {

// Each item ends in '>', as the header strings do, so a column holds one header and one entry per
// clue line; a slot out of range gives a blank entry, and empty text becomes a space so no entry
// is empty.
QString ClueItem(int slot, bool number) {
    if (slot < 0 || slot > TestData::MaxSlot) return QStringLiteral(" >");
    const QString text = number ? QString::number(TestData::ClueNo[slot]) : TestData::EngTrans[slot];
    return (text.isEmpty() ? QStringLiteral(" ") : text) + QLatin1Char('>');
}

}  // namespace

void CrosswordPage::DrawPrintPage(Graphics& g, int w, int h, bool answers) {
    const bool wordSearch = Main.WordSearch;
    const int n = ThisGridSize;
    // The line count is kept within the clue tables; for example, 30 lines with a last index of 24
    // prints 25.
    const int lines = std::clamp(nClueLines, 0, MaxClueLine + 1);

    // The widest clue at 10 points.
    g.SetTextSize(CrosswordLayout::PrintTextSize);
    const QString widest = CrosswordLayout::WidestPrintedClue(
        wordSearch, [&g](const QString& t) { return g.StringWidth(t); });

    CrosswordLayout::PrintInput in;
    in.W = w;
    in.H = h;
    in.N = n;
    in.L = lines;
    in.WordSearch = wordSearch;
    in.Answers = answers;
    in.WidestClue = widest;
    const CrosswordLayout::PrintGeometry p =
        CrosswordLayout::ComputePrint(in, CrosswordLayout::GraphicsMeasure(g));

    // The grid, without cursor or selected word; a crossword shows its
    // solution or nothing, a word search its letters and marks.
    const int savedCol = Main.SelectedCol;
    const int savedRow = Main.SelectedRow;
    Main.SelectedCol = -1;
    Main.SelectedRow = -1;
    if (!wordSearch) {
        // The typed letters are copied aside, replaced with the solution or with blanks for the
        // draw, and then restored.
        const auto typed = LetterTyped;
        for (int col = 0; col <= MaxLetterCell; ++col)
            for (int row = 0; row <= MaxLetterCell; ++row)
                LetterTyped[col][row] = answers ? LetterActual[col][row] : QString();
        DrawGrid(g, 0, p.GridLeft, p.GridWidth, true);
        LetterTyped = typed;
    } else {
        DrawGrid(g, 0, p.GridLeft, p.GridWidth, true);
        if (answers) {
            // The solution outlines every word by marking all of them found for the draw, then
            // restores which ones the solver had found.
            const auto found = ShowClue;
            ShowClue.fill(true);
            DrawWordSearch(g, 0, p.GridLeft, p.GridWidth);
            ShowClue = found;
        }
    }
    Main.SelectedCol = savedCol;
    Main.SelectedRow = savedRow;
    // The solution page is the grid alone, with no clue lists.
    if (answers) return;

    // The lists: a header line and one line per clue.
    g.SetTextSize(p.ListTextSize);
    const QColor white = Colors::Of(Colors::ColorPlain);
    // Builds one column string from a header and an entry per line, and draws it as lines + 1
    // lines between the edges left and right.
    auto column = [&](const QString& header, int left, int right, const std::function<QString(int)>& item) {
        QString cells = header;
        for (int i = 0; i < lines; ++i) cells += item(i);
        Main.DrawAll(g, 0, 0, cells, white, 1, lines + 1, p.ListTop, left, p.ListHeight, right - left);
    };
    const auto& E = p.E;
    if (!wordSearch) {
        column(QStringLiteral(" >"), E[0], E[1], [](int i) { return ClueItem(CluesIdx[0][i], true); });
        column(QStringLiteral("Across clues>"), E[1], E[2],
               [](int i) { return ClueItem(CluesIdx[0][i], false); });
        column(QStringLiteral(" >"), E[2], E[3], [](int i) { return ClueItem(CluesIdx[1][i], true); });
        column(QStringLiteral("Down clues>"), E[3], E[4],
               [](int i) { return ClueItem(CluesIdx[1][i], false); });
    } else {
        // A word search prints its clues and a blank answers column.
        column(QStringLiteral("Clues>"), E[1], E[2],
               [](int i) { return ClueItem(CluesIdx[0][i], false); });
        column(QStringLiteral("Answers>"), E[3], E[4], [](int) { return QStringLiteral(" >"); });
    }
}

void CrosswordPage::PrintCW(bool answers) {
    Printing::PrintOnePageOrSay(
        [this, answers](Graphics& g, int w, int h) { DrawPrintPage(g, w, h, answers); });
}
