/*
 * Hashes the running tool and its output files and keeps the results as text: a tool line, then a
 * line per file with its hash and name. writeStamp hashes the files as they lie on disk, so it
 * must run after they are written. stampHolds hashes them again and compares the hex text, giving
 * up at the first difference.
 */
#include "content/audio/build_stamp.h"

#include "content/audio/files/file_update.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace sounds {

namespace {

constexpr std::uint64_t fnvOffset = 0xCBF29CE484222325ull;
constexpr std::uint64_t fnvPrime = 0x100000001B3ull;
const char* const toolTag = "tool";
const char* const fileTag = "file";

synth::Bytes readAll(const std::string& path, bool& found)
{
    std::ifstream in(path, std::ios::binary);
    found = static_cast<bool>(in);
    return synth::Bytes(std::istreambuf_iterator<char>(in), {});
}

std::uint64_t fileFingerprint(const std::string& path, bool& found)
{
    return fingerprint(readAll(path, found));
}

std::string hex(std::uint64_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

} // namespace

// FNV-1a: each byte is mixed in before the multiplication, which wraps at 64 bits. No bytes at all
// give fnvOffset.
std::uint64_t fingerprint(const synth::Bytes& bytes)
{
    std::uint64_t hash = fnvOffset;
    for (std::uint8_t b : bytes)
        hash = (hash ^ b) * fnvPrime;
    return hash;
}

std::uint64_t toolFingerprint()
{
    bool found = false;
    const std::uint64_t print = fileFingerprint("/proc/self/exe", found);
    return found ? print : 0;
}

bool stampHolds(const std::string& stampPath, const std::string& soundsFolder, std::uint64_t tool)
{
    std::ifstream in(stampPath);
    std::string tag, print;
    if (tool == 0 || !(in >> tag >> print) || tag != toolTag || print != hex(tool))
        return false;
    std::string name;
    int files = 0;
    // The name comes last and takes the rest of the line, so it may contain spaces.
    while (in >> tag >> print && std::getline(in >> std::ws, name)) {
        bool found = false;
        // The fingerprint call sets found, so found has to be tested after it.
        if (tag != fileTag || print != hex(fileFingerprint(soundsFolder + "/" + name, found)) || !found)
            return false;
        ++files;
    }
    return files > 0 && in.eof();
}

bool writeStamp(const std::string& stampPath, const std::string& soundsFolder, std::uint64_t tool,
                const std::vector<std::string>& names)
{
    std::ostringstream out;
    out << toolTag << ' ' << hex(tool) << '\n';
    for (const std::string& name : names) {
        bool found = false;
        // An unreadable file is recorded with the hash of no bytes; stampHolds still refuses the
        // stamp while the file cannot be opened.
        out << fileTag << ' ' << hex(fileFingerprint(soundsFolder + "/" + name, found)) << ' ' << name << '\n';
    }
    const std::string text = out.str();
    return synth::updateFile(stampPath, synth::Bytes(text.begin(), text.end())) != synth::FileUpdate::Failed;
}

} // namespace sounds
