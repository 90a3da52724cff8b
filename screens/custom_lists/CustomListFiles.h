#pragma once
// Custom-list text files: one word a line, the fields type, English, Spanish
// and additional joined by ",", in UTF-8. Reading checks the whole file
// before anything is appended; writing replaces a file only by a complete
// new one.

#include "screens/custom_lists/CustomListRules.h"

#include <QString>

namespace CustomLists {

// The entries of a text file, or the message that says why it cannot be
// appended. CR, LF and CR LF end a line, and each line is decoded on its own.
// A line of white space is skipped and not numbered; a line whose pieces are
// all blank is numbered but gives no entry. A cell holds its piece without
// white space at the ends and with each run of white space inside made one
// blank; a control or format character (a byte-order mark anywhere but at the
// start of the file among them) or a non-character refuses the line. A file
// larger than 500 entries of the longest lines can be is refused before it is
// read. The rows carry no flag.
struct FileEntries {
    ListRows Rows;
    QString Error;  // the message box's message; empty when the file was read
    bool Failed() const { return !Error.isEmpty(); }
};
FileEntries ReadListFile(const QString& path);

// The line a row is written as: its four cells trimmed, case kept.
QString FileLine(const ListRow& row);

// Writes the rows that hold a word, one line each; false when the file could
// not be written whole (a full disk, a folder that cannot be written), in
// which case a file already there stays byte for byte as it was and nothing
// is left beside it.
bool WriteListFile(const QString& path, const ListRows& rows);

}  // namespace CustomLists
