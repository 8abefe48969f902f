/*
 * Gives the world one place to ask which cheats are on. Until something is installed, a fallback
 * answers no to every cheat and null for every sound, so callers can query current() without
 * checking it first. The answers are asked for on each call, not stored here.
 */
#include "world/host/world_cheats.h"

namespace {

class NoCheats : public WorldCheats {
public:
    bool isInvincible() override { return false; }
    bool isPersonify() override { return false; }
    bool isFelinify() override { return false; }
    bool isGravityWell() override { return false; }
    bool isSuperFast() override { return false; }
    bool isBigEyes() override { return false; }
    bool isSmallEyes() override { return false; }
    bool isWideEyes() override { return false; }
    bool isCyclops() override { return false; }
    bool isGoThroughWalls() override { return false; }
    bool isRainbowGoo() override { return false; }
    // Callers must be ready for null here even though current() itself always returns an object.
    WorldSound* getScreamSound() override { return nullptr; }
    WorldSound* getWomanScreamSound() override { return nullptr; }
    WorldSound* getCatSound() override { return nullptr; }
};

WorldCheats*& installedCheats()
{
    static WorldCheats* cheats = nullptr;
    return cheats;
}

} // namespace

void WorldCheats::install(WorldCheats* cheats)
{
    installedCheats() = cheats;
}

WorldCheats* WorldCheats::current()
{
    static NoCheats off;
    WorldCheats* cheats = installedCheats();
    return cheats ? cheats : &off;
}
