/*
 * Holds the tables of one-shot effects and loops and turns their entries into finished sounds.
 * Each render seeds its own random generator from the sample's name, runs the recipe and levels
 * the result, so a sound does not depend on what was rendered before it. The listings are built
 * from the same tables, and one-shots take their names from sampleName on both sides, so listed
 * and rendered names agree.
 */
#include "content/audio/effects/effect_catalogue.h"

#include "content/audio/effects/recipes.h"

#include <algorithm>
#include <cmath>

namespace sfx {

namespace {

constexpr double edgeFadeIn = 0.001;
constexpr double edgeFadeOut = 0.005;
constexpr double silenceSeconds = 0.1;

float rms(const synth::Mono& sound)
{
    // Summed in double, because a float total would lose small squares in a long sound.
    double sum = 0.0;
    for (float s : sound)
        sum += static_cast<double>(s) * s;
    return sound.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(sound.size())));
}

// Up to the peak, but no louder on average than the loudest effects should be: a
// steady tone at full peak would drown a short crunch at the same peak.
void level(synth::Mono& sound)
{
    const float loudest = synth::peak(sound);
    const float average = rms(sound);
    // Silence has no level to raise, and its peak and average would both be divisors of zero
    // below.
    if (loudest <= 0.0f)
        return;
    // The smaller gain wins, so the result exceeds neither limit. A short, spiky sound is usually
    // held by its peak, a steady tone by its average.
    synth::scale(sound, std::min(effectPeak / loudest, effectRms / average));
}

} // namespace

const std::vector<OneShot>& oneShots()
{
    // The first nine are the names the game's own code plays; entity definitions
    // name the rest.
    static const std::vector<OneShot> all = {
        {"puff", puff, 4, 0.7},
        {"yumyum", yumYum, 2, 0.8},
        {"levelcomplete", levelComplete, 1, 0.9},
        {"clock", clockTick, 1, 0.8},
        {"buzz", buzz, 1, 0.6},
        {"click", click, 1, 0.6},
        {"scream", scream, 2, 0.8},
        {"womanscream", womanScream, 2, 0.8},
        {"cat", cat, 2, 0.8},
        {"explosion", explosion, 2, 1.0},
        {"eat_small", eatSmall, 3, 0.6},
        {"eat_squeak", eatSqueak, 3, 0.6},
        {"eat_crunch", eatCrunch, 3, 0.7},
        {"eat_squish", eatSquish, 2, 0.7},
        {"eat_gulp", eatGulp, 2, 0.8},
        {"bite", bite, 2, 0.7},
        {"zap", zap, 2, 0.7},
        {"shoot", shoot, 2, 0.6},
        {"hurt", hurt, 2, 0.8},
    };
    return all;
}

const std::vector<LoopSound>& loopSounds()
{
    static const std::vector<LoopSound> all = {
        {"hum_loop", humLoop, 3, 0.4},     {"bubble_loop", bubbleLoop, 3, 0.5}, {"engine_loop", engineLoop, 4, 0.5},
        {"wings_loop", wingsLoop, 3, 0.4}, {"siren_loop", sirenLoop, 2, 0.5},
    };
    return all;
}

std::string sampleName(const std::string& effect, int version)
{
    // Version 0 keeps the plain name and the rest count from 2: "cat", then "cat_2". The name is
    // also the seed, so renaming an effect changes how it sounds.
    return version == 0 ? effect : effect + "_" + std::to_string(version + 1);
}

synth::Mono renderOneShot(const OneShot& effect, int version)
{
    synth::Random random(synth::seedFor(sampleName(effect.name, version)));
    synth::Mono sound = effect.recipe(random);
    synth::fadeIn(sound, edgeFadeIn);
    synth::fadeOut(sound, edgeFadeOut);
    // Levelled last, so that the peak and average are measured on the sound as faded.
    level(sound);
    return sound;
}

// Unlike a one-shot, a loop gets no edge fades, which would be heard as a dip at each repeat.
synth::Mono renderLoop(const LoopSound& loop)
{
    synth::Random random(synth::seedFor(loop.name));
    synth::Mono sound = loop.recipe(random);
    level(sound);
    return sound;
}

synth::Mono silence()
{
    return synth::Mono(synth::samplesFor(silenceSeconds), 0.0f);
}

std::vector<synth::EffectListing> effectListings()
{
    std::vector<synth::EffectListing> out;
    for (const OneShot& effect : oneShots()) {
        synth::EffectListing listing{effect.name, {}};
        for (int v = 0; v < effect.versions; ++v)
            listing.samples.push_back({sampleName(effect.name, v), effect.volume});
        out.push_back(listing);
    }
    return out;
}

std::vector<synth::LoopListing> loopListings()
{
    std::vector<synth::LoopListing> out;
    for (const LoopSound& loop : loopSounds())
        out.push_back({loop.name, loop.name, loop.slots, loop.volume});
    return out;
}

} // namespace sfx
