#pragma once
// A realistic vocabulary for development tools, tests and benchmarks: the
// English-Spanish FreeDict dictionary of Debian's dict-freedict-eng-spa,
// turned into custom-list entries ("english,,spanish,,N": lower case, no ","
// or ">", letters and single blanks only) and loaded as custom lists.
//
// Header only, so a tool, a test or the benchmark can include it without a
// library of its own. Decompressing the .dict.dz takes gzip (always present).

#include "store/Preferences.h"
#include "store/Words.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace FreeDictVocabulary {

inline const QString DefaultDict = QStringLiteral("/usr/share/dictd/freedict-eng-spa.dict.dz");
inline const QString DefaultIndex = QStringLiteral("/usr/share/dictd/freedict-eng-spa.index");

namespace detail {

inline qint64 DecodeBase64Number(const QString& text) {
    static const QString digits =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    qint64 value = 0;
    for (QChar ch : text) {
        const qsizetype d = digits.indexOf(ch);
        if (d < 0) return -1;
        value = value * 64 + d;
    }
    return value;
}

// Lower case, NFC, blanks collapsed; empty when anything but letters and
// blanks is left.
inline QString CleanForm(const QString& raw) {
    const QString text = raw.normalized(QString::NormalizationForm_C).toLower().simplified();
    if (text.isEmpty()) return QString();
    for (QChar ch : text) {
        if (!ch.isLetter() && ch != QLatin1Char(' ')) return QString();
    }
    return text;
}

}  // namespace detail

// The dictionary's articles as custom-list entries, in index order: one
// entry per article (the English headword and the first Spanish
// translation), each English headword once. Empty when the files are missing.
inline QStringList LoadEntries(const QString& dictPath = DefaultDict,
                               const QString& indexPath = DefaultIndex) {
    QStringList entries;
    QFile index(indexPath);
    if (!QFile::exists(dictPath) || !index.open(QIODevice::ReadOnly)) return entries;
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), dictPath});
    if (!gzip.waitForFinished(60000) || gzip.exitCode() != 0) return entries;
    const QByteArray body = gzip.readAllStandardOutput();

    QSet<QString> seen;
    QSet<qint64> offsets;
    const QStringList lines = QString::fromUtf8(index.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 3 || f.at(0).startsWith(QLatin1String("00database"))) continue;
        const qint64 offset = detail::DecodeBase64Number(f.at(1));
        const qint64 length = detail::DecodeBase64Number(f.at(2));
        if (offset < 0 || length <= 0 || offset + length > body.size()) continue;
        if (offsets.contains(offset)) continue;
        offsets.insert(offset);
        const QStringList article =
            QString::fromUtf8(body.mid(offset, length)).split(QLatin1Char('\n'));
        // First line: the headword, then its pronunciation between slashes.
        QString head = article.value(0);
        const qsizetype slash = head.indexOf(QLatin1String(" /"));
        if (slash >= 0) head = head.left(slash);
        const QString english = detail::CleanForm(head);
        QString spanish;
        for (qsizetype k = 1; k < article.size() && spanish.isEmpty(); ++k) {
            QString t = article.at(k).trimmed();
            if (t.isEmpty()) continue;
            // "1. abandonar, ceder": drop the number, keep the first translation.
            qsizetype p = 0;
            while (p < t.size() && t.at(p).isDigit()) ++p;
            if (p > 0 && p < t.size() && t.at(p) == QLatin1Char('.')) t = t.mid(p + 1);
            spanish = detail::CleanForm(t.section(QLatin1Char(','), 0, 0));
            if (spanish.isEmpty()) break;
        }
        if (english.isEmpty() || spanish.isEmpty() || seen.contains(english)) continue;
        seen.insert(english);
        entries << english + QStringLiteral(",,") + spanish + QStringLiteral(",,N");
    }
    return entries;
}

// Puts `entries` into the settings as custom lists of up to 500 entries
// (named "FreeDict 1", "FreeDict 2", ...) and rebuilds the word table: the
// built-in words, then these. Returns the number of entries loaded.
inline int LoadAsCustomLists(const QStringList& entries) {
    Words::InitWords();
    const int perList = Preferences::MaxCustomEntry;
    int lists = 0;
    int loaded = 0;
    for (auto& list : Preferences::CustomListStrs) list.fill(QString());
    for (auto& name : Preferences::CustomListNames) name.clear();
    while (loaded < entries.size() && lists < Preferences::MaxCustomLists) {
        const int n = std::min<int>(perList, entries.size() - loaded);
        for (int e = 0; e < n; ++e) Preferences::CustomListStrs[lists][e] = entries.at(loaded + e);
        Preferences::CustomListNames[lists] = QStringLiteral("FreeDict %1").arg(lists + 1);
        loaded += n;
        ++lists;
    }
    Preferences::nCustomLists = lists;
    Words::InitCustom();
    return loaded;
}

}  // namespace FreeDictVocabulary
