/*
 * Escapes text for XML, compares a file with bytes in memory and writes files whole. A caller can
 * ask fileHolds first and skip writeWholeFile when nothing would change.
 */
#include "content/common/tool_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace content {

std::string xmlEscaped(const std::string& text)
{
    std::string out;
    // One pass over the input, so an added ampersand is not escaped again. Apostrophes stay as
    // they are, so attribute values need double quotes.
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool fileHolds(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // Opening at the end makes tellg give the size, which settles most differences unread; a
    // missing file counts as different.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in || static_cast<std::size_t>(in.tellg()) != bytes.size())
        return false;
    in.seekg(0);
    const std::vector<std::uint8_t> current((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return current == bytes;
}

bool writeWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes, const char* tool)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", tool, path.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may fail only on closing, so this result counts too.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::fprintf(stderr, "%s: writing %s failed\n", tool, path.c_str());
        return false;
    }
    return true;
}

} // namespace content
