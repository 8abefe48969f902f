// Tunes written from a short motif: stated, answered by a sequence that follows the
// chords, varied, and closed by a cadence, in four- and eight-bar phrases.
#pragma once

#include "content/audio/synth/random.h"

#include <vector>

namespace music {

// One note of a tune in scale degrees (see theory.h), timed in beats.
struct Tone {
    double beat = 0.0;
    double length = 1.0;
    int degree = 0;
    float velocity = 0.8f;
};

using Line = std::vector<Tone>;

// How busy a tune's rhythms are.
enum class Pace { Lively, Gentle };

// A bar's rhythm and the steps between its notes.
struct Motif {
    std::vector<Tone> rhythm; // beats within the bar and lengths; degrees unused
    std::vector<int> steps;   // scale steps from each note to the next
};

struct MelodyRange {
    int low = -3;   // lowest degree
    int high = 9;   // highest degree
    int centre = 2; // where phrases start
};

class MelodyWriter {
public:
    MelodyWriter(const MelodyRange& range, Pace pace, std::uint64_t seed);

    // The piece's theme over these chords (one chord root a bar, four or eight bars),
    // starting at `beat`. The same chords always give the same tune, so a theme
    // that comes back is recognised.
    Line theme(const std::vector<int>& chords, double beat) const;
    // A contrasting tune on a motif of its own, ending open so the theme can follow.
    Line bridge(const std::vector<int>& chords, double beat) const;
    // The last bars: the motif once more, a cadence to the tonic and a held tonic.
    Line ending(const std::vector<int>& chords, double beat) const;
    // Two notes stepping up to `target` just before `beat`.
    Line pickup(int target, double beat) const;

    // The line with turns added to its longer notes, for a variation.
    Line ornamented(const Line& line, std::uint64_t seed) const;
    // The line a diatonic third lower, for a second voice.
    static Line thirdBelow(const Line& line);

private:
    Line phrases(const Motif& motif, const std::vector<int>& chords, double beat, int lastGoal,
                 synth::Random& random) const;
    Line motifBar(const Motif& motif, int chord, int near, double beat, synth::Random& random) const;
    Line cadenceBar(int chord, int goal, int near, double beat, synth::Random& random) const;
    Motif makeMotif(synth::Random& random) const;
    Motif varied(const Motif& motif, synth::Random& random) const;
    int inRange(int degree, int from) const;
    int chordToneInRange(int chord, int degree) const;

    MelodyRange range_;
    Pace pace_;
    std::uint64_t seed_;
};

// The degree of a line's first and last notes; 0 for an empty line.
int firstDegree(const Line& line);
int lastDegree(const Line& line);

} // namespace music
