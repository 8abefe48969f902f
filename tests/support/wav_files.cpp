/*
 * Writes a 44-byte WAV header field by field and then the samples, low byte first whatever the
 * host's byte order.
 */
#include "tests/support/wav_files.h"

#include <cstdint>
#include <fstream>

namespace {

void put16(std::ofstream& out, std::uint16_t v)
{
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

bool writeTestWav(const std::string& path, int milliseconds)
{
    // 100 ms gives 4410 samples; fractions are dropped.
    const auto samples = static_cast<std::uint32_t>(kTestWavRate * milliseconds / 1000);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // Counts what follows this field: 36 header bytes and two per sample.
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kTestWavRate);
    put32(out, kTestWavRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    // The sign flips every 50 samples, so a period is 100 samples, or 441 Hz. 0xFC00 is -1024 as a
    // signed sample.
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(out, (i / 50) % 2 ? 0x0400 : 0xFC00);
    return static_cast<bool>(out);
}
