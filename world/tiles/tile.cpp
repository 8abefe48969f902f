/*
 * Shows one placed tile, either as a fixed cell of a picture or as the current frame of its own
 * animation player. Both draw methods ask currentFace what to show, then set colour and cell on
 * the image map before drawing from it. Tiles of one definition share that map, so each draw has
 * to set both afresh.
 */
#include "world/tiles/tile.h"

#include "framework/gfx/animation.h"
#include "framework/gfx/image_map.h"
#include "world/tiles/tile_def.h"

namespace {

// Tiles are drawn at any zoom, so their pictures are wanted at full resolution.
constexpr int kPreloadSize = 10000;
constexpr float kOpaque = 1.0f;
constexpr bool kNoPadding = false;

} // namespace

// The look is copied, but the definition is kept by address and must outlive the tile.
Tile::Tile(const TileDef& def, const TileLook& look) : imageMap_(def.imageMap), def_(&def), look_(look), cell_(def.cell)
{
    // Each tile gets its own player, so tiles of one definition do not share animation state.
    if (def.animation) {
        animation_ = std::make_unique<Animation>();
        animation_->init(nullptr, def.animation);
    }
}

// Defined here because deleting the player needs the complete Animation type, which the header
// only declares.
Tile::~Tile() = default;

Tile::Face Tile::currentFace() const
{
    // With an animation the tile's own picture is not used, not even when the animation gives no
    // map; nothing is drawn then.
    if (!animation_)
        return {imageMap_, cell_, look_.flipX, look_.flipY};
    // A frame drawn mirrored on a mirrored tile comes out the right way round.
    return {animation_->getImageMap(), animation_->getCell(), look_.flipX != animation_->getFlipX(),
            look_.flipY != animation_->getFlipY()};
}

void Tile::draw(float x, float y, float zoom)
{
    const Face face = currentFace();
    if (!face.map)
        return;
    face.map->setColour(look_.r, look_.g, look_.b, look_.a);
    face.map->setCell(face.cell);
    face.map->drawCentredPadded(x, y, look_.angle, zoom, kOpaque, face.flipX, face.flipY, kNoPadding);
}

void Tile::drawTiled(double x1, double y1, double x2, double y2, int columns, int rows)
{
    const Face face = currentFace();
    if (!face.map)
        return;
    face.map->setColour(look_.r, look_.g, look_.b, look_.a);
    face.map->setCell(face.cell);
    face.map->drawTiled(x1, y1, x2, y2, columns, rows);
}

void Tile::preload()
{
    if (imageMap_)
        imageMap_->markNeeded(kPreloadSize);
    if (animation_)
        animation_->markNeeded(kPreloadSize);
}

void Tile::updateAnimation()
{
    if (animation_)
        animation_->update();
}
