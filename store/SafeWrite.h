#pragma once
// Replacing a file of the user's data all or nothing.

#include <QByteArray>
#include <QString>

namespace SafeWrite {

// Replaces the file at `path` with `bytes`, or leaves it exactly as it was.
// The bytes go to a temporary file of the writer's own beside it
// ("<name>.~zintra-writing-" and six letters or digits), every byte is
// checked as written and on the disk, and only then does the temporary
// file take the old one's place, in one step; on any failure the temporary
// file is removed. The new file keeps the old one's permissions; a symbolic
// link stays a link, and the file it points to is the one replaced. A
// folder is never replaced. Returns false on failure, with a sentence for
// the user in `reason` (when given), such as "The disk is full." The folder
// must exist.
bool WriteWhole(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// The reasons a failed write gives, for others that say the same.
QString DiskFullReason();                               // "The disk is full."
QString NotWritableReason(const QString& folder);       // "The folder … cannot be written to."

// Removes what a write to `path` that was stopped midway (the program
// killed, the power cut) can have left beside it: the writer's temporary
// files, known by their mark, and nothing else.
void RemoveStaleTemporaryFiles(const QString& path);

}  // namespace SafeWrite
