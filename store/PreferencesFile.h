#pragma once
// What the settings file reader remembers about the file on disk between the
// read at start and the first write (private to store/).

namespace Preferences::SettingsFile {

// Forgets that the last read found a damaged file (used by ResetForTest).
void ResetState();

}  // namespace Preferences::SettingsFile
