/*
 * Builds 16-bit PCM WAV files in memory: a 44-byte header, then the samples. Mono and stereo share
 * the header and the sample conversion. The header holds the sizes, so the number of frames must
 * be known before any sample is written.
 */
#include "content/audio/files/wav_file.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr int bitsPerSample = 16;
constexpr int bytesPerSample = bitsPerSample / 8;
constexpr std::uint16_t pcmFormat = 1;
constexpr std::uint32_t formatChunkSize = 16;
// 4 + (8 + 16) + 8 bytes; the RIFF size does not count its own tag and size field.
constexpr std::uint32_t headerAfterRiffSize = 36; // "WAVE", the format chunk and the data chunk's header
// Full scale is the same both ways: 1 gives 32767 and -1 gives -32767, so -32768 is never
// produced.
constexpr float fullScale = 32767.0f;

// Low byte first, as WAV requires: 0x1234 is stored as 34 12.
void put16(Bytes& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(Bytes& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

// Takes exactly four letters and the closing null, which is not written; a literal of another
// length does not compile.
void putTag(Bytes& out, const char (&tag)[5])
{
    out.insert(out.end(), tag, tag + 4);
}

Bytes header(std::size_t frames, int channels, int rate)
{
    // WAV sizes are 32-bit, so the samples plus the 36 bytes above must fit in that.
    const auto dataSize = static_cast<std::uint32_t>(frames * channels * bytesPerSample);
    const auto blockAlign = static_cast<std::uint16_t>(channels * bytesPerSample);
    Bytes out;
    putTag(out, "RIFF");
    put32(out, headerAfterRiffSize + dataSize);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, formatChunkSize);
    put16(out, pcmFormat);
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second: 44100 Hz in stereo gives 44100 * 4 = 176400.
    put32(out, static_cast<std::uint32_t>(rate) * blockAlign);
    put16(out, blockAlign);
    put16(out, bitsPerSample);
    putTag(out, "data");
    put32(out, dataSize);
    return out;
}

void putSample(Bytes& out, float sample)
{
    // The cast keeps the bit pattern, so -1 is written as FF FF.
    put16(out, static_cast<std::uint16_t>(toPcm16(sample)));
}

} // namespace

std::int16_t toPcm16(float sample)
{
    // Tested before the clamp, which would let it through to lround.
    if (!(sample == sample)) // not a number: silence rather than noise
        return 0;
    // Clamped before scaling, so 1.5 gives 32767 and does not wrap round to a negative value.
    const float scaled = std::clamp(sample, -1.0f, 1.0f) * fullScale;
    return static_cast<std::int16_t>(std::lround(scaled));
}

Bytes encodeWav(const Mono& samples, int rate)
{
    Bytes out = header(samples.size(), 1, rate);
    out.reserve(out.size() + samples.size() * bytesPerSample);
    for (float s : samples)
        putSample(out, s);
    return out;
}

Bytes encodeWav(const Stereo& samples, int rate)
{
    Bytes out = header(samples.size(), 2, rate);
    out.reserve(out.size() + samples.size() * 2 * bytesPerSample);
    // Left and right alternate within each frame, left first.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        putSample(out, samples.left[i]);
        putSample(out, samples.right[i]);
    }
    return out;
}

} // namespace synth
