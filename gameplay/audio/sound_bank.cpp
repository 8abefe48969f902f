/*
 * Owns the effects and loops in two maps keyed by name and fills them from the sound file while it
 * is constructed. The pointers the find methods return are borrowed: they die with the bank or
 * when their name is defined again.
 */
#include "gameplay/audio/sound_bank.h"

#include "backend/kptk.h"
#include "framework/data/paths.h"
#include "gameplay/audio/audio_settings.h"
#include "gameplay/audio/sound_effects_file.h"

namespace {

template <typename Map> typename Map::mapped_type::pointer findIn(const Map& map, const std::string& name)
{
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second.get();
}

template <typename Map>
void define(Map& map, const std::string& name, typename Map::mapped_type value, const char* kind)
{
    // operator[] makes an empty slot for a new name, so a filled one means a repeated definition.
    auto& slot = map[name];
    if (slot)
        KPTK::logText("soundeffects.xml: %s \"%s\" is defined again; the later one replaces it", kind, name.c_str());
    slot = std::move(value);
}

} // namespace

SoundBank::SoundBank() : SoundBank(Paths::instance()->soundsFolder())
{
}

SoundBank::SoundBank(const std::string& soundsFolder)
{
    updateVolume();
    readSoundEffects(*this, soundsFolder);
    // Installed last, so the world meets the bank only once it is filled.
    WorldSounds::install(this);
}

SoundBank::~SoundBank()
{
    // A bank installed later must stay installed when an earlier one is destroyed.
    if (WorldSounds::current() == this)
        WorldSounds::install(nullptr);
}

SoundEffect* SoundBank::findSound(const std::string& name)
{
    return findIn(sounds_, name);
}

LoopSound* SoundBank::findLoopSound(const std::string& name)
{
    return findIn(loops_, name);
}

void SoundBank::updateVolume()
{
    // One-shot samples hold a reference to this member, so their next play uses the new value.
    masterVolume_ = effectVolumeSetting();
}

void SoundBank::stopAllLoops()
{
    for (const auto& entry : loops_)
        entry.second->stopAll();
}

void SoundBank::defineSound(const std::string& name, std::unique_ptr<SoundEffect> sound)
{
    define(sounds_, name, std::move(sound), "sound");
}

void SoundBank::defineLoopSound(const std::string& name, std::unique_ptr<LoopSound> loop)
{
    define(loops_, name, std::move(loop), "loopsound");
}
