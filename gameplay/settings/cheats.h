#pragma once
// The cheat switches, the unlock flags and the reader of typed cheat codes. Nothing of
// it is saved: every run starts with all cheats off. While it lives it is the world's
// cheats (WorldCheats) and the level progress asks it whether a result may be kept.
#include "framework/core/singleton.h"
#include "world/host/world_cheats.h"

#include <functional>
#include <string>

class SoundBank;
class SoundEffect;

namespace OGUI {
struct Event;
}

class Cheats : public Singleton<Cheats>, public WorldCheats {
public:
    // The typed-code buffer holds this many of the last accepted characters.
    static constexpr std::size_t typedLength = 8;

    Cheats();
    ~Cheats() override;
    Cheats(const Cheats&) = delete;
    Cheats& operator=(const Cheats&) = delete;

    void setWideEyes(bool on) { wideEyes_ = on; }
    void setSmallEyes(bool on) { smallEyes_ = on; }
    void setBigEyes(bool on) { bigEyes_ = on; }
    void setCyclops(bool on) { cyclops_ = on; }
    void setPersonify(bool on) { personify_ = on; }
    void setFelinify(bool on) { felinify_ = on; }
    void setRainbowGoo(bool on) { rainbowGoo_ = on; }
    void setSuperFast(bool on) { superFast_ = on; }
    void setGoThroughWalls(bool on) { goThroughWalls_ = on; }
    void setInvincible(bool on) { invincible_ = on; }
    void setGravityWell(bool on) { gravityWell_ = on; }

    bool isWideEyes() override { return wideEyes_; }
    bool isSmallEyes() override { return smallEyes_; }
    bool isBigEyes() override { return bigEyes_; }
    bool isCyclops() override { return cyclops_; }
    bool isPersonify() override { return personify_; }
    bool isFelinify() override { return felinify_; }
    bool isRainbowGoo() override { return rainbowGoo_; }
    bool isSuperFast() override { return superFast_; }
    bool isGoThroughWalls() override { return goThroughWalls_; }
    bool isInvincible() override { return invincible_; }
    bool isGravityWell() override { return gravityWell_; }

    bool areAllLevelsUnlocked() const { return allLevelsUnlocked_; }
    bool areAllCheatsUnlocked() const { return allCheatsUnlocked_; }

    // Latches cheated when a cheat that changes the play is on; switching it off again
    // does not give the level back. True when the level's result may be kept.
    bool progressCanBeSaved();
    // A new level starts uncheated.
    void clearCheated() { cheated_ = false; }

    // Every input event; only typed characters count.
    void onKeyEvent(const OGUI::Event& event);
    const std::string& getTyped() const { return typed_; }

    // The level progress's question while cheats exist; it stays safe to ask after
    // they are gone.
    static std::function<bool()> cheatsProgressCheck();

    // From the sound bank, made if it is not yet.
    void loadScreamSounds();
    void loadScreamSounds(SoundBank& bank);
    WorldSound* getScreamSound() override;
    WorldSound* getWomanScreamSound() override;
    WorldSound* getCatSound() override;

private:
    bool isGameplayCheatOn() const;
    // True when the buffer held a code, which then acted.
    bool runTypedCode();
    void growPlayer(double factor);
    void giveTimeBack();
    void unlockLevels();
    void writeMedalTimes();
    void showVersion();
    void unlockCheats();

    std::string typed_ = std::string(typedLength, ' ');
    bool allLevelsUnlocked_ = false;
    bool allCheatsUnlocked_ = false;
    bool wideEyes_ = false;
    bool smallEyes_ = false;
    bool bigEyes_ = false;
    bool cyclops_ = false;
    bool personify_ = false;
    bool felinify_ = false;
    bool rainbowGoo_ = false;
    bool superFast_ = false;
    bool goThroughWalls_ = false;
    bool invincible_ = false;
    bool gravityWell_ = false;
    bool cheated_ = false;
    SoundEffect* scream_ = nullptr;
    SoundEffect* womanScream_ = nullptr;
    SoundEffect* cat_ = nullptr;
};
