/*
 * Lays out a small level and paints it once per art set into one canvas. sceneTiles turns the grid
 * of corners into tile names through tileFor, and drawScene follows each name from tile to picture
 * to cell in the catalogue before drawTile copies the cell into place. The names put together here
 * must match those the catalogue was filled with; one that doesn't is reported and leaves a hole.
 */
#include "content/tool/tile_scene.h"

#include "content/tool/tile_shapes.h"

#include <cstdio>
#include <map>

namespace art {

namespace {

constexpr int gap = 8;
constexpr double gameZoom = 0.5; // tiles are drawn at half their pictures' size

std::string terrainName(char c)
{
    switch (c) {
    case 'W':
        return "labwall";
    case '~':
        return "labwater";
    default:
        return "";
    }
}

// Which corners of a tile lie in the terrain, as bits: 1 top left, 2 top right,
// 4 bottom left, 8 bottom right.
const std::map<int, const char*> pieceForCorners = {
    {15, ""},
    {12, "_top"},
    {3, "_bottom"},
    {10, "_left"},
    {5, "_right"},
    {8, "_topleft"},
    {4, "_topright"},
    {2, "_bottomleft"},
    {1, "_bottomright"},
    {7, "_innertopleft"},
    {11, "_innertopright"},
    {13, "_innerbottomleft"},
    {14, "_innerbottomright"},
};

// Needs a corner to the right and a full row below, so rows of corners must be equally long.
std::string tileFor(const SceneLayout& layout, std::size_t row, std::size_t column)
{
    const char corners[4] = {layout.corners[row][column], layout.corners[row][column + 1],
                             layout.corners[row + 1][column], layout.corners[row + 1][column + 1]};
    // The first corner with a terrain, read from the top left, decides the tile. Corners of
    // another terrain then count as outside it, as floor does.
    for (char terrain : corners) {
        const std::string name = terrainName(terrain);
        if (name.empty())
            continue;
        int bits = 0;
        // For the level's top left tile the corners are W, W, W and floor: 1 + 2 + 4 = 7, which
        // gives "labwall_innertopleft".
        for (int i = 0; i < 4; ++i)
            bits |= corners[i] == terrain ? 1 << i : 0;
        const auto piece = pieceForCorners.find(bits);
        // Two diagonal corners, 6 or 9, have no piece and fall back to plain floor.
        return piece == pieceForCorners.end() ? "labfloor" : name + piece->second;
    }
    return "labfloor";
}

// The first match wins. The pointer leads into the catalogue and holds only while its list is
// unchanged; the two lookups below work alike.
const TileDefinition* findTile(const Catalogue& content, const std::string& name)
{
    for (const TileDefinition& tile : content.tiles)
        if (tile.name == name)
            return &tile;
    return nullptr;
}

const PictureDef* findPicture(const Catalogue& content, const std::string& name)
{
    for (const PictureDef& picture : content.pictures)
        if (picture.name == name)
            return &picture;
    return nullptr;
}

const CellDef* findCell(const PictureDef& picture, const std::string& name)
{
    for (const CellDef& cell : picture.cells)
        if (cell.name == name)
            return &cell;
    return nullptr;
}

// One tile drawn from its picture as the game draws it: the cell scaled into place,
// filtering free to read what lies around the cell in its picture.
void drawTile(cairo_t* cr, const Canvas& picture, const CellDef& cell, double x, double y, double size)
{
    cairo_save(cr);
    // The clip is set before scaling, in the scene's own units. It keeps the paint inside the
    // tile, while the filter can still read the pixels around the cell.
    cairo_rectangle(cr, x, y, size, size);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / (cell.x2 - cell.x1), size / (cell.y2 - cell.y1));
    // The offset is in picture pixels because the scale is already in force: it brings the cell's
    // corner to the tile's origin. The source takes the transform of this moment, so it must be
    // set after the translate and scale.
    cairo_set_source_surface(cr, picture.surface(), -cell.x1, -cell.y1);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);
}

void drawScene(cairo_t* cr, const Catalogue& content, const SceneLayout& layout, ArtSet set, double left, double top)
{
    // Each picture is rendered once, however many tiles use it. The key is the name alone, so the
    // cache must not outlive the call: the other set's picture has the same name.
    std::map<std::string, Canvas> rendered;
    const double size = tiles::tileArt * gameZoom;
    const std::vector<std::vector<std::string>> names = sceneTiles(layout);
    for (std::size_t row = 0; row < names.size(); ++row) {
        for (std::size_t column = 0; column < names[row].size(); ++column) {
            const TileDefinition* tile = findTile(content, names[row][column]);
            const PictureDef* picture = tile ? findPicture(content, tile->imageMap) : nullptr;
            const CellDef* cell = picture ? findCell(*picture, tile->cell) : nullptr;
            // A break anywhere in the chain of lookups ends here as a null cell, and the rest of
            // the scene is still drawn.
            if (!cell) {
                std::fprintf(stderr, "glom_content: the tile preview has no tile \"%s\"\n", names[row][column].c_str());
                continue;
            }
            auto at = rendered.find(picture->name);
            if (at == rendered.end())
                at = rendered.emplace(picture->name, renderPicture(*picture, set)).first;
            drawTile(cr, at->second, *cell, left + size * column, top + size * row, size);
        }
    }
}

} // namespace

// 8 rows of 13 corners make 7 rows of 12 tiles. Wall and water keep apart and no terrain meets
// itself only diagonally, so every tile has a fitting piece.
SceneLayout labSceneLayout()
{
    return {{
        "WWWWWWWWWWWWW",
        "W...........W",
        "W..~~~......W",
        "W..~~~~...W.W",
        "W...~~~...W.W",
        "W.......WWW.W",
        "W...........W",
        "WWWWWWWWWWWWW",
    }};
}

std::vector<std::vector<std::string>> sceneTiles(const SceneLayout& layout)
{
    std::vector<std::vector<std::string>> tiles;
    // Adding to the index instead of subtracting from the size keeps an empty layout from wrapping
    // round to a huge count.
    for (std::size_t row = 0; row + 1 < layout.corners.size(); ++row) {
        tiles.emplace_back();
        for (std::size_t column = 0; column + 1 < layout.corners[row].size(); ++column)
            tiles.back().push_back(tileFor(layout, row, column));
    }
    return tiles;
}

Canvas tileScene(const Catalogue& content, const SceneLayout& layout)
{
    const std::vector<std::vector<std::string>> names = sceneTiles(layout);
    const double size = tiles::tileArt * gameZoom;
    // The first row sets the width. The lab level at 64 pixels a tile is 768 by 448, and the
    // canvas 1560 by 464, with a gap on each side and between the sets. An empty layout leaves
    // just the gaps.
    const int w = names.empty() ? 0 : static_cast<int>(size * names[0].size());
    const int h = static_cast<int>(size * names.size());
    Canvas scene(2 * w + 3 * gap, h + 2 * gap);
    const CairoContext cr(cairo_create(scene.surface()));
    drawScene(cr.get(), content, layout, ArtSet::New, gap, gap);
    drawScene(cr.get(), content, layout, ArtSet::Old, 2 * gap + w, gap);
    return scene;
}

} // namespace art
