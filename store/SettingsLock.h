#pragma once
// One running copy of the program per home folder: a lock file beside the
// settings file and one in the user's runtime folder named after the
// settings file, both held while the program runs. The second holds also
// when the settings folder cannot be written at start.

#include <QString>

namespace Preferences {

enum class SettingsLock {
    Taken,             // this copy holds the locks
    AlreadyRunning,    // another running copy holds one of them
    CannotBeWritten,   // the settings folder cannot be written (read-only, full)
    NoHomeFolder,      // there is no home folder; nothing is made and nothing locked
};

// Takes the locks for this run, making "library" and "preferences" inside
// an existing home folder where they are missing. Either lock held by
// another running copy gives AlreadyRunning; a lock left by a copy that was
// killed is cleared. Without a runtime folder that can hold a lock, the
// lock beside the settings file does alone. Once that one is taken, what a
// write stopped midway left beside the settings file is removed. For
// CannotBeWritten, `reason` (when given) says why in the user's words, and
// the runtime lock is held all the same.
SettingsLock LockSettingsFolder(QString* reason = nullptr);

// Gives both locks back (at the end of the program and in tests).
void UnlockSettingsFolder();

// The lock file: <settings file>.lock
QString SettingsLockPath();

}  // namespace Preferences
