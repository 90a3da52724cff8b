/*
 * Gathers the program's text rules in one place. Comparison, search and the equality key all fold
 * case through Qt's case-insensitive rule. Field helpers split at a single separator and keep
 * empty fields. Hidden-character filtering tracks a caret through the removal. The layout helpers
 * (rounding, shrinking, eliding, shared ends) measure only through callbacks, so they never depend
 * on a font themselves.
 */
#include "store/TextRules.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace TextRules {

bool Equal(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool Equal(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Makes exactly one key character per UTF-16 unit, so the key is as long as the text. A surrogate
// pair gives two key characters: the high unit as it stands, and then the whole code point folded
// in place of the low unit.
std::u32string EqualityKey(QStringView s) {
    std::u32string key(static_cast<size_t>(s.size()), U'\0');
    size_t k = 0;
    char16_t last = 0;
    for (const QChar qc : s) {
        const char16_t ch = qc.unicode();
        char32_t folded;
        if (ch < 0x80) {
            // ASCII folds A to Z and nothing else.
            folded = ch >= u'A' && ch <= u'Z' ? char32_t(ch + (u'a' - u'A')) : char32_t(ch);
        } else {
            char32_t ucs4 = ch;
            if (QChar::isLowSurrogate(ch) && QChar::isHighSurrogate(last))
                ucs4 = QChar::surrogateToUcs4(last, ch);
            folded = QChar::toCaseFolded(ucs4);
        }
        // The unit just read is remembered so that the next unit, if it is a low surrogate, can be
        // joined to it.
        last = ch;
        key[k++] = folded;
    }
    return key;
}

int Compare(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive);
}

int Find(const QString& haystack, const QString& needle, int from) {
    // A negative start counts from 0. A start past the end finds nothing, so Find("Casa", "a", 9)
    // gives -1.
    if (from < 0) from = 0;
    if (from > haystack.size()) return -1;
    return static_cast<int>(haystack.indexOf(needle, from, Qt::CaseInsensitive));
}

// Because Compare folds case, "A" lies between "a" and "z" and passes. A text of two or more units
// never passes.
bool IsAToZ(const QString& ch) {
    return ch.size() == 1 && Compare(ch, QStringLiteral("a")) >= 0 &&
           Compare(ch, QStringLiteral("z")) <= 0;
}

QString TrimBlanks(const QString& s) {
    qsizetype start = 0;
    qsizetype end = s.size();
    while (start < end && s.at(start) == QLatin1Char(' ')) ++start;
    while (end > start && s.at(end - 1) == QLatin1Char(' ')) --end;
    return s.mid(start, end - start);
}

QStringList SplitFields(const QString& s, QChar separator) {
    return s.split(separator, Qt::KeepEmptyParts);
}

QString Field(const QString& s, QChar separator, int n) {
    const QStringList fields = SplitFields(s, separator);
    if (n < 1 || n > fields.size()) return QString();
    return fields.at(n - 1);
}

// The mask catches the last two code points of every plane at once: 0x1FFFF & 0xFFFE is 0xFFFE. A
// lone surrogate arrives here as a single unit and falls under Other_Surrogate.
bool IsHidden(char32_t c) {
    // U+FDD0 to U+FDEF, and the last two code points of every plane.
    if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
        return true;
    default:
        return false;
    }
}

TextAndCaret WithoutHidden(const QString& text, int caret) {
    TextAndCaret out{QString(), caret};
    out.Text.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const QChar ch = text.at(at);
        // A high surrogate counts as one two-unit character only when a low one follows it. A
        // surrogate standing alone is one unit wide, so IsHidden removes it.
        const qsizetype width =
            ch.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
        const char32_t c = width == 2 ? QChar::surrogateToUcs4(ch, text.at(at + 1)) : ch.unicode();
        if (!IsHidden(c))
            out.Text += QStringView(text).mid(at, width);
        else if (at < caret)
            out.Caret -= static_cast<int>(std::min<qsizetype>(width, caret - at));
        at += width;
    }
    return out;
}

QString RemoveBlanks(const QString& s) {
    QString out = s;
    out.remove(QLatin1Char(' '));
    return out;
}

QString Normalised(const QString& s) {
    return s.normalized(QString::NormalizationForm_C);
}

// lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int ToInt(double value) {
    return static_cast<int>(std::lround(value));
}

int ShrunkToFit(int size, const std::function<bool(int size)>& fits) {
    while (size > SmallestTextSize && !fits(size)) --size;
    return size;
}

QString Elided(const QString& text, int room, const std::function<int(const QString&)>& width) {
    if (width(text) <= room) return text;
    const QString ellipsis(QChar(0x2026));
    if (width(ellipsis) > room) return QString();
    // The ends of the characters as the reader sees them (an accent that
    // follows its letter stays with it).
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // toNextBoundary gives -1 past the end, which ends the loop. The start boundary 0 is never
    // listed, so ends[i] is the end of the (i+1)-th character.
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        ends << at;
    // The longest start that fits with the ellipsis, by halving.
    qsizetype low = 0;
    qsizetype high = ends.size();
    // The loop keeps `low` as a count of characters known to fit; 0 fits because "…" alone fit.
    // `mid` rounds up so the loop always shrinks. The search assumes that a longer start is never
    // narrower.
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (width(text.left(ends[mid - 1]) + ellipsis) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    QString start = low > 0 ? text.left(ends[low - 1]) : QString();
    while (start.endsWith(QLatin1Char(' '))) start.chop(1);
    return start + ellipsis;
}

SharedEnds SharedEndsOf(const QString& before, const QString& after) {
    const int shorter = static_cast<int>(std::min(before.size(), after.size()));
    SharedEnds ends;
    while (ends.Start < shorter && before.at(ends.Start) == after.at(ends.Start)) ++ends.Start;
    // The end is capped at shorter - Start so the two parts never overlap. For "abc" becoming
    // "abbc": Start is 2, End is capped at 1 and reaches 1. So nothing of "abc" was replaced, and
    // "b" was inserted at 2.
    while (ends.End < shorter - ends.Start &&
           before.at(before.size() - 1 - ends.End) == after.at(after.size() - 1 - ends.End))
        ++ends.End;
    return ends;
}

}  // namespace TextRules
