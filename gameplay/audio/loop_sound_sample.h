#pragma once
// One slot of a loop sound: its own looping engine sound, the values it plays with and
// the user that holds it. A slot whose sound found no free mixer channel is held but
// silent, and counts as free when another request looks for a slot.
#include <memory>
#include <string>

class KSound;
class LoopSoundUser;

class LoopSoundSample {
public:
    // masterVolume belongs to the bank and outlives the slot.
    LoopSoundSample(const std::string& soundsFolder, const std::string& fileName, float baseVolume,
                    const double& masterVolume);
    ~LoopSoundSample();
    LoopSoundSample(const LoopSoundSample&) = delete;
    LoopSoundSample& operator=(const LoopSoundSample&) = delete;

    void start(float volume, float pan, LoopSoundUser* user);
    // The sound goes on; only its loudness changes.
    void setVolume(float volume);
    void setPan(float pan);
    // Forgets the user and stops the sound; answers the user it had.
    LoopSoundUser* release();

    bool isPlaying();
    float loudness() const;
    LoopSoundUser* getUser() const { return user_; }
    const std::string& getLoadedPath() const;
    int getChannel() const;

private:
    void applyVolume();

    std::unique_ptr<KSound> sound_;
    float volume_ = 1.0f;
    float pan_ = 0.0f;
    float baseVolume_;
    const double& masterVolume_;
    LoopSoundUser* user_ = nullptr;
};
