/*
 * Locks a folder in up to two steps, judging each by trying to create a file rather than by what
 * chmod or ioctl reported. The destructor undoes them in reverse, since an immutable folder
 * refuses chmod too.
 */
#include "tests/support/read_only_folder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t readOnly = 0555;
constexpr mode_t writable = 0755;

} // namespace

ReadOnlyFolder::ReadOnlyFolder(std::string folder) : folder_(std::move(folder))
{
    ::chmod(folder_.c_str(), readOnly);
    if (!refusesNewFiles())
        immutable_ = setImmutable(true);
    active_ = refusesNewFiles();
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (immutable_)
        setImmutable(false);
    ::chmod(folder_.c_str(), writable);
}

bool ReadOnlyFolder::refusesNewFiles() const
{
    const std::string probe = folder_ + "/.write-probe";
    // O_EXCL keeps the probe from opening, and then deleting, a file that was already there.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    // Whatever the reason, a failed open counts as refusal, a missing folder included.
    if (fd < 0)
        return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
}

bool ReadOnlyFolder::setImmutable(bool on) const
{
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    // Read first, so that setting one flag keeps the others.
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}
