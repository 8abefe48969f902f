// Orbit's things, from the junk that circles the Earth to the planets round the Sun,
// each a picture of its own loaded only for the levels that have them. Craft that
// steer (satellites, comets) face +x and are seen from above; the rest look out of the
// picture. Each picture is as wide as the thing's box, its height following the
// kind's aspect.
#pragma once

#include "content/tool/definitions.h"
#include "content/tool/lab_creatures.h"
#include "content/tool/picture.h"

#include <vector>

namespace art::orbit {

using lab::CreatureArt;
using lab::stillPicture;

// The made things: bits of junk, astronauts, satellites, the station and the saucer.
CreatureArt debrisArt();
CreatureArt astronautArt();
CreatureArt satelliteArt();
CreatureArt stationArt();
CreatureArt saucerArt();

// The heavenly bodies and the two sparks of energy.
CreatureArt asteroidArt();
CreatureArt cometArt();
CreatureArt moonArt();
CreatureArt planetArt();
CreatureArt gasGiantArt();
CreatureArt energyArt();
CreatureArt bigEnergyArt();

std::vector<CreatureArt> creatureArt();

// The ground of every orbit level, its edges and the pictures beside its tips.
std::vector<PictureDef> tilePictures();
std::vector<TileDefinition> tileDefinitions();
std::vector<PictureDef> tipPictures();

} // namespace art::orbit
