#pragma once
// The size of a tile layer: its grid in cells and each cell in world units, and the
// sizes a level may ask for.
struct TileLayerSize {
    int tilesWide = 0;
    int tilesHigh = 0;
    int tileWidth = 0;  // world units
    int tileHeight = 0; // world units

    long long cellCount() const { return static_cast<long long>(tilesWide) * tilesHigh; }
};

// Beyond these a level file is broken or hostile, not large: four million cells is
// far more than any screen of the game can use, and a tile bigger than this would
// dwarf any level.
inline constexpr long long kMaxTileCells = 4000000;
inline constexpr int kMaxTileSize = 1 << 16;

// False, with a log line naming the fault, for a size that is negative or beyond the
// limits above. A size of 0 is sound: the layer then has no cells or draws nothing.
bool isAcceptable(const TileLayerSize& size);
