#include "store/SettingsLock.h"

#include "store/Preferences.h"
#include "store/PreferencesFile.h"
#include "store/SafeWrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <memory>

namespace Preferences {

namespace {

struct HeldLocks {
    std::unique_ptr<QLockFile> runtime;   // in the user's runtime folder
    std::unique_ptr<QLockFile> settings;  // beside the settings file
};

HeldLocks& heldLocks() {
    static HeldLocks locks;
    return locks;
}

// A lock that stays the running copy's however long it runs; one left by a
// copy that was killed is recognised by its process being gone.
std::unique_ptr<QLockFile> NewLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

// The second lock, in the user's runtime folder, named after the settings
// file: two copies on one home meet there also when the settings folder
// could not hold a lock at one start or the other. Empty when the user has
// no runtime folder.
QString RuntimeLockPath(const QString& settingsPath) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) return {};
    const QByteArray hash = QCryptographicHash::hash(
        QFile::encodeName(QFileInfo(settingsPath).absoluteFilePath()), QCryptographicHash::Sha1);
    return QDir(folder).filePath(QStringLiteral("zintra-%1.lock")
                                     .arg(QString::fromLatin1(hash.toHex())));
}

// The size of a settings file without any list text.
constexpr qint64 LeastSettingsFileBytes = 25659;

// Room for a new settings file beside the old one: the size of the old one
// (of one without any list text when there is none) and a margin.
bool RoomForASettingsFile(const QString& folder) {
    const qint64 oldSize =
        std::max<qint64>(QFileInfo(PreferencesPath()).size(), LeastSettingsFileBytes);
    const QStorageInfo storage(folder);
    return !storage.isValid() || storage.bytesAvailable() < 0 ||
           storage.bytesAvailable() >= oldSize + 64 * 1024;
}

}  // namespace

QString SettingsLockPath() {
    const QString path = PreferencesPath();
    return path.isEmpty() ? QString() : path + QStringLiteral(".lock");
}

SettingsLock LockSettingsFolder(QString* reason) {
    UnlockSettingsFolder();
    const QString path = PreferencesPath();
    const QString folder = QFileInfo(path).absolutePath();
    if (path.isEmpty() || !QFileInfo(SettingsFile::HomeFolderOf(path)).isDir())
        return SettingsLock::NoHomeFolder;

    // The lock in the runtime folder first: it is there whatever becomes of
    // the settings folder. When it cannot be made at all, the one beside the
    // settings file does alone.
    HeldLocks& held = heldLocks();
    if (const QString runtimePath = RuntimeLockPath(path); !runtimePath.isEmpty()) {
        auto lock = NewLock(runtimePath);
        if (lock->tryLock(0))
            held.runtime = std::move(lock);
        else if (lock->error() == QLockFile::LockFailedError)
            return SettingsLock::AlreadyRunning;
    }
    const auto alreadyRunning = [] {
        UnlockSettingsFolder();
        return SettingsLock::AlreadyRunning;
    };

    // The settings folder that cannot be written: the program runs, holding
    // the runtime lock.
    auto cannot = [&](const QString& why) {
        if (reason) *reason = why;
        return SettingsLock::CannotBeWritten;
    };
    const QString notWritable = SafeWrite::NotWritableReason(folder);
    const QString full = SafeWrite::DiskFullReason();

    QString problem;
    if (!SettingsFile::MakeSettingsFolders(path, &problem)) return cannot(problem);

    auto lock = NewLock(SettingsLockPath());
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError) return alreadyRunning();
        return cannot(RoomForASettingsFile(folder) ? notWritable : full);
    }
    held.settings = std::move(lock);
    SafeWrite::RemoveStaleTemporaryFiles(path);
    if (!RoomForASettingsFile(folder)) return cannot(full);  // the lock is held all the same
    return SettingsLock::Taken;
}

void UnlockSettingsFolder() {
    HeldLocks& held = heldLocks();
    held.settings.reset();
    held.runtime.reset();
}

}  // namespace Preferences
