#include "screens/custom_lists/CustomListFiles.h"

#include "store/TextRules.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace CustomLists {

namespace {

const QString ReadError = QStringLiteral("Error reading file");

QString LineError(const QString& text, int line) { return text + QString::number(line); }

// Texts that would read as item separators or as the tick and cross marks
// when a word is drawn.
bool HoldsMarkup(const QString& line) {
    return line.contains(QLatin1Char('>')) || line.contains(QStringLiteral("**")) ||
           line.contains(QStringLiteral("##"));
}

}  // namespace

FileEntries ReadListFile(const QString& path) {
    FileEntries out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {{}, ReadError};

    // The file's lines one by one; "\n" never occurs inside a UTF-8 sequence,
    // and the one decoder skips a byte-order mark at the start.
    QStringDecoder decoder(QStringConverter::Utf8);
    int lineNo = 0;
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        if (file.error() != QFileDevice::NoError) return {{}, ReadError};
        if (bytes.endsWith('\n')) bytes.chop(1);
        if (bytes.endsWith('\r')) bytes.chop(1);
        if (bytes.contains('\0')) return {{}, ReadError};
        const QString line = TextRules::Normalised(decoder.decode(bytes));
        if (decoder.hasError()) return {{}, ReadError};

        if (TextRules::TrimBlanks(line).isEmpty()) continue;
        ++lineNo;
        const QStringList pieces = TextRules::SplitFields(line, QLatin1Char(','));
        if (pieces.size() == 1)
            return {{}, LineError(QStringLiteral("Error reading file : line # "), lineNo)};
        if (pieces.size() > 5 || (pieces.size() == 5 && !pieces.at(4).isEmpty()))
            return {{}, LineError(QStringLiteral(
                                      "Error reading file.  Too many data fields per line : line # "),
                                  lineNo)};
        if (HoldsMarkup(line))
            return {{}, LineError(QStringLiteral("Error reading file.  Invalid character : line # "),
                                  lineNo)};

        ListRow row;
        for (int i = 0; i < 4 && i < pieces.size(); ++i) row.Cells[i] = pieces.at(i);
        if (IsBlank(row)) continue;
        if (ComposeEntry(row).toUtf8().size() > MaxEntryBytes)
            return {{}, LineError(QStringLiteral("Error reading file.  Entry too long : line # "),
                                  lineNo)};
        if (static_cast<int>(out.Rows.size()) >= MaxEntries)
            return {{}, QStringLiteral("Error reading file.  Maximum # entries per list = 500")};
        out.Rows.push_back(std::move(row));
    }
    if (file.error() != QFileDevice::NoError) return {{}, ReadError};
    return out;
}

QString FileLine(const ListRow& row) {
    QStringList fields;
    for (const QString& cell : row.Cells) fields << TextRules::TrimBlanks(cell);
    return fields.join(QLatin1Char(','));
}

bool WriteListFile(const QString& path, const ListRows& rows) {
    QByteArray bytes;
    for (const ListRow& row : rows)
        if (!IsBlank(row)) bytes += FileLine(row).toUtf8() + '\n';

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace CustomLists
