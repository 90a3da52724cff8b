// Filling a parsed template with candidates (with backtracking), numbering
// the finished crossword, and the answer-start tables and check reset shared
// by both kinds of crossword.

#include "generation/TestData.h"
#include "generation/XWords.h"

#include <algorithm>

namespace XWords {

namespace {

// The dead ends are counted over the whole fill and not per step; once there are more than this
// many, FillXWordGrid gives up and returns false.
inline constexpr int MaxDeadEnds = 100;  // the fill survives this many dead ends
// A cell holding this single blank has no letter yet. The fill compares against it to decide which
// letters an answer must match, and a backtrack puts it back into cleared cells.
inline const QString NoLetter = QStringLiteral(" ");

}  // namespace

// The template must already be parsed into ThisGridSize, GridColor and FillOrder, and the
// candidate lists must be filled. Each fill step places one answer, starting at its FillOrder
// cell, that fits the letters already in the grid. When no answer fits, the fill undoes back to
// the latest crossing step and tries again. On success the answers are numbered into the TestData
// rows and the clue-line tables.
bool FillXWordGrid() {
    const int size = ThisGridSize;
    // The cell tables are indexed up to MaxNumberCell, so a larger grid size is refused before
    // anything is written.
    if (size < 1 || size > MaxNumberCell + 1) return false;

    // Every candidate's UsedStep goes back to -1, so that answers from an earlier puzzle can be
    // chosen again. The lists start at length 3 because shorter answers are never listed.
    for (int n = 3; n <= MaxAnswerLen; ++n) {
        for (int i = 0; i <= MaxCandidate; ++i) XWordList[n][i].UsedStep = -1;
    }
    // A step whose WordsUsedIdx is -1 has no answer placed, and backtracking skips such steps.
    WordsUsedIdx.fill(-1);
    WordsUsedLen.fill(-1);
    for (int col = 0; col < size; ++col) {
        for (int row = 0; row < size; ++row) {
            // FillNo 0 means that no step has written the cell yet. TestDataIdx -1 means that no
            // answer starts at the cell in that direction.
            FillNo[col][row] = 0;
            LetterTyped[col][row].clear();
            LetterActual[col][row] = NoLetter;
            TestDataIdx[0][col][row] = -1;
            TestDataIdx[1][col][row] = -1;
        }
    }

    int step = 1;
    int deadEnds = 0;
    // The fill ends after MaxFillStep or at the first step whose Col is -1, which marks the end of
    // the template's fill order.
    while (step <= MaxFillStep && FillOrder[step].Col != -1) {
        const int first_col = FillOrder[step].Col;
        const int first_row = FillOrder[step].Row;
        const bool across = FillOrder[step].Across;
        const int direction = across ? 0 : 1;
        const int dc = across ? 1 : 0;
        const int dr = across ? 0 : 1;

        // Walk the answer's cells and collect the letters already standing.
        int length = 0;
        int nMatch = 0;
        // The culprit is the latest step that wrote one of this answer's cells, or 0 when none of
        // its cells has a letter yet.
        int culprit = 0;
        // The walk stops at the grid edge or at a black cell. Example: an across answer starting
        // at column 2 with a black cell at column 7 has length 5.
        for (int c = first_col, r = first_row; c < size && r < size && GridColor[c][r] == 0;
             c += dc, r += dr) {
            ++length;
            if (LetterActual[c][r] != NoLetter && nMatch < MaxAnswerLen) {
                ++nMatch;
                // Both the positions and the letters are 1-based, as MatchChars reads them.
                // Example: letters standing in the 2nd and 5th cells give PosnsToMatch[1] = 2 and
                // PosnsToMatch[2] = 5.
                PosnsToMatch[nMatch] = length;
                CharsToMatch[nMatch] = LetterActual[c][r];
            }
            culprit = std::max(culprit, FillNo[c][r]);
        }

        // MatchChars returns the index of an unused candidate of this length whose letters fit,
        // starting its scan at a random place in the list, or -1.
        const int chosen = MatchChars(length, nMatch);
        if (chosen >= 0) {
            WordsUsedIdx[step] = chosen;
            WordsUsedLen[step] = length;
            nCharsAns[direction][first_col][first_row] = length;
            // Marking the candidate with its step makes MatchChars skip it for later answers, and
            // lets a backtrack release it by step number.
            XWordList[length][chosen].UsedStep = step;
            const QString& answer = XWordListSpanish[length][chosen];
            for (int p = 0, c = first_col, r = first_row; p < length; ++p, c += dc, r += dr) {
                LetterActual[c][r] = answer.mid(p, 1);
                // A cell belongs to the first step that wrote it. A crossing answer rewrites the
                // cell's letter without taking it over, so undoing the later step leaves the cell
                // to the earlier one.
                if (FillNo[c][r] == 0) FillNo[c][r] = step;
            }
            // For now this holds the candidate index; the numbering below replaces it with the
            // answer's TestData row.
            TestDataIdx[direction][first_col][first_row] = chosen;
            ++step;
            continue;
        }

        // Dead end: undo the latest answer that crosses this one, and
        // everything placed after it, then fill again from there.
        ++deadEnds;
        // Step 1 has no earlier answer to undo.
        if (step == 1) return false;
        if (deadEnds > MaxDeadEnds) return false;
        // With no crossing letter there is nothing to undo. MatchChars scans the whole list, so a
        // retry would fail the same way.
        if (culprit == 0) return false;
        // Every cell owned by the culprit or a later step is cleared, and cells of earlier steps
        // keep their letters.
        for (int col = 0; col < size; ++col) {
            for (int row = 0; row < size; ++row) {
                if (FillNo[col][row] >= culprit) {
                    FillNo[col][row] = 0;
                    LetterActual[col][row] = NoLetter;
                }
            }
        }
        for (int s = culprit; s <= step; ++s) {
            if (WordsUsedIdx[s] == -1) continue;
            TXWordList& candidate = XWordList[WordsUsedLen[s]][WordsUsedIdx[s]];
            // Only the steps after the culprit are released. The culprit's own answer stays marked
            // with its step, so the retry at that step must pick a different answer. Example: with
            // culprit 4 at step 7, the answers of steps 5 and 6 are freed, while step 4's old
            // answer stays used for the rest of this fill.
            if (candidate.UsedStep > culprit) {
                candidate.UsedStep = -1;
                WordsUsedIdx[s] = -1;
                WordsUsedLen[s] = -1;
            }
        }
        step = culprit;
    }

    // Numbering. Every clue line starts out empty, its position included, so
    // no line keeps the answer of an earlier puzzle.
    for (int d = 0; d < 2; ++d) {
        for (int line = 0; line <= MaxClueLine; ++line) {
            CluesIdx[d][line] = -1;
            ClueFilled[d][line] = false;
            ClueToGridCol[d][line] = -1;
            ClueToGridRow[d][line] = -1;
        }
    }
    // This rebuilds the start tables and answer lengths, and resets the selection and the check
    // marks, before the clue lines are mapped to grid cells.
    FillStartPosns();
    std::array<int, 2> lines{0, 0};
    // The TestData row k counts across and down answers together, in reading order, with the
    // across answer first when both start at one cell. Each direction counts its own clue lines in
    // `lines`.
    int k = 0;
    nClueLines = 0;
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            for (int d = 0; d < 2; ++d) {
                const int t = TestDataIdx[d][col][row];
                if (t < 0) continue;
                const int n = nCharsAns[d][col][row];
                const int line = lines[d];
                TestData::Index[k] = XWordList[n][t].WordIdx;
                TestData::ClueNo[k] = ClueNo[col][row];
                TestData::EngTrans[k] = XWordListEnglish[n][t];
                // nClueLines ends as the longer of the two lists. Example: 3 across clues and 5
                // down clues give 5.
                if (line >= nClueLines) ++nClueLines;
                CluesIdx[d][line] = k;
                TestDataIdx[d][col][row] = k;
                ClueNoIdx[d][col][row] = line;
                // These lead from a clue line back to its answer in the grid. The across column
                // and the down row come from the start tables that FillStartPosns has just built.
                ClueToGridCol[d][line] = d == 0 ? StartColPosn[col][row] : col;
                ClueToGridRow[d][line] = d == 0 ? row : StartRowPosn[col][row];
                ++k;
                ++lines[d];
            }
        }
    }
    return true;
}

// For each run of open cells across and down, this records the run's first cell for every cell
// that has an open neighbour in that direction, and -1 for the others. It writes the run's length
// at the run's start cell, clears the check marks, and selects the first across cell.
void FillStartPosns() {
    const int size = ThisGridSize;
    // The tables are 19 x 19: only crosswords come here.
    if (size < 1 || size > MaxNumberCell + 1) return;
    SelectedCol = -1;
    SelectedRow = -1;
    for (int row = 0; row < size; ++row) {
        // `start` is the column after the last black cell. `length` counts only the cells that
        // have an open neighbour in the row.
        int start = 0;
        int length = 0;
        for (int col = 0; col < size; ++col) {
            StartColPosn[col][row] = -1;
            CheckMode[col][row] = false;
            if (GridColor[col][row] == 1) {
                start = col + 1;
                length = 0;
                continue;
            }
            if ((col > 0 && GridColor[col - 1][row] == 0) ||
                (col < size - 1 && GridColor[col + 1][row] == 0)) {
                StartColPosn[col][row] = start;
                ++length;
                // SelectedCol was reset above, so the first across cell in reading order becomes
                // the selection. If the grid has no across answer, the selection stays at -1.
                if (SelectedCol == -1) {
                    SelectedAcross = true;
                    SelectedCol = col;
                    SelectedRow = row;
                    SelectedClueCol = 0;
                    SelectedClueRow = 0;
                }
            }
            // The length is written at the end of every run. Example: in a row "B . . . B",
            // columns 1 to 3 get start 1 and nCharsAns[0][1][row] becomes 3, while a single open
            // cell between black cells gets 0.
            if (col == size - 1 || GridColor[col + 1][row] == 1) nCharsAns[0][start][row] = length;
        }
    }
    // The down pass follows the same rules by rows. The check marks and the selection were already
    // set by the across pass.
    for (int col = 0; col < size; ++col) {
        int start = 0;
        int length = 0;
        for (int row = 0; row < size; ++row) {
            StartRowPosn[col][row] = -1;
            if (GridColor[col][row] == 1) {
                start = row + 1;
                length = 0;
                continue;
            }
            if ((row > 0 && GridColor[col][row - 1] == 0) ||
                (row < size - 1 && GridColor[col][row + 1] == 0)) {
                StartRowPosn[col][row] = start;
                ++length;
            }
            if (row == size - 1 || GridColor[col][row + 1] == 1) nCharsAns[1][col][start] = length;
        }
    }
}

void ClearCheckMode() {
    // The size is clamped to the tables, so a grid size too large for them clears only the table's
    // extent.
    const int size = std::min(ThisGridSize, MaxNumberCell + 1);
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) CheckMode[col][row] = false;
    }
    CheckModeOn = false;
}

}  // namespace XWords
