// The crossword templates: storing the built-in texts and parsing one of them
// into the puzzle state.

#include "generation/XWords.h"

#include <QStringList>

namespace XWords {

void Init() {
    for (int s = 0; s <= MaxSizeIdx; ++s) {
        for (int t = 0; t <= MaxTemplateIdx; ++t) CrossGrid[s][t] = QString::fromLatin1(TemplateText(s, t));
    }
    // The 17-cell grid of place 4 comes up twice as often as the others.
    CrossGrid[3][9] = CrossGrid[3][4];
    // A parse rewrites every cell and step of its size, and the last place
    // has the largest size: parsing it alone leaves the state that parsing
    // every place in turn would, without the start-up paying for 75 parses.
    // A puzzle parses its own place when it is made.
    GetGridFromStr(MaxSizeIdx, MaxTemplateIdx);
}

namespace {

// Records the answer of fill step `step` at (col, row). Steps beyond the
// table cannot be filled and are left out.
void SetStep(int step, int col, int row, bool across) {
    if (step < 0 || step > MaxFillStep) return;
    FillOrder[step].Col = col;
    FillOrder[step].Row = row;
    FillOrder[step].Across = across;
}

}  // namespace

void GetGridFromStr(int sizeIdx, int templateIdx) {
    // Read through views of the text: every template is read at start.
    const QStringView text(CrossGrid[sizeIdx][templateIdx]);
    const QList<QStringView> codes = text.mid(1).split(QLatin1Char(','));
    ThisGridSize = 11 + 2 * sizeIdx;
    for (TFillOrder& entry : FillOrder) {
        entry.Col = -1;
        entry.Row = -1;
    }
    for (int col = 0; col < ThisGridSize; ++col) {
        for (int row = 0; row < ThisGridSize; ++row) ClueNo[col][row] = 0;
    }
    qsizetype k = 0;
    for (int row = 0; row < ThisGridSize; ++row) {
        for (int col = 0; col < ThisGridSize; ++col) {
            if (k >= codes.size()) return;
            const QStringView code = codes.at(k++);
            if (code == QLatin1String("B")) {
                GridColor[col][row] = 1;
                continue;
            }
            GridColor[col][row] = 0;
            const QStringView rest = code.mid(1);
            qsizetype at = rest.indexOf(QLatin1Char('A'));
            if (at < 0) at = rest.indexOf(QLatin1Char('D'));
            if (at < 0) continue;
            ClueNo[col][row] = rest.left(at).toInt();
            const QStringView steps = rest.mid(at);
            if (steps.startsWith(QLatin1Char('A'))) {
                const qsizetype d = steps.indexOf(QLatin1Char('D'));
                if (d >= 0) {
                    SetStep(steps.mid(1, d - 1).toInt(), col, row, true);
                    SetStep(steps.mid(d + 1).toInt(), col, row, false);
                } else {
                    SetStep(steps.mid(1).toInt(), col, row, true);
                }
            } else {
                SetStep(steps.mid(1).toInt(), col, row, false);
            }
        }
    }
}

}  // namespace XWords
