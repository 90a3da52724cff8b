// Replacing a file all or nothing: on a full disk or in a folder that cannot
// be written, the old file stays byte for byte and nothing is left beside it.

#include "DiskFaults.h"
#include "store/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using TestSupport::FileBytes;
using TestSupport::FolderEntries;

namespace {

void PutFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Bytes that differ at every place from those of another size.
QByteArray Pattern(int size, char seed) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = char(seed + i * 7 + i / 251);
    return bytes;
}

}  // namespace

class TestSafeWrite : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        path_ = dir_->filePath(QStringLiteral("words.txt"));
    }
    void cleanup() { dir_.reset(); }

    // Sizes on both sides of Qt's 16 KB write buffer.
    void writesWhole_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("100 bytes") << 100;
        QTest::newRow("16 KB") << 16384;
        QTest::newRow("300 KB") << 300000;
    }
    void writesWhole() {
        QFETCH(int, size);
        PutFile(path_, Pattern(5000, 'a'));
        QString reason = QStringLiteral("untouched");
        QVERIFY(SafeWrite::WriteWhole(path_, Pattern(size, 'b'), &reason));
        QCOMPARE(reason, QStringLiteral("untouched"));
        QCOMPARE(FileBytes(path_), Pattern(size, 'b'));
        QCOMPARE(FolderEntries(dir_->path()), QStringList{QStringLiteral("words.txt")});
    }

    // A disk that fills up during the write: below the buffer's size the
    // failure only shows when the buffer is flushed.
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<int>("newSize");
        QTest::addColumn<int>("room");
        QTest::newRow("small file, no room") << 3000 << 5000 << 0;
        QTest::newRow("small file, 4 KB room") << 3000 << 10000 << 4096;
        QTest::newRow("just under the buffer") << 9000 << 16383 << 8192;
        QTest::newRow("just over the buffer") << 9000 << 16385 << 16384;
        QTest::newRow("large file") << 40000 << 200000 << 65536;
        QTest::newRow("no file before") << -1 << 20000 << 8192;
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(int, oldSize);
        QFETCH(int, newSize);
        QFETCH(int, room);
        if (oldSize >= 0) PutFile(path_, Pattern(oldSize, 'a'));
        const QStringList before = FolderEntries(dir_->path());
        QString reason;
        bool written = true;
        {
            TestSupport::FileSizeLimit limit(room);
            written = SafeWrite::WriteWhole(path_, Pattern(newSize, 'b'), &reason);
        }
        QVERIFY(!written);
        QCOMPARE(reason, QStringLiteral("The disk is full."));
        QCOMPARE(FolderEntries(dir_->path()), before);
        if (oldSize >= 0) QCOMPARE(FileBytes(path_), Pattern(oldSize, 'a'));

        // With room again the same write goes through.
        QVERIFY(SafeWrite::WriteWhole(path_, Pattern(newSize, 'b')));
        QCOMPARE(FileBytes(path_), Pattern(newSize, 'b'));
    }

    void readOnlyFolder_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("below the buffer") << 1000;
        QTest::newRow("above the buffer") << 50000;
    }
    void readOnlyFolder() {
        QFETCH(int, size);
        PutFile(path_, Pattern(700, 'a'));
        QString reason;
        bool written = true;
        {
            TestSupport::ReadOnlyFolder readOnly(dir_->path());
            written = SafeWrite::WriteWhole(path_, Pattern(size, 'b'), &reason);
        }
        QVERIFY(!written);
        QCOMPARE(reason, QStringLiteral("The folder %1 cannot be written to.")
                             .arg(QDir::toNativeSeparators(dir_->path())));
        QCOMPARE(FileBytes(path_), Pattern(700, 'a'));
        QCOMPARE(FolderEntries(dir_->path()), QStringList{QStringLiteral("words.txt")});
    }

    void targetIsAFolder() {
        QVERIFY(QDir().mkpath(path_));
        QString reason;
        QVERIFY(!SafeWrite::WriteWhole(path_, "abc", &reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(QFileInfo(path_).isDir());
        QCOMPARE(FolderEntries(dir_->path()), QStringList{QStringLiteral("words.txt")});
    }

    // What a killed write leaves is removed; other files of the folder stay.
    void staleTemporaryFilesAreRemoved() {
        PutFile(path_, "kept");
        PutFile(path_ + QStringLiteral(".~zintra-writing-Ab3xYz"), "stale");
        PutFile(path_ + QStringLiteral(".bad"), "damaged copy");
        PutFile(path_ + QStringLiteral(".bad.2"), "second damaged copy");
        PutFile(path_ + QStringLiteral(".old"), "the user's own");
        PutFile(dir_->filePath(QStringLiteral("other.txt.Ab3xYz")), "another file's");
        SafeWrite::RemoveStaleTemporaryFiles(path_);
        QCOMPARE(FolderEntries(dir_->path()),
                 (QStringList{"other.txt.Ab3xYz", "words.txt", "words.txt.bad", "words.txt.bad.2",
                              "words.txt.old"}));
        QCOMPARE(FileBytes(path_), QByteArray("kept"));
    }

    // Only a name with the writer's mark is a leftover of the writer's; a
    // name the user could have given stays, however like one it looks.
    void onlyTheWritersMarkIsALeftover_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("the writer's") << "words.txt.~zintra-writing-Ab3xYz" << true;
        QTest::newRow("six letters") << "words.txt.backup" << false;
        QTest::newRow("six letters and digits") << "words.txt.2024v1" << false;
        QTest::newRow("mark, five letters") << "words.txt.~zintra-writing-Ab3xY" << false;
        QTest::newRow("mark, seven letters") << "words.txt.~zintra-writing-Ab3xYzz" << false;
        QTest::newRow("mark, then more") << "words.txt.~zintra-writing-Ab3xYz.bak" << false;
        QTest::newRow("mark without the dot") << "words.txt~zintra-writing-Ab3xYz" << false;
        QTest::newRow("another file's") << "word.txt.~zintra-writing-Ab3xYz" << false;
    }
    void onlyTheWritersMarkIsALeftover() {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        PutFile(path_, "kept");
        PutFile(dir_->filePath(name), "leftover or the user's");
        SafeWrite::RemoveStaleTemporaryFiles(path_);
        QCOMPARE(QFileInfo::exists(dir_->filePath(name)), !removed);
        if (!removed) QCOMPARE(FileBytes(dir_->filePath(name)), QByteArray("leftover or the user's"));
        QCOMPARE(FileBytes(path_), QByteArray("kept"));
    }

    // The new file has the old one's permissions; a new file the usual ones.
    void permissionsAreKept_data() {
        QTest::addColumn<int>("mode");  // -1: no file before
        QTest::newRow("owner only") << 0600;
        QTest::newRow("group reads") << 0640;
        QTest::newRow("all read, owner runs") << 0744;
        QTest::newRow("no file before") << -1;
    }
    void permissionsAreKept() {
        QFETCH(int, mode);
        const QByteArray name = QFile::encodeName(path_);
        if (mode >= 0) {
            PutFile(path_, "old");
            QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
        }
        QVERIFY(SafeWrite::WriteWhole(path_, Pattern(20000, 'b')));
        QCOMPARE(FileBytes(path_), Pattern(20000, 'b'));
        const mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat st {};
        QCOMPARE(::stat(name.constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), mode >= 0 ? mode : int(0666 & ~mask));
    }

    // A settings file kept elsewhere through a link stays a link: the file it
    // points to is replaced, beside which the temporary file was.
    void symbolicLinkIsKept_data() {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("to a file") << true;
        QTest::newRow("to no file yet") << false;
    }
    void symbolicLinkIsKept() {
        QFETCH(bool, targetExists);
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString target = elsewhere.filePath(QStringLiteral("kept.txt"));
        if (targetExists) PutFile(target, "old");
        QVERIFY(QFile::link(target, path_));
        QVERIFY(SafeWrite::WriteWhole(path_, Pattern(3000, 'b')));
        QVERIFY(QFileInfo(path_).isSymLink());
        QCOMPARE(QFileInfo(path_).symLinkTarget(), target);
        QCOMPARE(FileBytes(target), Pattern(3000, 'b'));
        QCOMPARE(FolderEntries(dir_->path()), QStringList{QStringLiteral("words.txt")});
        QCOMPARE(FolderEntries(elsewhere.path()), QStringList{QStringLiteral("kept.txt")});
    }
};

QTEST_GUILESS_MAIN(TestSafeWrite)
#include "test_safe_write.moc"
