// The drum parts: a pattern for each style, with fills, crashes and lighter bars
// where the section calls for them.
#pragma once

#include "content/audio/music/score.h"
#include "content/audio/music/section.h"
#include "content/audio/synth/random.h"

#include <vector>

namespace music {

enum class GrooveStyle {
    Swing,    // ride cymbal and finger snaps, for the swung tune
    Bouncy,   // a busy pop beat with open hats
    HalfTime, // the snare on beat three under running shakers
    Gentle,   // a soft kick and a shaker, no fills
};

struct BarPlace {
    SectionKind kind = SectionKind::Theme;
    int bar = 0;              // within the section
    int bars = 1;             // in the section
    bool lastSection = false; // no fill leads out of the piece's last section
};

std::vector<Hit> drumBar(GrooveStyle style, const BarPlace& place, double beat, synth::Random& random);

} // namespace music
