#include "content/tool/catalogue.h"

#include "content/tool/area_catalogue.h"

namespace art {

namespace {

template <typename T> void appendAll(std::vector<T>& to, std::vector<T> more)
{
    for (T& item : more)
        to.push_back(std::move(item));
}

} // namespace

std::vector<PictureDef> pictureCatalogue()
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
    for (AreaArt& area : everyAreaArt())
        appendAll(pictures, std::move(area.pictures));
    return pictures;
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
    for (AreaArt& area : everyAreaArt()) {
        appendAll(tiles, std::move(area.tiles));
        appendAll(animations, std::move(area.animations));
        appendAll(entities, std::move(area.entities));
    }
    return {pictureCatalogue(),  std::move(tiles), std::move(animations),
            std::move(entities), screenPictures(), comicPages()};
}

} // namespace art
