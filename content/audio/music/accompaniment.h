// The bass and the chords under a tune, one bar at a time, in note numbers.
#pragma once

#include "content/audio/music/score.h"
#include "content/audio/music/theory.h"
#include "content/audio/synth/random.h"

#include <vector>

namespace music {

enum class BassStyle {
    Walking,    // a quarter note each beat, stepping towards the next chord
    Bounce,     // root, fifth and octave in a jumping quaver figure
    Syncopated, // long root, then notes pushed off the beat
    Calm,       // half notes
};

enum class CompStyle {
    Stabs,     // short chords off the beat
    Arpeggio,  // the chord broken into running quavers
    Strum,     // the chord rolled, string by string
    Sustained, // the chord held for the bar
};

// `chord` and `next` are chord roots as scale degrees; `beat` is where the bar starts.
std::vector<Note> bassBar(BassStyle style, const Key& key, int chord, int next, double beat, synth::Random& random);

// `octave` moves the chords from the tune's octave (-1: one octave down).
std::vector<Note> compBar(CompStyle style, const Key& key, int chord, int octave, double beat, int barNumber,
                          synth::Random& random);

// Every tone of the chord at once, for a final chord.
std::vector<Note> chordHit(const Key& key, int chord, int octave, double beat, double length, float velocity);

// The bass's root for `chord`: in the octave from C2 up.
int bassRoot(const Key& key, int chord);

} // namespace music
