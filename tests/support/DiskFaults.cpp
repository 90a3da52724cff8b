/*
 * Puts the process into two disk faults for as long as an object lives, and undoes them in its
 * destructor. FileSizeLimit lowers the soft file-size limit and ignores SIGXFSZ, so an oversized
 * write returns an error instead of ending the process. ReadOnlyFolder clears the folder's write
 * bits. When the thread holds the capabilities that pass over file modes, it also drops them from
 * the effective set but leaves them permitted, so the destructor can raise them again.
 */
#include "DiskFaults.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace TestSupport {

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

namespace {

// The calling thread's capabilities (capabilities are per thread on Linux).
bool GetCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

// Capabilities 0 to 31 live in data[0], so these three bits are cleared and restored through the
// first element only.
constexpr unsigned OverrideBits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) |
                                  (1u << CAP_FOWNER);

}  // namespace

FileSizeLimit::FileSizeLimit(long long bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    // Only the soft limit is lowered and the hard limit stays, so the destructor can raise the
    // soft limit back without special rights.
    small.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
}

ReadOnlyFolder::ReadOnlyFolder(const QString& folder) : folder_(folder) {
    chmod(QFile::encodeName(folder).constData(), 0555);
    __user_cap_data_struct data[2]{};
    if (GetCapabilities(data) && (data[0].effective & OverrideBits)) {
        data[0].effective &= ~OverrideBits;  // still permitted: taken back below
        capabilitiesDropped_ = SetCapabilities(data);
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (capabilitiesDropped_) {
        __user_cap_data_struct data[2]{};
        if (GetCapabilities(data)) {
            data[0].effective |= data[0].permitted & OverrideBits;
            SetCapabilities(data);
        }
    }
    chmod(QFile::encodeName(folder_).constData(), 0755);
}

}  // namespace TestSupport
