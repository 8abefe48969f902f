// The garden's ground: bare soil and moss, each a tile that fills its own picture and
// repeats without a seam, and the litter strewn over them (pebbles, fallen leaves, a
// root, a twig, tufts of grass and clover) in one sheet of tiles that show the ground
// through them. 64 world units drawn from 128 pixels, as the laboratory's.
#include "content/tool/outside_tiles.h"

#include "content/tool/creature_kit.h"
#include "content/tool/scene_kit.h"
#include "content/tool/tile_list.h"
#include "content/tool/tile_sheet.h"

#include <cmath>

namespace art::outside {

namespace {

using namespace tiles;
using creatures::flatIn;
using creatures::shifted;

constexpr float pi = 3.14159265f;
constexpr float art = static_cast<float>(tileArt);

// Scattered grains of a ground, each drawn again one tile over wherever it crosses
// the edge, so the repeated tile shows no seam.
struct Grain {
    Rgba colour;
    float smallest, largest;
    int count;
};

void addWrapped(std::vector<Item>& items, const Item& item, Vec2 at, float reach)
{
    for (float dx : {-art, 0.0f, art})
        for (float dy : {-art, 0.0f, art}) {
            const Vec2 p = at + Vec2{dx, dy};
            if (p.x + reach < 0 || p.x - reach > art || p.y + reach < 0 || p.y - reach > art)
                continue;
            items.push_back({shifted(item.shape, p), item.look});
        }
}

void addGrains(std::vector<Item>& items, const Grain& grain, std::uint32_t seed, bool outlined)
{
    for (int i = 0; i < grain.count; ++i) {
        const std::uint32_t n = seed + static_cast<std::uint32_t>(i) * 7u;
        const Vec2 at{art * scenes::fraction(n * 2654435761u + 17), art * scenes::fraction(n * 40503u + 0x9e37u)};
        const float r = grain.smallest + (grain.largest - grain.smallest) * scenes::fraction(n * 69069u + 5);
        const float turn = 180 * scenes::fraction(n * 1103515245u + 12345);
        // Crumbs lie flat in the soil; only the odd stone stands up from it.
        Look look = Look{grain.colour}.as(outlined ? Finish::Dome : Finish::Satin);
        if (!outlined)
            look = look.bare();
        addWrapped(items, {ellipse({0, 0}, r, r * 0.75f, turn), look}, at, r + 4);
    }
}

std::vector<Item> soilItems()
{
    std::vector<Item> items = {{roundRect({art / 2, art / 2}, art, art, 0), flatIn(hex(0x6e4b30), Only::Both)}};
    addGrains(items, {hex(0x573a24, 0.8f), 3, 7, 26}, 101, false);
    addGrains(items, {hex(0x8a6344, 0.9f), 1.5f, 3.5f, 40}, 211, false);
    addGrains(items, {hex(0xa08a74), 2.5f, 4.5f, 7}, 307, true);
    return items;
}

std::vector<Item> mossItems()
{
    std::vector<Item> items = {{roundRect({art / 2, art / 2}, art, art, 0), flatIn(hex(0x4f7a34), Only::Both)}};
    addGrains(items, {hex(0x3f6529, 0.8f), 6, 12, 18}, 401, false);
    addGrains(items, {hex(0x6f9a42, 0.9f), 4, 8, 30}, 503, false);
    addGrains(items, {hex(0x9cc25a, 0.8f), 1.5f, 3, 36}, 601, false);
    return items;
}

// A smooth grey pebble half sunk in the soil, and a cluster of three.
void addPebble(std::vector<Item>& items, Vec2 at, float rx, float ry, float turn, Rgba stone)
{
    items.push_back({ellipse(at, rx, ry, turn), Look{stone}.as(Finish::Dome).shadowed()});
    items.push_back(
        {ellipse(at + Vec2{-rx * 0.3f, -ry * 0.4f}, rx * 0.4f, ry * 0.2f, turn), creatures::shineNew(0.5f)});
    items.push_back({ellipse(at + Vec2{-rx * 0.3f, -ry * 0.4f}, rx * 0.25f, ry * 0.12f, turn), creatures::shineOld()});
}

std::vector<Item> pebbleItems()
{
    std::vector<Item> items;
    addPebble(items, {64, 66}, 44, 32, -12, hex(0xa7a39c));
    items.push_back({polyline({{40, 74}, {58, 80}, {84, 76}}, 2.5f), flatIn(hex(0x87827a), Only::Both)});
    return items;
}

std::vector<Item> pebblesItems()
{
    std::vector<Item> items;
    addPebble(items, {42, 46}, 24, 18, 20, hex(0xb9ab95));
    addPebble(items, {88, 58}, 28, 21, -8, hex(0x9d9a95));
    addPebble(items, {56, 94}, 18, 14, 35, hex(0xc4b7a4));
    return items;
}

// A fallen leaf lying flat, turned and coloured as the litter comes.
void addFallenLeaf(std::vector<Item>& items, Vec2 at, float size, float turn, Rgba colour)
{
    const float c = std::cos(turn * pi / 180), s = std::sin(turn * pi / 180);
    const auto p = [&](float x, float y) { return at + Vec2{(x * c - y * s) * size, (x * s + y * c) * size}; };
    items.push_back({polyline({p(-1.0f, 0), p(-1.25f, 0.08f)}, 3), flatIn(darker(colour, 0.4f), Only::Both)});
    items.push_back({blob({p(1, 0), p(0.5f, -0.42f), p(-0.2f, -0.45f), p(-0.9f, -0.15f), p(-0.9f, 0.15f),
                           p(-0.2f, 0.45f), p(0.5f, 0.42f)}),
                     Look{colour}.as(Finish::Satin).shadowed()});
    const Look vein = flatIn(withAlpha(darker(colour, 0.35f), 0.8f), Only::Both);
    items.push_back({polyline({p(-0.95f, 0), p(0.9f, 0)}, 2.2f), vein});
    for (float x : {-0.5f, 0.0f, 0.45f}) {
        items.push_back({polyline({p(x, 0), p(x + 0.3f, -0.3f)}, 1.6f), vein});
        items.push_back({polyline({p(x, 0), p(x + 0.3f, 0.3f)}, 1.6f), vein});
    }
}

std::vector<Item> litterItems()
{
    std::vector<Item> items;
    addFallenLeaf(items, {58, 50}, 44, -25, hex(0xc0772f));
    addFallenLeaf(items, {78, 88}, 38, 40, hex(0xa8873a));
    return items;
}

std::vector<Item> litter2Items()
{
    std::vector<Item> items;
    addFallenLeaf(items, {64, 64}, 52, 115, hex(0x9b4d2a));
    return items;
}

// A root running across the tile from side to side, meeting its neighbours at the
// middle of each side, so a row of them makes one long root.
std::vector<Item> rootItems()
{
    std::vector<Vec2> line;
    constexpr int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        const float x = -12 + (art + 24) * static_cast<float>(i) / steps;
        line.push_back({x, 64 + 8 * std::sin(2 * pi * x / art)});
    }
    std::vector<Item> items = {{polyline(line, 16), Look{hex(0x9a6b45)}.as(Finish::Gloss).shadowed()}};
    items.push_back({polyline({{44, 60}, {30, 34}, {20, 26}}, 5), Look{hex(0x9a6b45)}.as(Finish::Gloss)});
    items.push_back({polyline({{92, 66}, {104, 92}, {100, 106}}, 4), Look{hex(0x9a6b45)}.as(Finish::Gloss)});
    std::vector<Vec2> light(line.begin() + 2, line.end() - 2);
    for (Vec2& p : light)
        p.y -= 4;
    items.push_back({polyline(light, 3), creatures::shineNew(0.35f)});
    return items;
}

std::vector<Item> twigItems()
{
    const Look bark = Look{hex(0x7d5a3c)}.as(Finish::Gloss).shadowed();
    return {{polyline({{14, 100}, {64, 66}, {116, 30}}, 9), bark},
            {polyline({{64, 66}, {86, 74}, {100, 90}}, 6), bark},
            {polyline({{40, 82}, {34, 60}}, 5), bark},
            {circle({116, 30}, 4.5f), Look{hex(0xc9a27a)}.as(Finish::Flat)}};
}

// Tufts of grass and clover growing up out of the soil, seen from above.
std::vector<Item> grassItems()
{
    std::vector<Item> items;
    const Rgba blade = hex(0x74ad45);
    for (int i = 0; i < 11; ++i) {
        const float turn = 360.0f * static_cast<float>(i) / 11 + 13;
        const float reach = 40 + 14 * scenes::fraction(static_cast<std::uint32_t>(i) + 900);
        const Vec2 tip = creatures::around({64, 64}, reach, turn);
        const Vec2 bend = creatures::around({64, 64}, reach * 0.55f, turn + 12);
        items.push_back(
            {polyline({{64, 64}, bend, tip}, 7), Look{i % 2 ? blade : darker(blade, 0.15f)}.as(Finish::Gloss)});
    }
    items.push_back({circle({64, 64}, 9), Look{darker(blade, 0.3f)}.as(Finish::Dome)});
    return items;
}

std::vector<Item> cloverItems()
{
    std::vector<Item> items;
    const Rgba green = hex(0x5f9e3d);
    for (Vec2 at : {Vec2{48, 46}, Vec2{86, 80}}) {
        for (float turn : {-90.0f, 30.0f, 150.0f}) {
            const Vec2 leaflet = creatures::around(at, 13, turn);
            items.push_back({unite({circle(creatures::around(leaflet, 5, turn - 60), 10),
                                    circle(creatures::around(leaflet, 5, turn + 60), 10)}),
                             Look{green}.as(Finish::Dome).shadowed()});
            items.push_back({circle(leaflet, 4), flatIn(lighter(green, 0.45f), Only::Both)});
        }
    }
    items.push_back({polyline({{48, 46}, {62, 70}, {86, 80}}, 3), flatIn(darker(green, 0.3f), Only::Both)});
    return items;
}

struct Litter {
    const char* name;
    std::vector<Item> (*draw)();
};

const Litter litter[] = {
    {"outside_pebble", pebbleItems},   {"outside_pebbles", pebblesItems}, {"outside_litter", litterItems},
    {"outside_litter2", litter2Items}, {"outside_root", rootItems},       {"outside_twig", twigItems},
    {"outside_grass", grassItems},     {"outside_clover", cloverItems},
};

constexpr int sheetColumns = 4;

} // namespace

PictureDef soilTile()
{
    return tilePicture("outside_soil", tileCell("outside_soil", soilItems()));
}

PictureDef mossTile()
{
    return tilePicture("outside_moss", tileCell("outside_moss", mossItems()));
}

PictureDef litterSheet()
{
    std::vector<CellDef> cells;
    for (const Litter& l : litter)
        cells.push_back(tileCell(l.name, l.draw()));
    return tileSheet("outside_tiles", sheetColumns, std::move(cells));
}

std::vector<TileDefinition> tileDefinitions()
{
    return stillTiles({soilTile(), mossTile(), litterSheet()});
}

} // namespace art::outside
