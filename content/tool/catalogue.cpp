/*
 * Assembles the full list of art and definitions from the functions that make each part. Pictures
 * come from one shared helper, used both for the picture list alone and for the whole catalogue.
 * Areas are built once per call and then emptied by moving their parts into the result.
 */
#include "content/tool/catalogue.h"

#include "content/tool/area_catalogue.h"

namespace art {

namespace {

// T is deduced from the destination alone, so a braced list can be passed as the second argument.
// That argument is taken by value: a temporary or moved vector avoids copying the vector itself.
template <typename T> void appendAll(std::vector<T>& to, std::vector<T> more)
{
    for (T& item : more)
        to.push_back(std::move(item));
}

// The game's pictures with the areas' own; the areas' art is built once by the caller,
// since the content catalogue takes their tiles and kinds from the same build.
std::vector<PictureDef> picturesWith(std::vector<AreaArt>& areas)
{
    std::vector<PictureDef> pictures = {mouseArrow(), mouseHand(),    mouseCaret(),  particleSheet(), labBackdrop(),
                                        guiSheet(),   labFloorTile(), labWallTile(), labTileSheet()};
    appendAll(pictures, labWaterFrames());
    appendAll(pictures, gooPictures());
    appendAll(pictures, {reticlePicture(), arrowPicture(), policeLightPicture()});
    appendAll(pictures, labCreaturePictures());
    pictures.push_back(hudSheet());
    appendAll(pictures, tipPictures());
    appendAll(pictures, {menuSheet(), studioLogo()});
    pictures.push_back(resultSheet());
    // This empties each area's pictures but leaves its tiles, animations and entities for
    // contentCatalogue() to take afterwards.
    for (AreaArt& area : areas)
        appendAll(pictures, std::move(area.pictures));
    return pictures;
}

} // namespace

std::vector<PictureDef> pictureCatalogue()
{
    std::vector<AreaArt> areas = everyAreaArt();
    return picturesWith(areas);
}

std::vector<ScreenPicture> screenPictures()
{
    return {mainPagePicture(), levelMapPicture()};
}

std::vector<ScreenPicture> comicPages()
{
    std::vector<ScreenPicture> pages = labComicPages();
    pages.push_back(endComicPage());
    return pages;
}

Catalogue contentCatalogue()
{
    std::vector<AnimationDefinition> animations = labAnimations();
    appendAll(animations, gooAnimations());
    appendAll(animations, labCreatureAnimations());
    std::vector<EntityDefinition> entities = {gooDefinition()};
    appendAll(entities, labCreatureDefinitions());
    std::vector<TileDefinition> tiles = labTileDefinitions();
    std::vector<AreaArt> areas = everyAreaArt();
    std::vector<PictureDef> pictures = picturesWith(areas);
    for (AreaArt& area : areas) {
        appendAll(tiles, std::move(area.tiles));
        appendAll(animations, std::move(area.animations));
        appendAll(entities, std::move(area.entities));
    }
    // The order must match Catalogue's fields. Screens and pages have the same type, so swapping
    // them would still compile.
    return {std::move(pictures), std::move(tiles), std::move(animations),
            std::move(entities), screenPictures(), comicPages()};
}

} // namespace art
