// Pictures of tiles. The game draws a tile's cell scaled and filtered, which reads a
// little past the cell's edge, so every tile in a sheet carries its own art on into a
// gutter around it; a layer made of a single tile is drawn as its whole picture
// repeated, so such a tile gets a picture of its own.
#pragma once

#include "content/tool/picture.h"
#include "content/tool/tile_shapes.h"

#include <string>
#include <vector>

namespace art::tiles {

// Wide enough to stay ahead of the filtering at the zooms a level is seen at.
constexpr int tileBleed = 8;

// The pieces of a terrain, in the order a sheet lists them, each with the ending of
// its name: "" for the fill, "_top", ..., "_innertopleft", ...
struct NamedPiece {
    TilePiece piece;
    const char* suffix;
};
const std::vector<NamedPiece>& edgePieces(); // every piece but the fill

// A terrain's cell for each of its edge pieces, in that order, named `name` with the
// piece's ending.
void addEdgeCells(std::vector<CellDef>& cells, const std::string& name, std::vector<Item> (*items)(TilePiece piece));

CellDef tileCell(std::string name, std::vector<Item> items);

// Tile cells, `columns` to a row, each with tileBleed pixels of gutter on every side.
PictureDef tileSheet(std::string name, int columns, std::vector<CellDef> cells);

// One tile filling its own picture, loaded only when a level needs it.
PictureDef tilePicture(std::string name, CellDef cell);

} // namespace art::tiles
