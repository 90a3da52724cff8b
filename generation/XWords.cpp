#include "generation/XWords.h"

namespace XWords {

void ResetForTest() {
    ThisGridSize = 0;
    ThisGrid = 0;
    LastGridIdx = 0;
    nClueLines = 0;
    CheckModeOn = false;

    for (auto& size : CrossGrid) size.fill(QString());
    GridColor = {};
    FillOrder.fill(TFillOrder{});
    ClueNo = {};
    StartColPosn = {};
    StartRowPosn = {};
    nCharsAns = {};
    for (auto& column : LetterActual) column.fill(QString());
    for (auto& column : LetterTyped) column.fill(QString());
    CheckMode = {};
    TestDataIdx = {};
    ClueNoIdx = {};

    CluesIdx = {};
    ClueToGridCol = {};
    ClueToGridRow = {};
    ClueFilled = {};

    AnsDir.fill(0);
    ShowClue.fill(false);
    ShowSpanish.fill(false);

    for (auto& list : XWordList) list.fill(TXWordList{});
    for (auto& list : XWordListSpanish) list.fill(QString());
    for (auto& list : XWordListEnglish) list.fill(QString());
    nInList.fill(0);

    WordsUsedIdx.fill(0);
    WordsUsedLen.fill(0);
    FillNo = {};
    CharsToMatch.fill(QString());
    PosnsToMatch.fill(0);

    SelectedCol = -1;
    SelectedRow = -1;
    SelectedAcross = true;
    SelectedClueCol = 0;
    SelectedClueRow = 0;
}

}  // namespace XWords
