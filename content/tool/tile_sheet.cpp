/*
 * Arranges tile drawings as cells of pictures. Edge cells are named and drawn in the order of
 * edgePieces, and tileSheet then gives every cell its place in the grid. A tile that repeats by
 * itself goes through tilePicture instead, which drops the gutter.
 */
#include "content/tool/tile_sheet.h"

namespace art::tiles {

const std::vector<NamedPiece>& edgePieces()
{
    // These endings must match the ones the scene preview looks up by corner, since both sides
    // build tile names from them. The list is made once, so the reference stays good.
    static const std::vector<NamedPiece> pieces = {
        {{Piece::Edge, Side::Top}, "_top"},
        {{Piece::Edge, Side::Bottom}, "_bottom"},
        {{Piece::Edge, Side::Left}, "_left"},
        {{Piece::Edge, Side::Right}, "_right"},
        {{Piece::OuterCorner, Side::TopLeft}, "_topleft"},
        {{Piece::OuterCorner, Side::TopRight}, "_topright"},
        {{Piece::OuterCorner, Side::BottomLeft}, "_bottomleft"},
        {{Piece::OuterCorner, Side::BottomRight}, "_bottomright"},
        {{Piece::InnerCorner, Side::TopLeft}, "_innertopleft"},
        {{Piece::InnerCorner, Side::TopRight}, "_innertopright"},
        {{Piece::InnerCorner, Side::BottomLeft}, "_innerbottomleft"},
        {{Piece::InnerCorner, Side::BottomRight}, "_innerbottomright"},
    };
    return pieces;
}

void addEdgeCells(std::vector<CellDef>& cells, const std::string& name, std::vector<Item> (*items)(TilePiece piece))
{
    for (const NamedPiece& p : edgePieces())
        cells.push_back(tileCell(name + p.suffix, items(p.piece)));
}

CellDef tileCell(std::string name, std::vector<Item> items)
{
    // The position is provisional: tileSheet and tilePicture both overwrite it.
    return {0, 0, tileArt, tileArt, std::move(name), std::move(items), tileBleed};
}

PictureDef tileSheet(std::string name, int columns, std::vector<CellDef> cells)
{
    constexpr int pitch = tileArt + 2 * tileBleed;
    // Counted before the cells are moved into the picture.
    const int count = static_cast<int>(cells.size());
    // Rounds up, so 12 cells in 5 columns take 3 rows. columns must be at least 1.
    const int rows = (count + columns - 1) / columns;
    PictureDef picture{std::move(name), pitch * columns, pitch * rows, false, FileKind::Png, std::move(cells)};
    for (int i = 0; i < count; ++i) {
        CellDef& cell = picture.cells[i];
        // The gutter comes before the cell: with 5 columns, cell 6 is in column 1 of row 1 and
        // starts at 144 + 8 = 152 both ways.
        cell.x1 = (i % columns) * pitch + tileBleed;
        cell.y1 = (i / columns) * pitch + tileBleed;
        cell.x2 = cell.x1 + tileArt;
        cell.y2 = cell.y1 + tileArt;
        cell.bleed = tileBleed;
    }
    return picture;
}

PictureDef tilePicture(std::string name, CellDef cell)
{
    cell.x1 = cell.y1 = 0;
    cell.x2 = cell.y2 = tileArt;
    cell.bleed = 0; // the picture's own edge: the game repeats or clamps it there
    return {std::move(name), tileArt, tileArt, false, FileKind::Png, {std::move(cell)}};
}

} // namespace art::tiles
