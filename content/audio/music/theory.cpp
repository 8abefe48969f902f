/*
 * Converts between scale degrees, chords and note numbers. Degrees count from 0 at the tonic and
 * run on through the octaves, below zero too, so the functions reduce them with degreeClass before
 * looking at scale or chord.
 */
#include "content/audio/music/theory.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace music {

namespace {

constexpr int semitonesPerOctave = 12;
constexpr int third = 2;
constexpr int fifth = 4;
constexpr int windowBelow = 3; // a voiced triad spans centre-3 .. centre+3

// Semitones above the tonic for degrees 0 to 6.
const std::array<int, degreesPerOctave>& steps(Mode mode)
{
    static const std::array<int, degreesPerOctave> major = {0, 2, 4, 5, 7, 9, 11};
    static const std::array<int, degreesPerOctave> minor = {0, 2, 3, 5, 7, 8, 10};
    static const std::array<int, degreesPerOctave> dorian = {0, 2, 3, 5, 7, 9, 10};
    static const std::array<int, degreesPerOctave> mixolydian = {0, 2, 4, 5, 7, 9, 10};
    static const std::array<int, degreesPerOctave> lydian = {0, 2, 4, 6, 7, 9, 11};
    switch (mode) {
    case Mode::Major:
        return major;
    case Mode::Minor:
        return minor;
    case Mode::Dorian:
        return dorian;
    case Mode::Mixolydian:
        return mixolydian;
    case Mode::Lydian:
        return lydian;
    }
    return major;
}

// Plain division rounds toward zero, which would put -1 in the tonic's own octave; this gives -1 /
// 7 = -1.
int floorDiv(int value, int divisor)
{
    const int quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

int degreeClass(int degree)
{
    return degree - floorDiv(degree, degreesPerOctave) * degreesPerOctave;
}

// With tonic 74 in Dorian, degree -1 is one octave down and class 6: 74 - 12 + 10 = 72.
int noteOf(const Key& key, int degree)
{
    const int octave = floorDiv(degree, degreesPerOctave);
    return key.tonic + octave * semitonesPerOctave + steps(key.mode)[degreeClass(degree)];
}

bool isChordTone(int degree, int root)
{
    const int interval = degreeClass(degree - root);
    return interval == 0 || interval == third || interval == fifth;
}

int nearestOctaveOf(int degree, int near)
{
    // The offset is 0 to 6 upward; 4 or more is shorter going down. Seven is odd, so there are no
    // ties.
    const int offset = degreeClass(degree - near);
    return offset <= degreesPerOctave / 2 ? near + offset : near + offset - degreesPerOctave;
}

int nearestChordTone(int root, int near)
{
    // Looks upward first, so a tie goes up: 1 over root 0 gives 2, not 0.
    for (int distance = 0; distance < degreesPerOctave; ++distance) {
        if (isChordTone(near + distance, root))
            return near + distance;
        if (isChordTone(near - distance, root))
            return near - distance;
    }
    return near;
}

std::vector<int> voicedTriad(int root, int centre)
{
    std::vector<int> tones;
    const int low = centre - windowBelow;
    // Each tone is moved by octaves into the seven degrees from low, which inverts the chord where
    // needed. Root 5 around centre 2 gives 5, 0 and 2, sorted to 0, 2, 5.
    for (int interval : {0, third, fifth})
        tones.push_back(low + degreeClass(root + interval - low));
    std::sort(tones.begin(), tones.end());
    return tones;
}

} // namespace music
