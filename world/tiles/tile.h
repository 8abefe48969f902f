#pragma once
// One placed tile: its definition's picture and cell, or a player of its definition's
// animation, shown with the look the level gave that cell. Owned by its layer's grid.
#include "world/tiles/tile_look.h"

#include <memory>

class Animation;
class ImageMap;
struct TileDef;

class Tile {
public:
    Tile(const TileDef& def, const TileLook& look);
    ~Tile();
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    // Centred on (x, y) in screen pixels, the cell scaled by zoom.
    void draw(float x, float y, float zoom);
    // The whole picture repeated columns x rows times over the screen rectangle; the
    // look's mirroring and angle do not apply.
    void drawTiled(double x1, double y1, double x2, double y2, int columns, int rows);
    // Marks the picture, or the animation's pictures, as needed for the level.
    void preload();
    void updateAnimation();

    const TileDef* getDef() const { return def_; }
    const TileLook& getLook() const { return look_; }
    Animation* getAnimation() const { return animation_.get(); }

private:
    // What shows now: the tile's own picture, or the animation's current frame.
    struct Face {
        ImageMap* map;
        int cell;
        bool flipX;
        bool flipY;
    };
    Face currentFace() const;

    ImageMap* imageMap_;
    std::unique_ptr<Animation> animation_;
    const TileDef* def_;
    TileLook look_;
    int cell_;
};
