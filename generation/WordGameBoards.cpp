// The starting boards of the four word games, built from the question slots
// that GetTestDataMain has just drawn.

#include "generation/TestData.h"

#include "store/Preferences.h"
#include "store/TextRules.h"

#include <algorithm>
#include <vector>

namespace TestData {

namespace {

// Word rows of a letter board: the question slots, as many as the board has.
int letterRows() { return std::clamp(nWordsInTest, 0, MaxBoardRow + 1); }

// Cells of a row: the answer's characters, as many as the pool row holds.
int rowCells(const QString& answer) { return std::min<int>(answer.size(), MaxPoolCell + 1); }

// The 33 code letters by table position 1..33: "a" to "z", then the accented
// letters and the letters with tilde and diaeresis.
const QString& codeLetters() {
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyz") + QStringLiteral("\u00e1\u00e9\u00ed\u00f3\u00fa\u00f1\u00fc");
    return letters;
}

// Table position 1..33 of a code letter, 0 for any other character.
int codeLetterPosition(QChar c) { return codeLetters().indexOf(c) + 1; }

}  // namespace

void BuildScrambledBoard() {
    const int rows = letterRows();
    for (int k = 0; k < rows; ++k) {
        const int cells = rowCells(Answer[k]);
        for (int j = 0; j < cells; ++j) {
            Show1[k][j] = QStringLiteral(" ");
            Show2[k][j] = QStringLiteral("+") + Scrambled[k].mid(j, 1);
        }
    }
}

void BuildMatchBoard() {
    const int n = std::clamp(nWordsInTest, 0, MatchWords);
    std::array<QString, MatchWords> copy;
    std::array<bool, MatchWords> placed{};
    for (int k = 0; k < n; ++k) copy[k] = Answer[k];
    for (int p = 0; p < n; ++p) {
        int r = Preferences::RndNum.InRange(0, n - 1);
        while (placed[r]) r = r + 1 < n ? r + 1 : 0;
        Scrambled[p] = copy[r];
        placed[r] = true;
        Show1[0][p] = QStringLiteral(" ");
        Show2[0][p] = QStringLiteral("+") + Scrambled[p];
    }
}

void BuildCodewordBoard() {
    const int rows = letterRows();

    // Letter inventory.
    std::array<bool, MaxCode + 1> used{};
    for (int k = 1; k <= MaxCode; ++k) Scrambled[k].clear();
    for (int k = 0; k < rows; ++k)
        for (QChar c : Answer[k])
            if (const int pos = codeLetterPosition(c)) used[pos] = true;
    nCodes = static_cast<int>(std::count(used.begin() + 1, used.end(), true));

    // Each letter gets a code at or after a random start, counting cyclically.
    std::array<int, MaxCode + 1> codeOf{};
    for (int pos = 1; pos <= MaxCode; ++pos) {
        if (!used[pos]) continue;
        int code = Preferences::RndNum.InRange(1, nCodes);
        while (!Scrambled[code].isEmpty()) code = code < nCodes ? code + 1 : 1;
        Scrambled[code] = codeLetters().at(pos - 1);
        codeOf[pos] = code;
    }

    // Coded rows. A blank has no code; nor has a hyphen, an apostrophe or a
    // full stop, which stand in both rows as they are and take no letter.
    for (int k = 0; k < rows; ++k) {
        const int cells = rowCells(Answer[k]);
        for (int j = 0; j < cells; ++j) {
            const QChar c = Answer[k].at(j);
            const int pos = codeLetterPosition(c);
            if (pos > 0) {
                Show1[k][j] = QStringLiteral(" ");
                Show2[k][j] = QStringLiteral("+") + QString::number(codeOf[pos]);
            } else if (c == QLatin1Char(' ')) {
                Show1[k][j] = QStringLiteral(" ");
                Show2[k][j] = QStringLiteral("+ ");
            } else {
                Show1[k][j] = QString(c);
                Show2[k][j] = QStringLiteral("+") + c;
            }
        }
    }

    // Alphabet grid: a to z in reading order, two used cells without a letter,
    // then the seven accented letters.
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c <= 6; ++c) {
            const int code = 97 + 7 * r + c;
            Show3[r][c] = code <= 'z' ? QStringLiteral("+") + QChar(code) : QStringLiteral("- ");
        }
    for (int c = 0; c <= 6; ++c) Show3[4][c] = QStringLiteral("+") + codeLetters().at(26 + c);

    // Legend: no letter given yet.
    for (int code = 1; code <= nCodes; ++code) Show4[code] = QStringLiteral(" ");
}

void BuildSelectLetterBoard() {
    const int rows = letterRows();

    int width = 0;
    for (int k = 0; k < rows; ++k) width = std::max<int>(width, Answer[k].size());
    MaxLen[0] = width;
    const int cells = std::min(width, MaxPoolCell + 1);

    for (int k = 0; k < rows; ++k) {
        for (int j = 0; j < cells; ++j) {
            Show1[k][j] = QStringLiteral(" ");
            Show2[k][j] = QStringLiteral("-=");
        }
        int before = width - Answer[k].size();
        if (k == 2 || k == 3) before = TextRules::ToInt(before / 2.0);
        else if (k < 2) before = 0;
        QString row = QString(before, QLatin1Char('=')) + Answer[k];
        while (row.size() < width) row += QLatin1Char('=');
        Answer[k] = row;
    }
    for (int k = 0; k < rows; ++k) Answer[k].replace(QLatin1Char(' '), QLatin1Char('='));

    // Each column's pool: that column's letters in random order.
    for (int j = 0; j < cells; ++j) {
        QString letters;
        for (int k = 0; k < rows; ++k)
            if (Answer[k].at(j) != QLatin1Char('=')) letters += Answer[k].at(j);
        const int m = letters.size();
        std::vector<bool> taken(m, false);
        for (int i = 0; i < m; ++i) {
            int p = Preferences::RndNum.InRange(1, m);
            while (taken[p - 1]) p = p < m ? p + 1 : 1;
            Show2[i][j] = QStringLiteral("+") + letters.at(p - 1);
            taken[p - 1] = true;
        }
    }
}

}  // namespace TestData
