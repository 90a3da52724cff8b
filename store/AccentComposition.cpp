/*
 * Helps type Spanish in text fields and compares answers. Compose turns line breaks and tabs into
 * blanks and drops one leading blank. It then makes a single pass that merges a mark into the
 * letter after it and folds runs of blanks, moving the caret as characters are removed. AnswerForm
 * and SameAnswer reuse that pass for comparisons. AcceptsKey and AnswerCharacters together decide
 * which keys a field lets through.
 */
#include "store/AccentComposition.h"

#include "store/TextRules.h"

#include <algorithm>
#include <array>

namespace AccentComposition {

namespace {

constexpr QChar Apostrophe = QLatin1Char('\'');
constexpr QChar Quote = QLatin1Char('"');
constexpr QChar Blank = QLatin1Char(' ');

struct Merge {
    QChar mark;
    char letter;
    char16_t result;
};

// Tried in this order.
constexpr std::array<Merge, 7> Merges{{
    {Apostrophe, 'a', u'\u00E1'},
    {Apostrophe, 'e', u'\u00E9'},
    {Apostrophe, 'i', u'\u00ED'},
    {Apostrophe, 'o', u'\u00F3'},
    {Apostrophe, 'u', u'\u00FA'},
    {Apostrophe, 'n', u'\u00F1'},
    {Quote, 'u', u'\u00FC'},
}};

// Letters are compared through TextRules::Equal, so a capital letter after a mark also merges:
// "'A" becomes the lowercase result from Merges.
bool SameLetter(QChar ch, char letter) {
    const QChar l = QLatin1Char(letter);
    return TextRules::Equal(QStringView(&ch, 1), QStringView(&l, 1));
}

}  // namespace

Composed Compose(const QString& text, int caret) {
    const int length = int(text.size());
    int p = std::clamp(caret, 0, length);

    // A line break or a tab (pasted) is a blank.
    QString source = text;
    for (QChar& ch : source)
        if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || ch == QLatin1Char('\t')) ch = Blank;

    QStringView rest(source);
    if (!rest.isEmpty() && rest.front() == Blank) {
        // The caret keeps its place in the text after the dropped blank.
        rest = rest.mid(1);
        if (p > 0) --p;
    }

    QString r;
    r.reserve(rest.size());
    QChar previous;  // the character read before ch, merged or not
    for (const QChar ch : rest) {
        bool merged = false;
        for (const Merge& m : Merges) {
            if (previous == m.mark && SameLetter(ch, m.letter)) {
                // The mark was appended on the previous step, so it is overwritten in place and r
                // ends up one character shorter than the text read.
                r.back() = QChar(m.result);
                merged = true;
                break;
            }
        }
        // Each merge or folded blank removes one character, so p drops by one: "'a b" with caret 4
        // gives "á b" with caret 3.
        if (merged) {
            --p;
        } else if (previous == Blank && ch == Blank) {
            --p;
        } else {
            r.append(ch);
        }
        previous = ch;
    }

    if (r == text) return {text, caret, false};

    // A blank just after the caret is stepped over.
    if (p >= 0 && p < r.size() && r.at(p) == Blank) ++p;
    // p can fall below zero, as with "'a" and caret 0, where the merge leaves -1; the clamp brings
    // it back to 0.
    p = std::clamp(p, 0, int(r.size()));
    return {r, p, true};
}

bool AcceptsKey(const QString& key, const QString& alsoAccepted) {
    // Only single-character keys are judged; an empty key or a longer one is refused.
    if (key.size() != 1) return false;
    static const QString Accepted = QStringLiteral(
        "'\" "
        "\u00E1\u00E9\u00ED\u00F3\u00FA\u00F1\u00FC"  // the Spanish letters typed directly
        "\u00B4\u02DC\u00A8"                          // dead acute, tilde, diaeresis
        "\x08\x09\x0D\x1C\x1D\x7F");                  // editing keys
    const QChar ch = key.front();
    if (Accepted.contains(ch) || alsoAccepted.contains(ch)) return true;
    return TextRules::IsAToZ(key);
}

QString AnswerForm(const QString& text) {
    return TextRules::TrimBlanks(Compose(text, 0).Text);
}

bool SameAnswer(const QString& typed, const QString& stored) {
    return TextRules::Equal(AnswerForm(typed), AnswerForm(stored));
}

QString AnswerCharacters(const QStringList& answers) {
    QString out;
    for (const QString& answer : answers) {
        for (const QChar ch : answer) {
            // Characters are listed in the order they first appear.
            if (ch.unicode() < 32 || ch.unicode() == 127 || out.contains(ch)) continue;
            if (!AcceptsKey(QString(ch))) out.append(ch);
        }
    }
    return out;
}

}  // namespace AccentComposition
