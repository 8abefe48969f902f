/*
 * Shares a fixed set of slots among users by loudness. play first lets a user that still holds its
 * slot change it in place, then looks for a slot that is not playing, and last takes the quietest
 * slot if the request is louder.
 */
#include "gameplay/audio/loop_sound.h"

#include "gameplay/audio/loop_sound_sample.h"
#include "gameplay/audio/sound_levels.h"
#include "world/sound_user.h"

#include <algorithm>

LoopSound::LoopSound(const std::string& soundsFolder, const std::string& fileName, int slotCount, float baseVolume,
                     const double& masterVolume)
    : baseVolume_(baseVolume)
{
    const int count = std::clamp(slotCount, 0, maxSlots);
    for (int i = 0; i < count; ++i)
        slots_.push_back(std::make_unique<LoopSoundSample>(soundsFolder, fileName, baseVolume, masterVolume));
}

LoopSound::~LoopSound() = default;

int LoopSound::play(float volume, float pan, int slot, LoopSoundUser* user)
{
    if (!isSlot(slot))
        slot = noSlot;
    const float loudness = soundLoudness(volume, pan);
    if (loudness < minLoudness) {
        stop(slot);
        return noSlot;
    }
    // The user is compared because the slot may have gone to a louder one since; the request then
    // goes on as a new one.
    if (slot != noSlot && getSlot(slot).getUser() == user) {
        LoopSoundSample& held = getSlot(slot);
        held.setVolume(volume);
        held.setPan(pan);
        return slot;
    }
    int chosen = freeSlot();
    if (chosen == noSlot) {
        const int quietest = quietestSlot();
        // An equal request does not displace: 0.5 against a quietest slot of 0.5 gets noSlot, so
        // two equal users do not take the slot from each other in turn. quietest is noSlot only
        // when there are no slots.
        if (quietest == noSlot || !(getSlot(quietest).loudness() < loudness))
            return noSlot;
        chosen = quietest;
    }
    getSlot(chosen).start(volume, pan, user);
    return chosen;
}

// The slot is emptied before its user hears of it, so a user that asks again from its
// callback finds the slot free.
void LoopSound::stop(int slot)
{
    if (!isSlot(slot))
        return;
    if (LoopSoundUser* user = getSlot(slot).release())
        user->onLoopSoundReleased(slot);
}

void LoopSound::stopAll()
{
    for (int slot = 0; slot < getSlotCount(); ++slot)
        stop(slot);
}

int LoopSound::freeSlot()
{
    for (int slot = 0; slot < getSlotCount(); ++slot) {
        if (!getSlot(slot).isPlaying())
            return slot;
    }
    return noSlot;
}

// The first in list order wins a tie.
int LoopSound::quietestSlot() const
{
    int quietest = noSlot;
    for (int slot = 0; slot < getSlotCount(); ++slot) {
        if (quietest == noSlot || getSlot(slot).loudness() < getSlot(quietest).loudness())
            quietest = slot;
    }
    return quietest;
}
