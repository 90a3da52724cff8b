// The letter-games page at its heaviest: codewords with all 33 codes over
// six answers of 31 characters, every code given a letter (some wrong, so
// the checked colours show), a legend entry picked and every English prompt
// shown.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "generation/TestData.h"
#include "screens/word_games/LetterBoard.h"
#include "screens/word_games/LetterGamesPage.h"
#include "shell/Canvas.h"

namespace {

QWidget* Prepare(TestSupport::TestWindow& w) {
    w.clickTopButton(3);  // Word Games
    TestData::WordGame = LetterBoard::Codewords;
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz\u00e1\u00e9\u00ed\u00f3\u00fa\u00f1\u00fc");
    TestData::nWordsInTest = 6;
    for (int k = 0; k < 6; ++k) {
        QString answer;
        for (int j = 0; j < 31; ++j) answer += letters.at((5 * k + j) % letters.size());
        TestData::Answer[k] = answer;
        TestData::EngTrans[k] = QStringLiteral("a rather long English prompt (31)");
    }
    TestData::BuildCodewordBoard();
    TestData::CheckIt.fill(false);
    w->ShowScreen(ScreenCodewords);
    auto* page = w.page<LetterGamesPage>();
    page->NewWordGame();

    for (int n = 1; n <= TestData::nCodes; ++n)
        TestData::Show4[n] = TestData::Scrambled[n % 5 == 0 ? n % TestData::nCodes + 1 : n];
    for (auto& row : TestData::Show3)
        for (QString& cell : row) cell = LetterBoard::Used(cell);
    LetterBoard::RecomputeCodewordRows();
    LetterBoard::EvaluateBoard(LetterBoard::Codewords, page->ShowEng);
    TestData::FromRow = 3;
    TestData::FromCol = 10;
    return page->wg1Canvas;
}

const bool registered = PageBench::Register({
    QStringLiteral("Letter games"),
    QStringLiteral("codewords, 33 codes, 6 answers of 31 letters, checked"),
    QString(),
    Prepare,
});

}  // namespace
