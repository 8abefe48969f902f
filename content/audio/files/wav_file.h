// Writing samples as 16-bit PCM WAV files.
#pragma once

#include "content/audio/synth/signal.h"

#include <cstdint>
#include <vector>

namespace synth {

using Bytes = std::vector<std::uint8_t>;

// A sample -1..1 as a 16-bit value, rounded to the nearest step; louder samples
// are held at full scale rather than wrapping round.
std::int16_t toPcm16(float sample);

// A complete RIFF WAVE file: 16-bit little-endian PCM at `rate` samples a second.
Bytes encodeWav(const Mono& samples, int rate = sampleRate);
Bytes encodeWav(const Stereo& samples, int rate = sampleRate);

} // namespace synth
