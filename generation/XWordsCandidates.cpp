// The candidate lists of the standard crossword: one list of answers per
// length, built from the word table, and the search for a fitting answer.

#include "generation/XWords.h"

#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <array>
#include <string>
#include <unordered_set>

namespace XWords {

namespace {

inline constexpr int MinAnswerLen = 3;
inline constexpr int ListCapacity = 600;  // candidates 0..599 of each length

// The answers and clue texts of each length's list, by the comparison rule's
// key, so a repeat is found without a scan of the list.
struct ListedTexts {
    std::unordered_set<std::u32string> answers, clues;
};
std::array<ListedTexts, MaxAnswerLen + 1> listed;

// The keys of list n, built again when they no longer match the list (the
// lists were reset or filled without the keys).
ListedTexts& ListedOf(qsizetype n) {
    ListedTexts& texts = listed[n];
    const auto count = static_cast<size_t>(nInList[n]);
    if (texts.answers.size() == count && texts.clues.size() == count) return texts;
    texts.answers.clear();
    texts.clues.clear();
    for (int j = 0; j < nInList[n]; ++j) {
        texts.answers.insert(TextRules::EqualityKey(XWordListSpanish[n][j]));
        texts.clues.insert(TextRules::EqualityKey(XWordListEnglish[n][j]));
    }
    return texts;
}

// Adds one answer with its clue text, `english` and the letter count,
// unless the answer is out of bounds, holds a character the grid does not
// take, the list is full, or the list already holds the same answer or the
// same clue text. The clue is only made for an answer that can be listed.
void AddCandidate(const QString& spanishNoSpace, const QString& english, const QString& count,
                  int word) {
    const QString answer = TextRules::TrimBlanks(spanishNoSpace);
    const qsizetype n = answer.size();
    if (n < MinAnswerLen || n > MaxAnswerLen || nInList[n] >= ListCapacity) return;
    if (!IsGridAnswer(answer)) return;
    ListedTexts& texts = ListedOf(n);
    std::u32string answerKey = TextRules::EqualityKey(answer);
    if (texts.answers.count(answerKey) > 0) return;
    // The key of "english count", made from the keys of its parts: a blank
    // stands between them, so no character is folded across the join.
    std::u32string clueKey = TextRules::EqualityKey(english);
    clueKey += U' ';
    clueKey += TextRules::EqualityKey(count);
    if (texts.clues.count(clueKey) > 0) return;
    texts.answers.insert(std::move(answerKey));
    texts.clues.insert(std::move(clueKey));
    QString clue;
    clue.reserve(english.size() + 1 + count.size());
    clue.append(english).append(QLatin1Char(' ')).append(count);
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
        listed[n].answers.clear();
        listed[n].clues.clear();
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
    AddCandidate(Words::SpanishNoSpace[i], Words::English[i], Words::nCharsStr[i], i);
    AddCandidate(Words::SpanishPluralNoSpace[i], Words::EnglishPlural[i], Words::nCharsPluralStr[i],
                 i);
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
