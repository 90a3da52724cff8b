#include "store/SafeWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace SafeWrite {

namespace {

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

}  // namespace

QString DiskFullReason() { return QStringLiteral("The disk is full."); }

QString NotWritableReason(const QString& folder) {
    return QStringLiteral("The folder %1 cannot be written to.")
        .arg(QDir::toNativeSeparators(folder));
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString* reason) {
    QSaveFile file(path);
    errno = 0;
    // Unbuffered, so each write reaches the system at once and its failure
    // is seen here: a failed flush of Qt's buffer inside commit() is ignored,
    // and commit() would then put a short file in the old one's place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fail(errno ? errno : EACCES, path, reason);
    // Gives up the write: commit() after cancelWriting() removes the
    // temporary file and leaves the old one.
    const auto cancel = [&] {
        const int error = errno ? errno : EIO;
        file.cancelWriting();
        file.commit();
        return Fail(error, path, reason);
    };
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return cancel();
        done += n;
    }
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError) return cancel();
    errno = 0;
    if (!file.commit()) return Fail(errno ? errno : EIO, path, reason);
    return true;
}

void RemoveStaleTemporaryFiles(const QString& path) {
    // QSaveFile's temporary file is the target's name and six letters or
    // digits: "name.AbC123".
    const QFileInfo target(path);
    const QRegularExpression temporary(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
            .arg(QRegularExpression::escape(target.fileName())));
    QDir folder = target.absoluteDir();
    const QStringList names =
        folder.entryList({target.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        if (temporary.match(name).hasMatch()) folder.remove(name);
}

}  // namespace SafeWrite
