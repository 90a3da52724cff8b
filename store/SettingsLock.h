#pragma once
// One running copy of the program per home folder: a lock file beside the
// settings file, held while the program runs.

#include <QString>

namespace Preferences {

enum class SettingsLock {
    Taken,             // this copy holds the lock
    AlreadyRunning,    // another running copy holds it
    CannotBeWritten,   // the settings folder cannot be written (read-only, full)
    NoHomeFolder,      // there is no home folder; nothing is made and nothing locked
};

// Takes the lock for this run, making "library" and "preferences" inside an
// existing home folder where they are missing. A lock left by a copy that
// was killed is cleared. Once taken, what a write stopped midway left beside
// the settings file is removed. For CannotBeWritten, `reason` (when given)
// says why in the user's words.
SettingsLock LockSettingsFolder(QString* reason = nullptr);

// Gives the lock back (at the end of the program and in tests).
void UnlockSettingsFolder();

// The lock file: <settings file>.lock
QString SettingsLockPath();

}  // namespace Preferences
