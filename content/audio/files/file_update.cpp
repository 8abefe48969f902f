/*
 * Compares first, and only on a difference writes a second file and renames it over the target.
 */
#include "content/audio/files/file_update.h"

#include "content/common/tool_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace synth {

namespace {

} // namespace

FileUpdate updateFile(const std::string& path, const Bytes& bytes)
{
    if (content::fileHolds(path, bytes))
        return FileUpdate::Unchanged;
    // In the target's own folder, so the rename does not have to cross from one file system to
    // another.
    const std::string partial = path + ".part";
    if (!content::writeWholeFile(partial, bytes, "glom_sounds"))
        return FileUpdate::Failed;
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        // Printed before the clean-up, because remove() reuses `error` and would overwrite the
        // reason.
        std::fprintf(stderr, "glom_sounds: cannot move %s into place: %s\n", path.c_str(), error.message().c_str());
        std::filesystem::remove(partial, error);
        return FileUpdate::Failed;
    }
    return FileUpdate::Written;
}

} // namespace synth
