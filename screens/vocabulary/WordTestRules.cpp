/*
 * Implements the vocabulary test's marking rules over TestData's shared arrays: Score per row, the
 * two TotalScore counters and AnsShow[0]. Every row loop stops at Questions(), which clamps
 * nWordsInTest to 0 through 20, and the functions taking a row test it against the same bound
 * first, so an out-of-range row changes nothing. MarkRow is the only place that marks by the typed
 * text; CheckAll and RevealMarks go through it, while FillAllMarks marks rows wrong directly.
 */
#include "screens/vocabulary/WordTestRules.h"

#include "generation/TestData.h"
#include "store/AccentComposition.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <algorithm>

namespace WordTestRules {

namespace {
constexpr int MaxQuestions = 20;
bool IsRow(int row) { return row >= 0 && row < MaxQuestions; }
}  // namespace

int Questions() { return std::clamp(TestData::nWordsInTest, 0, MaxQuestions); }

bool MarkRow(int row, const QString& typed) {
    // An already marked row returns false and leaves both counters alone. So a Check all after a
    // reveal does not count that row a second time.
    if (!IsRow(row) || TestData::Score[row] != -1) return false;
    if (AccentComposition::SameAnswer(typed, TestData::Answer[row])) {
        TestData::Score[row] = 1;
        TestData::TotalScore[0] += 1;
    } else {
        TestData::Score[row] = 0;
    }
    TestData::TotalScore[1] += 1;
    return true;
}

QString AnswerCharacters() {
    QStringList answers;
    for (int k = 0; k < Questions(); ++k) answers << TestData::Answer[k];
    return AccentComposition::AnswerCharacters(answers);
}

void CheckAll(const FieldText& typed) {
    for (int k = 0; k < Questions(); ++k) {
        const QString text = typed(k);
        if (!TextRules::TrimBlanks(text).isEmpty()) MarkRow(k, text);
    }
}

void FillAllMarks() {
    for (int k = 0; k < Questions(); ++k) {
        TestData::AnsShow[0][k] = true;
        // Only unmarked rows are marked wrong and counted; a row already marked right keeps its 1.
        if (TestData::Score[k] == -1) {
            TestData::Score[k] = 0;
            TestData::TotalScore[1] += 1;
        }
    }
}

void RevealMarks(int row, const QString& typed) {
    if (!IsRow(row)) return;
    // MarkRow's result is not needed: a row marked earlier still gets its answer shown.
    MarkRow(row, typed);
    TestData::AnsShow[0][row] = true;
}

void ClearCounters() {
    TestData::TotalScore[0] = 0;
    TestData::TotalScore[1] = 0;
}

QString ScoreHeader() {
    return QStringLiteral("%1/%2").arg(TestData::TotalScore[0]).arg(TestData::TotalScore[1]);
}

QString ScoreCell(int row, const QString& typed) {
    if (!IsRow(row) || TestData::Score[row] == -1) return QStringLiteral(" ");
    const bool right = AccentComposition::SameAnswer(typed, TestData::Answer[row]);
    // The mark comes from Score, but the tick or cross comes from the field now. A row marked 0
    // and then corrected reads "0**".
    return QString::number(TestData::Score[row]) + (right ? QStringLiteral("**") : QStringLiteral("##"));
}

QString ShortageMessage(int questions) {
    if (questions >= MaxQuestions) return QString();
    if (questions <= 0) return QStringLiteral("There are no words for the selected option.");
    if (questions == 1) return QStringLiteral("There is only 1 word for the selected option.");
    return QStringLiteral("There are only %1 words for the selected option.").arg(questions);
}

int NextField(int row, int questions) {
    if (questions <= 0) return -1;
    // Wraps to the first row: with 5 questions, row 4 goes to row 0.
    return row + 1 < questions ? row + 1 : 0;
}

QString PrintTitle(int category, int subCategory) {
    const bool known = category >= 0 && category <= Words::MaxCategory;
    const QString name = known ? Words::CategoryStr[category] : QString();
    const QString sub = known && subCategory >= 0 && subCategory <= Words::MaxSubCategory
                            ? Words::SubCategoryStr[category][subCategory]
                            : QString();
    return QStringLiteral("Vocabulary Test - ") + name + QStringLiteral(" - ") + sub;
}

}  // namespace WordTestRules
