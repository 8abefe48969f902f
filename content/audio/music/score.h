// A piece of music written out: notes for each instrument and drum hits, in beats.
#pragma once

#include <vector>

namespace music {

enum class Voice { Pluck, Mallet, MusicBox, Flute, SquareLead, Brass, Pad, Organ, Chip, SynthBass, RoundBass };

enum class Drum { Kick, Snare, Rim, Clap, HatClosed, HatOpen, Shaker, TomLow, TomHigh, Crash };

struct Note {
    double beat = 0.0;
    double length = 1.0; // beats the key is held
    int pitch = 60;      // note number
    float velocity = 0.8f;
};

struct Hit {
    double beat = 0.0;
    Drum drum = Drum::Kick;
    float velocity = 0.8f;
};

struct Part {
    Voice voice = Voice::Pluck;
    float gain = 1.0f;
    float pan = 0.0f;  // -1 left .. 1 right
    float room = 0.2f; // how much of it goes to the room
    float echo = 0.0f; // how much of it goes to the echo
    std::vector<Note> notes;
};

struct Score {
    double tempo = 120.0; // beats a minute
    double swing = 0.5;   // where the off-beat quaver falls within a beat: 0.5 straight, 2/3 a full swing
    int beatsPerBar = 4;
    double lengthBeats = 0.0;
    std::vector<Part> parts;
    std::vector<Hit> hits;
    float drumGain = 1.0f;
    float drumRoom = 0.1f;
    float roomSize = 0.75f;
    double echoBeats = 0.75;
};

} // namespace music
