#include "screens/custom_lists/CustomListFiles.h"

#include "store/SafeWrite.h"
#include "store/TextRules.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

namespace CustomLists {

namespace {

const QString ReadError = QStringLiteral("Error reading file");

// The largest file that can hold 500 entries: four fields of 255 bytes a
// line, with the four commas and a CR LF, after a byte-order mark.
constexpr qint64 MaxFileBytes = 3 + qint64(MaxEntries) * (4 * MaxEntryBytes + 4 + 2);

QString LineError(const QString& text, int line) { return text + QString::number(line); }

// Tabs, blanks, no-break spaces and the other Unicode spaces, and the line
// and paragraph separators: what a cell may only hold as a single blank.
bool IsWhiteSpace(QChar ch) {
    return ch == QLatin1Char('\t') || (ch.isSpace() && ch.category() != QChar::Other_Control);
}

// Characters that cannot be typed into a cell: control and format characters
// and non-characters (tabs are white space), a byte-order mark that does not
// start the file among them.
bool IsRefused(uint c) { return c != '\t' && TextRules::IsHidden(c); }

// Texts that would read as item separators or as the tick and cross marks
// when a word is drawn, and characters no one can type into a cell.
bool HoldsInvalid(const QString& line) {
    if (line.contains(QLatin1Char('>')) || line.contains(QStringLiteral("**")) ||
        line.contains(QStringLiteral("##")))
        return true;
    const QList<uint> codePoints = line.toUcs4();
    return std::any_of(codePoints.begin(), codePoints.end(), IsRefused);
}

bool IsWhiteLine(const QString& line) { return std::all_of(line.begin(), line.end(), IsWhiteSpace); }

// A piece as a cell: without white space at its ends, each run of white space
// inside it one blank.
QString CellText(const QString& piece) {
    QString out;
    out.reserve(piece.size());
    bool space = false;
    for (const QChar ch : piece) {
        if (IsWhiteSpace(ch)) {
            space = !out.isEmpty();
            continue;
        }
        if (space) out += QLatin1Char(' ');
        space = false;
        out += ch;
    }
    return out;
}

// The lines of a file's bytes: CR, LF and CR LF each end a line, and a last
// line needs no end.
std::vector<QByteArrayView> Lines(QByteArrayView bytes) {
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n') continue;
        lines.push_back(bytes.sliced(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.push_back(bytes.sliced(start));
    return lines;
}

}  // namespace

FileEntries ReadListFile(const QString& path) {
    FileEntries out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes) return {{}, ReadError};
    // A file without a size (a pipe, a device) is read no further than that.
    QByteArray data;
    while (data.size() <= MaxFileBytes) {
        const QByteArray chunk = file.read(64 * 1024);
        if (chunk.isEmpty()) break;
        data += chunk;
    }
    if (file.error() != QFileDevice::NoError || data.size() > MaxFileBytes) return {{}, ReadError};

    QByteArrayView text(data);
    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);

    int lineNo = 0;
    for (const QByteArrayView bytes : Lines(text)) {
        // Each line is decoded on its own: a sequence cut at its end is an
        // error here, not the start of the next line.
        if (bytes.contains('\0')) return {{}, ReadError};
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                           QStringConverter::Flag::ConvertInitialBom);
        const QString line = TextRules::Normalised(decoder.decode(bytes));
        if (decoder.hasError()) return {{}, ReadError};

        if (IsWhiteLine(line)) continue;
        ++lineNo;
        const QStringList pieces = TextRules::SplitFields(line, QLatin1Char(','));
        if (pieces.size() == 1)
            return {{}, LineError(QStringLiteral("Error reading file : line # "), lineNo)};
        if (pieces.size() > 5 || (pieces.size() == 5 && !pieces.at(4).isEmpty()))
            return {{}, LineError(QStringLiteral(
                                      "Error reading file.  Too many data fields per line : line # "),
                                  lineNo)};
        if (HoldsInvalid(line))
            return {{}, LineError(QStringLiteral("Error reading file.  Invalid character : line # "),
                                  lineNo)};

        ListRow row;
        for (int i = 0; i < 4 && i < pieces.size(); ++i) row.Cells[i] = CellText(pieces.at(i));
        if (IsBlank(row)) continue;
        if (ComposeEntry(row).toUtf8().size() > MaxEntryBytes)
            return {{}, LineError(QStringLiteral("Error reading file.  Entry too long : line # "),
                                  lineNo)};
        if (static_cast<int>(out.Rows.size()) >= MaxEntries)
            return {{}, QStringLiteral("Error reading file.  Maximum # entries per list = 500")};
        out.Rows.push_back(std::move(row));
    }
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
    return SafeWrite::WriteWhole(path, bytes);
}

}  // namespace CustomLists
