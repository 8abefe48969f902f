// What the tool last wrote, kept in the build tree, so that a build with nothing to
// do skips making every sound again: the tool itself and every file it wrote are
// fingerprinted, and any change to either (a rebuilt tool, a deleted or damaged
// sound) makes the tool run in full.
#pragma once

#include "content/audio/files/wav_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sounds {

std::uint64_t fingerprint(const synth::Bytes& bytes);

// The running program's own fingerprint; 0 when it cannot be read, which never
// matches a stamp.
std::uint64_t toolFingerprint();

// True when `stampPath` records `tool` and every file it lists still holds exactly
// what was written.
bool stampHolds(const std::string& stampPath, const std::string& soundsFolder, std::uint64_t tool);

// Records `tool` and the files `names` (in `soundsFolder`) as they are now.
bool writeStamp(const std::string& stampPath, const std::string& soundsFolder, std::uint64_t tool,
                const std::vector<std::string>& names);

} // namespace sounds
