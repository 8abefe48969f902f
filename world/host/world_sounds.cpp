/*
 * Hands out the installed sound bank, or a silent one whose lookups answer null, so callers need
 * not check the bank but must check each sound they look up.
 */
#include "world/host/world_sounds.h"

namespace {

class Silence : public WorldSounds {
public:
    WorldSound* findSound(const std::string&) override { return nullptr; }
    WorldLoopSound* findLoopSound(const std::string&) override { return nullptr; }
};

WorldSounds*& installedSounds()
{
    static WorldSounds* sounds = nullptr;
    return sounds;
}

} // namespace

void WorldSounds::install(WorldSounds* sounds)
{
    installedSounds() = sounds;
}

WorldSounds* WorldSounds::current()
{
    static Silence silence;
    WorldSounds* sounds = installedSounds();
    return sounds ? sounds : &silence;
}
