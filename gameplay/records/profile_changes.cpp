#include "gameplay/records/profile_changes.h"

#include "gameplay/records/level_progress.h"
#include "gameplay/records/player_profiles.h"

bool createPlayer(const std::string& name)
{
    if (!PlayerProfiles::instance()->add(name))
        return false;
    LevelProgress::instance()->addProfile(name);
    return true;
}

void renamePlayer(const std::string& oldName, const std::string& newName)
{
    PlayerProfiles::instance()->rename(oldName, newName);
    LevelProgress::instance()->renameProfile(oldName, newName);
}

void deletePlayer(const std::string& name)
{
    PlayerProfiles::instance()->remove(name);
    LevelProgress::instance()->removeProfile(name);
}

void choosePlayer(const std::string& name)
{
    PlayerProfiles::instance()->setActive(name);
    LevelProgress::instance()->selectProfile();
}

void savePlayers()
{
    LevelProgress::instance()->save();
    PlayerProfiles::instance()->save();
}
