/*
 * Plays one looping sample and moves its volume along a fade. play, fadeIn and fadeOut set the
 * direction and start or cancel the fade clock; update then advances the clock, turns its progress
 * into a volume factor and clears the direction at the end.
 */
#include "gameplay/audio/intro_loop.h"

#include "backend/kptk.h"
#include "backend/ksound.h"
#include "framework/core/misc_helpers.h"
#include "framework/data/paths.h"
#include "gameplay/audio/audio_settings.h"
#include "gameplay/audio/sound_levels.h"

namespace {

const char* const loopName = "alwaysloop.ogg";
constexpr int engineLoadVolume = 100;
constexpr bool looping = true;
constexpr bool engineFlag = true;
constexpr double fullVolume = 1.0;
constexpr double silence = 0.0;

} // namespace

IntroLoop::IntroLoop() : IntroLoop(Paths::instance()->soundsFolder() + loopName)
{
}

IntroLoop::IntroLoop(const std::string& path) : sound_(std::make_unique<KSound>())
{
    // Only stored here; play and fadeIn send it to the engine before they start the sample.
    volume_ = musicVolumeSetting();
    KPTK::logText("introloop pathname: %s", path.c_str());
    KPTK::logText("%s", fileExists(path) ? "file exists" : "file doesn't exists!!!!");
    if (!sound_->loadSampleFile(path.c_str(), engineLoadVolume, looping, engineFlag))
        KPTK::logText("intro loop failed to load");
}

IntroLoop::~IntroLoop()
{
    KPTK::logText("IntroLoop delete kSound");
}

void IntroLoop::play()
{
    direction_ = NoFade;
    fade_.cancel();
    applyVolume(fullVolume);
    startUnlessPlaying();
}

void IntroLoop::fadeIn(double seconds)
{
    // The negated test also catches a NaN time, which compares false with everything.
    if (!(seconds > 0.0)) {
        play();
        return;
    }
    direction_ = FadingIn;
    fade_.start(seconds);
    applyVolume(silence);
    // A loop that holds its channel only takes the new volume.
    sound_->playSample();
}

void IntroLoop::fadeOut(double seconds)
{
    if (!(seconds > 0.0)) {
        direction_ = NoFade;
        fade_.cancel();
        sound_->stopSample();
        return;
    }
    // Only the clock starts here; the volume first drops at the next update. After 0.5 s of a 2 s
    // fade the factor is 1 - 0.25 = 0.75.
    direction_ = FadingOut;
    fade_.start(seconds);
}

void IntroLoop::updateVolumeFromOptions()
{
    volume_ = musicVolumeSetting();
    applyVolume(fullVolume);
}

void IntroLoop::update(double seconds)
{
    if (direction_ == NoFade)
        return;
    fade_.advance(seconds);
    const double progress = fade_.progress();
    applyVolume(direction_ == FadingOut ? 1.0 - progress : progress);
    // The last volume is already set by now: a finished fade has progress 1, so a fade-in ends at
    // full volume and a fade-out at silence before the sample stops.
    if (!fade_.isDone())
        return;
    if (direction_ == FadingOut)
        sound_->stopSample();
    direction_ = NoFade;
    fade_.cancel();
}

bool IntroLoop::isPlaying() const
{
    return sound_->isPlaying();
}

void IntroLoop::applyVolume(double fadeFactor)
{
    sound_->setVolume(musicEngineVolume(fadeFactor, volume_));
}

void IntroLoop::startUnlessPlaying()
{
    if (!sound_->isPlaying())
        sound_->playSample();
}
