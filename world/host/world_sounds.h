#pragma once
// The sounds the game world plays. The sound bank lives in the gameplay layer above
// the world: its one-shot effects implement WorldSound, its loop sounds
// WorldLoopSound, and the bank itself WorldSounds, which it installs. Until it does,
// every lookup finds nothing and the world stays silent.
#include <string>

class LoopSoundUser;

// A one-shot effect.
class WorldSound {
public:
    virtual ~WorldSound() = default;
    // volume 0..1, pan -1 (left) to 1 (right).
    virtual void play(float volume, float pan) = 0;
    virtual bool isPlaying() = 0;
    virtual void stopAllSamples() = 0;
};

// A looping sound shared by many users, each holding one of its slots.
class WorldLoopSound {
public:
    static constexpr int kNoSlot = -1;

    virtual ~WorldLoopSound() = default;
    // Keeps user's loop going in the slot its last request answered (kNoSlot at first)
    // or another one; answers the slot now held, or kNoSlot when the request is too
    // quiet to hold one (the slot given is then released, and user told).
    virtual int play(float volume, float pan, int slot, LoopSoundUser* user) = 0;
    // Stops the slot and tells its user.
    virtual void stop(int slot) = 0;
};

class WorldSounds {
public:
    virtual ~WorldSounds() = default;
    // Null for a name the bank does not have.
    virtual WorldSound* findSound(const std::string& name) = 0;
    virtual WorldLoopSound* findLoopSound(const std::string& name) = 0;

    // Null brings back silence. The bank must outlive its installation.
    static void install(WorldSounds* sounds);
    // Never null.
    static WorldSounds* current();
};
