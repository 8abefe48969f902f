// The parts a piece is built of.
#pragma once

#include <vector>

namespace music {

enum class SectionKind {
    Intro,     // the band comes in; no tune until the last beat
    Theme,     // the tune
    Variation, // the tune again, ornamented, on another instrument, with a second voice
    Bridge,    // a contrasting tune over other chords
    Breakdown, // drums and bass, the tune resting
    Outro,     // the motif once more, a cadence and a final chord
};

struct Section {
    SectionKind kind = SectionKind::Theme;
    std::vector<int> chords; // one chord root (a scale degree) a bar
};

} // namespace music
