// Samples on the 16 mixer channels, and the table that tells which sound owns which.
//
// The channel-finished hook runs on SDL's audio thread while SDL holds the audio device
// lock, and on our thread from inside Mix_HaltChannel and Mix_FreeChunk. The table and
// every sound's channel are guarded by one mutex that the hook takes briefly and that is
// never held across a Mix_ call: holding it there would let the hook wait for us while
// we wait for the device lock.
#include "backend/ksound.h"

#include "backend/kptk.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <mutex>

namespace {

std::mutex channelLock;
KSound* channelOwner[KSound::kChannelCount] = {};

bool isOurChannel(int channel)
{
    return channel >= 0 && channel < KSound::kChannelCount;
}

} // namespace

// Reopening the audio device gives SDL_mixer its default channel count again, so the
// count is checked whenever a sound is made while the device is open.
void KSound::setUpMixer()
{
    static const bool hooked = [] {
        Mix_ChannelFinished(&KSound::onChannelFinished);
        return true;
    }();
    (void)hooked;
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) && Mix_AllocateChannels(-1) != kChannelCount)
        Mix_AllocateChannels(kChannelCount);
}

void KSound::onChannelFinished(int channel)
{
    if (!isOurChannel(channel))
        return;
    std::lock_guard<std::mutex> guard(channelLock);
    if (KSound* owner = channelOwner[channel]) {
        owner->channel_ = -1;
        channelOwner[channel] = nullptr;
    }
}

KSound::KSound()
{
    setUpMixer();
}

KSound::~KSound()
{
    releaseChunk();
    music_ = nullptr;
}

int KSound::getChannel() const
{
    std::lock_guard<std::mutex> guard(channelLock);
    return channel_;
}

// A channel number whose table entry went to another sound is stale and forgotten here,
// so it can never halt or change another sound's sample.
int KSound::ownedChannel()
{
    std::lock_guard<std::mutex> guard(channelLock);
    if (isOurChannel(channel_) && channelOwner[channel_] == this)
        return channel_;
    channel_ = -1;
    return -1;
}

void KSound::releaseChannel(int channel)
{
    std::lock_guard<std::mutex> guard(channelLock);
    if (isOurChannel(channel) && channelOwner[channel] == this)
        channelOwner[channel] = nullptr;
    channel_ = -1;
}

// The table entry goes first, so the hook that Mix_FreeChunk runs never reaches a sound
// that is being destroyed.
void KSound::releaseChunk()
{
    releaseChannel(ownedChannel());
    if (chunk_)
        Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

bool KSound::loadSampleFile(const char* path, int, bool loop, bool)
{
    releaseChunk();
    name_ = path ? path : "";
    loop_ = loop;
    chunk_ = path ? Mix_LoadWAV(path) : nullptr;
    if (!chunk_) {
        KPTK::logText("Fialed to load file %s", name_.c_str());
        return false;
    }
    return true;
}

void KSound::setVolume(int percent)
{
    volume_ = std::clamp(static_cast<float>(percent) / 100.0f, 0.0f, 1.0f);
    if (chunk_) {
        const int channel = ownedChannel();
        if (channel >= 0)
            Mix_Volume(channel, mixerVolume());
    }
    if (music_)
        Mix_VolumeMusic(mixerVolume());
}

void KSound::playSample()
{
    if (!chunk_)
        return;
    const int held = ownedChannel();
    if (held >= 0 && loop_) {
        Mix_Volume(held, mixerVolume());
        return;
    }
    if (held >= 0)
        stopSample();
    const int channel = Mix_PlayChannel(-1, chunk_, loop_ ? -1 : 0);
    if (!isOurChannel(channel))
        return;
    {
        // Should the sample already have played out, the entry is stale and harmless:
        // the channel is idle and the next sound to get it takes the entry over.
        std::lock_guard<std::mutex> guard(channelLock);
        channelOwner[channel] = this;
        channel_ = channel;
    }
    Mix_Volume(channel, mixerVolume());
}

void KSound::stopSample()
{
    if (!chunk_)
        return;
    const int channel = ownedChannel();
    if (channel >= 0)
        Mix_HaltChannel(channel);
    releaseChannel(channel);
}

bool KSound::isPlaying()
{
    if (chunk_) {
        const int channel = ownedChannel();
        if (channel >= 0 && Mix_Playing(channel))
            return true;
    }
    return isPlayingMusic();
}

void KSound::initStream()
{
    KPTK::logText("!!!KSound::initStream stub.");
}

void KSound::pause()
{
    KPTK::logText("!!!KSound::pause stub.");
}
