#pragma once
// The cheats as the game world reads them. The cheats live in the gameplay layer above
// the world, which installs its own answers; until it does, every cheat is off.
class WorldSound;

class WorldCheats {
public:
    virtual ~WorldCheats() = default;

    // The player cannot be eaten and takes no damage.
    virtual bool isInvincible() = 0;
    // Eaten things scream instead of playing their eaten sound.
    virtual bool isPersonify() = 0;
    // Eaten things play the cat effect instead of their eaten sound.
    virtual bool isFelinify() = 0;
    // While the left button is held everything is pulled toward the player.
    virtual bool isGravityWell() = 0;
    virtual bool isSuperFast() = 0;
    virtual bool isBigEyes() = 0;
    virtual bool isSmallEyes() = 0;
    virtual bool isWideEyes() = 0;
    virtual bool isCyclops() = 0;
    virtual bool isGoThroughWalls() = 0;
    virtual bool isRainbowGoo() = 0;
    // The effects "scream", "womanscream" and "cat"; null when the bank lacks them.
    virtual WorldSound* getScreamSound() = 0;
    virtual WorldSound* getWomanScreamSound() = 0;
    virtual WorldSound* getCatSound() = 0;

    // Null brings back the cheats all off. The cheats must outlive their installation.
    static void install(WorldCheats* cheats);
    // Never null.
    static WorldCheats* current();
};
