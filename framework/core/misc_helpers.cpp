/*
 * Tests whether a path can be opened as a file, and provides an empty function.
 */
#include "framework/core/misc_helpers.h"

#include <cstdio>
#include <sys/stat.h>

bool fileExists(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    struct stat info {};
    // Needs the open handle, so it comes before fclose. If fstat fails, the path still counts as a
    // file.
    const bool isFolder = fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode);
    std::fclose(file);
    return !isFolder;
}

void doNothing4(uint32_t, uint32_t, uint32_t, uint32_t)
{
}
