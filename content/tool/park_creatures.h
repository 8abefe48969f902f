// The park's creatures and things, each a picture of its own, loaded only for the
// levels that have them. Those that turn to face where they go face +x and are seen
// from above, eyes at the front; the bench and the tree never turn. Each picture is as
// wide as the thing's box, its height following the kind's aspect.
#pragma once

#include "content/tool/definitions.h"
#include "content/tool/lab_creatures.h"
#include "content/tool/picture.h"

#include <vector>

namespace art::park {

// Every creature is drawn this much smaller than its cell, about the cell's middle, so
// that its rims and shadow stay clear of the cell's edges however it is turned; its
// kind's hit shapes and coverage shrink with it.
constexpr float artInset = 0.84f;

// `items` drawn for a cell of `size`, brought in about its middle by artInset.
std::vector<Item> inset(std::vector<Item> items, Vec2 size);

// A still picture `map` holding one cell named `cell`, loaded only when needed.
PictureDef stillPicture(const char* map, const char* cell, int width, int height, std::vector<Item> items);

// The animals, smallest first. The pigeon bobs its head, the squirrel flicks its tail,
// the cat swishes its own and the dog wags; each animation's first frame is also the
// animal's still picture.
lab::CreatureArt pigeonArt();
lab::CreatureArt squirrelArt();
PictureDef duckPicture();
lab::CreatureArt catArt();
lab::CreatureArt dogArt();

// The park's furniture, traffic and staff.
PictureDef footballPicture();
PictureDef bicyclePicture();
PictureDef benchPicture();
PictureDef lawnmowerPicture();
PictureDef keeperPicture();
PictureDef hoseSprayPicture();
PictureDef treePicture();

// Every picture above, and the animations of those that move.
std::vector<PictureDef> creaturePictures();
std::vector<AnimationDefinition> creatureAnimations();

} // namespace art::park
