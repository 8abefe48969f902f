// Keys, scales and chords, worked in scale degrees so that a tune stays in its key.
#pragma once

#include <vector>

namespace music {

enum class Mode { Major, Minor, Dorian, Mixolydian, Lydian };

struct Key {
    int tonic = 60; // note number of degree 0
    Mode mode = Mode::Major;
};

constexpr int degreesPerOctave = 7;

// The note number of a scale degree: 0 is the tonic, 7 the tonic an octave up,
// negative degrees lie below it.
int noteOf(const Key& key, int degree);

// Degree `degree` folded into 0..6.
int degreeClass(int degree);

// The triad built on `root` in the key's own scale: root, third and fifth.
bool isChordTone(int degree, int root);

// The chord tone of the triad on `root` nearest to `near`; ties go upward.
int nearestChordTone(int root, int near);

// `degree` moved by whole octaves to lie nearest to `near`.
int nearestOctaveOf(int degree, int near);

// The triad on `root` voiced close around `centre`: every tone within an octave
// window, so chords that follow each other move as little as possible.
std::vector<int> voicedTriad(int root, int centre);

} // namespace music
