/*
 * Turns one bar's chord, given as a scale degree, into notes at absolute beats for the bass or for
 * the chords above it. bassBar and compBar choose a pattern by style, noteOf turns degrees into
 * note numbers, and bass pitches are then moved by whole octaves so that the root stays low. The
 * caller's Random is advanced by each choice and each jittered velocity, so adding or reordering
 * draws changes the notes that follow. bassRoot and chordHit draw nothing and give the same result
 * each time for the same arguments.
 */
#include "content/audio/music/accompaniment.h"

#include <array>

namespace music {

namespace {

using synth::Random;

constexpr int semitones = 12;
constexpr int lowestBassRoot = 36; // C2
// Counted in scale steps above the chord's root, which is step zero: a third is two steps up and a
// fifth is four.
constexpr int third = 2;
constexpr int fifth = 4;
constexpr int sixth = 5;
constexpr int compCentre = 2; // chords sit around the third degree of the tune's octave
constexpr double strumGap = 0.03;

// The bass's octave shift for `chord`, so its root lies in the bass's home octave.
int bassShift(const Key& key, int chord)
{
    const int root = noteOf(key, chord);
    int shift = 0;
    // Brings the root into 36..47. A root of 60 goes down twice, for a shift of -24 and a bass
    // note of 36; a root of 35 goes up once, to 47.
    while (root + shift >= lowestBassRoot + semitones)
        shift -= semitones;
    while (root + shift < lowestBassRoot)
        shift += semitones;
    return shift;
}

// The note just before the next bar's root: a semitone under it or a scale step over it.
int approach(const Key& key, int next, Random& random)
{
    // The upper neighbour takes the shift of `next`, not one of its own. With a target of 47, a
    // shift of its own could drop the neighbour an octave and turn the step into a leap. The lower
    // choice may go just under the home octave, to 35.
    const int target = bassRoot(key, next);
    return random.chance(0.5) ? target - 1 : noteOf(key, next + 1) + bassShift(key, next);
}

// Adds up to 0.04 either way and does not clamp, so base velocities need that much room: 0.95 can
// reach 0.99.
float jitter(float velocity, Random& random)
{
    return velocity + static_cast<float>(random.range(-0.04, 0.04));
}

std::vector<Note> walking(const Key& key, int chord, int next, double beat, Random& random)
{
    const int shift = bassShift(key, chord);
    const int second = chord + (random.chance(0.5) ? third : fifth);
    // Keeps the three chord-based notes on different degrees. For chord 0 the line is 0, 2, 4 when
    // the third comes second, and 0, 4, 5 or 0, 4, 2 when the fifth does.
    const int passing = second == chord + fifth ? chord + (random.chance(0.5) ? sixth : third) : chord + fifth;
    const std::array<int, 3> line = {noteOf(key, chord) + shift, noteOf(key, second) + shift,
                                     noteOf(key, passing) + shift};
    std::vector<Note> out;
    for (int i = 0; i < 3; ++i)
        out.push_back({beat + i, 0.9, line[static_cast<std::size_t>(i)], jitter(i == 0 ? 0.9f : 0.75f, random)});
    // The fourth beat belongs to the next chord. The braces are evaluated left to right, so the
    // approach draws from `random` before the velocity does.
    out.push_back({beat + 3, 0.9, approach(key, next, random), jitter(0.72f, random)});
    return out;
}

// A one-bar figure: beats within the bar, lengths, and what each note is.
enum class Role { Root, Fifth, Octave, Approach };
struct Figure {
    double beat;
    double length;
    Role role;
    float velocity;
};

std::vector<Note> figure(const std::vector<Figure>& notes, const Key& key, int chord, int next, double beat,
                         Random& random)
{
    const int root = bassRoot(key, chord);
    // Uses the root's shift so that the fifth stays above the root, even where that takes it out
    // of the bass's home octave.
    const int fifthNote = noteOf(key, chord + fifth) + bassShift(key, chord);
    std::vector<Note> out;
    for (const Figure& f : notes) {
        int pitch = root;
        switch (f.role) {
        case Role::Root:
            break;
        case Role::Fifth:
            pitch = fifthNote;
            break;
        case Role::Octave:
            pitch = root + semitones;
            break;
        case Role::Approach:
            pitch = approach(key, next, random);
            break;
        }
        out.push_back({beat + f.beat, f.length, pitch, jitter(f.velocity, random)});
    }
    return out;
}

std::vector<int> compTones(const Key& key, int chord, int octave)
{
    std::vector<int> out;
    for (int degree : voicedTriad(chord, compCentre))
        out.push_back(noteOf(key, degree) + octave * semitones);
    return out;
}

// `roll` beats between one tone and the next, for a strummed chord.
void addChord(std::vector<Note>& out, const std::vector<int>& tones, double beat, double length, float velocity,
              double roll = 0.0)
{
    for (std::size_t i = 0; i < tones.size(); ++i) {
        // Later tones start later but are shortened by the same amount, so the chord ends
        // together. With a roll of 0.03 and a length of 1.4, the third tone starts 0.06 late and
        // lasts 1.34. The length must exceed the last tone's delay.
        const double late = roll * static_cast<double>(i);
        out.push_back({beat + late, length - late, tones[i], velocity});
    }
}

} // namespace

int bassRoot(const Key& key, int chord)
{
    return noteOf(key, chord) + bassShift(key, chord);
}

std::vector<Note> bassBar(BassStyle style, const Key& key, int chord, int next, double beat, Random& random)
{
    switch (style) {
    case BassStyle::Walking:
        return walking(key, chord, next, beat, random);
    case BassStyle::Bounce:
        return figure({{0.0, 0.75, Role::Root, 0.95f},
                       {1.5, 0.4, Role::Root, 0.7f},
                       {2.0, 0.45, Role::Fifth, 0.85f},
                       {2.5, 0.4, Role::Octave, 0.7f},
                       {3.0, 0.45, Role::Root, 0.8f},
                       {3.5, 0.4, Role::Approach, 0.7f}},
                      key, chord, next, beat, random);
    case BassStyle::Syncopated:
        return figure({{0.0, 1.25, Role::Root, 0.95f},
                       {1.5, 0.4, Role::Root, 0.7f},
                       {2.5, 0.4, Role::Fifth, 0.8f},
                       {3.0, 0.45, Role::Octave, 0.75f},
                       {3.5, 0.4, Role::Approach, 0.7f}},
                      key, chord, next, beat, random);
    case BassStyle::Calm:
        // The second half note is the fifth six times in ten. No role here is Approach, so `next`
        // has no effect on this style.
        return figure({{0.0, 1.9, Role::Root, 0.8f}, {2.0, 1.9, random.chance(0.6) ? Role::Fifth : Role::Root, 0.7f}},
                      key, chord, next, beat, random);
    }
    return {};
}

std::vector<Note> compBar(CompStyle style, const Key& key, int chord, int octave, double beat, int barNumber,
                          Random& random)
{
    const std::vector<int> tones = compTones(key, chord, octave);
    std::vector<Note> out;
    switch (style) {
    case CompStyle::Stabs:
        addChord(out, tones, beat, 0.35, jitter(0.65f, random));
        addChord(out, tones, beat + 1.5, 0.35, jitter(0.55f, random));
        // The last stab moves between beat 2.5 in even bars and beat 3 in odd ones, so
        // neighbouring bars differ.
        addChord(out, tones, beat + (barNumber % 2 ? 3.0 : 2.5), 0.35, jitter(0.55f, random));
        break;
    case CompStyle::Arpeggio: {
        // Up and down through the chord and its octave, a quaver each.
        constexpr std::array<int, 8> order = {0, 1, 2, 3, 2, 1, 2, 1};
        std::vector<int> broken = tones;
        // The pattern's index 3 is this added octave, which relies on the chord having three
        // tones. Tones 60, 64, 67 give 60, 64, 67, 72, 67, 64, 67, 64.
        broken.push_back(tones.front() + semitones);
        for (std::size_t i = 0; i < order.size(); ++i) {
            const float velocity = i % 2 == 0 ? 0.65f : 0.5f;
            const int tone = broken[static_cast<std::size_t>(order[i])];
            out.push_back({beat + 0.5 * static_cast<double>(i), 0.45, tone, jitter(velocity, random)});
        }
        break;
    }
    case CompStyle::Strum:
        addChord(out, tones, beat, 1.4, jitter(0.65f, random), strumGap);
        addChord(out, tones, beat + 1.5, 1.0, jitter(0.55f, random), strumGap);
        addChord(out, tones, beat + 3.0, 0.9, jitter(0.5f, random), strumGap);
        break;
    case CompStyle::Sustained:
        addChord(out, tones, beat, 4.0, jitter(0.6f, random));
        break;
    }
    return out;
}

std::vector<Note> chordHit(const Key& key, int chord, int octave, double beat, double length, float velocity)
{
    std::vector<Note> out;
    addChord(out, compTones(key, chord, octave), beat, length, velocity);
    return out;
}

} // namespace music
