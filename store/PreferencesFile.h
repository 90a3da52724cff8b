#pragma once
// What the settings file reader remembers about the file on disk between the
// read at start and the first write, and the rule by which a text is cut to
// its length field (private to store/).

#include <QByteArray>
#include <QString>

namespace Preferences::SettingsFile {

// Forgets that the last read found a damaged file (used by ResetForTest).
void ResetState();

// The home folder of the settings file at `path` (<home>/library/preferences/…).
QString HomeFolderOf(const QString& path);

// Makes "library" and "preferences" inside the home folder where they are
// missing; false when the home folder itself does not exist (it is never
// made) or a folder could not be made, with the reason in the user's words.
bool MakeSettingsFolders(const QString& path, QString* reason = nullptr);

// The UTF-8 bytes of `text`, or of its longest prefix that fits in
// `maxBytes`. The cut never splits a character: it falls between code
// points, at a grapheme boundary where one fits (unless that would leave
// only blanks), and a non-empty text keeps a non-empty prefix unless its
// first character alone is wider than `maxBytes`.
QByteArray Utf8Within(const QString& text, int maxBytes);

}  // namespace Preferences::SettingsFile
