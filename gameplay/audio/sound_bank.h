#pragma once
// Every short sound of the game, read once from "soundeffects.xml" in the sounds folder
// and kept loaded for the whole run: one-shot effects and loop sounds, found by name.
// A name the file does not define finds nothing, and its callers play nothing.
//
// A bank is the world's sounds (WorldSounds) from its making to its end, so the game
// set-up makes it before anything of the world looks a sound up.
#include "framework/core/singleton.h"
#include "gameplay/audio/loop_sound.h"
#include "gameplay/audio/sound_effect.h"
#include "world/host/world_sounds.h"

#include <map>
#include <memory>
#include <string>

class SoundBank : public Singleton<SoundBank>, public WorldSounds {
public:
    // The game's sounds folder, at the settings' effect volume.
    SoundBank();
    // Another folder, for tests and tools.
    explicit SoundBank(const std::string& soundsFolder);
    ~SoundBank() override;
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    SoundEffect* findSound(const std::string& name) override;
    LoopSound* findLoopSound(const std::string& name) override;

    // The settings' effect volume again; what plays now keeps its volume until it is
    // next played or set.
    void updateVolume();
    void stopAllLoops();

    double getMasterVolume() const { return masterVolume_; }
    // Every sample's mixer volume follows it.
    const double& masterVolumeSource() const { return masterVolume_; }

    // The file's reader fills the bank; a later definition of a name replaces (and
    // frees) the earlier one.
    void defineSound(const std::string& name, std::unique_ptr<SoundEffect> sound);
    void defineLoopSound(const std::string& name, std::unique_ptr<LoopSound> loop);

private:
    double masterVolume_ = 1.0;
    std::map<std::string, std::unique_ptr<SoundEffect>> sounds_;
    std::map<std::string, std::unique_ptr<LoopSound>> loops_;
};
