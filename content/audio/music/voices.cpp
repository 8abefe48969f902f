/*
 * Ties each instrument to a release time, a levelling gain and the function that renders it. A
 * note goes through playNote, which picks the renderer by switch and then scales the finished
 * buffer in place. The renderers ask releaseSeconds for their own tail, so its table also sets how
 * long their buffers are.
 */
#include "content/audio/music/voices.h"

namespace music {

double releaseSeconds(Voice voice)
{
    switch (voice) {
    case Voice::Pluck:
        return 0.25;
    case Voice::Mallet:
        return 0.3;
    case Voice::MusicBox:
        return 0.8;
    case Voice::Flute:
        return 0.15;
    case Voice::SquareLead:
        return 0.08;
    case Voice::Brass:
        return 0.15;
    case Voice::Pad:
        return 0.8;
    case Voice::Organ:
        return 0.06;
    case Voice::Chip:
        return 0.04;
    case Voice::SynthBass:
        return 0.06;
    case Voice::RoundBass:
        return 0.12;
    }
    // Reached only by a value that no case names; without a default label, compilers that check
    // enum switches can point out a forgotten instrument.
    return 0.1;
}

namespace {

// Evens out the instruments' loudness, so a part's gain in the score means the same
// whichever instrument plays it: measured over whole songs, the bright and full
// instruments come down and the thin ones up.
float evenLevel(Voice voice)
{
    switch (voice) {
    case Voice::Mallet:
        return 1.25f;
    case Voice::Flute:
        return 0.45f;
    case Voice::SquareLead:
        return 0.9f;
    case Voice::Brass:
        return 1.5f;
    case Voice::Chip:
        return 2.0f;
    case Voice::SynthBass:
        return 0.8f;
    case Voice::RoundBass:
        return 0.55f;
    default:
        return 1.0f;
    }
}

synth::Mono sounded(Voice voice, const NoteSound& note, synth::Random& random)
{
    switch (voice) {
    case Voice::Pluck:
        return pluck(note, random);
    case Voice::Mallet:
        return mallet(note, random);
    case Voice::MusicBox:
        return musicBox(note, random);
    case Voice::Flute:
        return flute(note, random);
    case Voice::SquareLead:
        return squareLead(note, random);
    case Voice::Brass:
        return brass(note, random);
    case Voice::Pad:
        return pad(note, random);
    case Voice::Organ:
        return organ(note, random);
    case Voice::Chip:
        return chip(note, random);
    case Voice::SynthBass:
        return synthBass(note, random);
    case Voice::RoundBass:
        return roundBass(note, random);
    }
    // An instrument without a case yields an empty buffer, not an error.
    return {};
}

} // namespace

synth::Mono playNote(Voice voice, const NoteSound& note, synth::Random& random)
{
    synth::Mono out = sounded(voice, note, random);
    // Scaling comes after the filters and envelopes, so it changes loudness but not tone.
    synth::scale(out, evenLevel(voice));
    return out;
}

} // namespace music
