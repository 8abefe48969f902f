/*
 * Puts drawn items together into pictures, and for moving creatures into an animation as well.
 * animatedCreature calls the given draw function once per frame and packs the results into one
 * sheet, while stillPicture makes a picture of a single cell. Both mark the picture as not always
 * needed, and creatureArt gathers the art of the kinds into one list.
 */
#include "content/tool/lab_creatures.h"

#include "content/tool/creature_kit.h"
#include "content/tool/widget_art.h"

#include <string>

namespace art::lab {

namespace {

constexpr int frameColumns = 2;
constexpr int frameGap = 2; // as the packed pictures keep them apart

} // namespace

CreatureArt animatedCreature(const std::string& map, const std::string& name, int width, int height, int frames,
                             double seconds, std::vector<Item> (*draw)(float phase))
{
    AnimationDefinition animation{name, seconds, true, {}};
    std::vector<CellDef> cells;
    for (int i = 0; i < frames; ++i) {
        // The same string names the cell and the animation's frame, so the two must stay equal;
        // numbers start at 1.
        const std::string cell = name + std::to_string(i + 1);
        // Four frames get the phases 0, 0.25, 0.5 and 0.75; phase 1 is never asked for, as in a
        // cyclic drawing it would repeat phase 0.
        cells.push_back(creatures::creatureCell(cell, width, height, draw(static_cast<float>(i) / frames)));
        animation.frames.push_back({cell});
    }
    PictureDef picture = widgets::packedPicture(map, frameColumns * (width + frameGap), std::move(cells));
    picture.alwaysNeeded = false;
    return {std::move(picture), std::move(animation)};
}

PictureDef stillPicture(const char* map, const char* cell, int width, int height, std::vector<Item> items)
{
    PictureDef picture = singleCellPicture(map, width, height, std::move(items));
    picture.alwaysNeeded = false;
    picture.cells[0].name = cell;
    return picture;
}

PictureDef stillPicture(const char* map, int width, int height, std::vector<Item> items)
{
    return stillPicture(map, map, width, height, std::move(items));
}

std::vector<CreatureArt> creatureArt()
{
    return {sporeArt(),      bacteriumArt(),      parameciumArt(),     amoebaArt(),     dustMiteArt(),
            tardigradeArt(), whiteBloodCellArt(), antisepticDropArt(), pipetteTipArt(), clayArt()};
}

} // namespace art::lab
