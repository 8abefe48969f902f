// The text of "soundeffects.xml", the list of effects and loop sounds the game reads.
#pragma once

#include <string>
#include <vector>

namespace synth {

struct SampleListing {
    std::string file; // without extension, relative to the sounds folder
    double volume = 1.0;
};

struct EffectListing {
    std::string name;
    std::vector<SampleListing> samples; // the game picks one of them each time
};

struct LoopListing {
    std::string name;
    std::string file;
    int slots = 1; // how many entities can sound it at once
    double volume = 1.0;
};

std::string soundEffectsXml(const std::vector<EffectListing>& effects, const std::vector<LoopListing>& loops);

} // namespace synth
