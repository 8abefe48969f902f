#pragma once
// The piece that repeats behind every menu, "alwaysloop.ogg". It is an ordinary
// looping sample, so it runs on an effect channel and can fade against the level
// music. Advanced once per application update.
#include "framework/core/singleton.h"
#include "gameplay/audio/audio_fade.h"

#include <memory>
#include <string>

class KSound;

class IntroLoop : public Singleton<IntroLoop> {
public:
    // The game's loop from the sounds folder, at the settings' music volume.
    IntroLoop();
    // Another file, for tests and tools.
    explicit IntroLoop(const std::string& path);
    ~IntroLoop();
    IntroLoop(const IntroLoop&) = delete;
    IntroLoop& operator=(const IntroLoop&) = delete;

    // Full volume, no fade; started unless it plays.
    void play();
    // From silence up to full volume over the time; a loop that plays drops to silence
    // and rises again without restarting. At once for 0.
    void fadeIn(double seconds);
    // Down to silence over the time, then stopped; at once for 0.
    void fadeOut(double seconds);
    void updateVolumeFromOptions();
    void update(double seconds);

    bool isFadingIn() const { return direction_ == FadingIn; }
    bool isFadingOut() const { return direction_ == FadingOut; }
    bool isPlaying() const;
    const KSound& getEngineSound() const { return *sound_; }

private:
    enum Direction { NoFade, FadingIn, FadingOut };

    void applyVolume(double fadeFactor);
    void startUnlessPlaying();

    std::unique_ptr<KSound> sound_;
    double volume_ = 1.0;
    Direction direction_ = NoFade;
    AudioFade fade_;
};
