/*
 * Wraps the engine sound of one loop slot. start records the user, sets the volume and plays;
 * release undoes this and hands the user back, so the caller can notify it. The engine volume also
 * takes in the base and master volumes, while loudness rests on the request's volume and pan
 * alone.
 */
#include "gameplay/audio/loop_sound_sample.h"

#include "backend/ksound.h"
#include "gameplay/audio/sample_file.h"
#include "gameplay/audio/sound_levels.h"

namespace {

constexpr int engineLoadVolume = 100;
constexpr bool engineFlag = true;

} // namespace

// Loads without log lines: a loop sound has one slot per channel it may take, all from
// the same file. The silence that stands in for a missing file is not looped.
LoopSoundSample::LoopSoundSample(const std::string& soundsFolder, const std::string& fileName, float baseVolume,
                                 const double& masterVolume)
    : sound_(std::make_unique<KSound>()), baseVolume_(baseVolume), masterVolume_(masterVolume)
{
    const SampleFile file = findSampleFile(soundsFolder, fileName);
    const bool loop = file.kind != SampleFile::Silence;
    sound_->loadSampleFile(file.chosen().c_str(), engineLoadVolume, loop, engineFlag);
}

LoopSoundSample::~LoopSoundSample() = default;

void LoopSoundSample::start(float volume, float pan, LoopSoundUser* user)
{
    user_ = user;
    volume_ = unitVolume(volume);
    // Set before the sample starts, so a reused slot does not begin at its former user's volume.
    applyVolume();
    setPan(pan);
    sound_->playSample();
}

void LoopSoundSample::setVolume(float volume)
{
    volume_ = unitVolume(volume);
    applyVolume();
}

void LoopSoundSample::setPan(float pan)
{
    pan_ = clampedPan(pan);
}

LoopSoundUser* LoopSoundSample::release()
{
    LoopSoundUser* user = user_;
    user_ = nullptr;
    sound_->stopSample();
    return user;
}

bool LoopSoundSample::isPlaying()
{
    return sound_->isPlaying();
}

float LoopSoundSample::loudness() const
{
    return soundLoudness(volume_, pan_);
}

const std::string& LoopSoundSample::getLoadedPath() const
{
    return sound_->getName();
}

int LoopSoundSample::getChannel() const
{
    return sound_->getChannel();
}

void LoopSoundSample::applyVolume()
{
    // The master volume is held by reference, so a change to it reaches the engine at the next
    // start or setVolume.
    sound_->setVolume(sampleMixerVolume(baseVolume_, volume_, masterVolume_));
}
