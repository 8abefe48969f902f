// The drums: each sound is made once, in a few slightly different versions that
// take turns, so a fast pattern never sounds like one sample repeated.
#pragma once

#include "content/audio/music/score.h"
#include "content/audio/synth/random.h"
#include "content/audio/synth/signal.h"

#include <cstdint>
#include <vector>

namespace music {

class DrumKit {
public:
    explicit DrumKit(std::uint64_t seed);

    // The version of `drum` for the `count`-th hit.
    const synth::Mono& sound(Drum drum, std::size_t count) const;

private:
    std::vector<std::vector<synth::Mono>> sounds_;
};

// One version of a drum, at its level in the kit.
synth::Mono drumSound(Drum drum, synth::Random& random);

// Where each drum sits, as a drummer's kit is set out seen from the front.
float drumPan(Drum drum);

} // namespace music
