// The things laid out on the cloth, too big and too heavy for the goo to do more than
// slide over: a plate with a red rim and a few crumbs left on it, and a bread board of
// grained wood with a hole in its handle. Each is drawn whole and cut into tiles, every
// tile carrying the drawing on into its gutter so the pieces meet without a seam.
#include "content/tool/creature_kit.h"
#include "content/tool/picnic_tiles.h"
#include "content/tool/tile_sheet.h"

#include <cmath>
#include <string>

namespace art::picnic {

namespace {

using namespace tiles;
using creatures::shifted;

constexpr float tile = tileArt;

std::vector<Item> plateItems()
{
    const Vec2 c{tile, tile};
    std::vector<Item> items = {
        {circle(c, 118), Look{hex(0xfdfaf2)}.as(Finish::Satin).rimmed(hex(0x8c7f6a)).shadowed()},
        {ring(c, 108, 7), Look{hex(0xd9323a)}.as(Finish::Flat).bare()},
        {circle(c, 84), Look{hex(0xf3ecdc)}.as(Finish::Satin).bare().in(Only::New)},
        {ring(c, 84, 2.5f), Look{hex(0xd8cdb6)}.as(Finish::Flat).bare()},
    };
    const Look crumb = Look{hex(0xd9a25c)}.as(Finish::Dome).bare();
    for (Vec2 at : {Vec2{-30, 20}, Vec2{-22, 28}, Vec2{36, -18}, Vec2{10, 44}, Vec2{44, 30}})
        items.push_back({circle(c + at, 3.5f), crumb});
    items.push_back({ellipse(c + Vec2{-62, -62}, 30, 10, -45), Look{hex(0xffffff, 0.7f)}.as(Finish::Flat).bare()});
    return items;
}

std::vector<Item> boardItems()
{
    const Vec2 c{1.5f * tile, tile};
    const Rgba wood = hex(0xc98d52);
    std::vector<Item> items = {
        {roundRect(c + Vec2{-8, 0}, 160, 104, 28), Look{wood}.as(Finish::Satin).rimmed(hex(0x6e4520)).shadowed()},
        {roundRect(c + Vec2{166, 0}, 30, 28, 14), Look{wood}.as(Finish::Satin).rimmed(hex(0x6e4520)).shadowed()},
    };
    const Look grain = Look{withAlpha(darker(wood, 0.3f), 0.55f)}.as(Finish::Flat).bare();
    for (int i = 0; i < 9; ++i) {
        const float y = c.y - 88 + 22 * static_cast<float>(i);
        std::vector<Vec2> line;
        for (float x = c.x - 160; x <= c.x + 148; x += 16)
            line.push_back({x, y + 4 * std::sin((x + 37 * static_cast<float>(i)) / 40)});
        items.push_back({polyline(line, i % 3 == 0 ? 2.4f : 1.4f), grain});
    }
    items.push_back(
        {ellipse(c + Vec2{-60, 20}, 18, 8, 5), Look{withAlpha(darker(wood, 0.25f), 0.6f)}.as(Finish::Flat)});
    items.push_back({circle(c + Vec2{176, 0}, 10), Look{hex(0x3a2412, 0.75f)}.as(Finish::Flat).bare()});
    items.push_back({roundRect(c + Vec2{-40, -84}, 90, 6, 6), Look{hex(0xffffff, 0.3f)}.as(Finish::Flat).bare()});
    // Knife marks from the bread cut on it.
    const Look mark = Look{hex(0x8a5a2c, 0.45f)}.as(Finish::Flat).bare();
    for (float x : {-20.0f, 10.0f, 34.0f})
        items.push_back({polyline({c + Vec2{x, -50}, c + Vec2{x + 30, 40}}, 1.6f), mark});
    return items;
}

std::vector<Item> propItems(const Prop& prop)
{
    return std::string(prop.name) == plate.name ? plateItems() : boardItems();
}

} // namespace

std::string propCell(const Prop& prop, int column, int row)
{
    return std::string(prop.name) + std::to_string(column) + std::to_string(row);
}

PictureDef propSheet(const Prop& prop)
{
    const std::vector<Item> whole = propItems(prop);
    std::vector<CellDef> cells;
    for (int row = 0; row < prop.rows; ++row) {
        for (int column = 0; column < prop.columns; ++column) {
            std::vector<Item> items = clothItems();
            for (const Item& item : whole)
                items.push_back({shifted(item.shape, {-tile * column, -tile * row}), item.look});
            cells.push_back(tileCell(propCell(prop, column + 1, row + 1), std::move(items)));
        }
    }
    return tileSheet(prop.name, prop.columns, std::move(cells));
}

} // namespace art::picnic
