#pragma once
// A small vocabulary for the puzzle tests: one custom list holding the given
// Spanish forms, selected for crosswords with every filter on all words.
// The test classes take their set-up and message log from SelectionFixture.

#include "TestSupport.h"
#include "SelectionFixture.h"
#include "generation/TestData.h"
#include "generation/XWords.h"
#include "store/Preferences.h"
#include "store/Words.h"

#include <QList>
#include <QStringList>
#include <cstdint>
#include <random>

namespace PuzzleFixture {

// Resets every module and makes custom list 0 of the Spanish forms `first`
// the selection; `second`, when given, becomes custom list 1 (category 16).
// Each word gets its own English form.
inline void LoadVocabulary(const QStringList& first, const QStringList& second = {}) {
    TestSupport::ResetAll(TestSupport::Vocabulary::BuiltIn);
    const QStringList lists[2] = {first, second};
    Preferences::nCustomLists = second.isEmpty() ? 1 : 2;
    for (int l = 0; l < Preferences::nCustomLists; ++l) {
        Preferences::CustomListNames[l] = QStringLiteral("test %1").arg(l);
        for (int i = 0; i < lists[l].size() && i <= Preferences::MaxCustomEntry; ++i)
            Preferences::CustomListStrs[l][i] =
                QStringLiteral("word %1 %2,m,%3,,N").arg(l).arg(i).arg(lists[l][i]);
    }
    Words::InitCustom();
    Preferences::SelectedCategory = Words::FirstCustomCategory;
    Preferences::SelectedSubCategory = 0;
    Preferences::AllSelected = true;
    Preferences::CustomListSelected = true;
    Preferences::Common = 2;
    Preferences::Learned = 2;
    TestData::WordTests = false;
    TestData::WordGames = false;
    TestData::BoardGame = false;
    TestData::Crosswords = true;
}

// Chooses the puzzle type and selects `wanted` words for it, as the Start
// button does when the selection is large enough.
inline void SelectPuzzle(int puzzleType, int wanted) {
    TestData::PuzzleType = puzzleType;
    TestData::WordSearch = puzzleType >= 2;
    TestData::MinLength = puzzleType == 0 ? 3 : 0;
    TestData::GetWordList(true, TestData::MinLength);
    TestData::nWordsInTest = wanted;
}

// Spanish-looking words of minLen..maxLen letters, the same for the same seed:
// common letters weighted, now and then an accented letter or a blank.
inline QStringList GeneratedWords(int count, std::uint32_t seed, int minLen, int maxLen) {
    static const QString letters =
        QStringLiteral("aaaaaeeeeeooooiiisssrrrnnnllddttccmmppuubgvfhjzqyxñáéíóú");
    std::mt19937 gen(seed);
    auto draw = [&gen](int lo, int hi) { return lo + static_cast<int>(gen() % (hi - lo + 1)); };
    QStringList words;
    while (words.size() < count) {
        const int len = draw(minLen, maxLen);
        QString w;
        for (int i = 0; i < len; ++i) w += letters.at(draw(0, static_cast<int>(letters.size()) - 1));
        if (len >= 7 && draw(0, 5) == 0) w.insert(draw(2, len - 3), QLatin1Char(' '));
        if (!words.contains(w)) words << w;
    }
    return words;
}

}  // namespace PuzzleFixture
