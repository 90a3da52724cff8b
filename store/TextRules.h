#pragma once
// The one rule by which the program compares, sorts and searches texts, and
// the small text and number helpers every module shares.

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace TextRules {

// Equality ignores case but not accents: "Casa" == "casa", "esta" != "está".
bool Equal(const QString& a, const QString& b);
// The same rule on views, for hot loops that compare single letters.
bool Equal(QStringView a, QStringView b);

// A key of the text by the same rule: Equal(a, b) exactly when the keys of a
// and b are the same, so equal texts can be found in a hash set. Each UTF-16
// unit is folded as the comparison folds it (a low surrogate with the high
// one before it, as one character).
std::u32string EqualityKey(QStringView s);

// Order of the case-folded texts: negative, 0 or positive like strcmp.
int Compare(const QString& a, const QString& b);

// Position of `needle` in `haystack` from `from` on (0-based), by the same
// rule; -1 when absent.
int Find(const QString& haystack, const QString& needle, int from = 0);

// True for a single character between "a" and "z" by the comparison rule:
// "A" passes, "á" does not.
bool IsAToZ(const QString& ch);

// Removes leading and trailing blanks (spaces) only.
QString TrimBlanks(const QString& s);

// Splits at every separator, keeping empty fields ("a,,b" gives 3 fields).
QStringList SplitFields(const QString& s, QChar separator);

// Field n (1-based) of `s` split at `separator`, or "" when there is none.
QString Field(const QString& s, QChar separator, int n);

// Control (Cc) and format (Cf) characters, surrogates standing alone and
// non-characters: they show as nothing, or change how the text around them
// shows, so a text holding one can never be typed back as it is shown. Text
// from outside (a file, a paste) is kept free of them.
bool IsHidden(char32_t c);

// `text` without its hidden characters, and `caret` moved back by those
// taken out before it.
struct TextAndCaret {
    QString Text;
    int Caret = 0;
};
TextAndCaret WithoutHidden(const QString& text, int caret);

// Removes every blank.
QString RemoveBlanks(const QString& s);

// Normalises a text read from a file (NFC).
QString Normalised(const QString& s);

// The one real-to-integer rule of every layout: rounds to the nearest whole
// number, halves away from zero.
int ToInt(double value);

// A text shrunk one size at a time until it fits stops at this size.
inline constexpr int SmallestTextSize = 5;

// The shrink-to-fit rule: `size`, lowered one at a time while `fits` says no
// and the size is above SmallestTextSize.
int ShrunkToFit(int size, const std::function<bool(int size)>& fits);

// `text` as it is shown in `room` pixels, measured by `width`: whole when it
// fits, else its start, cut between two characters, followed by "…"; "" when
// not even "…" fits.
QString Elided(const QString& text, int room, const std::function<int(const QString&)>& width);

// Where an edit changed `before` into `after`: the lengths of the start and
// of the end that the two texts share (together at most the shorter length).
struct SharedEnds {
    int Start = 0;
    int End = 0;
};
SharedEnds SharedEndsOf(const QString& before, const QString& after);

}  // namespace TextRules
