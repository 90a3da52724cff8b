#pragma once
// The rules of the vocabulary test without its widgets: the marking of a row
// and the two counters, what "Fill all", "Check all" and a reveal do to the
// marks, the score cells, the shortage message and where the focus goes.
//
// A test has n = TestData::nWordsInTest questions (0 to 20); question k is
// row k. Marks live in TestData: Score(k) -1 not marked, 0 wrong, 1 right;
// TotalScore(0) the rows marked right, TotalScore(1) the rows marked;
// AnsShow(0, k) the row's answer was filled in or revealed.

#include <QString>
#include <QStringList>
#include <functional>

namespace WordTestRules {

// The text typed into row k's answer field.
using FieldText = std::function<QString(int row)>;

// The number of questions of the current test, 0 to 20.
int Questions();

// The marking rule, for a row not yet marked: right when the typed text
// gives the answer (AccentComposition::SameAnswer: blanks at either end and
// runs of blanks do not count), else wrong; either way one more row is
// marked. A row already marked keeps its mark. True when it marked the row.
bool MarkRow(int row, const QString& typed);

// The characters beyond the usual ones that the answer fields take: those
// of the current test's answers, so that each answer can be typed.
QString AnswerCharacters();

// "Check all": the marking rule for every unmarked row whose field holds
// more than blanks.
void CheckAll(const FieldText& typed);

// "Fill all", the marks: every row's answer is shown, and every unmarked
// row is marked wrong without looking at its field.
void FillAllMarks();

// A reveal of row k: an unmarked row is marked by the rule, whatever its
// field holds, and its answer is shown.
void RevealMarks(int row, const QString& typed);

// A new test clears both counters, whatever its number of questions.
void ClearCounters();

// The score column: the header "right/marked" and the cell of row k: " "
// for an unmarked row, else its mark with "**" (a tick) while the field
// gives the answer, "##" (a cross) while it does not.
QString ScoreHeader();
QString ScoreCell(int row, const QString& typed);

// The message over the last row when the test has fewer than 20 questions;
// "" for 20.
QString ShortageMessage(int questions);

// The answer field that takes the focus after Return or a reveal in row k:
// the next row's, or row 0's after the last question; -1 in an empty test.
int NextField(int row, int questions);

// The title of the printed test: "Vocabulary Test - " category " - "
// sub-category; a name the tables do not hold reads "".
QString PrintTitle(int category, int subCategory);

}  // namespace WordTestRules
