#include "content/audio/files/file_update.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace synth {

namespace {

bool holds(const std::string& path, const Bytes& bytes)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in || static_cast<std::size_t>(in.tellg()) != bytes.size())
        return false;
    in.seekg(0);
    const Bytes current((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return current == bytes;
}

bool writeWhole(const std::string& path, const Bytes& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "glom_sounds: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::fprintf(stderr, "glom_sounds: writing %s failed\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

FileUpdate updateFile(const std::string& path, const Bytes& bytes)
{
    if (holds(path, bytes))
        return FileUpdate::Unchanged;
    const std::string partial = path + ".part";
    if (!writeWhole(partial, bytes))
        return FileUpdate::Failed;
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::fprintf(stderr, "glom_sounds: cannot move %s into place: %s\n", path.c_str(), error.message().c_str());
        std::filesystem::remove(partial, error);
        return FileUpdate::Failed;
    }
    return FileUpdate::Written;
}

} // namespace synth
