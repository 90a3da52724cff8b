/*
 * Check parses a template text in two passes and collects every rule it breaks as a message
 * instead of stopping at the first. The first pass validates each cell code and records black
 * cells, clue numbers and fill steps. If any code is bad it returns there. The second pass walks
 * the cells in reading order, finds each across and down run, and checks lengths, clue numbering,
 * fill steps and that every white cell is covered. Finally the steps must run from 1 with no gap;
 * that run becomes Checked::answers in fill order.
 */
#pragma once
// The rules every crossword template text obeys, as one checker shared by the
// template generator and the tests. Header only.
//
// A template text is "," followed by side x side cell codes joined by ",",
// row by row: "B" black, "W" white, "W<n>A<a>", "W<n>D<d>" or "W<n>A<a>D<d>"
// (clue number n, across fill step a, down fill step d).

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace TemplateRules {

inline constexpr int MinAnswer = 3;
inline constexpr int MaxAnswer = 11;
inline constexpr int MaxSteps = 59;
inline constexpr int MaxPerDirection = 31;

// One answer: its first cell, direction, cell count and fill step.
struct Answer {
    int col = 0;
    int row = 0;
    bool across = true;
    int length = 0;
    int step = 0;
};

struct Checked {
    QStringList problems;          // empty when the text obeys every rule
    int side = 0;
    std::vector<int> black;        // side x side, row by row: 1 black, 0 white
    std::vector<Answer> answers;   // by fill step: answers[s - 1]
    // Count of cells that start at least one answer. A cell starting both an across and a down
    // answer counts once.
    int clueNumbers = 0;
};

// Checks `text` as a template of `side` cells a side.
inline Checked Check(const QString& text, int side) {
    Checked out;
    out.side = side;
    auto problem = [&out](const QString& p) { out.problems << p; };
    // Without the leading comma nothing else is checked, and the result holds this one problem.
    if (!text.startsWith(QLatin1Char(','))) {
        problem(QStringLiteral("text does not begin with ','"));
        return out;
    }
    const QStringList codes = text.mid(1).split(QLatin1Char(','));
    // A side of 11 needs 121 codes. A trailing comma adds an empty code, so it also fails here.
    if (codes.size() != side * side) {
        problem(QStringLiteral("%1 cell codes, expected %2").arg(codes.size()).arg(side * side));
        return out;
    }
    // Numbers have no leading zero. A number must be followed by A, D or both, in that order. The
    // regex alone also accepts a bare "W5", which the check below rejects.
    static const QRegularExpression form(QStringLiteral(
        "^(?:B|W|W([1-9][0-9]*)(?:A([1-9][0-9]*))?(?:D([1-9][0-9]*))?)$"));
    const int cells = side * side;
    out.black.assign(cells, 0);
    std::vector<int> number(cells, 0), acrossStep(cells, 0), downStep(cells, 0);
    for (int k = 0; k < cells; ++k) {
        const QString& code = codes.at(k);
        const QRegularExpressionMatch m = form.match(code);
        const bool numbered = m.hasMatch() && !m.captured(1).isEmpty();
        if (!m.hasMatch() || (numbered && m.captured(2).isEmpty() && m.captured(3).isEmpty())) {
            problem(QStringLiteral("cell %1: bad code '%2'").arg(k).arg(code));
            // Keeps scanning, so every bad code is reported at once.
            continue;
        }
        out.black[k] = code == QLatin1String("B") ? 1 : 0;
        if (numbered) {
            number[k] = m.captured(1).toInt();
            acrossStep[k] = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
            downStep[k] = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
        }
    }
    // The run search needs a complete black map, so any bad code ends the check here.
    if (!out.problems.isEmpty()) return out;

    // Cells off the grid count as not white, so a run can start at the grid's edge.
    auto white = [&](int col, int row) {
        return col >= 0 && row >= 0 && col < side && row < side && out.black[row * side + col] == 0;
    };
    std::vector<int> inAnswer(cells, 0);
    std::map<int, Answer> bySteps;
    int expectedNumber = 0;
    int perDirection[2] = {0, 0};
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) {
            const int k = row * side + col;
            bool starts = false;
            for (int d = 0; d < 2; ++d) {
                const int dc = d == 0 ? 1 : 0;
                const int dr = d == 0 ? 0 : 1;
                const int step = d == 0 ? acrossStep[k] : downStep[k];
                // A run starts at a white cell whose predecessor in this direction is black or off
                // the grid.
                const bool runStart = white(col, row) && !white(col - dc, row - dr);
                int length = 0;
                if (runStart) {
                    while (white(col + length * dc, row + length * dr)) ++length;
                }
                const QString where = QStringLiteral("cell (%1, %2) %3")
                                          .arg(col).arg(row).arg(d == 0 ? "across" : "down");
                // A one-cell run is no answer. A two-cell run counts as an answer but is reported
                // as shorter than MinAnswer.
                if (runStart && length >= 2) {
                    starts = true;
                    for (int p = 0; p < length; ++p) inAnswer[(row + p * dr) * side + col + p * dc] = 1;
                    if (length < MinAnswer || length > MaxAnswer)
                        problem(QStringLiteral("%1: answer of %2 cells").arg(where).arg(length));
                    if (step == 0) {
                        problem(QStringLiteral("%1: answer without a fill step").arg(where));
                    } else if (bySteps.count(step)) {
                        problem(QStringLiteral("%1: fill step %2 used twice").arg(where).arg(step));
                    } else {
                        // When a step is used twice, the first answer is kept and the second is
                        // only reported.
                        bySteps[step] = Answer{col, row, d == 0, length, step};
                    }
                    ++perDirection[d];
                } else if (step != 0) {
                    problem(QStringLiteral("%1: fill step %2 where no answer starts").arg(where).arg(step));
                }
            }
            if (starts) {
                ++expectedNumber;
                // Numbers count starting cells in reading order: the first cell that starts any
                // answer must say 1, the next 2, and so on.
                if (number[k] != expectedNumber)
                    problem(QStringLiteral("cell (%1, %2): clue number %3, expected %4")
                                .arg(col).arg(row).arg(number[k]).arg(expectedNumber));
            } else if (number[k] != 0) {
                problem(QStringLiteral("cell (%1, %2): clue number without an answer").arg(col).arg(row));
            }
            // Answers through this cell start at or before it in reading
            // order, so they have all been marked by now.
            if (white(col, row) && !inAnswer[k])
                problem(QStringLiteral("cell (%1, %2): white cell in no answer").arg(col).arg(row));
        }
    }
    out.clueNumbers = expectedNumber;
    const int n = static_cast<int>(bySteps.size());
    if (n > MaxSteps) problem(QStringLiteral("%1 fill steps, at most %2").arg(n).arg(MaxSteps));
    if (perDirection[0] > MaxPerDirection || perDirection[1] > MaxPerDirection)
        problem(QStringLiteral("more than %1 answers in one direction").arg(MaxPerDirection));
    // std::map yields steps in ascending order, so they must be exactly 1, 2, 3 and on. With steps
    // {1, 2, 4} the loop stops at 4 with s = 3, and answers holds only steps 1 and 2.
    int s = 1;
    for (const auto& [step, answer] : bySteps) {
        if (step != s) {
            problem(QStringLiteral("fill steps have a gap before %1").arg(step));
            break;
        }
        out.answers.push_back(answer);
        ++s;
    }
    return out;
}

}  // namespace TemplateRules
