// Reading a layer from a level file's "tilelayer" element.
#include "world/tiles/tile_layer.h"

#include "framework/data/xml_element.h"
#include "world/tiles/tile.h"
#include "world/tiles/tile_layers.h"

namespace {

// The name a level gives a cell it leaves empty on purpose.
const char* const kEmptyCellName = "null";

TileLayerSize readSize(const XmlElement& element)
{
    TileLayerSize size;
    element.getInt("tileswide", size.tilesWide);
    element.getInt("tileshigh", size.tilesHigh);
    element.getInt("tilewidth", size.tileWidth);
    element.getInt("tileheight", size.tileHeight);
    return size;
}

TileLook readLook(const XmlElement& element)
{
    TileLook look;
    element.getBool("flipx", look.flipX);
    element.getBool("flipy", look.flipY);
    element.getFloat("angle", look.angle);
    element.getFloat("r", look.r);
    element.getFloat("g", look.g);
    element.getFloat("b", look.b);
    element.getFloat("a", look.a);
    return look;
}

} // namespace

void TileLayer::load(const XmlElement& element)
{
    clear();
    bool onTop = false;
    element.getBool("ontop", onTop);
    setOnTop(onTop);
    // The walk over the children starts again after the last one, so it must stop
    // there: cells beyond the last "tile" stay empty, and extra ones are never reached.
    XmlElement tiles = element;
    tiles.resetChildIteration();
    bool exhausted = false;
    fill(readSize(element), [&](int, int) -> std::unique_ptr<Tile> {
        if (exhausted)
            return nullptr;
        const XmlElement tile = tiles.nextChild("tile");
        exhausted = !tile.isValid();
        return exhausted ? nullptr : readTile(tile);
    });
}

std::unique_ptr<Tile> TileLayer::readTile(const XmlElement& element) const
{
    std::string name;
    if (element.getString("name", name) || name == kEmptyCellName)
        return nullptr;
    const TileDef* def = layers_.findTileDef(name);
    return def ? std::make_unique<Tile>(*def, readLook(element)) : nullptr;
}
