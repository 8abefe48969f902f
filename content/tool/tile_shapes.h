// The outlines of terrain tiles. A tile shows a piece of a region (a wall, a pool) lying
// on the ground: all of it, a straight edge, an outer corner (a quarter round of region)
// or an inner corner (region on three sides of a quarter round of ground). Every edge
// crosses a tile's side at its middle, so any two pieces that agree about a side join
// there; and past the tile each outline carries on as its neighbour's would, so that
// whatever is drawn beyond the edge (the sheet's bleed, a shadow) matches it too.
#pragma once

#include "content/tool/shape.h"

namespace art::tiles {

constexpr int tileArt = 128;             // pixels across a tile's picture
constexpr float edgeAt = tileArt / 2.0f; // where a region's edge crosses a tile's side

enum class Piece { Fill, Edge, OuterCorner, InnerCorner };

// Where the piece lies on its region. An edge is named for the side of the region it
// bounds: the top edge has the region below it. An outer corner is that corner of a
// region; an inner corner is that corner of a patch of ground the region surrounds, so
// the inner top-left corner has the region above and to the left.
enum class Side { Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

struct TilePiece {
    Piece piece = Piece::Fill;
    Side side = Side::Top;
};

// The region's outline on the tile (pixels 0..tileArt), moved by `shift` and grown by
// `grow`, shrunk where negative. Straight stretches reach far past the tile; corners
// stay round, their straight ends still meeting the tile's sides where the
// neighbouring edges have theirs.
Shape regionOutline(TilePiece piece, Vec2 shift = {}, float grow = 0);

// How far `point` lies inside the region grown by `grow`; negative outside. Exact
// along edges, close enough on the corners to keep details off the rims.
float depthInside(TilePiece piece, Vec2 point, float grow = 0);

} // namespace art::tiles
