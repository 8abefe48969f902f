// The names of the sea's kinds as the level files and strings know them, and the lists
// the sea hands to the catalogue.
#pragma once

#include "content/tool/definitions.h"
#include "content/tool/entity_definitions.h"
#include "content/tool/picture.h"

#include <vector>

namespace art::ocean {

namespace kinds {
inline const char* const plankton = "plankton";
inline const char* const shrimp = "shrimp";
inline const char* const sardine = "sardine";
inline const char* const jellyfish = "jellyfish";
inline const char* const crab = "crab";
inline const char* const seaTurtle = "seaturtle";
inline const char* const moray = "moray";
inline const char* const shark = "shark";
// The game's eaten pop-up gives this one a name of its own each time it is eaten.
inline const char* const laserDolphin = "laserdolphin";
inline const char* const laserBolt = "laserbolt";
} // namespace kinds

std::vector<EntityDefinition> creatureDefinitions();

// The sandy sea floor that fills every sea level, the reef rock and the kelp.
std::vector<PictureDef> tilePictures();
std::vector<TileDefinition> tileDefinitions();

// The pictures beside the sea levels' tips.
std::vector<PictureDef> tipPictures();

} // namespace art::ocean
