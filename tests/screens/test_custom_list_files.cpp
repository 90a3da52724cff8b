// Custom-list text files: what the reader takes and refuses, what the writer
// writes, and that a failed write leaves the file that was there.

#include "DiskFaults.h"
#include "screens/custom_lists/CustomListFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <random>

using namespace CustomLists;
using TestSupport::FileSizeLimit;

namespace {

// Joins each row's cells with '|', so cells "m", "dog", "", "" become "m|dog||". The flag is left
// out, so comparisons here look only at the four cells that a file can carry.
QStringList Texts(const ListRows& rows) {
    QStringList out;
    for (const ListRow& r : rows) out << QStringList(r.Cells.begin(), r.Cells.end()).join('|');
    return out;
}

// Cells are in the order type, English, Spanish, additional. The flag stays empty unless one is
// given, which lets writtenLines check that a flag never reaches the file.
ListRow Row(const QString& type, const QString& english, const QString& spanish,
            const QString& additional, const QString& flag = {}) {
    return ListRow{{type, english, spanish, additional}, flag};
}

// Returns the marker "<unreadable>" instead of stopping when the file cannot be opened, so a
// comparison with expected bytes simply fails.
QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Pieces of list files made to break the reader: letters, accents of one
// and two characters, characters whose composed or lower-case form has
// another length, white space of every kind, line ends, commas, markup,
// control characters, byte-order marks and broken UTF-8.
QByteArray RandomListFile(std::mt19937& rng) {
    // Each draw picks an entry uniformly, so listing the comma three times and the blank twice
    // makes them that many times likelier than any other common piece. This keeps field counts and
    // trimming near the reader's edges.
    static const char* const common[] = {"a", "Z", "e", "\xC3\xB1", "\xC3\x89", "\xCC\x81", "/",
                                         ".", "?", "1", " ", " ", ",", ",", ",", "\n", "\r\n"};
    static const char* const rare[] = {
        "\t", "\xC2\xA0", "\xE2\x80\xA8", "\xE3\x80\x80", "\r", "\r\r\n", "\n\r", ">", "*", "#",
        "\xEF\xBB\xBF", "\x01", "\x7F", "\xC2\x85", "\xC3", "\xB1", "\xE2\x80", "\xF0\x9F\x98\x80",
        "\xE2\x84\xAA", "\xC4\xB0", "\xE1\xBA\x9E", "\xE0\xA5\x98", "\xEF\xAC\xAC", "\xE2\x80\x8D"};
    // A fresh distribution each call draws uniformly from lo to hi with both ends possible; hi
    // below lo is not a valid range.
    auto draw = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // A draw of 0 out of 0..3 starts about one file in four with a byte-order mark.
    QByteArray file = draw(0, 3) == 0 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    // Zero pieces is possible, giving an empty file or one holding only the mark.
    const int pieces = draw(0, 300);
    // A rare piece is taken when draw(0, rareOdds) is 0: about 1 in 41 for half the files and 1 in
    // 401 for the rest.
    const int rareOdds = draw(0, 1) ? 40 : 400;  // some files nearly clean
    for (int i = 0; i < pieces; ++i)
        file += draw(0, rareOdds) == 0 ? rare[draw(0, int(std::size(rare)) - 1)]
                                       : common[draw(0, int(std::size(common)) - 1)];
    return file;
}

// The cell cannot have been typed: white space at an end, a run of it or
// white space other than a blank, a control or format character (a
// byte-order mark among them), a non-character, a comma or a line break.
bool Untypable(const QString& cell) {
    // These checks look only at the ASCII blank and the comma. Every other kind of white space is
    // caught below on code points.
    if (cell.startsWith(' ') || cell.endsWith(' ') || cell.contains(QStringLiteral("  ")) ||
        cell.contains(QLatin1Char(',')))
        return true;
    // Works on UCS-4 code points rather than UTF-16 units, so a character outside the basic plane
    // is judged as one character and not as two surrogates.
    const QList<uint> codePoints = cell.toUcs4();
    return std::any_of(codePoints.begin(), codePoints.end(), [](uint c) {
        const QChar::Category category = QChar::category(c);
        // (c & 0xFFFE) == 0xFFFE matches the last two code points of every plane, e.g. 0x1FFFF &
        // 0xFFFE = 0xFFFE. The range 0xFDD0 to 0xFDEF is the other Unicode non-character block.
        return category == QChar::Other_Control || category == QChar::Other_Format ||
               (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE ||
               (QChar::isSpace(c) && c != ' ');
    });
}

}  // namespace

// dir_ lives for the whole run and is shared by the test functions. Fixtures written through
// write() all reuse the one path in.txt, so each fixture replaces the one before it.
class CustomListFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // This overload writes into dir_. The static one takes a folder so that
    // everyAcceptedFileRoundTrips can put its fixtures in a memory-backed folder.
    QString write(const QByteArray& bytes) { return write(bytes, dir_); }
    static QString write(const QByteArray& bytes, const QTemporaryDir& dir) {
        const QString path = dir.filePath(QStringLiteral("in.txt"));
        QFile f(path);
        // Truncate keeps a shorter fixture from inheriting the tail of a longer one. A failed or
        // short write ends the run through qFatal, so no read check ever runs on a half-written
        // fixture.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture");
        return path;
    }

private slots:
    // Columns: the raw bytes of the file, the expected rows as Texts gives them, and the expected
    // error. An empty error means the file is accepted.
    void read_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("error");

        // Lines of two to four pieces are padded with empty cells, and cells are trimmed (" x "
        // gives "x", "Tree " gives "Tree"). A fifth piece is tolerated only when it is empty.
        QTest::newRow("2 to 4 pieces, 5 with an empty fifth")
            << QByteArray("m,dog\nf,cat,gata\n,Tree ,árbol, x \nadj.,big,grande,/a,\n")
            << QStringList{"m|dog||", "f|cat|gata|", "|Tree|árbol|x", "adj.|big|grande|/a"}
            << "";
        QTest::newRow("one word and a comma") << QByteArray("word,\n") << QStringList{"word|||"}
                                              << "";
        QTest::newRow("blank lines skipped and not numbered")
            << QByteArray("\n   \nm,dog,perro\ncat\n") << QStringList{}
            << "Error reading file : line # 2";
        QTest::newRow("too many fields")
            << QByteArray("m,dog,perro,,x\n") << QStringList{}
            << "Error reading file.  Too many data fields per line : line # 1";
        // Six pieces are refused even with the last one empty: only a single trailing empty piece
        // is dropped.
        QTest::newRow("six pieces, the last empty")
            << QByteArray("a,b\na,b,c,d,e,\n") << QStringList{}
            << "Error reading file.  Too many data fields per line : line # 2";
        // Lines of blank pieces, unlike empty lines, do count: "x" is the fourth line. They yield
        // no row.
        QTest::newRow("blank pieces numbered but not taken")
            << QByteArray(",,,\n , , \nm,dog,perro\nx\n") << QStringList{}
            << "Error reading file : line # 4";
        // A file of nothing but blank pieces and empty lines is accepted with no rows and no
        // error.
        QTest::newRow("blank pieces only") << QByteArray(",,,\n\n , ,\n") << QStringList{} << "";
        QTest::newRow("byte-order mark and CRLF")
            << QByteArray("\xEF\xBB\xBFm,dog,perro\r\n\r\nf,cat,gata\r\n") << QStringList{"m|dog|perro|", "f|cat|gata|"}
            << "";
        QTest::newRow("no line end at the end") << QByteArray("m,dog,perro") << QStringList{"m|dog|perro|"}
                                                << "";
        QTest::newRow("decomposed accents composed")
            << QByteArray("f,tree,a\xCC\x81rbol\n") << QStringList{QStringLiteral("f|tree|árbol|")}
            << "";
        // Bad UTF-8 anywhere refuses the whole file with no line number, even though the first
        // line alone would be accepted.
        QTest::newRow("invalid UTF-8") << QByteArray("m,dog,perro\nf,cat,g\xE1ta\n")
                                       << QStringList{} << "Error reading file";
        QTest::newRow("binary") << QByteArray("m,d\0g,x\n", 8) << QStringList{}
                                << "Error reading file";
        QTest::newRow("greater than")
            << QByteArray("m,dog,perro\nm,a>b,c\n") << QStringList{}
            << "Error reading file.  Invalid character : line # 2";
        QTest::newRow("tick mark") << QByteArray("m,ok**,bien\n") << QStringList{}
                                   << "Error reading file.  Invalid character : line # 1";
        QTest::newRow("cross mark") << QByteArray("m,no,mal##\n") << QStringList{}
                                    << "Error reading file.  Invalid character : line # 1";
        QTest::newRow("no-break spaces, tabs and wide spaces trimmed")
            << QByteArray("m,\xC2\xA0" "cat\xC2\xA0,gato,\n\tf\t,\xE3\x80\x80" "day\xE2\x80\x83,d\xC3\xAD" "a \n")
            << QStringList{"m|cat|gato|", QStringLiteral("f|day|día|")} << "";
        QTest::newRow("runs of white space inside a cell one blank")
            << QByteArray("m,big \t\xC2\xA0 dog,perro\xC2\xA0\xC2\xA0grande,a\xE2\x80\xA8" "b\n")
            << QStringList{"m|big dog|perro grande|a b"} << "";
        QTest::newRow("line of white space skipped and not numbered")
            << QByteArray("\t\xC2\xA0\n\xE2\x80\xA8\nm,dog,perro\ncat\n") << QStringList{}
            << "Error reading file : line # 2";
        QTest::newRow("control character")
            << QByteArray("m,dog,perro\nm,d\x01g,perro\n") << QStringList{}
            << "Error reading file.  Invalid character : line # 2";
        QTest::newRow("escape at the end of a cell")
            << QByteArray("m,dog\x1B,perro\n") << QStringList{}
            << "Error reading file.  Invalid character : line # 1";
        QTest::newRow("delete character") << QByteArray("m,dog,per\x7Fro\n") << QStringList{}
                                          << "Error reading file.  Invalid character : line # 1";
        QTest::newRow("form feed") << QByteArray("m,dog,perro\x0C\n") << QStringList{}
                                   << "Error reading file.  Invalid character : line # 1";
        QTest::newRow("next line (C1 control)")
            << QByteArray("m,dog,perro\xC2\x85" "x\n") << QStringList{}
            << "Error reading file.  Invalid character : line # 1";
        // A byte-order mark is skipped only as the very first bytes of the file. Anywhere else,
        // including right after one already skipped, it counts as an invalid character.
        QTest::newRow("byte-order mark inside a cell")
            << QByteArray(" \xEF\xBB\xBF,\n") << QStringList{}
            << "Error reading file.  Invalid character : line # 1";
        QTest::newRow("byte-order mark starting a later line")
            << QByteArray("\xEF\xBB\xBFm,dog\n\xEF\xBB\xBF" "f,cat\n") << QStringList{}
            << "Error reading file.  Invalid character : line # 2";
        QTest::newRow("two byte-order marks at the start")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFm,dog\n") << QStringList{}
            << "Error reading file.  Invalid character : line # 1";
        // Characters that show as nothing or turn the text around: a word
        // holding one could never be typed as it is shown.
        QTest::newRow("right-to-left override")
            << QByteArray("m,r\xE2\x80\xAEtl,x,\n") << QStringList{}
            << "Error reading file.  Invalid character : line # 1";
        QTest::newRow("zero-width joiner and space")
            << QByteArray("m,dog,perro\nm,z\xE2\x80\x8Dw\xE2\x80\x8Bj,x,\n") << QStringList{}
            << "Error reading file.  Invalid character : line # 2";
        QTest::newRow("word joiner") << QByteArray("m,dog,pe\xE2\x81\xA0rro\n") << QStringList{}
                                     << "Error reading file.  Invalid character : line # 1";
        QTest::newRow("language tag, outside the basic plane")
            << QByteArray("m,dog,perro\xF3\xA0\x80\x81\n") << QStringList{}
            << "Error reading file.  Invalid character : line # 1";
        QTest::newRow("non-character U+FFFE") << QByteArray("m,nc\xEF\xBF\xBE,x,\n") << QStringList{}
                                              << "Error reading file.  Invalid character : line # 1";
        QTest::newRow("non-character U+FDD0") << QByteArray("m,a\xEF\xB7\x90,x\n") << QStringList{}
                                              << "Error reading file.  Invalid character : line # 1";
        QTest::newRow("non-character U+1FFFF")
            << QByteArray("m,a,x\xF0\x9F\xBF\xBF\n") << QStringList{}
            << "Error reading file.  Invalid character : line # 1";
        QTest::newRow("letters of every plane kept")
            << QByteArray("m,smile \xF0\x9F\x98\x80,\xC3\xB1u\n")
            << QStringList{QStringLiteral("m|smile \U0001F600|\u00F1u|")} << "";
        // A multi-byte sequence split by a line end is refused as bad encoding with no line
        // number, not as two short lines.
        QTest::newRow("UTF-8 sequence cut by a line end")
            << QByteArray("m,a\xC3\n\xB1,b\n") << QStringList{} << "Error reading file";
        QTest::newRow("UTF-8 sequence cut by a CR")
            << QByteArray("m,a\xE2\x80\r\xA8,b\r") << QStringList{} << "Error reading file";
        QTest::newRow("incomplete UTF-8 at the end")
            << QByteArray("m,dog,perr\xC3") << QStringList{} << "Error reading file";
        QTest::newRow("CR line ends")
            << QByteArray("m,dog,perro\rf,cat,gata\r\rm,ant,hormiga") << QStringList{"m|dog|perro|", "f|cat|gata|", "m|ant|hormiga|"}
            << "";
        QTest::newRow("CR line ends numbered")
            << QByteArray("m,dog,perro\r\rcat\r") << QStringList{}
            << "Error reading file : line # 2";
        // CR CR LF and LF CR give no extra rows, since any empty lines they form are skipped.
        QTest::newRow("CR CR LF") << QByteArray("a,\r\r\nb,\n\r") << QStringList{"a|||", "b|||"} << "";
        QTest::newRow("LF CR, mixed")
            << QByteArray("m,dog\n\rf,cat\r\n\nadj.,big") << QStringList{"m|dog||", "f|cat||", "adj.|big||"} << "";
        // "m,long," is 7 bytes, and 292 x's make a 299-byte line before its line end. That line is
        // refused as too long even though each piece stays within the other limits tested here.
        QTest::newRow("300-byte line")
            << (QByteArray("m,dog,perro\nm,long,") + QByteArray(292, 'x') + "\n") << QStringList{}
            << "Error reading file.  Entry too long : line # 2";
    }
    void read() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, rows);
        QFETCH(QString, error);
        const FileEntries got = ReadListFile(write(file));
        QCOMPARE(got.Error, error);
        QCOMPARE(Texts(got.Rows), rows);
        // A file has no flag column, so every row read from one carries an empty flag.
        for (const ListRow& r : got.Rows) QVERIFY(r.Flag.isEmpty());
    }

    // Exactly 500 rows are accepted, and the trailing empty and blank-piece lines add none. A
    // 501st row refuses the whole file and returns no rows.
    void fiveHundredEntriesAndNoMore() {
        QByteArray lines;
        for (int i = 0; i < 500; ++i) lines += QByteArray("m,w") + QByteArray::number(i) + ",p\n";
        lines += "\n,,,\n";
        QCOMPARE(ReadListFile(write(lines)).Rows.size(), size_t(500));
        const FileEntries over = ReadListFile(write(lines + "m,last,ultimo\n"));
        QCOMPARE(over.Error, QStringLiteral("Error reading file.  Maximum # entries per list = 500"));
        QVERIFY(over.Rows.empty());
    }

    // 500 lines as long as a list's lines can be (four fields of 255 bytes)
    // are read; a byte more and the file is refused before it is read.
    void largestFile() {
        // Each line is four fields padded to 255 bytes with three commas between them, plus
        // ",\r\n" for an empty fifth piece and the line end: 1026 bytes. The file is 3 + 500 ×
        // 1026 = 513003 bytes.
        QByteArray file("\xEF\xBB\xBF");
        for (int i = 0; i < 500; ++i) {
            QByteArray line;
            for (const char* word : {"m", "dog", "perro", "/a"})
                line += (word + QByteArray::number(i)).leftJustified(255, ' ') + ',';
            line.chop(1);
            file += line + ",\r\n";
        }
        QCOMPARE(file.size(), 3 + 500 * (4 * 255 + 4 + 2));
        const FileEntries whole = ReadListFile(write(file));
        QVERIFY(!whole.Failed());
        QCOMPARE(whole.Rows.size(), size_t(500));
        QCOMPARE(Texts(whole.Rows).constLast(), QStringLiteral("m499|dog499|perro499|/a499"));

        // One blank more gives only the bare error, with no line number, which shows the size
        // alone refuses it.
        const FileEntries over = ReadListFile(write(file + ' '));
        QCOMPARE(over.Error, QStringLiteral("Error reading file"));
        QVERIFY(over.Rows.empty());
    }

    // A huge file is refused by its size, a device without a size by what it
    // gives past that size.
    void hugeFiles() {
        const QString path = dir_.filePath(QStringLiteral("huge.txt"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Sets a 200 MB size without writing data. The reader must refuse it with the bare
            // error.
            QVERIFY(f.resize(200 * 1024 * 1024));  // sparse: no disk used
        }
        QCOMPARE(ReadListFile(path).Error, QStringLiteral("Error reading file"));
        QFile::remove(path);
        // /dev/zero is checked only where it exists. It gives bytes endlessly, so the reader must
        // stop on the amount read rather than on a size it reports.
        if (QFileInfo::exists(QStringLiteral("/dev/zero")))
            QCOMPARE(ReadListFile(QStringLiteral("/dev/zero")).Error, QStringLiteral("Error reading file"));
    }

    void missingFile() {
        QCOMPARE(ReadListFile(dir_.filePath(QStringLiteral("gone.txt"))).Error,
                 QStringLiteral("Error reading file"));
    }

    // Random files and damaged copies of accepted ones: whatever the reader
    // accepts holds only cells that can be typed, reads back the same after
    // it is written, and is written again byte for byte the same.
    void everyAcceptedFileRoundTrips() {
        // The fixed seed makes every round repeatable. The context string prints the round number
        // and the file in hex, so a failing case can be rebuilt.
        std::mt19937 rng(20261212u);
        auto draw = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        // The writer syncs every file to the disk, and a file rewritten in
        // place may be too: in memory when possible.
        const QTemporaryDir ram(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/list-files-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/list-files-XXXXXX"));
        QVERIFY(ram.isValid());
        const QString first = ram.filePath(QStringLiteral("first.txt"));
        const QString second = ram.filePath(QStringLiteral("second.txt"));
        QByteArray accepted("m,dog,perro\n");
        int taken = 0;
        // Even rounds read a fresh random file. Odd rounds apply one to three edits to the last
        // file that gave rows: overwrite a byte, cut the file, insert a random fragment of 1 to 6
        // bytes, or remove up to 6 bytes.
        for (int round = 0; round < 1500; ++round) {
            QByteArray file = accepted;
            if (round % 2 == 0) {
                file = RandomListFile(rng);
            } else {
                // The isEmpty check is needed because an empty file would make draw(0, -1) an
                // invalid range.
                for (int m = draw(1, 3); m > 0 && !file.isEmpty(); --m) {
                    const int at = draw(0, int(file.size()) - 1);
                    switch (draw(0, 3)) {
                    case 0: file[at] = char(draw(0, 255)); break;
                    case 1: file.truncate(at); break;
                    case 2: file.insert(at, RandomListFile(rng).left(draw(1, 6))); break;
                    default: file.remove(at, draw(1, 6)); break;
                    }
                }
            }
            const QString context = QStringLiteral("round %1: %2").arg(round).arg(QString::fromLatin1(file.toHex()));
            const FileEntries read = ReadListFile(write(file, ram));
            // A refused file must come back with no rows at all; this test never sees partial
            // results.
            if (read.Failed()) {
                QVERIFY2(read.Rows.empty(), qPrintable(context));
                continue;
            }
            ++taken;
            // Only files that gave rows become the base for later edits, so the edits keep working
            // on real content.
            if (!read.Rows.empty()) accepted = file;
            for (const ListRow& row : read.Rows)
                for (const QString& cell : row.Cells) QVERIFY2(!Untypable(cell), qPrintable(context));

            // Write, read back, write again: the rows must match, and the second file must equal
            // the first byte for byte. Written output is therefore a fixed point of reading and
            // writing.
            QVERIFY2(WriteListFile(first, read.Rows), qPrintable(context));
            const FileEntries back = ReadListFile(first);
            QVERIFY2(!back.Failed(), qPrintable(context + QStringLiteral(": ") + back.Error));
            QVERIFY2(back.Rows == read.Rows, qPrintable(context));
            QVERIFY2(WriteListFile(second, back.Rows), qPrintable(context));
            QVERIFY2(Contents(second) == Contents(first), qPrintable(context));
        }
        // At least 200 of the 1500 rounds must be accepted, so the checks above are not passing on
        // refusals alone.
        QVERIFY2(taken > 200, qPrintable(QString::number(taken)));
    }

    // Of the three rows, the flag "Y" is not written, the row of blank cells is left out, and
    // cells are trimmed. Lines end in LF with four fields, the last possibly empty. An empty list
    // writes an empty file and still succeeds.
    void writtenLines() {
        const QString path = dir_.filePath(QStringLiteral("out.txt"));
        const ListRows rows{Row("m", "cat", "gato", "/a", "Y"), Row(" ", "  ", "", ""),
                            Row("f ", "House", " casa", "")};
        QVERIFY(WriteListFile(path, rows));
        QCOMPARE(Contents(path), QByteArray("m,cat,gato,/a\nf,House,casa,\n"));
        QVERIFY(WriteListFile(path, {}));
        QCOMPARE(Contents(path), QByteArray());
    }

    // Odd rows get "/a" and even rows an empty additional cell. The 500 rows, with "ñ" in each
    // Spanish cell, must read back cell for cell.
    void writtenFilesReadBack() {
        ListRows rows;
        for (int i = 0; i < 500; ++i)
            rows.push_back(Row("m", QStringLiteral("word %1").arg(i), QStringLiteral("palabra ñ%1").arg(i),
                               i % 2 ? QStringLiteral("/a") : QString()));
        const QString path = dir_.filePath(QStringLiteral("round.txt"));
        QVERIFY(WriteListFile(path, rows));
        const FileEntries back = ReadListFile(path);
        QVERIFY(!back.Failed());
        QCOMPARE(Texts(back.Rows), Texts(rows));
    }

    // Save to file over a list of 100 words, on a disk with too little room
    // for the new list: below Qt's 16 KB write buffer, above it, and short of
    // the last byte only.
    void aFullDiskKeepsTheOldFile_data() {
        QTest::addColumn<int>("words");
        // room -1 stands for the new file's size less one byte, computed in the test from the
        // rows.
        QTest::addColumn<int>("room");  // bytes the new file may take; -1: all but one
        QTest::newRow("10 words, 100 bytes free") << 10 << 100;
        QTest::newRow("300 words, 8 KB free") << 300 << 8192;
        QTest::newRow("500 words, 8 KB free") << 500 << 8192;
        QTest::newRow("500 words, one byte short") << 500 << -1;
        QTest::newRow("300 words, one byte short") << 300 << -1;
    }
    void aFullDiskKeepsTheOldFile() {
        QFETCH(int, words);
        QFETCH(int, room);
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("kitchen.txt"));
        ListRows kitchen;
        for (int i = 0; i < 100; ++i)
            kitchen.push_back(Row("f", QStringLiteral("cup %1").arg(i), QStringLiteral("taza %1").arg(i), {}));
        QVERIFY(WriteListFile(path, kitchen));
        const QByteArray before = Contents(path);

        ListRows list;
        for (int i = 0; i < words; ++i)
            list.push_back(Row("m", QStringLiteral("english word %1").arg(i),
                               QStringLiteral("palabra española %1").arg(i), "/a"));
        qint64 size = 0;
        // Adds each row's FileLine in UTF-8 plus one byte for its line end. The two checks that
        // follow make the 500-word rows cross 16 KB and the 300-word rows stay below it, so both
        // sides of the buffer are exercised.
        for (const ListRow& row : list) size += FileLine(row).toUtf8().size() + 1;
        QVERIFY(words < 500 || size > 16 * 1024);
        QVERIFY(words != 300 || size < 16 * 1024);
        {
            // The limit object lives only inside these braces, so it is gone before the file is
            // read back to be compared.
            const FileSizeLimit limit(room < 0 ? size - 1 : room);
            QVERIFY(!WriteListFile(path, list));
        }
        QCOMPARE(Contents(path), before);
        // Hidden entries are listed too, so a leftover temporary dot-file from the failed write
        // would also fail this check.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"kitchen.txt"});
    }

    // 400 long rows cannot fit in 4096 bytes. Afterwards the old bytes must remain, and no
    // kept.txt* leftover may sit beside them. A path in a missing folder and a path that is itself
    // a folder must both fail.
    void failedWritesKeepTheOldFile() {
        const QString path = dir_.filePath(QStringLiteral("kept.txt"));
        QVERIFY(WriteListFile(path, {Row("m", "cat", "gato", "")}));
        const QByteArray before = Contents(path);

        ListRows many(400, Row("m", "a long english word", "una palabra española larga", "/a"));
        {
            const FileSizeLimit limit(4096);  // a full disk
            QVERIFY(!WriteListFile(path, many));
        }
        QCOMPARE(Contents(path), before);
        QCOMPARE(QDir(dir_.path()).entryList({"kept.txt*"}, QDir::Files), QStringList{"kept.txt"});

        QVERIFY(!WriteListFile(dir_.filePath(QStringLiteral("no/such/folder/x.txt")), many));
        QVERIFY(!WriteListFile(dir_.path(), many));  // a folder where the file would be
    }
};

// The class is declared in this .cpp, so its moc output is included here. GUILESS_MAIN runs the
// tests without a GUI application.
QTEST_GUILESS_MAIN(CustomListFilesTest)
#include "test_custom_list_files.moc"
