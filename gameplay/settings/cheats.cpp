/*
 * Ties the cheat switches to the world and to the level progress for as long as the object lives.
 * The constructor hands the saving check only to a LevelProgress that already exists. The scream
 * getters return null until loadScreamSounds has run.
 */
#include "gameplay/settings/cheats.h"

#include "gameplay/audio/sound_bank.h"
#include "gameplay/audio/sound_effect.h"
#include "gameplay/records/level_progress.h"

Cheats::Cheats()
{
    WorldCheats::install(this);
    if (LevelProgress::exists())
        LevelProgress::instance()->setProgressCanBeSaved(cheatsProgressCheck());
}

Cheats::~Cheats()
{
    // Another WorldCheats may have been installed since, and it must stay.
    if (WorldCheats::current() == this)
        WorldCheats::install(nullptr);
    if (LevelProgress::exists())
        LevelProgress::instance()->setProgressCanBeSaved(nullptr);
}

std::function<bool()> Cheats::cheatsProgressCheck()
{
    // Captures no pointer and looks the instance up at each call, so it can outlive the Cheats
    // object.
    return [] { return !Cheats::exists() || Cheats::instance()->progressCanBeSaved(); };
}

bool Cheats::isGameplayCheatOn() const
{
    // The switches for eyes, sounds and goo are left out: they do not cost the player a result.
    return superFast_ || goThroughWalls_ || invincible_ || gravityWell_;
}

bool Cheats::progressCanBeSaved()
{
    if (isGameplayCheatOn())
        cheated_ = true;
    return !cheated_;
}

void Cheats::loadScreamSounds()
{
    loadScreamSounds(*SoundBank::instance());
}

void Cheats::loadScreamSounds(SoundBank& bank)
{
    scream_ = bank.findSound("scream");
    womanScream_ = bank.findSound("womanscream");
    cat_ = bank.findSound("cat");
}

WorldSound* Cheats::getScreamSound()
{
    return scream_;
}

WorldSound* Cheats::getWomanScreamSound()
{
    return womanScream_;
}

WorldSound* Cheats::getCatSound()
{
    return cat_;
}
