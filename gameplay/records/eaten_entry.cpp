/*
 * Chooses a kind's picture from its definition: a still image wins over the animation, and with
 * neither the image map stays null and the cell 0.
 */
#include "gameplay/records/eaten_entry.h"

#include "framework/gfx/animation_def.h"
#include "world/entities/entity_def.h"

EatenPicture pictureOfKind(const EntityDef& def)
{
    EatenPicture picture;
    if (def.imageMap) {
        picture.imageMap = def.imageMap;
        picture.cell = def.imageCell;
    } else if (def.animationDef && def.animationDef->getFirstImageMap()) {
        picture.imageMap = def.animationDef->getFirstImageMap();
        picture.cell = def.animationDef->getFirstCell();
    }
    return picture;
}
