#include "framework/data/atomic_file.h"

#include "backend/kptk.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "dir/" and "name" of a path; the folder part is empty for a bare file name.
std::string folderPart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string namePart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string hiddenSibling(const std::string& path, const char* kind)
{
    return folderPart(path) + "." + namePart(path) + kind + std::to_string(::getpid());
}

void logFailure(const std::string& path, const char* step, int error)
{
    KPTK::logText("Could not save %s: %s failed (%s)", path.c_str(), step, std::strerror(error));
}

bool writeAll(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.data() + done, data.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// A file of ours left by an earlier run that died with the same process id is stale.
int createFresh(const std::string& path)
{
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0)
        fd = ::open(path.c_str(), flags, 0666);
    return fd;
}

// Writes contents to a new file at temp and makes it durable; on failure nothing of
// it is left. target only names the file in the log.
bool writeDurably(const std::string& temp, const std::string& contents, const std::string& target)
{
    const int fd = createFresh(temp);
    if (fd < 0) {
        logFailure(target, "creating the temporary file", errno);
        return false;
    }
    const char* step = nullptr;
    if (!writeAll(fd, contents))
        step = "writing";
    else if (::fsync(fd) != 0)
        step = "flushing to disk";
    int error = errno;
    if (::close(fd) != 0 && !step) {
        step = "closing";
        error = errno;
    }
    if (!step)
        return true;
    logFailure(target, step, error);
    ::unlink(temp.c_str());
    return false;
}

bool readWhole(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Puts a copy of the current file at temp: a second name for it when the file system
// allows, a written copy otherwise.
bool copyForBackup(const std::string& path, const std::string& temp)
{
    ::unlink(temp.c_str());
    if (::link(path.c_str(), temp.c_str()) == 0)
        return true;
    std::string old;
    return readWhole(path, old) && writeDurably(temp, old, path);
}

// The old backup is replaced by a rename too, so some backup exists at every moment.
// Losing the backup does not stop the save.
void keepBackup(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    const std::string temp = hiddenSibling(path, ".bak-tmp-");
    if (!copyForBackup(path, temp)) {
        KPTK::logText("Could not keep a backup of %s", path.c_str());
        return;
    }
    if (::rename(temp.c_str(), backupPathFor(path).c_str()) != 0) {
        KPTK::logText("Could not keep a backup of %s (%s)", path.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
    }
}

// Makes the renames themselves survive a power cut. The new file is already in place,
// so a failure here is only logged.
void syncFolder(const std::string& path)
{
    const std::string folder = folderPart(path).empty() ? "." : folderPart(path);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        KPTK::logText("Could not flush folder %s after saving %s (%s)", folder.c_str(), path.c_str(),
                      std::strerror(errno));
    if (fd >= 0)
        ::close(fd);
}

// A save killed half-way leaves its hidden temporary behind, named after the process
// that made it. Those of processes that are gone are removed, so they never pile up;
// a live process (a second copy of the game) keeps its own.
void removeStaleTemporaries(const std::string& path)
{
    const std::string folder = folderPart(path).empty() ? "." : folderPart(path);
    const std::string stem = "." + namePart(path);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        for (const char* kind : {".tmp-", ".bak-tmp-"}) {
            const std::string prefix = stem + kind;
            if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
                continue;
            const std::string digits = name.substr(prefix.size());
            if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 10)
                continue;
            const long long number = std::stoll(digits);
            if (number > std::numeric_limits<pid_t>::max())
                continue;
            const pid_t pid = static_cast<pid_t>(number);
            if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH)
                ::unlink(entry.path().c_str());
        }
    }
}

} // namespace

std::string backupPathFor(const std::string& path)
{
    return path + ".bak";
}

std::string temporaryPathFor(const std::string& path)
{
    return hiddenSibling(path, ".tmp-");
}

bool writeFileAtomically(const std::string& path, const std::string& contents)
{
    if (namePart(path).empty()) {
        KPTK::logText("Could not save %s: no file name", path.c_str());
        return false;
    }
    removeStaleTemporaries(path);
    const std::string temp = temporaryPathFor(path);
    if (!writeDurably(temp, contents, path))
        return false;
    keepBackup(path);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        logFailure(path, "replacing the file", errno);
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(path);
    return true;
}
