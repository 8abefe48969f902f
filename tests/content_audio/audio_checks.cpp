/*
 * Parses WAV bytes by hand and decodes Ogg Vorbis bytes with vorbisfile, and takes level and loop
 * measurements from float samples. File contents go from readBytes into readWav or decodeOgg,
 * which report failure through the problem text of the result rather than by throwing, so a caller
 * looks at that text before the samples. channelOf turns a WAV's interleaved integers into the
 * floats that the measuring functions take. No state outlives a call: the decoder's read position
 * sits in a Reader local to decodeOgg.
 */
#include "tests/content_audio/audio_checks.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace audiotest {

namespace {

constexpr std::size_t headerSize = 44;
constexpr int pcm = 1;
constexpr int bitsPerSample = 16;

// Little-endian, with no bounds check. The top byte is widened to unsigned before its shift,
// because a promoted int shifted by 24 could run into the sign bit.
std::uint32_t read32(const synth::Bytes& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t read16(const synth::Bytes& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool tagAt(const synth::Bytes& b, std::size_t at, const char* tag)
{
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

// The decoder reads from memory through these.
struct Reader {
    const synth::Bytes* bytes;
    std::size_t at = 0;
};

std::size_t readSome(void* out, std::size_t size, std::size_t count, void* source)
{
    auto* reader = static_cast<Reader*>(source);
    const std::size_t wanted = size * count;
    // Reads stop at the end of the bytes, so once everything is taken the result is 0, which the
    // decoder takes as the end of the stream.
    const std::size_t left = reader->bytes->size() - reader->at;
    const std::size_t taken = std::min(wanted, left);
    std::memcpy(out, reader->bytes->data() + reader->at, taken);
    reader->at += taken;
    return size == 0 ? 0 : taken / size;
}

} // namespace

WavFile readWav(const synth::Bytes& bytes)
{
    WavFile wav;
    // The length test has to come first: tagAt and the read functions index without checking.
    if (bytes.size() < headerSize || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE") ||
        !tagAt(bytes, 12, "fmt ") || !tagAt(bytes, 36, "data")) {
        wav.problem = "not a RIFF WAVE file with a format chunk and then the data";
        return wav;
    }
    wav.channels = read16(bytes, 22);
    wav.rate = static_cast<int>(read32(bytes, 24));
    const std::uint32_t byteRate = read32(bytes, 28);
    const std::uint16_t blockAlign = read16(bytes, 32);
    const std::uint32_t dataSize = read32(bytes, 40);
    // The RIFF size leaves out its own eight leading bytes. With 441 mono frames the file is 44 +
    // 882 = 926 bytes and the field must hold 918.
    if (read32(bytes, 4) != bytes.size() - 8)
        wav.problem = "RIFF size does not match the file";
    else if (read32(bytes, 16) != 16 || read16(bytes, 20) != pcm || read16(bytes, 34) != bitsPerSample)
        wav.problem = "not 16-bit PCM";
    else if (wav.channels < 1 || wav.channels > 2 || blockAlign != wav.channels * 2 ||
             byteRate != static_cast<std::uint32_t>(wav.rate) * blockAlign)
        wav.problem = "channels, block size and byte rate disagree";
    else if (dataSize != bytes.size() - headerSize || dataSize % blockAlign != 0)
        wav.problem = "data size does not match the file";
    // On a problem the samples stay empty, though channels and rate already hold what the header
    // said.
    if (!wav.problem.empty())
        return wav;
    for (std::size_t at = headerSize; at < bytes.size(); at += 2)
        wav.samples.push_back(static_cast<std::int16_t>(read16(bytes, at)));
    return wav;
}

OggFile decodeOgg(const synth::Bytes& bytes)
{
    OggFile ogg;
    Reader reader{&bytes};
    OggVorbis_File file;
    // With no seek function the decoder treats the source as a forward-only stream, and with no
    // close function the bytes stay the caller's.
    const ov_callbacks callbacks = {readSome, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        ogg.problem = "not an Ogg Vorbis stream";
        return ogg;
    }
    const vorbis_info* info = ov_info(&file, -1);
    ogg.channels = info->channels;
    ogg.rate = info->rate;
    for (;;) {
        float** pcmOut = nullptr;
        int section = 0;
        // Returns frames per channel, 0 at the end and a negative number on an error. The buffers
        // behind pcmOut belong to the decoder and last only until the next call, so they are
        // copied at once.
        const long got = ov_read_float(&file, &pcmOut, 4096, &section);
        if (got < 0) {
            ogg.problem = "the stream breaks off";
            break;
        }
        if (got == 0)
            break;
        for (long i = 0; i < got; ++i) {
            ogg.audio.left.push_back(pcmOut[0][i]);
            // A mono stream fills both sides with the same samples.
            ogg.audio.right.push_back(ogg.channels > 1 ? pcmOut[1][i] : pcmOut[0][i]);
        }
    }
    ogg.frames = ogg.audio.size();
    ov_clear(&file);
    return ogg;
}

synth::Bytes readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return synth::Bytes(std::istreambuf_iterator<char>(in), {});
}

std::filesystem::path builtSoundsFolder()
{
    // Starts from the running executable's own path, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / "sounds";
}

synth::Mono channelOf(const WavFile& wav, int channel)
{
    synth::Mono out;
    const auto stride = static_cast<std::size_t>(wav.channels);
    for (std::size_t i = static_cast<std::size_t>(channel); i < wav.samples.size(); i += stride)
        out.push_back(wav.samples[i] / 32768.0f);
    return out;
}

float largestStep(const synth::Mono& samples)
{
    float largest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::fabs(samples[i] - samples[i - 1]));
    return largest;
}

float seamStep(const synth::Mono& samples)
{
    return samples.empty() ? 0.0f : std::fabs(samples.front() - samples.back());
}

PeriodCheck periodAcrossSeam(const synth::Mono& loop)
{
    constexpr std::size_t shortestPeriod = 20, longestPeriod = 2000; // 2.2 kHz down to 22 Hz
    constexpr std::size_t searched = 8192, stride = 2;               // enough samples to find the period
    PeriodCheck check;
    const std::size_t n = loop.size();
    // The search reads up to index 8190 + 2000, so a loop under 10192 samples is not measured and
    // returns all zeros.
    if (n < searched + longestPeriod)
        return check;
    const auto at = [&](std::size_t i) { return loop[i % n]; };
    double best = -1.0;
    for (std::size_t lag = shortestPeriod; lag <= longestPeriod; ++lag) {
        double match = 0.0;
        for (std::size_t i = 0; i < searched; i += stride)
            match += static_cast<double>(at(i)) * at(i + lag);
        // The strict comparison keeps the shortest of equally good lags.
        if (match > best) {
            best = match;
            check.period = lag;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const float difference = std::fabs(at(i + check.period) - at(i));
        // With 44100 samples and a period of 100, the pairs starting at 44000 to 44099 wrap past
        // the end and count towards the seam.
        const bool straddles = i + check.period >= n;
        float& worst = straddles ? check.seam : check.elsewhere;
        worst = std::max(worst, difference);
    }
    return check;
}

float rmsOf(const synth::Mono& samples, std::size_t first, std::size_t count)
{
    double sum = 0.0;
    std::size_t n = 0;
    // n counts the samples really read, so a range running past the end is averaged over what
    // exists: 20 from index 90 of 100 gives the mean over 10.
    for (std::size_t i = first; i < first + count && i < samples.size(); ++i, ++n)
        sum += static_cast<double>(samples[i]) * samples[i];
    return n == 0 ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(n)));
}

} // namespace audiotest
