// What each area of the level map is made of, in its own palette, so a glance tells
// the areas apart: the laboratory's grid paper and dishes, the soil and moss outside,
// the picnic cloth with its plate, the sea, the mown park, the city's roofs from
// above, the dawn sky and the starry space, with a burst of gold round the end.
#include "content/tool/creature_kit.h"
#include "content/tool/lab_creatures.h"
#include "content/tool/level_map.h"
#include "content/tool/scene_kit.h"
#include "content/tool/widget_art.h"

#include <cmath>

namespace art::levelmap {

namespace {

using namespace widgets;
using scenes::fraction;

// Room a button's socket takes round its middle.
constexpr float socketRadius = 31;
// Half the widest line of the path, which is 14 across, plus 2 pixels to spare.
constexpr float pathRoom = 9;

// Finds free places inside one area: deep enough in it, off the buttons and the
// path, and apart from one another.
class Scatter {
public:
    // The field and the path are held by reference, so both must outlive the Scatter.
    Scatter(const ZoneField& field, Zone zone, const std::vector<Vec2>& path) : field_(field), zone_(zone), path_(path)
    {
    }

    // Keeps a place free that something else takes.
    void reserve(Vec2 p, float radius) { taken_.push_back({p, radius}); }

    // Up to `count` places for things `radius` round, tried in an order fixed by `seed`.
    std::vector<Vec2> places(int count, float radius, std::uint32_t seed, bool clearOfPath = true)
    {
        // Bounds the search when an area is crowded: three places mean at most 1200 tries, after
        // which fewer than asked, or none, come back.
        constexpr int triesEach = 400;
        std::vector<Vec2> found;
        for (int i = 0; i < count * triesEach && static_cast<int>(found.size()) < count; ++i) {
            // Each try uses two numbers in a row and the next starts two further on, so no number
            // serves twice within a call: seed 11 starts with 87109 and 87110, then 87111 and
            // 87112. Changing a seed moves what is placed with it, and can move whatever is placed
            // later in that area.
            const std::uint32_t n = seed * 7919u + static_cast<std::uint32_t>(i) * 2u;
            const Vec2 p{fraction(n) * mapWidth, fraction(n + 1) * mapHeight};
            if (fits(p, radius, clearOfPath)) {
                found.push_back(p);
                // The place stays taken for later calls too, so things looked for first get first
                // choice of the room.
                taken_.push_back({p, radius});
            }
        }
        return found;
    }

private:
    bool fits(Vec2 p, float radius, bool clearOfPath) const
    {
        if (p.x < radius || p.y < radius || p.x > mapWidth - radius || p.y > mapHeight - radius)
            return false;
        const ZoneField::Place place = field_.placeOf(p);
        // Radius 36 asks for a depth of 32.8. Above radius 20 the demand is less than the radius,
        // so a large thing may lap over the border, where laying the area into the map cuts it
        // off.
        if (place.zone != zone_ || place.depth < radius * 0.8f + 4)
            return false;
        for (const auto& [q, r] : taken_)
            if (length(p - q) < r + radius + 4)
                return false;
        for (const Spot& spot : spots())
            if (length(p - spot.at) < socketRadius + radius)
                return false;
        // Measures to the path's points rather than to the lines between them, which relies on the
        // points lying close together. Things that may lie under the path pass false and skip this
        // test.
        if (clearOfPath)
            for (Vec2 q : path_)
                if (length(p - q) < pathRoom + radius)
                    return false;
        return true;
    }

    const ZoneField& field_;
    Zone zone_;
    const std::vector<Vec2>& path_;
    std::vector<std::pair<Vec2, float>> taken_;
};

Look solidLook(Rgba c, Rgba rim, float weight = 1.5f)
{
    return Look{c}.rimmed(rim).sized(weight);
}

// Lines across the whole picture every `gap` pixels, both ways.
void addGrid(std::vector<Item>& items, float gap, float thickness, Rgba colour)
{
    for (float x = 0; x < mapWidth; x += gap)
        items.push_back({polyline({{x, 0}, {x, mapHeight}}, thickness), flat(colour)});
    for (float y = 0; y < mapHeight; y += gap)
        items.push_back({polyline({{0, y}, {mapWidth, y}}, thickness), flat(colour)});
}

// Returns a reference into `kinds`, which therefore has to outlive its use and must not be empty:
// a name that matches nothing gives the first picture.
const PictureDef& labPicture(const std::vector<lab::CreatureArt>& kinds, const char* map)
{
    for (const lab::CreatureArt& kind : kinds)
        if (kind.picture.name == map)
            return kind.picture;
    return kinds.front().picture;
}

// Where the goo waits by the first level.
constexpr Vec2 gooStart{334, 128};

void labDetail(std::vector<Item>& items, Scatter& scatter)
{
    // Comes before the first search so that dishes and microbes leave the goo its room; the goo
    // itself is added last.
    scatter.reserve(gooStart, 26);
    addGrid(items, 24, 1, hex(0x79c4bd, 0.3f));
    addGrid(items, 96, 1.6f, hex(0x79c4bd, 0.45f));
    for (Vec2 p : scatter.places(3, 36, 11)) {
        items.push_back({circle(p, 34), Look{hex(0xffffff, 0.45f)}.as(Finish::Satin).rimmed(hex(0x6f9ea6)).sized(2)});
        items.push_back({ring(p, 29, 1.5f), flat(hex(0x6f9ea6, 0.5f))});
        for (int i = 0; i < 6; ++i) {
            // Angle and distance come from the dish's own position, so the spots look the same on
            // every run. At most 20 from the middle and 5.5 in radius, they stay within the inner
            // ring at 29.
            const float a = fraction(p.x + i) * 6.283f, d = fraction(p.y + i) * 20;
            items.push_back({circle(p + Vec2{std::cos(a), std::sin(a)} * d, 2.5f + fraction(i + p.x) * 3),
                             flat(hex(0xf2c94c, 0.7f))});
        }
    }
    const std::vector<lab::CreatureArt> kinds = lab::creatureArt();
    const char* const critters[] = {"lab_spore", "lab_bacterium", "lab_amoeba", "lab_paramecium"};
    std::uint32_t n = 0;
    for (Vec2 p : scatter.places(8, 12, 12)) {
        creatures::append(items, scenes::placed(labPicture(kinds, critters[n % 4]), p, 22, fraction(n) * 360));
        ++n;
    }
    items.push_back({ellipse(gooStart + Vec2{2, 18}, 20, 7), newOnly(flat(hex(0x0b1322, 0.15f)))});
    scenes::addGoo(items, gooStart, 40, {-0.8f, 0.4f});
}

void outsideDetail(std::vector<Item>& items, Scatter& scatter)
{
    // Moss may run under the path, which is drawn later over the finished ground, so these places
    // skip the path test. They still count as taken, and the pebbles, tufts and leaves keep off
    // them.
    for (Vec2 p : scatter.places(7, 30, 21, false))
        items.push_back({ellipse(p, 34, 22, fraction(p.x) * 180), newOnly(flat(hex(0x7ea64a, 0.45f)))});
    for (Vec2 p : scatter.places(14, 6, 22)) {
        const float r = 4 + fraction(p.y) * 5;
        items.push_back({ellipse(p, r * 1.3f, r, fraction(p.x) * 180), solidLook(hex(0xb9ad9e), hex(0x5e5246), 1.2f)});
    }
    for (Vec2 p : scatter.places(12, 8, 23)) {
        // Three blades fan out from nearly one foot: a lean of -0.5 ends at (-4.5, -6.5) from the
        // middle and a lean of 0 at (0, -8), so the upright one is tallest.
        for (float lean : {-0.5f, 0.0f, 0.45f})
            items.push_back({polyline({p + Vec2{lean * 3, 4}, p + Vec2{lean * 9, std::fabs(lean) * 3 - 8}}, 2.2f),
                             flat(hex(0x4f8f2f))});
    }
    for (Vec2 p : scatter.places(5, 13, 24)) {
        const float turn = fraction(p.x + p.y) * 180;
        items.push_back({ellipse(p, 14, 7, turn), solidLook(hex(0x6fb040), hex(0x2f5a18))});
        items.push_back({polyline({creatures::around(p, 11, turn + 180), creatures::around(p, 11, turn)}, 1.2f),
                         flat(hex(0x2f5a18, 0.6f))});
    }
    // Ants on their way.
    for (Vec2 p : scatter.places(6, 5, 25))
        for (float dx : {-4.0f, 0.0f, 4.0f})
            items.push_back({circle(p + Vec2{dx, 0}, dx == 0 ? 2.2f : 2.6f), flat(hex(0x2a1a10))});
}

void tableDetail(std::vector<Item>& items, Scatter& scatter)
{
    // Gingham: red bands both ways, darker where they cross.
    constexpr float check = 28;
    // The red has to stay translucent, since the darker checks are simply two bands on top of each
    // other: 0.42 over 0.42 covers about 0.66.
    const Rgba red = hex(0xd8493f, 0.42f);
    for (float x = 0; x < mapWidth; x += check * 2)
        items.push_back({box(x, 0, x + check, mapHeight, 0), flat(red)});
    for (float y = 0; y < mapHeight; y += check * 2)
        items.push_back({box(0, y, mapWidth, y + check, 0), flat(red)});
    for (Vec2 p : scatter.places(1, 34, 31)) {
        items.push_back({circle(p, 32), solidLook(hex(0xffffff), hex(0x8c96a3), 2).shadowed()});
        items.push_back({ring(p, 24, 1.5f), flat(hex(0xb5bcc6))});
        items.push_back({polygon({p + Vec2{-12, 6}, p + Vec2{10, -10}, p + Vec2{12, 8}}, 2),
                         solidLook(hex(0xf6c94a), hex(0x8a6210))});
    }
    for (Vec2 p : scatter.places(2, 14, 32)) {
        for (int i = 0; i < 6; ++i)
            items.push_back(
                {circle(p + Vec2{static_cast<float>(i % 3) * 8 - 8, static_cast<float>(i / 3) * 8 - 4}, 5.5f),
                 solidLook(hex(0x8e4fc0), hex(0x3e1a5e)).as(Finish::Dome)});
    }
    for (Vec2 p : scatter.places(16, 3, 33))
        items.push_back({polygon({p + Vec2{-3, -2}, p + Vec2{3, -3}, p + Vec2{2, 3}, p + Vec2{-2, 2}}, 0.8f),
                         solidLook(hex(0xe0b070), hex(0x7a5020), 1)});
}

void oceanDetail(std::vector<Item>& items, Scatter& scatter)
{
    for (Vec2 p : scatter.places(16, 10, 41, false))
        items.push_back({polyline({p + Vec2{-10, 0}, p + Vec2{-4, -4}, p + Vec2{2, 0}, p + Vec2{8, -4}}, 2),
                         flat(hex(0xffffff, 0.45f))});
    for (Vec2 p : scatter.places(4, 12, 42)) {
        const Rgba body = hex(0x145a80, 0.55f);
        items.push_back({ellipse(p, 11, 5.5f), flat(body)});
        items.push_back({polygon({p + Vec2{8, 0}, p + Vec2{16, -6}, p + Vec2{16, 6}}), flat(body)});
    }
    for (Vec2 p : scatter.places(12, 4, 43, false))
        items.push_back({ring(p, 2 + fraction(p.x) * 3, 1.2f), flat(hex(0xffffff, 0.6f))});
    for (Vec2 p : scatter.places(3, 18, 44)) {
        std::vector<Vec2> weed;
        // Seven points climb from 18 below the middle to 18 above it, swaying up to 4 pixels; that
        // height is what the place's radius of 18 covers.
        for (int i = 0; i <= 6; ++i)
            weed.push_back(p + Vec2{std::sin(static_cast<float>(i) * 1.2f) * 4, 18 - static_cast<float>(i) * 6});
        items.push_back({polyline(weed, 3.5f), solidLook(hex(0x3f9a5a), hex(0x1c4f2c), 1)});
    }
}

// The stripes start at x -768 because each runs 768 to the right on its way up: the first ends in
// the top left corner, and starting at 0 would leave that side of the lawn bare.
void parkDetail(std::vector<Item>& items, Scatter& scatter)
{
    // Mown stripes, light and dark across the lawn.
    for (float x = -mapHeight; x < mapWidth; x += 64)
        items.push_back({polyline({{x, mapHeight}, {x + mapHeight, 0}}, 30), flat(hex(0xffffff, 0.08f))});
    for (Vec2 p : scatter.places(6, 16, 51)) {
        items.push_back({circle(p, 15), solidLook(hex(0x3f8f36), hex(0x1d4a18), 1.6f).as(Finish::Dome).shadowed()});
        items.push_back({circle(p + Vec2{-8, 5}, 10), solidLook(hex(0x4b9c3f), hex(0x1d4a18), 1.6f).as(Finish::Dome)});
    }
    const Rgba petals[] = {hex(0xffffff), hex(0xffd34d), hex(0xff8fb0)};
    for (Vec2 p : scatter.places(18, 5, 52)) {
        const Rgba c = petals[scenes::scramble(static_cast<std::uint32_t>(p.x)) % 3];
        for (int i = 0; i < 5; ++i) {
            const float a = static_cast<float>(i) * 1.2566f;
            items.push_back({circle(p + Vec2{std::cos(a), std::sin(a)} * 3.2f, 2.4f), flat(c)});
        }
        items.push_back({circle(p, 1.8f), flat(hex(0xf0a020))});
    }
    // The pond is looked for last, so it takes what room the bushes and flowers have left, and
    // there is none if no try fits.
    for (Vec2 p : scatter.places(1, 26, 53)) {
        items.push_back({ellipse(p, 30, 18), solidLook(hex(0x5cb6d6), hex(0x2a6f8a), 1.8f).as(Finish::Satin)});
        items.push_back({ellipse(p + Vec2{8, -2}, 6, 3.5f), flat(hex(0xffffff, 0.7f))});
    }
}

void cityDetail(std::vector<Item>& items, Scatter& scatter)
{
    // A dash of 14 every 30 pixels leaves gaps of 16. The markings ignore the buttons and the
    // path, because those are drawn over them later, as are the roofs.
    for (float y = 20; y < mapHeight; y += 64)
        for (float x = 10; x < mapWidth; x += 30)
            items.push_back({box(x, y, x + 14, y + 2.5f, 1), flat(hex(0xffffff, 0.35f))});
    const Rgba roofs[] = {hex(0xc0685a), hex(0x6f7d8f), hex(0xd8c8a0), hex(0x9a7bb5)};
    std::uint32_t n = 0;
    for (Vec2 p : scatter.places(14, 15, 61)) {
        // n goes up inside this line, so the size below is drawn from the new value: the first
        // roof takes its colour from 0 and its size from 3 and 5.
        const Rgba c = roofs[scenes::scramble(n++) % 4];
        const float hw = 11 + fraction(n * 3) * 6, hh = 9 + fraction(n * 5) * 6;
        items.push_back({box(p.x - hw, p.y - hh, p.x + hw, p.y + hh, 2), solidLook(c, darker(c, 0.55f)).shadowed()});
        items.push_back(
            {box(p.x - hw * 0.35f, p.y - hh * 0.4f, p.x + hw * 0.1f, p.y + hh * 0.2f, 1), flat(darker(c, 0.2f))});
    }
    for (Vec2 p : scatter.places(6, 6, 62)) {
        items.push_back(
            {box(p.x - 7, p.y - 3.5f, p.x + 7, p.y + 3.5f, 2.5f), solidLook(hex(0xf2d24a), hex(0x6a5410), 1.2f)});
    }
}

void skyDetail(std::vector<Item>& items, Scatter& scatter)
{
    for (Vec2 p : scatter.places(5, 32, 71)) {
        const float w = 56 + fraction(p.x) * 12;
        const Vec2 foot = p + Vec2{0, w * 0.2f};
        // The new set draws two clouds, a bluish one and a slightly smaller white one raised over
        // it, so the lower edge shows as shade; the classic set gets a single outlined cloud. Both
        // versions go into the list, and the set is chosen when it is drawn.
        items.push_back({scenes::cloud(foot, w), newOnly(flat(hex(0xc9d8ee, 0.95f)))});
        items.push_back({scenes::cloud(foot - Vec2{0, w * 0.04f}, w * 0.97f),
                         newOnly(Look{hex(0xffffff, 0.95f)}.as(Finish::Satin).bare())});
        items.push_back({scenes::cloud(foot, w), oldOnly(Look{hex(0xffffff)}.as(Finish::Flat).rimmed(hex(0x9fb4d0)))});
    }
    for (Vec2 p : scatter.places(6, 6, 72))
        items.push_back({polyline({p + Vec2{-6, -2}, p + Vec2{-2, 1}, p, p + Vec2{2, 1}, p + Vec2{6, -2}}, 1.6f),
                         flat(hex(0x3b4656))});
    for (Vec2 p : scatter.places(1, 14, 73)) {
        // The string goes in before the balloon, which covers its upper end: it starts 12 below
        // the middle and the balloon reaches 13.
        items.push_back({polyline({p + Vec2{0, 12}, p + Vec2{3, 26}}, 1), flat(hex(0x5a4a3a))});
        items.push_back({ellipse(p, 11, 13), solidLook(hex(0xe8503e), hex(0x6b1a12)).as(Finish::Dome)});
    }
}

void spaceDetail(std::vector<Item>& items, Scatter& scatter)
{
    // These glows are at least 70 in radius but claim only 50, so they may blend into one another.
    // They show in the new set alone, yet take their places in both, which keeps the sparkles and
    // planets in the same spots.
    for (Vec2 p : scatter.places(4, 50, 81, false))
        items.push_back(
            {circle(p, 70 + fraction(p.x) * 40),
             newOnly(Look{p.x > 400 ? hex(0x8a5cd6, 0.35f) : hex(0x3f7fd6, 0.35f)}.as(Finish::Glow).bare())});
    for (std::uint32_t i = 0; i < 700; ++i) {
        // The stars bypass the Scatter: they may fall anywhere, since the area's outline cuts them
        // and the path and sockets are drawn over them. Positions use the numbers from 9000 on and
        // sizes those from 7000 on, two runs that do not meet within 700 stars.
        const Vec2 p{fraction(i * 2 + 9000) * mapWidth, fraction(i * 2 + 9001) * mapHeight};
        items.push_back({circle(p, 0.6f + fraction(i + 7000) * 1.1f), flat(hex(0xffffff, 0.5f + fraction(i) * 0.5f))});
    }
    for (Vec2 p : scatter.places(5, 7, 82, false))
        items.push_back({star(p, 6, 1.4f, 4, 0.3f), flat(hex(0xfff4d6, 0.9f))});
    const Rgba planets[] = {hex(0xf08a5c), hex(0x6fc3e0), hex(0xe8d07a), hex(0xb68fe8)};
    std::uint32_t n = 0;
    for (Vec2 p : scatter.places(5, 11, 83)) {
        const Rgba c = planets[n++ % 4];
        const float r = 6 + fraction(n * 11) * 6;
        items.push_back({circle(p, r), solidLook(c, darker(c, 0.6f)).as(Finish::Dome)});
        // n has already gone up by one here, so the second and fourth planets get a ring.
        if (n % 2 == 0)
            items.push_back({ellipse(p, r * 1.8f, r * 0.45f, -20), Look{hex(0xe9c98f, 0.8f)}.as(Finish::Flat).bare()});
    }
}

void endDetail(std::vector<Item>& items)
{
    const Vec2 c = spots().back().at;
    for (int i = 0; i < 16; ++i) {
        // Sixteen rays 22.5 degrees apart make the full circle; each is 10 degrees wide, leaving
        // 12.5 between them.
        const float a = static_cast<float>(i) * 22.5f;
        items.push_back({polygon({c, creatures::around(c, 120, a - 5), creatures::around(c, 120, a + 5)}),
                         flat(hex(0xffffff, 0.3f))});
    }
    items.push_back({circle(c, 70), newOnly(Look{hex(0xffffff, 0.6f)}.as(Finish::Glow).bare())});
}

} // namespace

Ground groundOf(Zone zone)
{
    switch (zone) {
    case Zone::Lab:
        return {hex(0xf1faf8), hex(0xd9efe9), hex(0x5f9a94)};
    case Zone::Outside:
        return {hex(0xb3875a), hex(0x8c6340), hex(0x4a3018)};
    case Zone::Table:
        return {hex(0xfbf3e2), hex(0xf1e4ca), hex(0x9a4a3a)};
    case Zone::Ocean:
        return {hex(0x4cb8d6), hex(0x1f6f9e), hex(0x0f3f5e)};
    case Zone::Park:
        return {hex(0x8fd063), hex(0x62aa45), hex(0x2c5a1c)};
    case Zone::City:
        return {hex(0x959ca6), hex(0x7b828c), hex(0x3c424a)};
    case Zone::Sky:
        return {hex(0x9fd2f4), hex(0xfdd3a8), hex(0x5a82a8)};
    case Zone::Space:
        return {hex(0x2b2464), hex(0x120f33), hex(0x05040f)};
    case Zone::End:
        break;
    }
    return {hex(0xffe68a), hex(0xffb43c), hex(0x8a5a08)};
}

// Starts a fresh Scatter for each call, so nothing taken in one area affects another. With the
// seeds fixed, the same area, field and path give the same items again, which keeps the new and
// the classic map laid out alike.
std::vector<Item> zoneDetail(Zone zone, const ZoneField& field, const std::vector<Vec2>& path)
{
    Scatter scatter(field, zone, path);
    std::vector<Item> items;
    switch (zone) {
    case Zone::Lab:
        labDetail(items, scatter);
        break;
    case Zone::Outside:
        outsideDetail(items, scatter);
        break;
    case Zone::Table:
        tableDetail(items, scatter);
        break;
    case Zone::Ocean:
        oceanDetail(items, scatter);
        break;
    case Zone::Park:
        parkDetail(items, scatter);
        break;
    case Zone::City:
        cityDetail(items, scatter);
        break;
    case Zone::Sky:
        skyDetail(items, scatter);
        break;
    case Zone::Space:
        spaceDetail(items, scatter);
        break;
    case Zone::End:
        endDetail(items);
        break;
    }
    return items;
}

} // namespace art::levelmap
