// The park's things from above: a football, a cyclist on the paths, a bench, the
// ride-on mower, the park keeper with the spray of his hose, and the trees.
#include "content/tool/creature_kit.h"
#include "content/tool/park_creatures.h"
#include "content/tool/scene_kit.h"

#include <cmath>

namespace art::park {

namespace {

using namespace creatures;

// A football: white, its black patches round the middle one.
std::vector<Item> footballItems()
{
    const Vec2 c{48, 48};
    std::vector<Item> body = {{circle(c, 42), Look{hex(0xf4f4f0)}.as(Finish::Dome).rimmed(hex(0x30343c)).shadowed()}};
    const Look patch = Look{hex(0x262a32)}.as(Finish::Flat).bare();
    // With the inner radius of 11 so near the outer 13, the five-pointed star fills out to almost
    // a pentagon, whose sides would lie about 10.5 from the middle.
    body.push_back({star(c, 13, 11, 5, 2), patch});
    for (int i = 0; i < 5; ++i) {
        // Five steps of 72 degrees make a full turn: 270, 342, 414, 486 and 558. Angles past 360
        // simply carry on round, so the first patch sits straight above the middle.
        const float degrees = 270 + 72.0f * static_cast<float>(i);
        body.push_back({star(around(c, 33, degrees), 11, 9, 5, 2), patch});
        // The seam starts at 12, at the rim of the middle patch, and ends at 24, where an outer
        // patch centred at 33 begins, so no white gap shows at either end.
        body.push_back({polyline({around(c, 12, degrees), around(c, 24, degrees)}, 2), patch});
    }
    body.push_back({ellipse(c + Vec2{-16, -20}, 12, 6, -35), shineNew(0.6f)});
    body.push_back({ellipse(c + Vec2{-16, -20}, 7, 3, -35), shineOld()});
    setWeight(body, 2.2f);
    return body;
}

// A cyclist: the thin lines of the two wheels and the frame, the handlebar out front,
// the rider's shoulders and a yellow helmet over them.
std::vector<Item> bicycleItems()
{
    const Look tyre = Look{hex(0x2a2e36)}.as(Finish::Gloss).shadowed();
    std::vector<Item> body;
    body.push_back({roundRect({36, 40}, 28, 4, 4), tyre});
    body.push_back({roundRect({160, 40}, 28, 4, 4), tyre});
    body.push_back({polyline({{36, 40}, {160, 40}}, 6), Look{hex(0x2f9fd8)}.as(Finish::Gloss)});
    body.push_back({polyline({{142, 18}, {150, 22}, {150, 58}, {142, 62}}, 5), Look{hex(0xb9c2cc)}.as(Finish::Gloss)});
    const Look sleeve = Look{hex(0xe0483a)}.as(Finish::Gloss);
    // The cell is 80 high, so y = 40 is the rider's midline and side mirrors each arm about it:
    // the shoulders fall at 20 and 60, the elbows at 18 and 62.
    for (float side : {-1.0f, 1.0f})
        body.push_back({polyline({{96, 40 + 20 * side}, {122, 40 + 22 * side}, {144, 40 + 20 * side}}, 8), sleeve});
    for (float side : {-1.0f, 1.0f})
        body.push_back({circle({146, 40 + 20 * side}, 5), Look{hex(0xf2c9a0)}.as(Finish::Dome)});
    body.push_back({ellipse({92, 40}, 18, 28), Look{hex(0xe0483a)}.as(Finish::Dome).shadowed()});
    body.push_back({ellipse({108, 40}, 17, 14), Look{hex(0xf6d03a)}.as(Finish::Dome)});
    const Look vent = flatInk(hex(0x9a7a12, 0.8f));
    for (float y : {34.0f, 40.0f, 46.0f})
        body.push_back({polyline({{98, y}, {114, y}}, 2), vent});
    body.push_back({ellipse({102, 32}, 7, 3, -10), shineNew(0.6f)});
    body.push_back({ellipse({102, 32}, 4, 2, -10), shineOld()});
    // The body's line weight is set before the face is added, because addFace brings a weight of
    // its own, 1.1 here; set afterwards, 2.2 would reach the eyes' lines too. The mower and the
    // keeper keep the same order.
    setWeight(body, 2.2f);
    addFace(body, eyesOnly({{123, 35}, {123, 45}, 4, {0.8f, 0}, 0, backwards}), 1.1f);
    return body;
}

// A bench from above: wooden slats between two green iron ends, the back rail along
// the top.
std::vector<Item> benchItems()
{
    const Rgba wood = hex(0xb27340);
    std::vector<Item> body;
    body.push_back({roundRect({96, 16}, 84, 7, 3), Look{darker(wood, 0.2f)}.as(Finish::Gloss).shadowed()});
    // roundRect takes half sizes, so a slat at 34 covers 28.5 to 39.5 and the next starts at 42.5,
    // leaving gaps of 3. The grain loop below repeats these three heights and must move with them.
    for (float y : {34.0f, 48.0f, 62.0f})
        body.push_back({roundRect({96, y}, 84, 5.5f, 2.5f), Look{wood}.as(Finish::Gloss).shadowed()});
    const Look grain = flatInk(hex(0x7a4a22, 0.45f));
    for (float y : {34.0f, 48.0f, 62.0f}) {
        body.push_back({polyline({{40, y - 1}, {70, y}, {100, y - 1}}, 1.2f), grain});
        body.push_back({polyline({{110, y + 1}, {150, y}}, 1.2f), grain});
    }
    // The iron ends come after the slats to cover their tips: the slats run from 12 to 180, the
    // ends from 10 to 22 and from 170 to 182.
    for (float x : {16.0f, 176.0f})
        body.push_back({roundRect({x, 40}, 6, 34, 3), Look{hex(0x2f5a3e)}.as(Finish::Gloss)});
    body.push_back({roundRect({96, 14}, 60, 1.5f, 1.5f), shineNew(0.45f)});
    setWeight(body, 2.2f);
    return body;
}

// The ride-on mower: a red body with the driver's black seat and steering wheel, a
// grey cutting deck underneath, fat back wheels, and headlamps that frown.
std::vector<Item> lawnmowerItems()
{
    const Rgba red = hex(0xd83a30);
    const Look tyre = Look{hex(0x24262c)}.as(Finish::Gloss).shadowed();
    std::vector<Item> body;
    // The deck goes in first so that the body hides its middle: the deck spans y 6 to 106 and the
    // body 22 to 90, leaving a strip of 16 on either side, where the blades' lines at 14 and 98
    // lie.
    body.push_back({roundRect({100, 56}, 40, 50, 14), Look{hex(0x7d848e)}.as(Finish::Satin).shadowed()});
    const Look blade = flatInk(hex(0x4a5058, 0.8f));
    for (float y : {14.0f, 98.0f})
        body.push_back({polyline({{68, y}, {132, y}}, 3), blade});
    // The wheels are added before the body, which overlaps their inner edges: the upper back wheel
    // covers y 4 to 28 and the body starts at 22, so they look tucked under it.
    for (float side : {-1.0f, 1.0f}) {
        body.push_back({roundRect({42, 56 + 40 * side}, 20, 12, 6), tyre});
        body.push_back({roundRect({132, 56 + 38 * side}, 13, 8, 4), tyre});
    }
    body.push_back({roundRect({84, 56}, 56, 34, 16), Look{red}.as(Finish::Dome).shadowed()});
    body.push_back({roundRect({132, 56}, 18, 26, 12), Look{darker(red, 0.1f)}.as(Finish::Gloss)});
    const Look grille = flatInk(hex(0x7a1a16, 0.7f));
    for (float y : {46.0f, 56.0f, 66.0f})
        body.push_back({polyline({{126, y}, {142, y}}, 2.5f), grille});
    body.push_back({roundRect({58, 56}, 16, 22, 10), Look{hex(0x2a2a30)}.as(Finish::Gloss)});
    body.push_back({ring({96, 56}, 12, 4), Look{hex(0x2a2a30)}.as(Finish::Flat)});
    body.push_back({polyline({{96, 44}, {96, 68}}, 3), flatInk(hex(0x2a2a30))});
    body.push_back({roundRect({80, 30}, 30, 4, 4, -2), shineNew(0.5f)});
    body.push_back({polyline({{60, 30}, {100, 29}}, 3), shineOld()});
    setWeight(body, 2.4f);
    addFace(body, eyesOnly({{148, 40}, {148, 72}, 8, {0.8f, 0}, 0.6f, backwards}), 1.4f);
    return body;
}

// The park keeper from above: the shoulders of his green jacket, his peaked cap with
// its brass badge, and the hose he points ahead of him.
std::vector<Item> keeperItems()
{
    const Rgba jacket = hex(0x3e7a4a);
    std::vector<Item> body;
    // The hose lies beneath all the rest, so the sleeve, hand and nozzle added later cover its
    // front end and the jacket hides where it passes his side.
    body.push_back({polyline({{4, 100}, {30, 104}, {60, 96}, {96, 90}, {114, 80}}, 6),
                    Look{hex(0x3ca03c)}.as(Finish::Gloss).shadowed()});
    const Look sleeve = Look{jacket}.as(Finish::Gloss);
    body.push_back({polyline({{56, 26}, {84, 30}, {104, 44}}, 13), sleeve});
    body.push_back({polyline({{56, 86}, {84, 84}, {106, 78}}, 13), sleeve});
    for (Vec2 at : {Vec2{106, 46}, Vec2{108, 78}})
        body.push_back({circle(at, 7), Look{hex(0xf0c49a)}.as(Finish::Dome)});
    body.push_back({roundRect({118, 76}, 8, 4, 2, -20), Look{hex(0xf2b632)}.as(Finish::Gloss)});
    body.push_back({ellipse({56, 56}, 24, 44), Look{jacket}.as(Finish::Dome).shadowed()});
    // This is the cap's peak. The crown added next reaches x = 64 + 22 = 86, the middle of this
    // ellipse, so just its front half, 86 to 99, stays in sight, and the eyes at 93 rest on it.
    body.push_back({ellipse({86, 56}, 13, 19), Look{hex(0x1f3f28)}.as(Finish::Gloss)});
    body.push_back({circle({64, 56}, 22), Look{hex(0x2c5a36)}.as(Finish::Dome)});
    body.push_back({star({72, 56}, 7, 3.5f, 5, 1), Look{hex(0xf2c94a)}.as(Finish::Gloss)});
    body.push_back({ellipse({56, 44}, 10, 5, -20), shineNew(0.45f)});
    body.push_back({ellipse({56, 45}, 6, 3, -20), shineOld()});
    setWeight(body, 2.4f);
    addFace(body, eyesOnly({{93, 48}, {93, 64}, 5.5f, {0.8f, 0}, 0.6f, backwards}), 1.3f);
    return body;
}

// A splash of the keeper's hose: a drop of water flying forward, a trail of spray
// behind it.
std::vector<Item> hoseSprayItems()
{
    std::vector<Item> body;
    const Look spray = Look{hex(0x8fd0f2, 0.7f)}.as(Finish::Glow).bare();
    for (Vec2 at : {Vec2{16, 28}, Vec2{13, 37}, Vec2{21, 33}})
        body.push_back({circle(at, 3.5f), spray});
    // The drop follows the droplets in the list, so its tail, starting at x = 18, overlaps the
    // foremost of them and the trail seems to come from behind it.
    body.push_back({polygon({{18, 32}, {34, 24}, {45, 26}, {50, 32}, {45, 38}, {34, 40}}, 6),
                    Look{hex(0x4fb0e8, 0.9f)}.as(Finish::Gloss).rimmed(hex(0x1f5f8a)).shadowed()});
    body.push_back({ellipse({40, 28}, 6, 2.5f, -10), shineNew(0.7f)});
    body.push_back({ellipse({40, 28}, 3.5f, 1.8f, -10), shineOld()});
    setWeight(body, 1.4f);
    return body;
}

// A tree from above: a leafy crown of overlapping clumps, lit from the upper left,
// with a few red apples among the leaves.
std::vector<Item> treeItems()
{
    const Vec2 c{96, 96};
    const Rgba leaf = hex(0x3f8f3a);
    std::vector<Shape> clumps{circle(c, 62)};
    // Inside this function the name hides the ring() shape that the mower's steering wheel uses.
    constexpr int ring = 9;
    for (int i = 0; i < ring; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / ring + 10;
        // Clumps centred 58 out stand about 40 apart, less than twice the smallest radius of 26,
        // so neighbours overlap. The largest reach about 88 from the middle, inside the cell's
        // half width of 96.
        clumps.push_back(circle(around(c, 58, degrees), 26 + 4 * scenes::fraction(static_cast<std::uint32_t>(i))));
    }
    // Uniting the clumps first gives the crown one outline and one shadow; as separate items each
    // circle would show its own rim across the leaves.
    std::vector<Item> body = {{unite(clumps), Look{darker(leaf, 0.15f)}.as(Finish::Dome).shadowed()}};
    for (int i = 0; i < 7; ++i) {
        // Seven steps of 40 degrees run from 200 round to 440, which is 80, so the part from 80 to
        // 200, the lower left, keeps the darker base in view. The farthest lobes reach 38 + 24 =
        // 62, the central circle's radius.
        const float degrees = 200 + 40.0f * static_cast<float>(i);
        body.push_back(
            {circle(around(c, 30 + 8 * static_cast<float>(i % 2), degrees), 24), Look{leaf}.as(Finish::Dome)});
    }
    body.push_back({circle(c + Vec2{-6, -8}, 26), Look{lighter(leaf, 0.12f)}.as(Finish::Dome)});
    const Look vein = flatInk(hex(0x24601f, 0.45f));
    for (int i = 0; i < ring; ++i) {
        // The clumps start at 10 degrees and stand 40 apart, so starting at 30 puts each vein
        // halfway between two of them, along the crease.
        const float degrees = 360.0f * static_cast<float>(i) / ring + 30;
        body.push_back(
            {polyline({around(c, 44, degrees - 6), around(c, 56, degrees), around(c, 66, degrees + 6)}, 2.5f), vein});
    }
    for (Vec2 at : {Vec2{60, 120}, Vec2{128, 70}, Vec2{118, 134}, Vec2{70, 62}})
        body.push_back({circle(at, 7), Look{hex(0xd8383a)}.as(Finish::Dome)});
    body.push_back({ellipse(c + Vec2{-30, -36}, 18, 9, -35), shineNew(0.3f)});
    body.push_back({ellipse(c + Vec2{-30, -36}, 10, 5, -35), shineOld()});
    setWeight(body, 3);
    return body;
}

// Draws the four animals afresh on each call, so creaturePictures() can move the pictures out of
// one result and creatureAnimations() the animations out of another without emptying each other's.
std::vector<lab::CreatureArt> movingArt()
{
    return {pigeonArt(), squirrelArt(), catArt(), dogArt()};
}

} // namespace

PictureDef footballPicture()
{
    return stillPicture("park_football", "park_football", 96, 96, footballItems());
}

// The cell's size is the space the items' coordinates are laid out in, and 192 / 80 = 2.4 is the
// aspect ratio bicycle() gives its kind; change them together.
PictureDef bicyclePicture()
{
    return stillPicture("park_bicycle", "park_bicycle", 192, 80, bicycleItems());
}

PictureDef benchPicture()
{
    return stillPicture("park_bench", "park_bench", 192, 80, benchItems());
}

PictureDef lawnmowerPicture()
{
    return stillPicture("park_lawnmower", "park_lawnmower", 160, 112, lawnmowerItems());
}

PictureDef keeperPicture()
{
    return stillPicture("park_keeper", "park_keeper", 128, 112, keeperItems());
}

PictureDef hoseSprayPicture()
{
    return stillPicture("park_hosespray", "park_hosespray", 64, 64, hoseSprayItems());
}

PictureDef treePicture()
{
    return stillPicture("park_tree", "park_tree", 192, 192, treeItems());
}

std::vector<PictureDef> creaturePictures()
{
    std::vector<PictureDef> pictures;
    for (lab::CreatureArt& art : movingArt())
        pictures.push_back(std::move(art.picture));
    for (PictureDef& still :
         std::vector<PictureDef>{duckPicture(), footballPicture(), bicyclePicture(), benchPicture(), lawnmowerPicture(),
                                 keeperPicture(), hoseSprayPicture(), treePicture()})
        pictures.push_back(std::move(still));
    return pictures;
}

std::vector<AnimationDefinition> creatureAnimations()
{
    std::vector<AnimationDefinition> animations;
    for (lab::CreatureArt& art : movingArt())
        animations.push_back(std::move(*art.animation));
    return animations;
}

} // namespace art::park
