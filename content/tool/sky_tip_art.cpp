// The pictures beside the sky's tips: each a look out of an airliner's window at the
// goo meeting what that level is about, put together from the creatures' own art so the
// tip shows exactly what the player will meet.
#include "content/tool/creature_kit.h"
#include "content/tool/scene_kit.h"
#include "content/tool/sky_area.h"
#include "content/tool/sky_creatures.h"

#include <cstdio>
#include <string>

namespace art::sky {

namespace {

using namespace creatures;
using scenes::placed;

constexpr int tipSize = 240;
constexpr Vec2 middle{tipSize / 2.0f, tipSize / 2.0f};
constexpr float paneHalfWidth = 88, paneHalfHeight = 100, paneCorner = 70;
constexpr float frameWidth = 14;

const Rgba cabin = hex(0xdfe3ea);

// The window's pane: the sky of the level outside, brighter towards the top.
void addPane(std::vector<Item>& items, Rgba sky)
{
    items.push_back(
        {roundRect(middle, paneHalfWidth + frameWidth, paneHalfHeight + frameWidth, paneCorner + frameWidth),
         Look{cabin}.as(Finish::Satin).rimmed(hex(0x7d8595)).shadowed()});
    items.push_back({roundRect(middle, paneHalfWidth, paneHalfHeight, paneCorner),
                     Look{sky}.as(Finish::Flat).rimmed(hex(0x5d6577))});
    items.push_back(
        {ellipse(middle - Vec2{0, 40}, 70, 50), Look{hex(0xffffff, 0.3f)}.as(Finish::Glow).bare().in(Only::New)});
}

// The points round a rounded rectangle about the window's middle, for drawing its
// frame as one thick stroke.
std::vector<Vec2> roundedOutline(float halfWidth, float halfHeight, float corner)
{
    constexpr int stepsPerCorner = 8;
    struct Corner {
        Vec2 centre;
        float fromDegrees;
    };
    const float dx = halfWidth - corner, dy = halfHeight - corner;
    const Corner corners[] = {{middle + Vec2{dx, dy}, 0},
                              {middle + Vec2{-dx, dy}, 90},
                              {middle + Vec2{-dx, -dy}, 180},
                              {middle + Vec2{dx, -dy}, 270}};
    std::vector<Vec2> points;
    for (const Corner& c : corners)
        for (int i = 0; i <= stepsPerCorner; ++i)
            points.push_back(around(c.centre, corner, c.fromDegrees + 90.0f * i / stepsPerCorner));
    points.push_back(points.front());
    return points;
}

// The frame drawn again over the scene, so nothing seems to stick out of the window,
// and the glint on its glass.
void addFrame(std::vector<Item>& items)
{
    const float grow = frameWidth / 2;
    items.push_back(
        {polyline(roundedOutline(paneHalfWidth + grow, paneHalfHeight + grow, paneCorner + grow), frameWidth),
         Look{cabin}.as(Finish::Flat).bare()});
    items.push_back({polyline({{middle.x - 52, 40}, {middle.x - 76, 70}}, 5), shineNew(0.55f)});
    items.push_back({polyline({{middle.x - 60, 46}, {middle.x - 74, 64}}, 3), shineOld()});
}

const PictureDef& creature(const std::vector<CreatureArt>& kinds, const std::string& map)
{
    for (const CreatureArt& kind : kinds)
        if (kind.picture.name == map)
            return kind.picture;
    std::fprintf(stderr, "glom_content: the sky's tips have no creature picture \"%s\"\n", map.c_str());
    return kinds.front().picture;
}

void addTrail(std::vector<Item>& items, std::vector<Vec2> points)
{
    items.push_back({polyline(std::move(points), 3), flatInk(hex(0xffffff, 0.7f))});
}

PictureDef tipPicture(const char* name, std::vector<Item> items)
{
    PictureDef picture = singleCellPicture(name, tipSize, tipSize, std::move(items));
    picture.alwaysNeeded = false;
    return picture;
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const std::vector<CreatureArt> kinds = creatureArt();
    const auto kind = [&](const char* map) -> const PictureDef& { return creature(kinds, map); };
    std::vector<PictureDef> tips;

    // Flocks scatter from a goo big enough to eat them; kites only bob on the wind.
    std::vector<Item> flocks;
    addPane(flocks, hex(0xf4ad7e));
    append(flocks, placed(kind("sky_kite"), {170, 76}, 54, 8));
    addTrail(flocks, {{78, 150}, {100, 138}, {128, 132}});
    append(flocks, placed(kind("sky_starlings"), {158, 160}, 70, -20));
    scenes::addGoo(flocks, {86, 154}, 62, {1, 0});
    addFrame(flocks);
    tips.push_back(tipPicture("sky_tip_flocks", std::move(flocks)));

    // Gliders ride a thermal round and round: wait on their circle.
    std::vector<Item> gliders;
    addPane(gliders, hex(0x8ccdf2));
    std::vector<Vec2> loop;
    for (int degrees = 0; degrees <= 330; degrees += 15)
        loop.push_back(around({120, 112}, 62, static_cast<float>(degrees)));
    for (std::size_t i = 0; i + 1 < loop.size(); i += 2)
        gliders.push_back({polyline({loop[i], loop[i + 1]}, 3), flatInk(hex(0xffffff, 0.85f))});
    append(gliders, placed(kind("sky_glider"), around({120, 112}, 62, 300), 48, 30));
    scenes::addGoo(gliders, around({120, 112}, 62, 80) + Vec2{0, 6}, 56, {0.6f, -0.8f});
    tips.push_back(tipPicture("sky_tip_gliders", std::move(gliders)));
    addFrame(tips.back().cells[0].items);

    // A storm cell bigger than the goo stings it; a bigger goo swallows the storm.
    std::vector<Item> storms;
    addPane(storms, hex(0x8ccdf2));
    append(storms, placed(kind("sky_cloud"), {160, 178}, 76));
    append(storms, placed(kind("sky_stormcell"), {128, 90}, 130));
    scenes::addGoo(storms, {96, 168}, 48, {0.3f, -1});
    tips.push_back(tipPicture("sky_tip_storms", std::move(storms)));
    addFrame(tips.back().cells[0].items);

    // Airliners keep to their lanes and fly on out of the sky: catch them on the way.
    std::vector<Item> airliners;
    addPane(airliners, hex(0x4d82d1));
    addTrail(airliners, {{30, 86}, {120, 86}});
    append(airliners, placed(kind("sky_airliner"), {168, 86}, 90));
    scenes::addGoo(airliners, {120, 168}, 64, {0.6f, -0.8f});
    tips.push_back(tipPicture("sky_tip_airliners", std::move(airliners)));
    addFrame(tips.back().cells[0].items);

    // A fighter bigger than the goo chases it and fires flares at it.
    std::vector<Item> fighters;
    addPane(fighters, hex(0x4d82d1));
    append(fighters, placed(kind("sky_fighter"), {150, 82}, 108, 135));
    append(fighters, placed(kind("sky_flare"), {110, 128}, 30));
    append(fighters, placed(kind("sky_flare"), {84, 110}, 22));
    scenes::addGoo(fighters, {78, 168}, 46, {0.7f, -0.7f});
    tips.push_back(tipPicture("sky_tip_fighters", std::move(fighters)));
    addFrame(tips.back().cells[0].items);

    // Weather balloons climb out of the top of the sky: eat them before they are gone.
    std::vector<Item> balloons;
    addPane(balloons, hex(0x262a66));
    for (Vec2 star : {Vec2{70, 50}, Vec2{170, 44}, Vec2{190, 120}, Vec2{52, 130}})
        balloons.push_back({circle(star, 2.2f), flatInk(hex(0xf4f6ff))});
    append(balloons, placed(kind("sky_weatherballoon"), {150, 92}, 62));
    balloons.push_back({polyline({{196, 120}, {196, 60}}, 4), flatInk(hex(0xffffff, 0.8f))});
    balloons.push_back({polygon({{186, 70}, {196, 52}, {206, 70}}), flatInk(hex(0xffffff, 0.8f))});
    scenes::addGoo(balloons, {96, 170}, 60, {0.6f, -0.8f});
    tips.push_back(tipPicture("sky_tip_balloons", std::move(balloons)));
    addFrame(tips.back().cells[0].items);
    return tips;
}

} // namespace art::sky
