#include "store/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeWrite {

namespace {

// The writer's temporary file is the target's name, this mark and six
// letters or digits: "name.~zintra-writing-AbC123". Nobody names a file
// so, which is what lets a later start remove it as the writer's own.
const QString TemporaryMark = QStringLiteral(".~zintra-writing-");
constexpr int TemporaryLetters = 6;

// The user's words for an error number of the system.
QString Reason(int error, const QString& path) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DiskFullReason();
    case EACCES:
    case EPERM:
    case EROFS:
        return NotWritableReason(QFileInfo(path).absolutePath());
    default:
        return QStringLiteral("The file %1 could not be written (%2).")
            .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)));
    }
}

bool Fail(int error, const QString& path, QString* reason) {
    if (reason) *reason = Reason(error, path);
    return false;
}

// The file a write to `path` replaces: a symbolic link stays a link, and
// what it points to (through any further links) is written.
QString FinalPath(const QString& path) {
    QFileInfo file(path);
    if (!file.isSymLink()) return path;
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.absoluteFilePath();
}

QString TemporaryName(const QString& fileName) {
    static const char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = fileName + TemporaryMark;
    for (int i = 0; i < TemporaryLetters; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(62)]);
    return name;
}

// Writes all of `bytes` to `fd`; false with errno set when the system
// takes less.
bool WriteAll(int fd, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (errno == 0) errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

}  // namespace

QString DiskFullReason() { return QStringLiteral("The disk is full."); }

QString NotWritableReason(const QString& folder) {
    return QStringLiteral("The folder %1 cannot be written to.")
        .arg(QDir::toNativeSeparators(folder));
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString* reason) {
    const QString target = FinalPath(path);
    const QByteArray targetName = QFile::encodeName(target);

    // The old file's permissions go to the new one; a new file has the
    // usual ones (0666 less the umask). A folder is never replaced, nor a
    // file that may not be written.
    struct stat old {};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return Fail(EISDIR, target, reason);
    if (exists && ::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0)
        return Fail(errno ? errno : EACCES, target, reason);

    // A new name of the writer's own, made only if no file has it. Until its
    // permissions are set it is the owner's alone.
    const QDir folder = QFileInfo(target).absoluteDir();
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = QFile::encodeName(folder.filePath(TemporaryName(QFileInfo(target).fileName())));
        errno = 0;
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (fd < 0) return Fail(errno ? errno : EACCES, target, reason);

    // Gives up the write: the temporary file goes, the old file stays.
    const auto giveUp = [&](int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.constData());
        return Fail(error ? error : EIO, target, reason);
    };
    // Every byte is written straight to the system and every failure seen,
    // and the bytes are on the disk before the new file takes the old one's
    // place: a power cut leaves one or the other whole.
    if (!WriteAll(fd, bytes)) return giveUp(errno);
    if (exists) ::fchmod(fd, old.st_mode & 0777);
    errno = 0;
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return giveUp(errno);
        errno = 0;
    }
    errno = 0;
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0 && errno != EINTR) return giveUp(errno);
    // One step of the system: whoever reads the file finds the old one or
    // the new one, never neither.
    errno = 0;
    if (::rename(temporary.constData(), targetName.constData()) != 0) return giveUp(errno);
    return true;
}

void RemoveStaleTemporaryFiles(const QString& path) {
    // Only names the writer makes; a copy the user keeps beside the file
    // ("name.backup", "name.2024v1") is the user's and stays.
    const QFileInfo target(FinalPath(path));
    const QRegularExpression temporary(
        QLatin1Char('^') + QRegularExpression::escape(target.fileName() + TemporaryMark) +
        QStringLiteral("[A-Za-z0-9]{%1}$").arg(TemporaryLetters));
    QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        if (temporary.match(name).hasMatch()) folder.remove(name);
}

}  // namespace SafeWrite
