// Every sound effect and loop sound of the game: its name, recipe, versions and level.
#pragma once

#include "content/audio/files/sound_list_xml.h"
#include "content/audio/synth/random.h"
#include "content/audio/synth/signal.h"

#include <string>
#include <vector>

namespace sfx {

using Recipe = synth::Mono (*)(synth::Random&);

struct OneShot {
    const char* name;
    Recipe recipe;
    int versions;  // the game picks one at random each time, and can play several at once
    double volume; // the level the game plays it at
};

struct LoopSound {
    const char* name;
    Recipe recipe;
    int slots; // how many entities can sound it at once
    double volume;
};

const std::vector<OneShot>& oneShots();
const std::vector<LoopSound>& loopSounds();

// The file (without extension) of version `version` (0..) of an effect:
// "puff", "puff_2", "puff_3"...
std::string sampleName(const std::string& effect, int version);

// The sample brought to its level (see effectPeak), starting and ending at exactly zero.
synth::Mono renderOneShot(const OneShot& effect, int version);
// The loop brought to its level; it is left exactly as long as its period.
synth::Mono renderLoop(const LoopSound& loop);
// "silence", the sample the game falls back on when a file is missing.
synth::Mono silence();

// The lists the game reads, matching the files above.
std::vector<synth::EffectListing> effectListings();
std::vector<synth::LoopListing> loopListings();

// Every effect is brought to this peak, or to this average level (root mean square)
// if that is reached first; the volumes in the list then balance them.
constexpr float effectPeak = 0.89f; // -1 dB
constexpr float effectRms = 0.2f;   // -14 dB

constexpr const char* silenceName = "silence";

} // namespace sfx
