#include "store/TextRules.h"

#include <cmath>

namespace TextRules {

bool Equal(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool Equal(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::u32string EqualityKey(QStringView s) {
    std::u32string key;
    key.reserve(static_cast<size_t>(s.size()));
    char16_t last = 0;
    for (const QChar qc : s) {
        const char16_t ch = qc.unicode();
        char32_t ucs4 = ch;
        if (QChar::isLowSurrogate(ch) && QChar::isHighSurrogate(last))
            ucs4 = QChar::surrogateToUcs4(last, ch);
        last = ch;
        key.push_back(QChar::toCaseFolded(ucs4));
    }
    return key;
}

int Compare(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive);
}

int Find(const QString& haystack, const QString& needle, int from) {
    if (from < 0) from = 0;
    if (from > haystack.size()) return -1;
    return static_cast<int>(haystack.indexOf(needle, from, Qt::CaseInsensitive));
}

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

QString RemoveBlanks(const QString& s) {
    QString out = s;
    out.remove(QLatin1Char(' '));
    return out;
}

QString Normalised(const QString& s) {
    return s.normalized(QString::NormalizationForm_C);
}

int ToInt(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace TextRules
