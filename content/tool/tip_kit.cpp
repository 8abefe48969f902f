/*
 * Turns plans into finished tip pictures: drawTips lets each step of a scene append its items to
 * one list, runs the optional `over` last and wraps the list in a single-cell picture. Later items
 * lie over earlier ones, so the order of the steps decides what covers what. Steps that name a
 * creature fetch its picture from TipKinds, while the free helpers make ready items for scenes and
 * frames.
 */
#include "content/tool/tip_kit.h"

#include "content/tool/creature_kit.h"
#include "content/tool/scene_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art::tips {

namespace {

std::vector<PictureDef> picturesOf(std::vector<lab::CreatureArt> kinds)
{
    std::vector<PictureDef> pictures;
    for (lab::CreatureArt& kind : kinds)
        pictures.push_back(std::move(kind.picture));
    return pictures;
}

PictureDef tipPicture(const std::string& name, std::vector<Item> items)
{
    PictureDef picture = singleCellPicture(name, tipSize, tipSize, std::move(items));
    picture.alwaysNeeded = false;
    return picture;
}

} // namespace

TipKinds::TipKinds(std::vector<PictureDef> pictures, std::string whose)
    : pictures_(std::move(pictures)), whose_(std::move(whose))
{
}

TipKinds::TipKinds(std::vector<lab::CreatureArt> kinds, std::string whose)
    : TipKinds(picturesOf(std::move(kinds)), std::move(whose))
{
}

const PictureDef& TipKinds::operator[](const std::string& map) const
{
    for (const PictureDef& picture : pictures_)
        if (picture.name == map)
            return picture;
    // An unknown name is logged and answered with the first picture, so the list must hold at
    // least one.
    std::fprintf(stderr, "glom_content: %s have no picture \"%s\"\n", whose_.c_str(), map.c_str());
    return pictures_.front();
}

TipStep::TipStep(const char* map, Vec2 at, float width, float degrees)
    : map_(map), at_(at), width_(width), degrees_(degrees)
{
}

TipStep::TipStep(std::vector<Item> items) : items_(std::move(items))
{
}

void TipStep::drawInto(std::vector<Item>& items, const TipKinds& kinds) const
{
    // An empty map name marks a step made of ready items; its place, width and turn are not used.
    if (map_.empty())
        creatures::append(items, items_);
    else
        creatures::append(items, scenes::placed(kinds[map_], at_, width_, degrees_));
}

std::vector<PictureDef> drawTips(const std::vector<TipPlan>& plans, const TipKinds& kinds,
                                 void (*over)(std::vector<Item>&))
{
    std::vector<PictureDef> pictures;
    for (const TipPlan& plan : plans) {
        std::vector<Item> items;
        for (const TipStep& step : plan.scene)
            step.drawInto(items, kinds);
        if (over)
            over(items);
        pictures.push_back(tipPicture(plan.name, std::move(items)));
    }
    return pictures;
}

std::vector<Item> tipGoo(Vec2 at, float width, Vec2 look)
{
    std::vector<Item> items;
    scenes::addGoo(items, at, width, look);
    return items;
}

void addRoundView(std::vector<Item>& items, const RoundFrame& frame, Rgba inside)
{
    // The fill is laid over a larger disc, so only a band of the frame shows: radius 106 and width
    // 10 give a disc of 116, inside the 120 from middle to edge.
    items.push_back({circle(tipMiddle, frame.radius + frame.width), Look{frame.colour}.as(Finish::Gloss).shadowed()});
    items.push_back(
        {circle(tipMiddle, frame.radius), Look{inside}.as(Finish::Flat).rimmed(darker(frame.colour, frame.rimShade))});
}

void addRoundFrame(std::vector<Item>& items, const RoundFrame& frame)
{
    items.push_back(
        {ring(tipMiddle, frame.radius + frame.width / 2, frame.width), Look{frame.colour}.as(Finish::Flat).bare()});
}

void addGlint(std::vector<Item>& items, float radius, float thickness, Look look)
{
    using creatures::around;
    items.push_back(
        {polyline({around(tipMiddle, radius, 200), around(tipMiddle, radius, 215), around(tipMiddle, radius, 230)},
                  thickness),
         look});
}

std::vector<Item> dottedLoop(Vec2 centre, float radius, float squash, Rgba colour)
{
    std::vector<Item> items;
    for (int a = 0; a < 360; a += 15) {
        // Only the offset from the centre is squashed, so the 24 dots themselves stay round.
        const Vec2 flat = creatures::around({0, 0}, radius, static_cast<float>(a));
        items.push_back({circle(centre + Vec2{flat.x, flat.y * squash}, 2), creatures::flatInk(colour)});
    }
    return items;
}

std::vector<Item> swoosh(Vec2 behind, Vec2 toward, float reach, Rgba colour)
{
    // The floor avoids a division by zero: a zero `toward` shrinks all three strokes to the point
    // `behind`.
    const Vec2 along = toward * (1 / std::max(length(toward), 0.001f));
    const Vec2 across{-along.y, along.x};
    std::vector<Item> items;
    for (float side : {-1.0f, 0.0f, 1.0f}) {
        // The outer strokes start aside and further back. With `behind` (30, 146), `toward` (1, 0)
        // and reach 14, the middle one runs from x 30 to 16, the first from 27.2 to 13.2 at y
        // 141.1.
        const Vec2 from = behind + across * (side * reach * 0.35f) - along * (std::fabs(side) * reach * 0.2f);
        items.push_back({polyline({from, from - along * reach}, 3.5f), creatures::flatInk(colour)});
    }
    return items;
}

} // namespace art::tips
