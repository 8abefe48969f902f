/*
 * Turns stars, gas clouds, galaxies and planets into shapes with looks and appends them to the
 * caller's list; no pixels are drawn here. Later items paint over earlier ones, because drawItems
 * walks the list in order, so the order of the push_back calls is part of each picture. One list
 * serves both art sets, and items meant for just one of them carry that in their look. Scatter
 * comes from fraction, fed with numbers counted up from the seed, so changing how many numbers a
 * star or puff uses reshuffles the pictures already made with it.
 */
#include "content/tool/space_kit.h"

#include "content/tool/creature_kit.h"
#include "content/tool/scene_kit.h"

#include <cmath>

namespace art::space {

namespace {

using creatures::around;
using creatures::flatInk;
using creatures::flatOld;
using creatures::glowNew;
using creatures::turnedPoint;
using scenes::fraction;

constexpr int armPoints = 26;
constexpr float armTurn = 320; // degrees an arm winds from the core to its tip

} // namespace

void addStars(std::vector<Item>& items, Box area, int count, std::uint32_t seed, float brightness)
{
    // Neighbouring seeds start 7919 numbers apart and a star uses four, so up to 1979 stars fit
    // before one seed runs into the numbers of the next. The product may wrap, which is well
    // defined for unsigned values.
    const std::uint32_t base = seed * 7919u;
    for (int i = 0; i < count; ++i) {
        // Four numbers per star: x, y, size and opacity. Raising count therefore adds stars
        // without moving the earlier ones.
        const std::uint32_t n = base + static_cast<std::uint32_t>(i) * 4;
        const Vec2 at{area.x1 + fraction(n) * area.width(), area.y1 + fraction(n + 1) * area.height()};
        const float size = fraction(n + 2);
        // Most stars are faint specks; one in eight is bright enough to glow.
        const float r = 0.7f + size * size * 2.2f;
        // The cap lets brightness go above 1: a base opacity of 0.725 at brightness 2 would be
        // 1.45 and is held at 1.
        const float a = std::min(1.0f, (0.45f + 0.55f * fraction(n + 3)) * brightness);
        // The halo goes in first, then the spark, then the plain disc that every star gets. At the
        // threshold r is about 2.4, so the halo reaches about 9.6 pixels.
        if (size > 0.88f) {
            items.push_back({circle(at, r * 4), glowNew(hex(0xdfe8ff, 0.6f * a))});
            items.push_back({star(at, r * 4.2f, r * 0.7f, 4, 0.3f), flatInk(hex(0xfffbe8, 0.85f * a))});
        }
        items.push_back({circle(at, r), flatInk(hex(0xffffff, a))});
    }
}

void addNebula(std::vector<Item>& items, Vec2 centre, float radius, Rgba colour, std::uint32_t seed)
{
    // Seven puffs use 21 numbers, well inside the 131 that separate two neighbouring seeds.
    constexpr int puffs = 7;
    std::vector<Shape> outer, inner;
    for (int i = 0; i < puffs; ++i) {
        const std::uint32_t n = seed * 131u + static_cast<std::uint32_t>(i) * 3;
        const Vec2 at = around(centre, radius * 0.55f * fraction(n), fraction(n + 1) * 360);
        const float r = radius * (0.35f + 0.4f * fraction(n + 2));
        // A glow is round: it fades out evenly only within a circle.
        items.push_back({circle(at, r), glowNew(withAlpha(colour, colour.a * 0.5f))});
        outer.push_back(circle(at, r * 0.7f));
        inner.push_back(circle(at, r * 0.38f));
    }
    // The classic set shows the cloud as two flat layers, the denser one inside, each
    // one shape so that its puffs do not show where they overlap.
    items.push_back({unite(std::move(outer)), flatOld(withAlpha(colour, colour.a * 0.2f))});
    // The inner discs share their centres with the outer ones and are smaller, so this layer lies
    // wholly on the first. With an opaque colour the two covers of 0.2 build up to about 0.36.
    items.push_back({unite(std::move(inner)), flatOld(withAlpha(colour, colour.a * 0.2f))});
}

void addGalaxy(std::vector<Item>& items, const Galaxy& g)
{
    // Flattens the circle first and turns it afterwards. The other way round, the squash would
    // always run down the picture instead of across the galaxy's long axis.
    const auto place = [&](float distance, float degrees) {
        const Vec2 flat = around({0, 0}, distance, degrees);
        return turnedPoint(g.centre + Vec2{flat.x, flat.y * g.tilt}, g.centre, g.degrees);
    };
    items.push_back(
        {ellipse(g.centre, g.radius * 1.1f, g.radius * 1.1f * g.tilt, g.degrees), glowNew(withAlpha(g.arms, 0.35f))});
    items.push_back(
        {ellipse(g.centre, g.radius * 0.85f, g.radius * 0.85f * g.tilt, g.degrees), flatOld(withAlpha(g.arms, 0.18f))});
    // Two arms half a turn apart, each of 27 dots since both ends count. The distance grows from
    // 0.12 of the radius at the core to the full radius at the tip.
    for (float start : {0.0f, 180.0f}) {
        for (int i = 0; i <= armPoints; ++i) {
            const float t = static_cast<float>(i) / armPoints;
            const Vec2 at = place(g.radius * (0.12f + 0.88f * t), start + t * armTurn);
            // Dots shrink to 0.35 of their size along the arm: for a radius of 40, r goes from 4.8
            // to 1.68. The white speck would then fall from about 1.06 to 0.37, so it is held at
            // 0.8 or more to stay visible.
            const float r = g.radius * 0.12f * (1 - 0.65f * t);
            const float a = 0.85f - 0.6f * t;
            items.push_back({circle(at, r * 1.8f), glowNew(withAlpha(g.arms, a))});
            items.push_back({circle(at, r * 0.75f), flatOld(withAlpha(g.arms, a))});
            items.push_back({circle(at, std::max(r * 0.22f, 0.8f)), flatInk(hex(0xffffff, a))});
        }
    }
    const float core = g.radius * 0.3f;
    // The core is flattened no further than 0.6, so it still bulges when the arms are seen nearly
    // edge on. It comes after the arms and covers their inner ends.
    items.push_back({ellipse(g.centre, core * 1.6f, core * 1.6f * std::max(g.tilt, 0.6f), g.degrees), glowNew(g.core)});
    items.push_back({ellipse(g.centre, core * 0.8f, core * 0.8f * std::max(g.tilt, 0.6f), g.degrees),
                     Look{g.core}.as(Finish::Flat).bare().in(Only::Old)});
    items.push_back({circle(g.centre, core * 0.35f), flatInk(hex(0xffffff))});
}

void addPlanet(std::vector<Item>& items, Vec2 centre, float radius, Rgba colour, bool ringed)
{
    // Rims keep their normal width up to a radius of 18 and grow in proportion beyond it: radius
    // 36 gives 2.
    const float weight = std::max(1.0f, radius / 18);
    const Look ringLook = Look{hex(0xe9c98f)}.as(Finish::Flat).rimmed(hex(0x7d5e2a)).sized(weight);
    // The ring's far half goes behind the ball and its near half in front.
    const auto ringHalf = [&](float from) {
        std::vector<Vec2> points;
        for (int a = 0; a <= 180; a += 6) {
            // At 1.75 by 0.42 of the radius, the ring reaches out beyond the ball sideways but
            // crosses it in height, which is why it must be split. Both halves include their end
            // points, so they meet.
            const Vec2 flat = around({0, 0}, radius * 1.75f, from + static_cast<float>(a));
            points.push_back(turnedPoint(centre + Vec2{flat.x, flat.y * 0.24f}, centre, -14));
        }
        return polyline(points, radius * 0.16f);
    };
    if (ringed)
        items.push_back({ringHalf(180), ringLook});
    items.push_back({circle(centre, radius), Look{colour}.as(Finish::Dome).rimmed(darker(colour, 0.6f)).sized(weight)});
    for (float band : {-0.45f, 0.1f, 0.5f}) {
        const float dy = band * radius;
        // Half the ball's width at that height, cut to 0.92 to keep the band's ends off the rim:
        // band 0.5 gives 0.866, then about 0.8 of the radius. Bands must stay between -1 and 1, or
        // the root is of a negative number.
        const float half = std::sqrt(radius * radius - dy * dy) * 0.92f;
        items.push_back(
            {ellipse(centre + Vec2{0, dy}, half, radius * 0.08f), flatInk(withAlpha(darker(colour, 0.25f), 0.5f))});
    }
    // The highlight is for the new set alone, since drawOld ignores the Dome finish and paints the
    // ball in one flat colour.
    items.push_back({ellipse(centre + Vec2{-radius * 0.35f, -radius * 0.4f}, radius * 0.3f, radius * 0.16f, -30),
                     Look{hex(0xffffff, 0.5f)}.as(Finish::Flat).bare().in(Only::New)});
    if (ringed)
        items.push_back({ringHalf(0), ringLook});
}

} // namespace art::space
