#include "content/tool/catalogue.h"

#include <cstdint>

namespace art {

namespace {

constexpr int tileSize = 32;
constexpr int tilesAcross = 8; // 256 pixels, so the wall repeats seamlessly

// A fixed scramble of a tile's place, so the wall's variation is the same every run.
std::uint32_t tileHash(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9e3779b1u + static_cast<std::uint32_t>(y) * 0x85ebca77u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    return h ^ (h >> 16);
}

Rgba tileColour(int x, int y)
{
    const std::uint32_t h = tileHash(x, y);
    const Rgba base = h % 11 == 0 ? hex(0xd6eee8) : hex(0xe6eff4); // now and then a mint tile
    const float shade = static_cast<float>((h >> 8) % 5) * 0.012f;
    return darker(base, shade);
}

void addTile(std::vector<Item>& items, int col, int row)
{
    const int wrappedCol = (col + tilesAcross) % tilesAcross, wrappedRow = (row + tilesAcross) % tilesAcross;
    const Rgba colour = tileColour(wrappedCol, wrappedRow);
    const Vec2 centre{col * tileSize + tileSize / 2.0f, row * tileSize + tileSize / 2.0f};
    const Vec2 topLeft = centre - Vec2{tileSize / 2.0f, tileSize / 2.0f};
    items.push_back(
        {roundRect(centre, 14.4f, 14.4f, 3.2f), Look{colour}.as(Finish::Satin).bare().shadowed().in(Only::New)});
    items.push_back(
        {roundRect(centre, 13.4f, 13.4f, 1.2f), Look{colour}.as(Finish::Flat).rimmed(hex(0x8c9ba8)).in(Only::Old)});
    // The glaze catches the light along the upper left.
    items.push_back({polyline({topLeft + Vec2{4, 28}, topLeft + Vec2{3.2f, 4.5f}, topLeft + Vec2{4.5f, 3.2f},
                               topLeft + Vec2{28, 4}},
                              1.3f),
                     Look{hex(0xffffff, 0.7f)}.as(Finish::Flat).bare().in(Only::New)});
}

} // namespace

PictureDef labBackdrop()
{
    std::vector<Item> items;
    // The grout is slightly see-through: the mask lets the level's own colour in.
    items.push_back({roundRect({128, 128}, 128, 128, 0), Look{hex(0xaebcc7, 0.8f)}.as(Finish::Flat).bare()});
    // One ring of tiles beyond the edges, so shadows crossing an edge come back on the other side.
    for (int row = -1; row <= tilesAcross; ++row)
        for (int col = -1; col <= tilesAcross; ++col)
            addTile(items, col, row);
    PictureDef picture =
        singleCellPicture("backdrop_lab", tilesAcross * tileSize, tilesAcross * tileSize, std::move(items));
    picture.alwaysNeeded = false;
    picture.kind = FileKind::JpegWithMask;
    return picture;
}

} // namespace art
