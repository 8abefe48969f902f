// Plays a score: every note on its instrument, the drums, the echo and the room.
#pragma once

#include "content/audio/music/score.h"
#include "content/audio/synth/signal.h"

#include <cstdint>

namespace music {

// Seconds from the start of the score to `beat`, with swung off-beats.
double beatSeconds(const Score& score, double beat);

struct Performance {
    synth::Stereo audio;    // the score and, after it, its ring-out
    std::size_t length = 0; // samples of the score itself
};

// `ringSeconds` of room and echo are kept after the last beat.
Performance perform(const Score& score, std::uint64_t seed, double ringSeconds);

} // namespace music
