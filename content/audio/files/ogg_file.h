// Writing samples as Ogg Vorbis files.
#pragma once

#include "content/audio/files/wav_file.h"
#include "content/audio/synth/signal.h"

#include <optional>
#include <string>

namespace synth {

struct OggSettings {
    float quality = 0.4f; // the encoder's -0.1..1 scale
    int serial = 1;       // the stream's number; fixed so the same music makes the same bytes
    std::string title;    // written as the TITLE comment when not empty
};

// A complete Ogg Vorbis file of the samples, or nothing when the encoder refuses
// the settings. The decoded stream has exactly as many samples as `samples`.
std::optional<Bytes> encodeOggVorbis(const Stereo& samples, const OggSettings& settings, int rate = sampleRate);

} // namespace synth
