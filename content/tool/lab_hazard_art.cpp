// The laboratory's things: a stinging drop of antiseptic, the pipette tip that sucks up
// whatever it meets, and a sleepy clod of modelling clay.
#include "content/tool/creature_kit.h"
#include "content/tool/lab_creatures.h"

#include <cmath>

namespace art::lab {

namespace {

using namespace creatures;

// A ball with a point on top whose sides meet the ball tangentially.
Shape teardrop(Vec2 ballCentre, float radius, Vec2 apex)
{
    // The apex has to lie straight above the ball, because the touching points below are worked
    // out for an upright axis, and no nearer to the centre than the radius, or the square root
    // would be taken of a negative number.
    const float reach = length(ballCentre - apex);
    // A side touches the ball where it meets the radius at a right angle, so the touching points
    // lie radius * s above the centre and radius * c to either side. With radius 40 and reach 65,
    // s is about 0.615 and c about 0.788: 24.6 up and 31.5 out.
    const float s = radius / reach, c = std::sqrt(1 - s * s);
    const Vec2 right{ballCentre.x + radius * c, ballCentre.y - radius * s};
    const Vec2 left{ballCentre.x - radius * c, ballCentre.y - radius * s};
    // The centre is a corner of the polygon too, so the point overlaps the ball deeply and the
    // union has no seam.
    return unite({circle(ballCentre, radius), polygon({apex, right, ballCentre, left}, 0.5f)});
}

// An angry amber drop with a first-aid cross: it stings the goo and is gone.
std::vector<Item> antisepticDropItems()
{
    const Shape drop = teardrop({64, 76}, 40, {64, 11});
    Shape depth = drop;
    depth.inflate = -9;
    std::vector<Item> body = {
        {drop, Look{hex(0xf29a2e, 0.9f)}.as(Finish::Gloss).rimmed(hex(0x874708)).shadowed()},
        {depth, flatInk(hex(0xd9740c, 0.3f))},
        {roundRect({64, 48}, 10, 3.4f, 3.4f), flatInk(hex(0xffffff, 0.95f))},
        {roundRect({64, 48}, 3.4f, 10, 3.4f), flatInk(hex(0xffffff, 0.95f))},
        {ellipse({42, 72}, 6, 15, 18), shineNew(0.55f)},
        {ellipse({43, 72}, 3.5f, 9, 18), shineOld()},
        {circle({50, 42}, 3), shineNew(0.8f)},
    };
    // Done before the face joins the body, so the face's items are not among those given this
    // weight; addFace gets a figure of its own.
    setWeight(body, 2.5f);
    std::vector<Item> face;
    addEyes(face, {{52, 80}, {76, 80}, 10, {0, 0.3f}, 0.7f});
    addMouth(face, {56, 102}, {64, 96}, {72, 102}, 3.2f);
    addFace(body, std::move(face), 1.5f);
    return body;
}

// A yellow pipette tip, point first, a little of the laboratory's solution still in
// its end; it has no face, being a thing.
std::vector<Item> pipetteTipItems()
{
    constexpr float mid = 36, coneStart = 40, coneEnd = 180, wide = 22, narrow = 3;
    // Half the cone's height at x, falling evenly from 22 at x = 40 to 3 at x = 180. The liquid,
    // the marks and the highlights use it to follow the sloping wall.
    const auto halfHeight = [&](float x) { return wide + (narrow - wide) * (x - coneStart) / (coneEnd - coneStart); };
    const Shape cone = polygon({{coneStart, mid - wide},
                                {coneEnd, mid - narrow},
                                {coneEnd + 2, mid},
                                {coneEnd, mid + narrow},
                                {coneStart, mid + wide}},
                               1.5f);
    // The collar reaches x = 42 while the cone starts at 40, and that overlap joins them into one
    // outline.
    const Shape tip = unite({roundRect({25, mid}, 17, 27, 5), cone});
    std::vector<Item> items = {{tip, Look{hex(0xf7d247, 0.85f)}.as(Finish::Gloss).rimmed(hex(0x8a6810)).shadowed()}};
    constexpr float liquidFrom = 142;
    // Two pixels inside the wall: the cone is about 8.2 half high at x = 142, so the liquid starts
    // about 6.2 half high.
    const float h = halfHeight(liquidFrom) - 2;
    const Shape liquid =
        polygon({{liquidFrom, mid - h}, {coneEnd - 2, mid - 1}, {coneEnd - 2, mid + 1}, {liquidFrom, mid + h}}, 1);
    items.push_back({liquid, flatInk(hex(0x62cbe8, 0.6f))});
    const Look rib = flatInk(hex(0xb08a1c, 0.6f));
    for (float x : {16.0f, 24.0f, 32.0f})
        items.push_back({polyline({{x, mid - 23}, {x, mid + 23}}, 2.4f), rib});
    // The marks end 3 pixels short of the lower wall, so they climb with it as the cone narrows.
    for (float x : {70.0f, 92.0f, 114.0f})
        items.push_back({polyline({{x, mid + halfHeight(x) - 9}, {x, mid + halfHeight(x) - 3}}, 1.6f), rib});
    items.push_back({polyline({{46, mid - wide + 3.5f}, {168, mid - halfHeight(168) + 1.5f}}, 2.6f), shineNew(0.75f)});
    items.push_back({polyline({{48, mid - wide + 4}, {110, mid - halfHeight(110) + 2}}, 2), shineOld()});
    setWeight(items, 2);
    return items;
}

// A clod of modelling clay, dozing; it rolls along shedding crumbs.
std::vector<Item> clayItems()
{
    const Vec2 c{64, 70};
    constexpr float radii[] = {46, 40, 45, 42, 46, 41, 44, 38, 43};
    std::vector<Vec2> through;
    // The points are spread evenly round the centre, 40 degrees apart for nine radii, starting at
    // 10 degrees. Adding a radius changes that spacing by itself; the uneven lengths make the clod
    // lumpy.
    for (std::size_t i = 0; i < std::size(radii); ++i)
        through.push_back(around(c, radii[i], 360.0f * static_cast<float>(i) / std::size(radii) + 10));
    const Rgba clay = hex(0xc97b4c);
    std::vector<Item> body = {{blob(through), Look{clay}.as(Finish::Dome).shadowed()}};
    const Look print = flatInk(withAlpha(darker(clay, 0.3f), 0.4f));
    for (float r : {9.0f, 14.0f, 19.0f}) {
        std::vector<Vec2> arc;
        // Steps of 13 land exactly on 330, giving eleven points an arc; another step size could
        // stop the arcs short.
        for (float degrees = 200; degrees <= 330; degrees += 13)
            arc.push_back(around({84, 58}, r, degrees));
        body.push_back({polyline(arc, 2), print});
    }
    for (Vec2 at : {Vec2{36, 88}, Vec2{92, 96}, Vec2{100, 72}})
        body.push_back({circle(at, 3), Look{hex(0xe8d6b8)}.as(Finish::Dome).bare()});
    body.push_back({ellipse({42, 48}, 11, 5.5f, -30), shineNew(0.45f)});
    body.push_back({ellipse({42, 49}, 6, 3, -30), shineOld()});
    setWeight(body, 2.5f);
    std::vector<Item> face;
    addClosedEye(face, {52, 72}, 7, 3);
    addClosedEye(face, {76, 72}, 7, 3);
    addMouth(face, {59, 86}, {64, 90}, {69, 86}, 3);
    addBlush(face, {40, 84}, 6);
    addBlush(face, {88, 84}, 6);
    addFace(body, std::move(face), 1.5f);
    return body;
}

} // namespace

CreatureArt antisepticDropArt()
{
    return {stillPicture("lab_antisepticdrop", "antisepticdrop", 128, 128, antisepticDropItems()), {}};
}

CreatureArt pipetteTipArt()
{
    return {stillPicture("lab_pipettetip", "pipettetip", 192, 72, pipetteTipItems()), {}};
}

CreatureArt clayArt()
{
    return {stillPicture("lab_clay", "clay", 128, 128, clayItems()), {}};
}

} // namespace art::lab
