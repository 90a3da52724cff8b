#include "generation/XWords.h"

#include "store/TextRules.h"

namespace XWords {

namespace {

// An ASCII character (below 0x80) is a grid letter when it is "a" to "z" or
// "A" to "Z": the rule folds only those onto "a" to "z".
inline bool IsAsciiGridLetter(char16_t u) { return unsigned((u | 0x20) - u'a') < 26u; }

}  // namespace

bool IsGridLetter(QChar ch) {
    const char16_t u = ch.unicode();
    if (u < 0x80) return IsAsciiGridLetter(u);
    switch (u) {
    case u'á': case u'é': case u'í': case u'ó': case u'ú': case u'ñ': case u'ü':
        return true;
    default:
        // Any other character is a letter only where the rule folds it onto
        // "a" to "z" (the Kelvin sign onto "k", for one).
        return TextRules::IsAToZ(QString(ch));
    }
}

bool IsGridAnswer(QStringView answer) {
    // Run over every answer of the vocabulary at each Start of a standard
    // crossword, so ASCII letters are tested here without a call.
    for (const QChar ch : answer) {
        const char16_t u = ch.unicode();
        if (u < 0x80 ? !IsAsciiGridLetter(u) : !IsGridLetter(ch)) return false;
    }
    return true;
}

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
