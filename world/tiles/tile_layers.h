#pragma once
// The tile layers of one loaded level and the tile definitions they were made from.
// The play screen makes a fresh set at every level load (which reads "tiledefs.xml"
// again), gives it the level's rectangle, lets the level reader load it, preloads its
// pictures, advances its animations each frame and draws its back layers before the
// entities and its front layers after the particles.
//
// Nothing here needs the play screen itself, so the world's tiles take no pointer to it.
#include "world/tiles/tile_defs.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class TileLayer;
class ViewTransform;
class XmlElement;

class TileLayers {
public:
    TileLayers();
    ~TileLayers();
    TileLayers(const TileLayers&) = delete;
    TileLayers& operator=(const TileLayers&) = delete;

    // The level's rectangle in world units; left and top are where every layer starts.
    void setBounds(int left, int top, int right, int bottom);
    // The level file's "tilelayers" element: the layers loaded before go, then one
    // layer per "tilelayer" child, in order. An empty handle leaves no layers.
    void load(const XmlElement& element);
    // A new empty layer after the others, for layers built in code.
    TileLayer& addLayer();

    // The layers not on top, then those on top, each group in file order.
    void drawBack(const ViewTransform& view) const;
    void drawFront(const ViewTransform& view) const;
    void preloadGraphics() const;
    void updateAnimations() const;

    // The definition a level's tile names; an unknown name is logged the first time.
    const TileDef* findTileDef(const std::string& name);
    TileDefs& getDefs() { return defs_; }

    int getLeft() const { return left_; }
    int getTop() const { return top_; }
    int getRight() const { return right_; }
    int getBottom() const { return bottom_; }
    int getLayerCount() const { return static_cast<int>(layers_.size()); }
    // Null outside 0 .. getLayerCount() - 1.
    TileLayer* getLayer(int index) const;

private:
    void drawLayers(const ViewTransform& view, bool onTop) const;

    TileDefs defs_;
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
    std::vector<std::unique_ptr<TileLayer>> layers_;
    std::set<std::string> reportedNames_;
};
