#pragma once
// One sample file of a one-shot effect, loaded once, non-looping. It remembers the
// volume and pan it was last played with, which is how loud it counts while it plays.
#include <memory>
#include <string>

class KSound;

class SoundSample {
public:
    // masterVolume belongs to the bank and outlives the sample.
    SoundSample(const std::string& soundsFolder, const std::string& fileName, float baseVolume,
                const double& masterVolume);
    ~SoundSample();
    SoundSample(const SoundSample&) = delete;
    SoundSample& operator=(const SoundSample&) = delete;

    // Restarts the sample from its beginning with these values.
    void play(float volume, float pan);
    bool isPlaying();
    void stop();

    // The loudness of the values it was last played with.
    float loudness() const;
    float getBaseVolume() const { return baseVolume_; }
    // The file the engine sound was loaded from.
    const std::string& getLoadedPath() const;
    int getChannel() const;

private:
    void load(const std::string& soundsFolder, const std::string& fileName);

    std::unique_ptr<KSound> sound_;
    float volume_ = 1.0f;
    float pan_ = 0.0f;
    float baseVolume_;
    const double& masterVolume_;
};
