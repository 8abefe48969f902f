// What a piece is to be: its key, speed, band, styles and sections. The arranger
// writes the notes from it.
#pragma once

#include "content/audio/music/accompaniment.h"
#include "content/audio/music/grooves.h"
#include "content/audio/music/melody.h"
#include "content/audio/music/score.h"
#include "content/audio/music/section.h"
#include "content/audio/music/theory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace music {

struct Band {
    Voice lead = Voice::Pluck;
    Voice answer = Voice::Mallet; // takes the tune in variations
    Voice comp = Voice::Organ;
    Voice bass = Voice::RoundBass;
    bool pad = false; // soft held chords under everything
};

struct SongPlan {
    std::string file; // in the sounds folder
    std::uint64_t seed = 1;
    Key key; // the tonic in the tune's octave
    double tempo = 120.0;
    double swing = 0.5; // see Score::swing
    Band band;
    Pace pace = Pace::Lively;
    MelodyRange range;
    BassStyle bass = BassStyle::Bounce;
    CompStyle comp = CompStyle::Stabs;
    int compOctave = -1;
    GrooveStyle groove = GrooveStyle::Bouncy;
    std::vector<Section> sections;
    bool loops = false; // played round and round: no start or end, the tail wrapped round
};

// The number of bars in the plan.
int barCount(const SongPlan& plan);

} // namespace music
