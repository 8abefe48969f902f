// Reading back what the sound tool writes, the way the game's mixer reads it, and
// the measurements the tests make on samples.
#pragma once

#include "content/audio/files/wav_file.h"
#include "content/audio/synth/signal.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace audiotest {

struct WavFile {
    std::string problem; // empty when the file is a sound 16-bit PCM WAV
    int channels = 0;
    int rate = 0;
    std::vector<std::int16_t> samples; // interleaved
};

// Checks every header field against the others and against the file's length.
WavFile readWav(const synth::Bytes& bytes);

struct OggFile {
    std::string problem; // empty when the stream decodes
    int channels = 0;
    long rate = 0;
    std::size_t frames = 0;
    synth::Stereo audio;
};

OggFile decodeOgg(const synth::Bytes& bytes);

synth::Bytes readBytes(const std::filesystem::path& path);

// The sounds folder of the data folder that the build laid out beside the tests.
std::filesystem::path builtSoundsFolder();

// The samples of a WAV as floats, one channel.
synth::Mono channelOf(const WavFile& wav, int channel);

// The largest jump from one sample to the next inside the samples.
float largestStep(const synth::Mono& samples);
// The jump from the last sample back round to the first, as a loop plays it.
float seamStep(const synth::Mono& samples);
// How a loop keeps to its own period round the seam. `period` is the lag at which
// the loop, played round, best matches itself; `seam` the largest difference between
// a sample and the one a period later where the pair straddles the loop point, and
// `elsewhere` the largest such difference anywhere else. A tone cut off part-way
// through a cycle matches itself everywhere but at the seam.
struct PeriodCheck {
    std::size_t period = 0;
    float seam = 0.0f;
    float elsewhere = 0.0f;
};
PeriodCheck periodAcrossSeam(const synth::Mono& loop);

// Root mean square of `count` samples from `first`.
float rmsOf(const synth::Mono& samples, std::size_t first, std::size_t count);

} // namespace audiotest
