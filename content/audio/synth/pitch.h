// Pitches: note numbers, glides and vibrato.
#pragma once

namespace synth {

// Note 69 is the A at 440 Hz; each step is a semitone.
double noteHz(double note);
// `hz` moved by `semitones` (fractions allowed).
double shifted(double hz, double semitones);

// An exponential glide from `from` to `to` Hz over `seconds`, holding `to` after.
double glide(double from, double to, double seconds, double time);

// A pitch wobble that fades in after a delay, as a player's vibrato does.
struct Vibrato {
    double rate = 5.5;  // Hz
    double depth = 0.2; // semitones either way
    double delay = 0.0; // seconds before it starts
    double fadeIn = 0.1;

    // The factor to multiply a frequency by, `time` seconds into the note.
    double factor(double time) const;
};

} // namespace synth
