// The instruments: each turns one note into samples.
#pragma once

#include "content/audio/music/score.h"
#include "content/audio/synth/random.h"
#include "content/audio/synth/signal.h"

namespace music {

struct NoteSound {
    double hz = 440.0;
    double held = 0.25; // seconds the key is down
    float velocity = 0.8f;
};

// The note from its start to the end of its release, at roughly full scale for a
// velocity of 1; the score's mix sets the levels between instruments.
synth::Mono playNote(Voice voice, const NoteSound& note, synth::Random& random);

// How long after the key is let go each instrument can still sound.
double releaseSeconds(Voice voice);

// Instruments struck or plucked, made of decaying sine partials.
synth::Mono pluck(const NoteSound& note, synth::Random& random);
synth::Mono mallet(const NoteSound& note, synth::Random& random);
synth::Mono musicBox(const NoteSound& note, synth::Random& random);
synth::Mono roundBass(const NoteSound& note, synth::Random& random);
synth::Mono organ(const NoteSound& note, synth::Random& random);

// Instruments made of filtered oscillators.
synth::Mono flute(const NoteSound& note, synth::Random& random);
synth::Mono squareLead(const NoteSound& note, synth::Random& random);
synth::Mono brass(const NoteSound& note, synth::Random& random);
synth::Mono pad(const NoteSound& note, synth::Random& random);
synth::Mono chip(const NoteSound& note, synth::Random& random);
synth::Mono synthBass(const NoteSound& note, synth::Random& random);

} // namespace music
