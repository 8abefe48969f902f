// What the park hands to the catalogue besides its creatures' pictures: the kinds of
// thing, the ground's tiles and the tips' pictures.
#pragma once

#include "content/tool/definitions.h"
#include "content/tool/entity_definitions.h"
#include "content/tool/picture.h"

#include <vector>

namespace art::park {

std::vector<EntityDefinition> creatureDefinitions();

// The lawn is the park's backdrop: a layer of nothing but lawn is drawn as its
// picture repeated, so the plain lawn and the lawn with daisies have pictures of their
// own; the gravel paths, the pond and the flower beds, each with its edges and
// corners, share one sheet. The pond's open water plays a ripple.
std::vector<PictureDef> tilePictures();
std::vector<TileDefinition> tileDefinitions();
std::vector<AnimationDefinition> tileAnimations();

// The pictures beside the park levels' tips.
std::vector<PictureDef> tipPictures();

} // namespace art::park
