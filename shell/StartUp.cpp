/*
 * Turns the result of locking the settings folder into the start-up decision: only another running
 * copy stops the program.
 */
#include "shell/StartUp.h"

#include "store/Preferences.h"
#include "store/SettingsLock.h"

namespace StartUp {

bool TakeSettingsLock() {
    QString reason;
    // reason is read only in the CannotBeWritten case, where it heads the explanation.
    switch (Preferences::LockSettingsFolder(&reason)) {
    case Preferences::SettingsLock::AlreadyRunning:
        Preferences::OKCancelMessage(
            QStringLiteral("The program is already running."),
            QStringLiteral("Zintra Dodadiv Ezezivu is already open for this user. Please use the "
                           "window that is open: only one copy at a time can keep your lists "
                           "and settings."),
            false);
        return false;
    case Preferences::SettingsLock::CannotBeWritten:
        Preferences::OKCancelMessage(
            QStringLiteral("Error writing file"),
            QStringLiteral("%1\rChanges to your lists and settings cannot be kept until this is "
                           "put right.")
                .arg(reason),
            false);
        return true;
    case Preferences::SettingsLock::Taken:
    case Preferences::SettingsLock::NoHomeFolder:
        break;
    }
    return true;
}

}  // namespace StartUp
