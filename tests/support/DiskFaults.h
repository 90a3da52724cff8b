#pragma once
// Faults of the disk that a test can make without a mount or special rights:
// a file-size limit (a write past it fails as on a full disk) and a folder
// that cannot be written; and what a test reads back from the disk after one.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sys/resource.h>

namespace TestSupport {

// The bytes of the file at `path`; empty when it cannot be read.
QByteArray FileBytes(const QString& path);

// The names in `folder`, hidden ones too, without "." and "..".
QStringList FolderEntries(const QString& folder);

// While it lives, no file of this process can grow past `bytes`: a write
// beyond fails with EFBIG (SIGXFSZ is ignored), as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

// While it lives, `folder` is read-only to this thread, also when the tests
// run as root (the thread lays down its right to pass over file modes).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString folder_;
    bool capabilitiesDropped_ = false;
};

}  // namespace TestSupport
