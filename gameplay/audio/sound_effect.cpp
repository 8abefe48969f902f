/*
 * Plays one request on one of the owned samples. play drops requests that are too quiet, then
 * takes a free sample, and only when none is free compares loudness to decide whether the quietest
 * gives way.
 */
#include "gameplay/audio/sound_effect.h"

#include "framework/core/random.h"
#include "gameplay/audio/sound_levels.h"
#include "gameplay/audio/sound_sample.h"
#include "gameplay/audio/sound_trace.h"

SoundEffect::SoundEffect(std::string name) : name_(std::move(name))
{
}

SoundEffect::~SoundEffect()
{
    soundTrace("delete SoundEffect");
}

void SoundEffect::addSample(std::unique_ptr<SoundSample> sample)
{
    if (sample)
        samples_.push_back(std::move(sample));
}

void SoundEffect::play(float volume, float pan)
{
    soundTrace("SoundEffect::play " + name_);
    const float loudness = soundLoudness(volume, pan);
    // At pan 1 a volume of 0.08 counts 0.04 and is dropped; centred it counts 0.08 and plays. The
    // empty check also guards the searches below, which need at least one sample.
    if (loudness < minLoudness || samples_.empty())
        return;
    if (SoundSample* sample = freeSample()) {
        soundTrace("before play");
        sample->play(volume, pan);
        soundTrace("after play");
        return;
    }
    SoundSample& quietest = quietestSample();
    // Strictly quieter: at equal loudness the running sample plays on and the request is lost.
    if (quietest.loudness() < loudness)
        quietest.play(volume, pan);
}

// The search starts at a random sample, so repeated plays spread over the set.
SoundSample* SoundEffect::freeSample()
{
    const int count = getSampleCount();
    const int start = randomInt(0, count);
    for (int i = 0; i < count; ++i) {
        // The modulo wraps the walk, so each sample is tested once: with 3 samples and start 2 the
        // order is 2, 0, 1.
        SoundSample& sample = *samples_[static_cast<size_t>((start + i) % count)];
        if (!sample.isPlaying())
            return &sample;
    }
    return nullptr;
}

// The first in list order wins a tie.
SoundSample& SoundEffect::quietestSample()
{
    SoundSample* quietest = samples_.front().get();
    for (const auto& sample : samples_) {
        if (sample->loudness() < quietest->loudness())
            quietest = sample.get();
    }
    return *quietest;
}

bool SoundEffect::isPlaying()
{
    for (const auto& sample : samples_) {
        if (sample->isPlaying())
            return true;
    }
    return false;
}

void SoundEffect::stopAllSamples()
{
    soundTrace("SoundEffect::stopAllSamples");
    for (const auto& sample : samples_)
        sample->stop();
}
