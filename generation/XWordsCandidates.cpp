// The candidate lists of the standard crossword: one list of answers per
// length, built from the word table, and the search for a fitting answer.

#include "generation/XWords.h"

#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

namespace XWords {

namespace {

inline constexpr int MinAnswerLen = 3;
inline constexpr int ListCapacity = 600;  // candidates 0..599 of each length

// Adds one answer with its clue text unless it is out of bounds, the list is
// full, or the list already holds the same answer or the same clue text.
void AddCandidate(const QString& spanishNoSpace, const QString& clue, int word) {
    const QString answer = TextRules::TrimBlanks(spanishNoSpace);
    const qsizetype n = answer.size();
    if (n < MinAnswerLen || n > MaxAnswerLen || nInList[n] >= ListCapacity) return;
    for (int j = 0; j < nInList[n]; ++j) {
        if (TextRules::Equal(XWordListEnglish[n][j], clue) ||
            TextRules::Equal(XWordListSpanish[n][j], answer))
            return;
    }
    const int i = nInList[n];
    XWordList[n][i] = TXWordList{-1, word};
    XWordListEnglish[n][i] = clue;
    XWordListSpanish[n][i] = answer;
    nInList[n] = i + 1;
}

}  // namespace

void FillXWordList() {
    for (int n = MinAnswerLen; n <= MaxAnswerLen; ++n) {
        for (int i = 0; i <= MaxCandidate; ++i) {
            XWordList[n][i] = TXWordList{-1, -1};
            XWordListSpanish[n][i].clear();
            XWordListEnglish[n][i].clear();
        }
        nInList[n] = 0;
    }
    for (int k = 0; k < Words::nWords; ++k) {
        bool passes = true;
        if (k < Words::nFixedWords) {
            passes = Words::Common[k] ? Preferences::Common != 1 : Preferences::Common != 0;
        }
        if (passes) AddToXWordList(k);
    }
}

void AddToXWordList(int i) {
    AddCandidate(Words::SpanishNoSpace[i],
                 Words::English[i] + QLatin1Char(' ') + Words::nCharsStr[i], i);
    AddCandidate(Words::SpanishPluralNoSpace[i],
                 Words::EnglishPlural[i] + QLatin1Char(' ') + Words::nCharsPluralStr[i], i);
}

int MatchChars(int len, int nMatch) {
    if (len < 0 || len > MaxAnswerLen) return -1;
    const int n = nInList[len];
    // An empty list has nothing to offer; no number is drawn for it.
    if (n <= 0) return -1;
    const int start = Preferences::RndNum.InRange(1, n);
    for (int k = 1; k <= n; ++k) {
        int i = k + start - 1;
        if (i > n - 1) i -= n;
        if (XWordList[len][i].UsedStep >= 0) continue;
        if (nMatch == 0) return i;
        const QStringView answer(XWordListSpanish[len][i]);
        bool fits = true;
        for (int m = 1; m <= nMatch; ++m) {
            const int pos = PosnsToMatch[m];
            const QStringView letter =
                pos >= 1 && pos <= answer.size() ? answer.mid(pos - 1, 1) : QStringView();
            if (!TextRules::Equal(QStringView(CharsToMatch[m]), letter)) fits = false;
        }
        if (fits) return i;
    }
    return -1;
}

}  // namespace XWords
