/*
 * Wraps one engine sound. The constructor resolves the name to a file and loads it; each play then
 * stores the clamped request, sets the mixer volume and starts the sound. The stored values are
 * what loudness reports when SoundEffect looks for the quietest sample.
 */
#include "gameplay/audio/sound_sample.h"

#include "backend/kptk.h"
#include "backend/ksound.h"
#include "gameplay/audio/sample_file.h"
#include "gameplay/audio/sound_levels.h"
#include "gameplay/audio/sound_trace.h"

namespace {

constexpr int engineLoadVolume = 100;
constexpr bool oneShot = false;
constexpr bool engineFlag = true;

bool loadInto(KSound& sound, const std::string& path)
{
    return sound.loadSampleFile(path.c_str(), engineLoadVolume, oneShot, engineFlag);
}

} // namespace

SoundSample::SoundSample(const std::string& soundsFolder, const std::string& fileName, float baseVolume,
                         const double& masterVolume)
    : sound_(std::make_unique<KSound>()), baseVolume_(baseVolume), masterVolume_(masterVolume)
{
    load(soundsFolder, fileName);
}

// Defined here because the header only declares KSound, and unique_ptr needs the full type to
// delete it.
SoundSample::~SoundSample() = default;

// These lines are written whatever the trace switch says: they are how a missing or
// broken sound file shows in the log.
void SoundSample::load(const std::string& soundsFolder, const std::string& fileName)
{
    KPTK::logText("SoundSample::SoundSample: %s", fileName.c_str());
    const SampleFile file = findSampleFile(soundsFolder, fileName);
    KPTK::logText("pathname: %s", file.stem.c_str());
    if (file.kind == SampleFile::Wav) {
        KPTK::logText("pathnameWAV: %s", file.wav.c_str());
        // A failed load is only logged; the object stays in its effect's set and can still be
        // picked.
        if (!loadInto(*sound_, file.wav))
            KPTK::logText("wav load failed!!!");
        return;
    }
    // Also reached for Silence, so the log of a missing sample shows the ogg path before the
    // silence path.
    KPTK::logText("pathnameOGG: %s", file.ogg.c_str());
    if (file.kind == SampleFile::Ogg) {
        if (!loadInto(*sound_, file.ogg))
            KPTK::logText("ogg load failed!!!");
        return;
    }
    KPTK::logText("silencePathname: %s", file.silence.c_str());
    if (!loadInto(*sound_, file.silence))
        KPTK::logText("silence load failed!!!");
}

void SoundSample::play(float volume, float pan)
{
    soundTrace("SoundSample::play");
    // Clamped before storing, so a request of volume 1.5 is remembered as 1.
    volume_ = unitVolume(volume);
    pan_ = clampedPan(pan);
    soundTrace("setVolume");
    // The master volume is read anew on each play: base 0.8, volume 0.5 and master 1 give 40. Set
    // before the start, so the sound begins at its own level.
    sound_->setVolume(sampleMixerVolume(baseVolume_, volume_, masterVolume_));
    soundTrace("playSample");
    sound_->playSample();
}

bool SoundSample::isPlaying()
{
    return sound_->isPlaying();
}

void SoundSample::stop()
{
    soundTrace("stopSample");
    sound_->stopSample();
}

float SoundSample::loudness() const
{
    // stop does not reset these values, and before the first play the defaults 1 and 0 count as
    // loudness 1.
    return soundLoudness(volume_, pan_);
}

const std::string& SoundSample::getLoadedPath() const
{
    return sound_->getName();
}

int SoundSample::getChannel() const
{
    return sound_->getChannel();
}
