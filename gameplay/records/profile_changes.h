#pragma once
// A change of players touches every per-player record together: the profile list,
// level progress and the eaten records. The screens make each change through these,
// so no record is left behind holding a player the others have lost.
//
// The eaten records belong to the play screen, which installs them
// (EatenEntities::install); without them installed only the other two change.
#include <string>

// False, changing nothing, when the name is listed already or empty. A name whose
// records outlived its profile gets them back.
bool createPlayer(const std::string& name);
void renamePlayer(const std::string& oldName, const std::string& newName);
// Every record of the name goes, and no record is current until a player is chosen.
void deletePlayer(const std::string& name);
// The name becomes active and each record selects it.
void choosePlayer(const std::string& name);
// Level progress, the eaten records, then the profile list.
void savePlayers();
