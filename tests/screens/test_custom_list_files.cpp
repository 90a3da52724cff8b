// Custom-list text files: what the reader takes and refuses, what the writer
// writes, and that a failed write leaves the file that was there.

#include "screens/custom_lists/CustomListFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace CustomLists;

namespace {

QStringList Texts(const ListRows& rows) {
    QStringList out;
    for (const ListRow& r : rows) out << QStringList(r.Cells.begin(), r.Cells.end()).join('|');
    return out;
}

ListRow Row(const QString& type, const QString& english, const QString& spanish,
            const QString& additional, const QString& flag = {}) {
    return ListRow{{type, english, spanish, additional}, flag};
}

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Lets writes past `bytes` fail (as on a full disk) while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

class CustomListFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString write(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("in.txt"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture");
        return path;
    }

private slots:
    void read_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("error");

        QTest::newRow("2 to 4 pieces, 5 with an empty fifth")
            << QByteArray("m,dog\nf,cat,gata\n,Tree ,árbol, x \nadj.,big,grande,/a,\n")
            << QStringList{"m|dog||", "f|cat|gata|", "|Tree |árbol| x ", "adj.|big|grande|/a"}
            << "";
        QTest::newRow("one word and a comma") << QByteArray("word,\n") << QStringList{"word|||"}
                                              << "";
        QTest::newRow("blank lines skipped and not numbered")
            << QByteArray("\n   \nm,dog,perro\ncat\n") << QStringList{}
            << "Error reading file : line # 2";
        QTest::newRow("too many fields")
            << QByteArray("m,dog,perro,,x\n") << QStringList{}
            << "Error reading file.  Too many data fields per line : line # 1";
        QTest::newRow("six pieces, the last empty")
            << QByteArray("a,b\na,b,c,d,e,\n") << QStringList{}
            << "Error reading file.  Too many data fields per line : line # 2";
        QTest::newRow("blank pieces numbered but not taken")
            << QByteArray(",,,\n , , \nm,dog,perro\nx\n") << QStringList{}
            << "Error reading file : line # 4";
        QTest::newRow("blank pieces only") << QByteArray(",,,\n\n , ,\n") << QStringList{} << "";
        QTest::newRow("byte-order mark and CRLF")
            << QByteArray("\xEF\xBB\xBFm,dog,perro\r\n\r\nf,cat,gata\r\n") << QStringList{"m|dog|perro|", "f|cat|gata|"}
            << "";
        QTest::newRow("no line end at the end") << QByteArray("m,dog,perro") << QStringList{"m|dog|perro|"}
                                                << "";
        QTest::newRow("decomposed accents composed")
            << QByteArray("f,tree,a\xCC\x81rbol\n") << QStringList{QStringLiteral("f|tree|árbol|")}
            << "";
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
        for (const ListRow& r : got.Rows) QVERIFY(r.Flag.isEmpty());
    }

    void fiveHundredEntriesAndNoMore() {
        QByteArray lines;
        for (int i = 0; i < 500; ++i) lines += QByteArray("m,w") + QByteArray::number(i) + ",p\n";
        lines += "\n,,,\n";
        QCOMPARE(ReadListFile(write(lines)).Rows.size(), size_t(500));
        const FileEntries over = ReadListFile(write(lines + "m,last,ultimo\n"));
        QCOMPARE(over.Error, QStringLiteral("Error reading file.  Maximum # entries per list = 500"));
        QVERIFY(over.Rows.empty());
    }

    void missingFile() {
        QCOMPARE(ReadListFile(dir_.filePath(QStringLiteral("gone.txt"))).Error,
                 QStringLiteral("Error reading file"));
    }

    void writtenLines() {
        const QString path = dir_.filePath(QStringLiteral("out.txt"));
        const ListRows rows{Row("m", "cat", "gato", "/a", "Y"), Row(" ", "  ", "", ""),
                            Row("f ", "House", " casa", "")};
        QVERIFY(WriteListFile(path, rows));
        QCOMPARE(Contents(path), QByteArray("m,cat,gato,/a\nf,House,casa,\n"));
        QVERIFY(WriteListFile(path, {}));
        QCOMPARE(Contents(path), QByteArray());
    }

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

QTEST_GUILESS_MAIN(CustomListFilesTest)
#include "test_custom_list_files.moc"
