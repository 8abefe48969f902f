// The pictures beside the sky's tips: each a look out of an airliner's window at the
// goo meeting what that level is about.
#include "content/tool/creature_kit.h"
#include "content/tool/sky_area.h"
#include "content/tool/sky_creatures.h"
#include "content/tool/tip_kit.h"

namespace art::sky {

namespace {

using namespace creatures;
using namespace tips;

constexpr float paneHalfWidth = 88, paneHalfHeight = 100, paneCorner = 70;
constexpr float frameWidth = 14;

const Rgba cabin = hex(0xdfe3ea);

// The window's pane: the sky of the level outside, brighter towards the top.
std::vector<Item> pane(Rgba sky)
{
    std::vector<Item> items;
    items.push_back(
        {roundRect(tipMiddle, paneHalfWidth + frameWidth, paneHalfHeight + frameWidth, paneCorner + frameWidth),
         Look{cabin}.as(Finish::Satin).rimmed(hex(0x7d8595)).shadowed()});
    items.push_back({roundRect(tipMiddle, paneHalfWidth, paneHalfHeight, paneCorner),
                     Look{sky}.as(Finish::Flat).rimmed(hex(0x5d6577))});
    items.push_back(
        {ellipse(tipMiddle - Vec2{0, 40}, 70, 50), Look{hex(0xffffff, 0.3f)}.as(Finish::Glow).bare().in(Only::New)});
    return items;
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
    const Corner corners[] = {{tipMiddle + Vec2{dx, dy}, 0},
                              {tipMiddle + Vec2{-dx, dy}, 90},
                              {tipMiddle + Vec2{-dx, -dy}, 180},
                              {tipMiddle + Vec2{dx, -dy}, 270}};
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
    items.push_back({polyline({{tipMiddle.x - 52, 40}, {tipMiddle.x - 76, 70}}, 5), shineNew(0.55f)});
    items.push_back({polyline({{tipMiddle.x - 60, 46}, {tipMiddle.x - 74, 64}}, 3), shineOld()});
}

// A vapour trail across the sky.
std::vector<Item> trail(std::vector<Vec2> points)
{
    return {{polyline(std::move(points), 3), flatInk(hex(0xffffff, 0.7f))}};
}

// The thermal the gliders ride: a dashed circle round `thermal`.
constexpr Vec2 thermal{120, 112};
constexpr float thermalRadius = 62;

std::vector<Item> thermalLoop()
{
    std::vector<Vec2> loop;
    for (int degrees = 0; degrees <= 330; degrees += 15)
        loop.push_back(around(thermal, thermalRadius, static_cast<float>(degrees)));
    std::vector<Item> items;
    for (std::size_t i = 0; i + 1 < loop.size(); i += 2)
        items.push_back({polyline({loop[i], loop[i + 1]}, 3), flatInk(hex(0xffffff, 0.85f))});
    return items;
}

std::vector<Item> nightStars()
{
    std::vector<Item> items;
    for (Vec2 star : {Vec2{70, 50}, Vec2{170, 44}, Vec2{190, 120}, Vec2{52, 130}})
        items.push_back({circle(star, 2.2f), flatInk(hex(0xf4f6ff))});
    return items;
}

// An arrow pointing up, out of the top of the sky.
std::vector<Item> upArrow()
{
    return {{polyline({{196, 120}, {196, 60}}, 4), flatInk(hex(0xffffff, 0.8f))},
            {polygon({{186, 70}, {196, 52}, {206, 70}}), flatInk(hex(0xffffff, 0.8f))}};
}

} // namespace

std::vector<PictureDef> tipPictures()
{
    const TipKinds kinds(creatureArt(), "the sky's tips");
    return drawTips(
        {
            // Flocks scatter from a goo big enough to eat them; kites only bob on the wind.
            {"sky_tip_flocks",
             {pane(hex(0xf4ad7e)),
              {"sky_kite", {170, 76}, 54, 8},
              trail({{78, 150}, {100, 138}, {128, 132}}),
              {"sky_starlings", {158, 160}, 70, -20},
              tipGoo({86, 154}, 62, {1, 0})}},
            // Gliders ride a thermal round and round: wait on their circle.
            {"sky_tip_gliders",
             {pane(hex(0x8ccdf2)),
              thermalLoop(),
              {"sky_glider", around(thermal, thermalRadius, 300), 48, 30},
              tipGoo(around(thermal, thermalRadius, 80) + Vec2{0, 6}, 56, {0.6f, -0.8f})}},
            // A storm cell bigger than the goo stings it; a bigger goo swallows the storm.
            {"sky_tip_storms",
             {pane(hex(0x8ccdf2)),
              {"sky_cloud", {160, 178}, 76},
              {"sky_stormcell", {128, 90}, 130},
              tipGoo({96, 168}, 48, {0.3f, -1})}},
            // Airliners keep to their lanes and fly on out of the sky: catch them on the way.
            {"sky_tip_airliners",
             {pane(hex(0x4d82d1)),
              trail({{30, 86}, {120, 86}}),
              {"sky_airliner", {168, 86}, 90},
              tipGoo({120, 168}, 64, {0.6f, -0.8f})}},
            // A fighter bigger than the goo chases it and fires flares at it.
            {"sky_tip_fighters",
             {pane(hex(0x4d82d1)),
              {"sky_fighter", {150, 82}, 108, 135},
              {"sky_flare", {110, 128}, 30},
              {"sky_flare", {84, 110}, 22},
              tipGoo({78, 168}, 46, {0.7f, -0.7f})}},
            // Weather balloons climb out of the top of the sky: eat them before they are gone.
            {"sky_tip_balloons",
             {pane(hex(0x262a66)),
              nightStars(),
              {"sky_weatherballoon", {150, 92}, 62},
              upArrow(),
              tipGoo({96, 170}, 60, {0.6f, -0.8f})}},
        },
        kinds, addFrame);
}

} // namespace art::sky
