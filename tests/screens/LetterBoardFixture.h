#pragma once
// Letter-game boards for the word-game tests: built as the setup page's
// Start builds them, or written cell by cell from short texts, read back as
// texts, and the press positions of their cells in a laid-out page.

#include "generation/TestData.h"
#include "screens/word_games/LetterBoard.h"
#include "screens/word_games/LetterGamesLayout.h"
#include "store/Preferences.h"

#include <QPoint>
#include <QStringList>

namespace LetterBoardFixture {

inline void SetAnswers(const QStringList& answers) {
    TestData::nWordsInTest = int(answers.size());
    for (int k = 0; k < answers.size(); ++k) TestData::Answer[k] = answers[k];
    for (int k = int(answers.size()); k <= TestData::MaxSlot; ++k) TestData::Answer[k].clear();
}

// Scrambled words with the given scrambled letters ("=" where the answer
// has its blanks).
inline void ScrambledBoard(const QStringList& answers, const QStringList& scrambled) {
    SetAnswers(answers);
    for (int k = 0; k < scrambled.size(); ++k) TestData::Scrambled[k] = scrambled[k];
    TestData::BuildScrambledBoard();
    TestData::FromRow = TestData::FromCol = -1;
    TestData::CheckIt.fill(false);
}

inline void CodewordBoard(const QStringList& answers, int seed = 1) {
    Preferences::RndNum.Seed(seed);
    SetAnswers(answers);
    TestData::BuildCodewordBoard();
    TestData::FromRow = TestData::FromCol = -1;
    TestData::CheckIt.fill(false);
}

inline void SelectLetterBoard(const QStringList& answers, int seed = 1) {
    Preferences::RndNum.Seed(seed);
    SetAnswers(answers);
    TestData::BuildSelectLetterBoard();
    TestData::FromRow = TestData::FromCol = -1;
    TestData::CheckIt.fill(false);
}

// Answer row k from one character a cell ("a  b").
inline void SetPlaced(int k, const QString& cells) {
    for (int j = 0; j < cells.size(); ++j) TestData::Show1[k][j] = cells.mid(j, 1);
}
// Pool row k from two characters a cell ("+a-b-=").
inline void SetPool(int k, const QString& cells) {
    for (int j = 0; 2 * j + 1 < cells.size(); ++j) TestData::Show2[k][j] = cells.mid(2 * j, 2);
}

inline QString Placed(int k, int cells) {
    QString s;
    for (int j = 0; j < cells; ++j) s += TestData::Show1[k][j];
    return s;
}
inline QString Pool(int k, int cells) {
    QString s;
    for (int j = 0; j < cells; ++j) s += TestData::Show2[k][j];
    return s;
}
// Rows 0..rows-1 joined by "|".
inline QString PlacedRows(int rows, int cells) {
    QStringList out;
    for (int k = 0; k < rows; ++k) out << Placed(k, cells);
    return out.join(QLatin1Char('|'));
}
inline QString PoolRows(int rows, int cells) {
    QStringList out;
    for (int k = 0; k < rows; ++k) out << Pool(k, cells);
    return out.join(QLatin1Char('|'));
}

// A page 1000 x 678 with the design sizes of the buttons at text size 14.
inline LetterGamesLayout::Input PageInput(int game) {
    LetterGamesLayout::Input in;
    in.game = game;
    in.width = 1000;
    in.height = 616;
    in.letters = std::clamp(TestData::MaxLen[0], 0, 31);
    in.codes = TestData::nCodes;
    in.check = QSize(80, 21);
    in.clueWidth = 80;
    in.fillWidth = 80;
    in.showEng = QSize(130, 23);
    in.headHeight = 21;
    in.band.button0 = QSize(150, 23);
    in.band.button1 = QSize(150, 23);
    in.band.button2Width = 85;
    in.band.textHeight = 17;
    in.band.line1Width = 480;
    in.band.line2Width = 300;
    in.band.boxWidth = 520;
    return in;
}

// Sets MaxLen(0) as the page's update does: the longest answer.
inline void MeasureLetters() {
    int longest = 0;
    for (int k = 0; k < LetterBoard::Rows; ++k)
        if (LetterBoard::RowHasWord(k)) longest = std::max<int>(longest, TestData::Answer[k].size());
    TestData::MaxLen[0] = longest;
}

inline LetterGamesLayout::Geometry PageGeometry(int game) {
    MeasureLetters();
    return LetterGamesLayout::Compute(PageInput(game));
}

// The middle of letter column c in row index a of the word rows.
inline QPoint CellPoint(const LetterGamesLayout::Geometry& g, int a, int c) {
    const auto& h = g.hits;
    return QPoint((h.ColStartPos[c] + h.ColStartPos[c + 1]) / 2,
                  int((g.rowTop[a] + g.rowBottom[a]) / 2));
}

// Codewords: the middle of alpha-grid cell (r, c) and of code n's letter.
inline QPoint AlphaPoint(const LetterGamesLayout::Geometry& g, int r, int c) {
    const auto& h = g.hits;
    return QPoint((h.ColStartPos[c] + h.ColStartPos[c + 1]) / 2,
                  int((h.RowStartPos[r] + h.RowStartPos[r + 1]) / 2));
}
inline QPoint LegendPoint(const LetterGamesLayout::Geometry& g, int n) {
    const auto& h = g.hits;
    const int block = n <= g.LegendRows ? 10 : 11;
    const int m = (n - 1) % g.LegendRows;
    return QPoint((h.ColStartPos[block] + h.ColStartPos[block + 1]) / 2,
                  int((h.RowStartPos[10 + m] + h.RowStartPos[11 + m]) / 2));
}
// The alpha-grid cell of a code letter.
inline QPoint AlphaCellOf(QChar letter) {
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz\u00e1\u00e9\u00ed\u00f3\u00fa\u00f1\u00fc");
    const int i = int(letters.indexOf(letter));
    return i < 26 ? QPoint(i / 7, i % 7) : QPoint(4, i - 26);  // (row, column)
}
// The code of a letter on the current codewords board, 0 when none.
inline int CodeOfLetter(QChar letter) {
    for (int n = 1; n <= TestData::nCodes; ++n)
        if (TestData::Scrambled[n] == QString(letter)) return n;
    return 0;
}

}  // namespace LetterBoardFixture
