#include "store/SettingsLock.h"

#include "store/Preferences.h"
#include "store/PreferencesFile.h"
#include "store/SafeWrite.h"

#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>

#include <memory>

namespace Preferences {

namespace {

std::unique_ptr<QLockFile>& heldLock() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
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

    auto cannot = [&](const QString& why) {
        if (reason) *reason = why;
        return SettingsLock::CannotBeWritten;
    };
    const QString notWritable = SafeWrite::NotWritableReason(folder);
    const QString full = SafeWrite::DiskFullReason();

    QString problem;
    if (!SettingsFile::MakeSettingsFolders(path, &problem)) return cannot(problem);

    auto lock = std::make_unique<QLockFile>(SettingsLockPath());
    // The lock stays the running copy's however long it runs; a copy that
    // was killed is recognised by its process being gone.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError) return SettingsLock::AlreadyRunning;
        return cannot(RoomForASettingsFile(folder) ? notWritable : full);
    }
    heldLock() = std::move(lock);
    SafeWrite::RemoveStaleTemporaryFiles(path);
    if (!RoomForASettingsFile(folder)) return cannot(full);  // the lock is held all the same
    return SettingsLock::Taken;
}

void UnlockSettingsFolder() { heldLock().reset(); }

}  // namespace Preferences
