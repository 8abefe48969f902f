// Writing a made file only when its bytes change.
#pragma once

#include "content/audio/files/wav_file.h"

#include <string>

namespace synth {

enum class FileUpdate { Unchanged, Written, Failed };

// Leaves the file alone when it already holds exactly `bytes`, so its time stamp
// stays; otherwise writes it whole beside itself and moves it into place, so a
// build stopped half-way never leaves half a file behind. Failures are told on
// stderr.
FileUpdate updateFile(const std::string& path, const Bytes& bytes);

} // namespace synth
