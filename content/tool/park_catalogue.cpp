/*
 * Gathers the park's pictures, tiles, animations and kinds into one AreaArt; a field's first list
 * is assigned and later ones are moved in behind it, so each field keeps the order of the calls.
 */
#include "content/tool/area_catalogue.h"
#include "content/tool/park_art.h"
#include "content/tool/park_creatures.h"

#include <iterator>

namespace art {

namespace {

template <typename T> void moveInto(std::vector<T>& to, std::vector<T> from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

} // namespace

AreaArt parkArt()
{
    AreaArt art;
    art.pictures = park::creaturePictures();
    moveInto(art.pictures, park::tilePictures());
    moveInto(art.pictures, park::tipPictures());
    art.tiles = park::tileDefinitions();
    art.animations = park::tileAnimations();
    moveInto(art.animations, park::creatureAnimations());
    art.entities = park::creatureDefinitions();
    return art;
}

} // namespace art
