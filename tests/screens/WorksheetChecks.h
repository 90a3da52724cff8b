#pragma once
// What every printed worksheet keeps, read from its layout: each text whole
// (its lines, put back together, give it back), each line inside its own
// cell, the columns side by side within the page, and the rows one under
// another on the page.

#include "screens/vocabulary/WordTestLayout.h"

#include <QString>
#include <QStringList>

namespace WorksheetChecks {

// Whether `lines` give back `text`, the blanks at which a line was broken
// left out of the lines (none where a word was cut between two characters).
inline bool Rejoins(const QStringList& lines, const QString& text) {
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && text[at] == QLatin1Char(' ')) ++at;
    };
    for (const QString& line : lines) {
        if (line.isEmpty()) return false;
        if (text.mid(at, line.size()) != line) {
            skipBlanks();
            if (text.mid(at, line.size()) != line) return false;
        }
        at += line.size();
    }
    skipBlanks();
    return at == text.size();
}

inline QStringList TextsOf(const QList<WordTestLayout::PrintedLine>& cell) {
    QStringList texts;
    for (const auto& line : cell) texts << line.text;
    return texts;
}

// "" when the worksheet `p` laid out from `in` keeps all of that; else the
// first thing it breaks.
inline QString Broken(const WordTestLayout::PrintInputs& in, const WordTestLayout::Print& p) {
    const int n = int(in.prompts.size());
    const int th = in.metrics.height(p.textSize);
    // The columns side by side, across the page less 4.
    for (int c = 0; c < 4; ++c)
        if (p.columnWidth(c) <= 0) return QStringLiteral("column %1 has no width").arg(c);
    if (p.columnLeft(3) + p.columnWidth(3) > in.pageWidth - 4)
        return QStringLiteral("the table is wider than the page");
    // The rows under the title, one under another, and on the page.
    if (p.rowEdges.size() != n + 2) return QStringLiteral("%1 row edges").arg(p.rowEdges.size());
    if (p.rowEdges.first() <= p.title.y()) return QStringLiteral("the table over the title");
    for (int r = 1; r < p.rowEdges.size(); ++r)
        if (p.rowEdges[r] <= p.rowEdges[r - 1])
            return QStringLiteral("row %1 has no height").arg(r - 1);
    if (p.rowEdges.last() > in.pageHeight - 1) return QStringLiteral("the rows run off the page");

    const QStringList texts[4] = {in.types, in.prompts, QStringList(n, QString()), in.answers};
    for (int c = 0; c < 4; ++c) {
        if (p.cells[c].size() != n)
            return QStringLiteral("column %1 has %2 cells").arg(c).arg(p.cells[c].size());
        for (int k = 0; k < n; ++k) {
            const auto& cell = p.cells[c][k];
            const QString where = QStringLiteral("column %1, row %2: ").arg(c).arg(k);
            if (c == 2 && !cell.isEmpty()) return where + QStringLiteral("the Answer cell holds a text");
            if (!Rejoins(TextsOf(cell), texts[c].value(k)))
                return where + QStringLiteral("\"%1\" printed as \"%2\"")
                                   .arg(texts[c].value(k), TextsOf(cell).join(QLatin1Char('|')));
            const int top = p.rowEdges[k + 1];
            const int bottom = p.rowEdges[k + 2];
            for (qsizetype j = 0; j < cell.size(); ++j) {
                const auto& line = cell[j];
                const int width = in.metrics.width(line.text, p.textSize);
                if (line.at.x() <= p.columnLeft(c) ||
                    line.at.x() + width >= p.columnLeft(c) + p.columnWidth(c))
                    return where + QStringLiteral("\"%1\" leaves its column").arg(line.text);
                // The line's box: the text height, ending 2 below the baseline.
                if (line.at.y() + 2 - th < top - 1 || line.at.y() + 2 > bottom + 1)
                    return where + QStringLiteral("\"%1\" leaves its row").arg(line.text);
                if (j > 0 && line.at.y() - cell[j - 1].at.y() != th)
                    return where + QStringLiteral("\"%1\" is not a line under the last").arg(line.text);
            }
        }
    }
    return QString();
}

}  // namespace WorksheetChecks
