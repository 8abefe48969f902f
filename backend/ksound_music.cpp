// Music: the table of preloaded streams, selecting one by path, and the one music
// channel SDL_mixer has. Main thread only.
#include "backend/ksound.h"

#include "backend/kptk.h"

#include <SDL_mixer.h>

#include <array>
#include <cstring>
#include <string>

namespace {

struct MusicSlot {
    bool used = false;
    std::string path;
    Mix_Music* music = nullptr; // null when the file failed to load
};

std::array<MusicSlot, KSound::kMusicSlotCount> preloaded;
Mix_Music* currentMusic = nullptr;

MusicSlot* slotFor(const char* path)
{
    for (MusicSlot& slot : preloaded)
        if (slot.used && slot.path == path)
            return &slot;
    return nullptr;
}

MusicSlot* freeSlot()
{
    for (MusicSlot& slot : preloaded)
        if (!slot.used)
            return &slot;
    return nullptr;
}

} // namespace

void KSound::preloadMusic(const char* path)
{
    if (!path) {
        KPTK::logText("Failed to load file %s", "(null)");
        return;
    }
    if (slotFor(path)) {
        KPTK::logText("Already have %s", path);
        return;
    }
    MusicSlot* slot = freeSlot();
    if (!slot) {
        KPTK::logText("Out of preloadedMusic slots");
        return;
    }
    slot->used = true;
    slot->path = path;
    slot->music = Mix_LoadMUS(path);
    if (!slot->music)
        KPTK::logText("Failed to load file %s", path);
}

int KSound::preloadedMusicCount()
{
    int count = 0;
    for (const MusicSlot& slot : preloaded)
        count += slot.used ? 1 : 0;
    return count;
}

bool KSound::loadStreamFromPtr(const char* path)
{
    const MusicSlot* slot = path ? slotFor(path) : nullptr;
    if (!slot) {
        KPTK::logText("Music needs to be preloaded %s", path ? path : "(null)");
        return false;
    }
    name_ = path;
    music_ = slot->music;
    return true;
}

bool KSound::isPlayingMusic() const
{
    return music_ && Mix_PlayingMusic() && currentMusic == music_;
}

void KSound::playMusic(bool loop)
{
    if (!music_)
        return;
    Mix_PlayMusic(music_, loop ? -1 : 1);
    currentMusic = music_;
    Mix_VolumeMusic(mixerVolume());
}

// There is one music channel: any sound stops it, whatever music it selected.
void KSound::stopMusic()
{
    if (!Mix_PlayingMusic())
        return;
    Mix_HaltMusic();
    Mix_PauseMusic();
    Mix_RewindMusic();
}
