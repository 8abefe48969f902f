#pragma once
// One grid of tiles laid over the level from its top-left corner, drawn behind the
// entities or, marked on top, in front of them and the particles. Only the cells in
// view are drawn; a layer whose every cell holds the same plain tile is drawn as one
// repeated picture instead.
#include "world/tiles/tile_grid.h"
#include "world/tiles/tile_layer_size.h"

#include <functional>
#include <memory>

class TileLayers;
class ViewTransform;
class XmlElement;

class TileLayer {
public:
    // The tile for one cell, or null to leave it empty.
    using MakeTile = std::function<std::unique_ptr<Tile>(int column, int row)>;

    // layers: the collection it belongs to, which gives the level's origin and the
    // tile definitions.
    explicit TileLayer(TileLayers& layers);
    ~TileLayer();
    TileLayer(const TileLayer&) = delete;
    TileLayer& operator=(const TileLayer&) = delete;

    // A "tilelayer" element of a level file; what was there before goes.
    void load(const XmlElement& element);
    // Replaces the grid with one of that size, each cell filled by make row by row from
    // the top, each row left to right. A size that isAcceptable refuses leaves the
    // layer empty; false then.
    bool fill(const TileLayerSize& size, const MakeTile& make);
    // Every tile deleted and every size 0.
    void clear();
    void setOnTop(bool onTop) { onTop_ = onTop; }

    void draw(const ViewTransform& view) const;
    void preload() const;
    void updateAnimations() const;

    bool isOnTop() const { return onTop_; }
    bool isUniform() const { return uniform_; }
    const TileLayerSize& getSize() const { return size_; }
    // Null for an empty cell and outside the grid.
    Tile* tileAt(int column, int row) const { return grid_.at(column, row); }

private:
    std::unique_ptr<Tile> readTile(const XmlElement& element) const;
    bool holdsOnePlainTile() const;
    void drawUniform(const ViewTransform& view, double originX, double originY) const;
    void drawCells(const ViewTransform& view, double originX, double originY) const;

    TileLayers& layers_;
    TileLayerSize size_;
    bool onTop_ = false;
    bool uniform_ = false;
    TileGrid grid_;
};
