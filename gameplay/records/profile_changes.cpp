/*
 * Passes each change of players to the profile list first, then to level progress and, if
 * installed, to the eaten records. The list leads because it decides whether a new name is
 * accepted and holds the active name that a selection reads.
 */
#include "gameplay/records/profile_changes.h"

#include "gameplay/records/eaten_entities.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/player_profiles.h"

bool createPlayer(const std::string& name)
{
    // A refused name returns before the other records are touched.
    if (!PlayerProfiles::instance()->add(name))
        return false;
    LevelProgress::instance()->addProfile(name);
    if (EatenEntities* eaten = EatenEntities::installed())
        eaten->addProfile(name);
    return true;
}

void renamePlayer(const std::string& oldName, const std::string& newName)
{
    PlayerProfiles::instance()->rename(oldName, newName);
    LevelProgress::instance()->renameProfile(oldName, newName);
    if (EatenEntities* eaten = EatenEntities::installed())
        eaten->renameProfile(oldName, newName);
}

void deletePlayer(const std::string& name)
{
    PlayerProfiles::instance()->remove(name);
    LevelProgress::instance()->removeProfile(name);
    if (EatenEntities* eaten = EatenEntities::installed())
        eaten->removeProfile(name);
}

void choosePlayer(const std::string& name)
{
    // Must precede selectProfile, which asks the list for the active name.
    PlayerProfiles::instance()->setActive(name);
    LevelProgress::instance()->selectProfile();
    if (EatenEntities* eaten = EatenEntities::installed())
        eaten->selectProfile();
}

void savePlayers()
{
    // The results are not looked at, so one failed save does not keep the others from being tried.
    LevelProgress::instance()->save();
    if (EatenEntities* eaten = EatenEntities::installed())
        eaten->save();
    PlayerProfiles::instance()->save();
}
