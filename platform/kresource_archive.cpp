/*
 * Opens plain files from a folder and keeps the process-wide list of archives.
 * KResourceArchiveDirect builds the full path, checks it and only then opens it. The list takes
 * ownership in add() and deletes its archives in deleteAll(), after which it can be filled again.
 */
#include "platform/kresource_archive.h"

#include <sys/stat.h>

#include <utility>
#include <vector>

KResourceArchive::~KResourceArchive() = default;

KResourceArchiveDirect::KResourceArchiveDirect(std::string folder) : folder_(std::move(folder))
{
    // A slash added to an empty folder would turn relative paths into absolute ones.
    if (!folder_.empty() && folder_.back() != '/')
        folder_ += '/';
}

std::string KResourceArchiveDirect::fullPath(const char* path) const
{
    if (path[0] == '/')
        return path;
    return folder_ + path;
}

bool KResourceArchiveDirect::exists(const char* path)
{
    if (!path || !path[0])
        return false;
    struct stat info;
    // fopen can open a directory for reading on Linux, so only regular files count.
    return stat(fullPath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

FILE* KResourceArchiveDirect::open(const char* path)
{
    if (!exists(path))
        return nullptr;
    return std::fopen(fullPath(path).c_str(), "rb");
}

namespace {
// Never destroyed by the runtime: the engine's clean-up empties it from another
// static object's destructor at exit, whose order against this file is unknown.
std::vector<KResourceArchive*>& archives()
{
    static auto* list = new std::vector<KResourceArchive*>;
    return *list;
}
} // namespace

namespace KResourceArchives {

void add(KResourceArchive* archive)
{
    if (archive)
        archives().push_back(archive);
}

int count()
{
    return static_cast<int>(archives().size());
}

void deleteAll()
{
    std::vector<KResourceArchive*> doomed;
    // The list is emptied before any destructor runs, so one that calls count() or add() does not
    // touch the vector being walked.
    doomed.swap(archives());
    for (KResourceArchive* archive : doomed)
        delete archive;
}

} // namespace KResourceArchives
