#pragma once
// The art the tile tests use, written into the test folder: three pictures with their
// image maps, a few animations and the tile definitions over them. While a TileArt
// lives, the registries and every new TileDefs read these files.
#include "world/tiles/tile_layers.h"

#include <string>

// Definitions of the default tiledefs.xml:
//   "red", "green", "blue", "yellow": cells 0 to 3 of "colours", 128 x 128 each;
//   "halfred": cell 0 (red) of "halves", whose whole picture is red then green;
//   "arrow": "arrow", yellow on its left half and white on its right;
//   "arrowframe", "arrowframeflipped": an animation of one frame of "arrow", the
//       second mirrored in x;
//   "blink": a looping animation of 0.2 s, red for 0.1 s, then green;
//   "blank": neither picture nor animation.
extern const char* const kTileDefsXml;

class TileArt {
public:
    // tileDefsXml: the text of tiledefs.xml; null writes no such file.
    explicit TileArt(const char* tileDefsXml = kTileDefsXml);
    ~TileArt();
    TileArt(const TileArt&) = delete;
    TileArt& operator=(const TileArt&) = delete;

    std::string tileDefsPath() const { return folder_ + "tiledefs.xml"; }

private:
    std::string folder_;
};

// Loads text, a "tilelayers" element, into layers.
void loadTileLayers(TileLayers& layers, const std::string& text);
// count "tile" elements of that name, each with the extra attributes given.
std::string tiles(const std::string& name, int count, const std::string& attributes = "");
// A "tilelayer" element of 64-unit tiles holding body.
std::string tileLayer(int tilesWide, int tilesHigh, const std::string& body, const std::string& attributes = "");
