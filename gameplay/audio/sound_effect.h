#pragma once
// A one-shot effect: a named set of samples, one of which is chosen per play. A free
// sample is preferred; when all play, the quietest is restarted if the new request is
// louder than it.
#include "world/host/world_sounds.h"

#include <memory>
#include <string>
#include <vector>

class SoundSample;

class SoundEffect : public WorldSound {
public:
    // Requests quieter than this are not worth a mixer channel.
    static constexpr float minLoudness = 0.05f;

    explicit SoundEffect(std::string name);
    ~SoundEffect() override;
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;

    void addSample(std::unique_ptr<SoundSample> sample);

    // volume 0..1, pan -1 (left) to 1 (right); the pan only counts toward loudness.
    void play(float volume, float pan) override;
    bool isPlaying() override;
    void stopAllSamples() override;

    const std::string& getName() const { return name_; }
    int getSampleCount() const { return static_cast<int>(samples_.size()); }
    SoundSample& getSample(int index) { return *samples_.at(static_cast<size_t>(index)); }

private:
    SoundSample* freeSample();
    SoundSample& quietestSample();

    std::string name_;
    std::vector<std::unique_ptr<SoundSample>> samples_;
};
