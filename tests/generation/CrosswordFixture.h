#pragma once
// Helpers for the crossword tests: templates made from a list of answers,
// and candidate lists written directly.

#include "generation/TestData.h"
#include "generation/XWords.h"
#include "store/Preferences.h"
#include "store/Words.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace CrosswordFixture {

struct Answer {
    int col;
    int row;
    bool across;
    int length;
    int step;
};

// The template text of a side x side grid whose white cells are those of
// `answers`, numbered in reading order.
inline QString TemplateFrom(int side, const std::vector<Answer>& answers) {
    std::vector<int> white(side * side, 0);
    for (const Answer& a : answers) {
        for (int p = 0; p < a.length; ++p)
            white[(a.row + (a.across ? 0 : p)) * side + a.col + (a.across ? p : 0)] = 1;
    }
    QString text;
    int number = 0;
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) {
            text += QLatin1Char(',');
            if (!white[row * side + col]) {
                text += QLatin1Char('B');
                continue;
            }
            QString across, down;
            for (const Answer& a : answers) {
                if (a.col != col || a.row != row) continue;
                (a.across ? across : down) = QString::number(a.step);
            }
            text += QLatin1Char('W');
            if (across.isEmpty() && down.isEmpty()) continue;
            text += QString::number(++number);
            if (!across.isEmpty()) text += QLatin1Char('A') + across;
            if (!down.isEmpty()) text += QLatin1Char('D') + down;
        }
    }
    return text;
}

// Parses `text` as a template of size index sizeIdx (through place 0).
inline void Parse(int sizeIdx, const QString& text) {
    XWords::CrossGrid[sizeIdx][0] = text;
    XWords::GetGridFromStr(sizeIdx, 0);
}

// Empties every candidate list.
inline void ClearLists() {
    for (int n = 0; n <= XWords::MaxAnswerLen; ++n) {
        for (int i = 0; i <= XWords::MaxCandidate; ++i) {
            XWords::XWordList[n][i] = XWords::TXWordList{-1, -1};
            XWords::XWordListSpanish[n][i].clear();
            XWords::XWordListEnglish[n][i].clear();
        }
        XWords::nInList[n] = 0;
    }
}

// Appends a candidate (word number 1000 + its place) and returns its index.
inline int AddCandidate(const QString& answer, const QString& clue = QString()) {
    const int n = static_cast<int>(answer.size());
    const int i = XWords::nInList[n]++;
    XWords::XWordList[n][i] = XWords::TXWordList{-1, 1000 + n * 1000 + i};
    XWords::XWordListSpanish[n][i] = answer;
    XWords::XWordListEnglish[n][i] = clue.isEmpty() ? QStringLiteral("clue %1").arg(answer) : clue;
    return i;
}

// The letters of the grid row by row, "#" for a cell without a letter.
inline QStringList Letters() {
    QStringList rows;
    for (int row = 0; row < XWords::ThisGridSize; ++row) {
        QString line;
        for (int col = 0; col < XWords::ThisGridSize; ++col) {
            const QString& l = XWords::LetterActual[col][row];
            line += l == QLatin1String(" ") ? QStringLiteral("#") : l;
        }
        rows << line;
    }
    return rows;
}

}  // namespace CrosswordFixture
