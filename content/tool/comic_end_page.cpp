// The page the last level ends with: the goo, grown past planets, stars and galaxies,
// floats content among the stars with galaxies glowing inside its jelly.
#include "content/tool/catalogue.h"
#include "content/tool/comic_kit.h"
#include "content/tool/creature_kit.h"
#include "content/tool/space_kit.h"
#include "content/tool/widget_art.h"

namespace art {

namespace {

using namespace comics;
using widgets::flat;

constexpr Vec2 gooAt{470, 390};
constexpr float gooWidth = 440;

void addSky(std::vector<Item>& items, const Box& frame)
{
    space::addNebula(items, {250, 210}, 280, hex(0x8a4fd8, 0.8f), 1);
    space::addNebula(items, {840, 570}, 250, hex(0xd94f9e, 0.7f), 2);
    space::addNebula(items, {780, 150}, 190, hex(0x3fb7c9, 0.6f), 3);
    space::addStars(items, frame, 320, 5);
    space::addGalaxy(items, {{870, 150}, 62, 0.45f, 20, hex(0xbfd2ff), hex(0xfff2c8)});
    space::addGalaxy(items, {{150, 610}, 48, 0.6f, -30, hex(0xffc2e6), hex(0xfff2c8)});
    space::addGalaxy(items, {{890, 420}, 34, 0.35f, 50, hex(0xc8f0ff), hex(0xffffff)});
    space::addGalaxy(items, {{110, 110}, 22, 0.5f, 10, hex(0xd6c8ff), hex(0xffffff)});
    space::addGalaxy(items, {{690, 680}, 20, 0.4f, -15, hex(0xbfe8ff), hex(0xffffff)});
    space::addPlanet(items, {800, 300}, 30, hex(0x9c7fd6), true);
    space::addPlanet(items, {170, 330}, 20, hex(0x4f9ae0));
    space::addPlanet(items, {200, 312}, 6, hex(0xe6e9f0));
}

// What the goo has eaten shows through it: galaxies and stars held in its jelly.
void addMeals(std::vector<Item>& items)
{
    std::vector<Item> inside;
    space::addGalaxy(inside, {gooAt + Vec2{-110, 90}, 44, 0.5f, -20, hex(0xbfd2ff), hex(0xfff2c8)});
    space::addGalaxy(inside, {gooAt + Vec2{120, 110}, 30, 0.6f, 30, hex(0xffc2e6), hex(0xfff2c8)});
    space::addStars(inside, {gooAt.x - 150, gooAt.y + 40, gooAt.x + 150, gooAt.y + 170}, 24, 9, 0.8f);
    for (Item& item : inside)
        item.look.colour.a *= 0.75f;
    creatures::append(items, std::move(inside));
}

// A ring of stars circles the goo like crumbs round a full diner: its far half
// passes behind the goo, its near half in front.
constexpr float orbitX = 300, orbitY = 64;
constexpr Vec2 orbitAt{gooAt.x, gooAt.y + 70};

void addOrbitHalf(std::vector<Item>& items, float from)
{
    const auto point = [](float degrees) {
        const Vec2 p = creatures::around({0, 0}, 1, degrees);
        return creatures::turnedPoint(orbitAt + Vec2{p.x * orbitX, p.y * orbitY}, orbitAt, -10);
    };
    std::vector<Vec2> path;
    for (float a = from; a <= from + 180; a += 6)
        path.push_back(point(a));
    items.push_back({polyline(path, 2.5f), flat(hex(0xffffff, 0.35f))});
    for (float a : {from + 30, from + 95, from + 150}) {
        const float r = from > 90 ? 9.0f : 13.0f;
        items.push_back({star(point(a), r, r * 0.45f, 5, 1.5f),
                         Look{hex(0xffe08a)}.as(Finish::Dome).rimmed(hex(0x8a6410)).sized(1.5f)});
    }
}

Panel amongTheStars()
{
    const Box frame{24, 24, 1000, 744};
    std::vector<Item> items;
    addSky(items, frame);
    items.push_back({circle(gooAt, gooWidth * 0.75f), Look{hex(0xc9d8ff, 0.3f)}.as(Finish::Glow).bare().in(Only::New)});
    addOrbitHalf(items, 180);
    addGooBody(items, gooAt, gooWidth);
    addMeals(items);
    addFace(items, {gooAt + Vec2{10, -40}, gooWidth, {0, 0}, Mood::Content});
    addOrbitHalf(items, 0);
    addSoundWord(items, "THE END", {512, 688}, 46, 0, hex(0xffe08a));
    return {frame, hex(0x1c1040), hex(0x06050e), std::move(items)};
}

} // namespace

ScreenPicture endComicPage()
{
    return {"comic10ipad", pageWidth, pageHeight, [](Canvas& canvas, ArtSet set) {
                paintPage(canvas, set, Page{{amongTheStars()}, {}});
            }};
}

} // namespace art
