/*
 * Works the letter-game boards held in TestData. Show1 holds the answer cells; Show2 holds the
 * per-row pool cells, or in codewords the code cells; Show3 and Show4 hold the codewords pools and
 * the legend indexed by code; CheckIt holds the per-row checked flags. A pool cell's first
 * character marks it free ('+') or used ('-') and its last is the letter, while a code cell
 * carries its number after the first character. The queries read these arrays; the button
 * functions write them and then set CheckIt and the caller's showEng flags.
 */
#include "screens/word_games/LetterBoard.h"

#include "generation/TestData.h"
#include "store/TextRules.h"

#include <algorithm>

using TestData::Answer;
using TestData::CheckIt;
using TestData::Show1;
using TestData::Show2;
using TestData::Show3;
using TestData::Show4;

namespace LetterBoard {

namespace {

// An answer cell or legend entry with no letter in it.
const QString Empty = QStringLiteral(" ");

QString AnswerChar(int k, int j) { return Answer[k].mid(j, 1); }

// Clamped so the legend loops over codes 1 to Codes() stay within MaxCode.
int Codes() { return std::clamp(TestData::nCodes, 0, TestData::MaxCode); }

bool InRows(int k) { return k >= 0 && k < Rows; }

}  // namespace

bool IsFree(const QString& cell) { return cell.startsWith(QLatin1Char('+')); }

bool IsUsed(const QString& cell) { return cell.startsWith(QLatin1Char('-')); }

QString LetterOf(const QString& cell) { return cell.right(1); }

QString Used(const QString& cell) { return QLatin1Char('-') + LetterOf(cell); }

QString Freed(const QString& cell) { return QLatin1Char('+') + LetterOf(cell); }

bool IsEmptyCell(const QString& cell) { return cell.isEmpty() || cell == Empty; }

bool IsCodeCell(const QString& codeCell) { return CodeOf(codeCell) > 0; }

int CodeOf(const QString& codeCell) {
    // The first character is skipped, and any non-digit after it gives 0. For example, "+12" gives
    // 12, while "+A", "+" (empty text fails toInt) and "+0" all give 0.
    const QString item = codeCell.mid(1);
    for (QChar c : item)
        if (!c.isDigit()) return 0;
    bool ok = false;
    const int code = item.toInt(&ok);
    return ok && code > 0 ? code : 0;
}

int CodeAt(const QString& answer, int j, const QString& codeCell) {
    // A digit in the answer has no code, even though its code cell holds that digit as a number.
    if (j < 0 || j >= answer.size() || answer.at(j).isDigit()) return 0;
    return CodeOf(codeCell);
}

bool TakesLetter(int game, const QString& answer, int j, const QString& codeCell) {
    // '=' never takes a letter; outside codewords every other position does.
    if (j < 0 || j >= answer.size() || answer.at(j) == QLatin1Char('=')) return false;
    return game != Codewords || CodeAt(answer, j, codeCell) > 0;
}

bool RowHasWord(int k) {
    return InRows(k) && k < TestData::nWordsInTest && !Answer[k].isEmpty();
}

int RowCells(int k) {
    // Capped at MaxPoolCell + 1 cells, so any longer answer is cut to one pool row's width.
    return RowHasWord(k) ? std::min<int>(Answer[k].size(), TestData::MaxPoolCell + 1) : 0;
}

bool RowComplete(int game, int k) {
    for (int j = 0; j < RowCells(k); ++j)
        if (TakesLetter(game, Answer[k], j, Show2[k][j]) && IsEmptyCell(Show1[k][j])) return false;
    return true;
}

bool RowSolved(int game, int k) {
    for (int j = 0; j < RowCells(k); ++j)
        if (TakesLetter(game, Answer[k], j, Show2[k][j]) &&
            !TextRules::Equal(Show1[k][j], AnswerChar(k, j)))
            return false;
    return true;
}

bool BoardComplete(int game) {
    // Codewords count as complete by the legend rather than the cells: every code from 1 to
    // Codes() must have a letter in Show4.
    if (game == Codewords) {
        for (int n = 1; n <= Codes(); ++n)
            if (IsEmptyCell(Show4[n])) return false;
        return true;
    }
    for (int k = 0; k < Rows; ++k)
        if (!RowComplete(game, k)) return false;
    return true;
}

bool BoardSolved(int game) {
    if (game == Codewords) {
        // Every cell, blanks and the characters without a code included.
        for (int k = 0; k < Rows; ++k)
            for (int j = 0; j < RowCells(k); ++j)
                if (!TextRules::Equal(Show1[k][j], AnswerChar(k, j))) return false;
        return true;
    }
    for (int k = 0; k < Rows; ++k)
        if (!RowSolved(game, k)) return false;
    return true;
}

void EvaluateRow(int game, int k, RowFlags& showEng) {
    if (!InRows(k)) return;
    const bool complete = RowComplete(game, k);
    // A complete row shows its English and keeps it shown afterwards; an incomplete row only loses
    // its check.
    if (complete) showEng[k] = true;
    CheckIt[k] = complete;
}

void EvaluateBoard(int game, RowFlags& showEng) {
    const bool complete = BoardComplete(game);
    for (int k = 0; k < Rows; ++k) {
        // Only rows with a word show English, but CheckIt is set for all six rows, so an
        // incomplete board unchecks every row.
        if (complete && RowHasWord(k)) showEng[k] = true;
        CheckIt[k] = complete;
    }
}

void RecomputeCodewordRows() {
    for (int k = 0; k < Rows; ++k)
        for (int j = 0; j < RowCells(k); ++j) {
            // A code cell holding only blanks after its first character empties its answer cell. A
            // code from 1 to Codes() copies the legend letter. Any other cell keeps its Show1.
            const QString item = Show2[k][j].mid(1);
            if (TextRules::TrimBlanks(item).isEmpty()) {
                Show1[k][j] = Empty;
                continue;
            }
            const int code = CodeAt(Answer[k], j, Show2[k][j]);
            if (code >= 1 && code <= Codes()) Show1[k][j] = Show4[code];
        }
}

bool ShowEnglish(int k, RowFlags& showEng) {
    if (!InRows(k)) return false;
    showEng[k] = true;
    return true;
}

bool CheckRow(int k) {
    if (!InRows(k)) return false;
    CheckIt[k] = true;
    return true;
}

bool FillRow(int game, int k, RowFlags& showEng) {
    if (!RowHasWord(k)) return false;
    for (int p = 0; p < RowCells(k); ++p) {
        Show1[k][p] = AnswerChar(k, p);
        // Every pool cell of the row is marked used, whatever its letter.
        Show2[k][p] = Used(Show2[k][p]);
    }
    CheckIt[k] = true;
    showEng[k] = true;
    return true;
}

bool ClueRow(int game, int k, RowFlags& showEng) {
    if (!RowHasWord(k)) return false;
    const int cells = RowCells(k);
    int reveal = -1;
    bool wrong = false;
    // A single pass finds the first empty letter position and whether any filled position is
    // wrong.
    for (int p = 0; p < cells; ++p) {
        if (!TakesLetter(game, Answer[k], p, Show2[k][p])) continue;
        if (IsEmptyCell(Show1[k][p])) {
            if (reveal < 0) reveal = p;
        } else if (!TextRules::Equal(Show1[k][p], AnswerChar(k, p))) {
            wrong = true;
        }
    }
    // A full and right row gets no clue and needs no repaint.
    if (!wrong && reveal < 0) return false;
    // When any letter is wrong, the clue only checks the row, showing the errors, and reveals
    // nothing.
    if (wrong) {
        CheckIt[k] = true;
        return true;
    }

    const QString letter = AnswerChar(k, reveal);
    Show1[k][reveal] = letter;
    // Only the first free pool cell holding the revealed letter is used. If the answer is "LOOP"
    // and an O is revealed, one of the two free O cells is marked used; if none is free, the pool
    // stays as it is.
    for (int p = 0; p < cells; ++p) {
        if (IsFree(Show2[k][p]) && TextRules::Equal(LetterOf(Show2[k][p]), letter)) {
            Show2[k][p] = Used(Show2[k][p]);
            break;
        }
    }
    // Evaluated afterwards, so revealing the last missing letter completes and checks the row.
    EvaluateRow(game, k, showEng);
    return true;
}

void FillBoard(int game, RowFlags& showEng) {
    for (int k = 0; k < Rows; ++k) {
        if (!RowHasWord(k)) continue;
        for (int j = 0; j < RowCells(k); ++j) Show1[k][j] = AnswerChar(k, j);
        showEng[k] = true;
    }
    if (game == Codewords) {
        // Codewords: every non-empty pool cell is marked used and each code's legend entry gets
        // Scrambled[n].
        for (auto& row : Show3)
            for (QString& cell : row)
                if (!cell.isEmpty()) cell = Used(cell);
        for (int n = 1; n <= Codes(); ++n) Show4[n] = TestData::Scrambled[n];
    }
    // Checks every row, including rows without a word.
    CheckBoard();
}

void CheckBoard() { CheckIt.fill(true); }

}  // namespace LetterBoard
