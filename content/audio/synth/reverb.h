// Echoes and room sound.
#pragma once

#include "content/audio/synth/signal.h"

namespace synth {

struct EchoSettings {
    double seconds = 0.3;  // between repeats
    float feedback = 0.35; // each repeat's level against the one before
    float spread = 0.8;    // how far the repeats swing left and right, 0..1
};

// Only the repeats of `dry`, bouncing between the sides; the result is longer than
// the input by the time the repeats take to die away.
Stereo pingPongEcho(const Mono& dry, const EchoSettings& settings);

struct RoomSettings {
    float size = 0.8f;    // 0..1: how long the room rings
    float damping = 0.4f; // 0..1: how quickly the high notes die in it
};

// Only the room's answer to `dry` (no dry sound), in stereo, with `tailSeconds`
// added at the end for it to ring out.
Stereo roomSound(const Mono& dry, const RoomSettings& settings, double tailSeconds);

} // namespace synth
