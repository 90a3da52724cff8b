#include "generation/PuzzleAttempts.h"

#include "generation/TestData.h"
#include "generation/XWords.h"
#include "store/Preferences.h"

namespace TestData {

namespace {

// Everything one run of a generator writes that the puzzle page reads: the
// board, its answers and the words drawn into the question slots. Kept for the
// best attempt so far, and for the puzzle on show while a new one is built.
struct PuzzleSnapshot {
    int thisGrid = 0;
    int thisGridSize = 0;
    decltype(XWords::GridColor) gridColor;
    decltype(XWords::ClueNo) clueNo;
    decltype(XWords::LetterActual) letterActual;
    decltype(XWords::LetterTyped) letterTyped;
    decltype(XWords::TestDataIdx) testDataIdx;
    decltype(XWords::nCharsAns) nCharsAns;
    decltype(XWords::ClueToGridCol) clueToGridCol;
    decltype(XWords::ClueToGridRow) clueToGridRow;
    decltype(XWords::AnsDir) ansDir;
    decltype(XWords::ShowClue) showClue;
    decltype(XWords::ShowSpanish) showSpanish;
    decltype(TestData::Index) index;
    decltype(TestData::Answer) answer;
    decltype(TestData::AnswerNoSpace) answerNoSpace;
    decltype(TestData::EngTrans) engTrans;
    decltype(TestData::Score) score;
    decltype(TestData::TotalScore) totalScore;
    decltype(TestData::AnsShow) ansShow;

    void Take() {
        thisGrid = XWords::ThisGrid;
        thisGridSize = XWords::ThisGridSize;
        gridColor = XWords::GridColor;
        clueNo = XWords::ClueNo;
        letterActual = XWords::LetterActual;
        letterTyped = XWords::LetterTyped;
        testDataIdx = XWords::TestDataIdx;
        nCharsAns = XWords::nCharsAns;
        clueToGridCol = XWords::ClueToGridCol;
        clueToGridRow = XWords::ClueToGridRow;
        ansDir = XWords::AnsDir;
        showClue = XWords::ShowClue;
        showSpanish = XWords::ShowSpanish;
        index = TestData::Index;
        answer = TestData::Answer;
        answerNoSpace = TestData::AnswerNoSpace;
        engTrans = TestData::EngTrans;
        score = TestData::Score;
        totalScore = TestData::TotalScore;
        ansShow = TestData::AnsShow;
    }

    void Restore() const {
        XWords::ThisGrid = thisGrid;
        XWords::ThisGridSize = thisGridSize;
        XWords::GridColor = gridColor;
        XWords::ClueNo = clueNo;
        XWords::LetterActual = letterActual;
        XWords::LetterTyped = letterTyped;
        XWords::TestDataIdx = testDataIdx;
        XWords::nCharsAns = nCharsAns;
        XWords::ClueToGridCol = clueToGridCol;
        XWords::ClueToGridRow = clueToGridRow;
        XWords::AnsDir = ansDir;
        XWords::ShowClue = showClue;
        XWords::ShowSpanish = showSpanish;
        TestData::Index = index;
        TestData::Answer = answer;
        TestData::AnswerNoSpace = answerNoSpace;
        TestData::EngTrans = engTrans;
        TestData::Score = score;
        TestData::TotalScore = totalScore;
        TestData::AnsShow = ansShow;
    }
};

// The attempt that is best so far, and the puzzle that was on show before.
PuzzleSnapshot& BestAttempt() {
    static PuzzleSnapshot snapshot;
    return snapshot;
}

PuzzleSnapshot& PuzzleBefore() {
    static PuzzleSnapshot snapshot;
    return snapshot;
}

bool Fail(const QString& message, const QString& explanation) {
    PuzzleBefore().Restore();
    Preferences::OKCancelMessage(message, explanation, false);
    return false;
}

// Up to five attempts, until one lays all `n` words; `fill(attempt)` makes
// attempt 1, 2, ... and returns how many words it laid. The best attempt is
// left on show; returns the number of words it laid.
template <typename Fill>
int BestAttemptOfFive(int n, const Fill& fill) {
    int best = 0;
    int attemptsAfterBest = 0;
    for (int attempt = 1; attempt <= 5 && best < n; ++attempt) {
        ++PuzzleAttemptsUsed;
        const int r = fill(attempt);
        if (r > best) {
            best = r;
            attemptsAfterBest = 0;
            if (attempt < 5 && best < n) BestAttempt().Take();
        } else {
            ++attemptsAfterBest;
        }
    }
    // A later, poorer attempt ran over the best one: bring the best one back.
    if (best > 0 && attemptsAfterBest > 0) BestAttempt().Restore();
    return best;
}

bool BuildFreeFormat() {
    const int best = BestAttemptOfFive(nWordsInTest, [](int) { return XWords::FillFreeGrid(); });
    // Without a single word there is no crossword to show.
    if (best == 0)
        return Fail(QStringLiteral("Error creating crossword puzzle"), QString());
    XWords::ThisGrid = -1;
    XWords::FillFreeClues();
    return true;
}

bool BuildStandard() {
    int attempts = 0;
    while (true) {
        ++attempts;
        ++PuzzleAttemptsUsed;
        int t = Preferences::RndNum.InRange(0, 14);
        if (t == XWords::LastGridIdx) ++t;
        if (t == 15) t = 0;
        XWords::ThisGrid = t;
        XWords::GetGridFromStr(Preferences::GridSizeIdx - 1, t);
        if (XWords::FillXWordGrid()) {
            XWords::LastGridIdx = XWords::ThisGrid;
            return true;
        }
        if (attempts > 40) break;
    }
    return Fail(QStringLiteral("The options selected do not provide enough variety for the "
                               "specified crossword puzzle"),
                QStringLiteral("Please expand the selection criteria, and/or reduce the "
                               "crossword size."));
}

bool BuildWordSearch() {
    const int n = nWordsInTest;
    int side = 25;
    if (n <= 20) side = n;
    if (side < 10) side = 10;
    XWords::ThisGridSize = side;

    // Each attempt after the first on a board one larger, up to 25.
    const int best = BestAttemptOfFive(n, [](int attempt) {
        if (attempt >= 2 && XWords::ThisGridSize < 25) ++XWords::ThisGridSize;
        return XWords::FillWordSearch();
    });
    if (best == 0) return Fail(QStringLiteral("Error creating word search puzzle"), QString());

    XWords::ThisGrid = -1;
    XWords::nClueLines = best;
    for (int k = 0; k < best; ++k) XWords::CluesIdx[0][k] = k;
    for (int c = 0; c < XWords::ThisGridSize; ++c)
        for (int r = 0; r < XWords::ThisGridSize; ++r) XWords::LetterTyped[c][r].clear();
    XWords::SelectedCol = -1;
    XWords::SelectedRow = -1;
    return true;
}

}  // namespace

bool BuildPuzzle() {
    // A build that fails leaves the puzzle on show as it was.
    PuzzleBefore().Take();
    PuzzleAttemptsUsed = 0;
    if (PuzzleType == 0) return BuildFreeFormat();
    if (PuzzleType == 1) return BuildStandard();
    return BuildWordSearch();
}

}  // namespace TestData
