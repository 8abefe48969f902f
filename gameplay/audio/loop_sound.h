#pragma once
// A looping sound that many entities may carry at once, with a fixed number of slots
// (mixer channels) among them: the loudest requests hold the slots.
//
// A user asks every update with the slot index its previous request answered (-1 at
// first) and keeps the answer. It keeps its slot while it stays loud enough, and loses
// it to a louder user (without being told: its next request finds the slot taken and
// looks again), to a request too quiet, to stop or to stopAll (these tell it through
// LoopSoundUser::onLoopSoundReleased).
#include "backend/ksound.h"
#include "world/host/world_sounds.h"

#include <memory>
#include <string>
#include <vector>

class LoopSoundSample;
class LoopSoundUser;

class LoopSound : public WorldLoopSound {
public:
    static constexpr int noSlot = kNoSlot;
    // One loop sound could not take more channels than the mixer has.
    static constexpr int maxSlots = KSound::kChannelCount;
    // Requests quieter than this give up their slot.
    static constexpr float minLoudness = 0.1f;

    // slotCount is kept to 0..maxSlots; a loop sound without slots plays nothing.
    LoopSound(const std::string& soundsFolder, const std::string& fileName, int slotCount, float baseVolume,
              const double& masterVolume);
    ~LoopSound() override;
    LoopSound(const LoopSound&) = delete;
    LoopSound& operator=(const LoopSound&) = delete;

    // The slot user now holds, or noSlot. A slot number out of range counts as none.
    int play(float volume, float pan, int slot, LoopSoundUser* user) override;
    // Tells the slot's user, if any, and stops the slot; a slot out of range is ignored.
    void stop(int slot) override;
    void stopAll();

    int getSlotCount() const { return static_cast<int>(slots_.size()); }
    LoopSoundSample& getSlot(int slot) const { return *slots_.at(static_cast<size_t>(slot)); }
    float getBaseVolume() const { return baseVolume_; }

private:
    bool isSlot(int slot) const { return slot >= 0 && slot < getSlotCount(); }
    int freeSlot();
    int quietestSlot() const;

    std::vector<std::unique_ptr<LoopSoundSample>> slots_;
    float baseVolume_;
};
