#include "content/tool/catalogue.h"

namespace art {

std::vector<PictureDef> pictureCatalogue()
{
    std::vector<PictureDef> pictures = {mouseArrow(),  mouseHand(),    mouseCaret(),  particleSheet(), labBackdrop(),
                                        guiSheet(),    labFloorTile(), labWallTile(), labTileSheet()};
    for (PictureDef& frame : labWaterFrames())
        pictures.push_back(std::move(frame));
    return pictures;
}

Catalogue contentCatalogue() { return {pictureCatalogue(), labTileDefinitions(), labAnimations()}; }

} // namespace art
