/*
 * Builds the item lists that creature pictures are drawn from. Shapes are taken by value and
 * handed back moved, scaled or turned, nested parts included, so a caller's original stays as it
 * was. The face helpers add eyes, ink strokes and blush to the end of a list, and addFace gives a
 * finished face its own weight before joining it to the body. The resulting list ends up in a
 * CellDef.
 */
#include "content/tool/creature_kit.h"

#include <cmath>

namespace art::creatures {

namespace {

constexpr float degreesToRadians = 3.14159265358979f / 180.0f;
constexpr int curveSteps = 10;

// Points along the quadratic curve from `a` to `c` pulled towards `b`.
std::vector<Vec2> curve(Vec2 a, Vec2 b, Vec2 c)
{
    // Both ends are included, so 10 steps give 11 points. At t = 0.5 the weights are 0.25, 0.5 and
    // 0.25: the curve only goes halfway towards b and does not pass through it.
    std::vector<Vec2> points;
    for (int i = 0; i <= curveSteps; ++i) {
        const float t = static_cast<float>(i) / curveSteps, u = 1 - t;
        points.push_back(a * (u * u) + b * (2 * u * t) + c * (t * t));
    }
    return points;
}

Vec2 unit(Vec2 v)
{
    // A zero vector stays zero instead of dividing by zero, as when both eyes share one centre.
    const float l = length(v);
    return l > 0 ? v * (1 / l) : Vec2{0, 0};
}

} // namespace

Shape shifted(Shape shape, Vec2 by)
{
    shape.centre = shape.centre + by;
    for (Vec2& p : shape.points)
        p = p + by;
    for (Shape& part : shape.parts)
        part = shifted(part, by);
    return shape;
}

Shape scaled(Shape shape, Vec2 about, float factor)
{
    // Positions scale about the given point, while the sizes below are plain lengths and take the
    // factor alone.
    shape.centre = about + (shape.centre - about) * factor;
    shape.half = shape.half * factor;
    shape.corner *= factor;
    shape.thickness *= factor;
    shape.inflate *= factor;
    for (Vec2& p : shape.points)
        p = about + (p - about) * factor;
    for (Shape& part : shape.parts)
        part = scaled(part, about, factor);
    return shape;
}

void scaleItems(std::vector<Item>& items, Vec2 about, float factor)
{
    for (Item& item : items)
        item.shape = scaled(item.shape, about, factor);
}

Vec2 turnedPoint(Vec2 point, Vec2 about, float degrees)
{
    // With y pointing down, this turns clockwise on screen: (1, 0) by 90 degrees becomes (0, 1),
    // which is below.
    const float a = degrees * degreesToRadians, c = std::cos(a), s = std::sin(a);
    const Vec2 d = point - about;
    return about + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
}

Shape turned(Shape shape, Vec2 about, float degrees)
{
    shape.centre = turnedPoint(shape.centre, about, degrees);
    // The shape keeps its angle in radians, though callers pass degrees.
    shape.angle += degrees * degreesToRadians;
    for (Vec2& p : shape.points)
        p = turnedPoint(p, about, degrees);
    for (Shape& part : shape.parts)
        part = turned(part, about, degrees);
    return shape;
}

Vec2 around(Vec2 centre, float distance, float degrees)
{
    const float a = degrees * degreesToRadians;
    return centre + Vec2{std::cos(a), std::sin(a)} * distance;
}

void setWeight(std::vector<Item>& items, float scale)
{
    // The weight is replaced, not multiplied, so items added later need a call of their own.
    for (Item& item : items)
        item.look.scale = scale;
}

Look shineNew(float strength)
{
    return flatInk(hex(0xffffff, strength)).in(Only::New);
}
Look shineOld()
{
    return flatInk(hex(0xffffff)).in(Only::Old);
}

void addEyes(std::vector<Item>& items, const FacePlan& face)
{
    const Vec2 middle = (face.left + face.right) * 0.5f;
    for (Vec2 centre : {face.left, face.right}) {
        addEye(items, {centre, face.radius, face.look, 0.52f});
        if (face.brow == 0)
            continue;
        // A frown brings the brows' inner ends down towards the eyes.
        const Vec2 side = unit(centre - middle);
        // For radius 8 and brow 1, the brow's base lies 11.2 above the eye's centre, and its inner
        // end drops 5.6 from there. A negative brow raises that end instead.
        const Vec2 base = centre + face.up * (face.radius * 1.4f);
        const Vec2 outer = base + side * (face.radius * 0.85f);
        const Vec2 inner = base - side * (face.radius * 0.7f) - face.up * (face.brow * face.radius * 0.7f);
        items.push_back({polyline({outer, inner}, face.radius * 0.42f), flatInk(ink)});
    }
}

void addMouth(std::vector<Item>& items, Vec2 from, Vec2 middle, Vec2 to, float thickness)
{
    items.push_back({polyline(curve(from, middle, to), thickness), flatInk(ink)});
}

void addClosedEye(std::vector<Item>& items, Vec2 centre, float halfWidth, float thickness, Vec2 up)
{
    // This is up turned a quarter, so up must have length 1 for halfWidth to hold. The curve dips
    // half as far as its middle point, 0.55 of halfWidth.
    const Vec2 across{-up.y * halfWidth, up.x * halfWidth};
    addMouth(items, centre - across, centre - up * (halfWidth * 1.1f), centre + across, thickness);
}

void addBlush(std::vector<Item>& items, Vec2 centre, float radius)
{
    items.push_back(
        {ellipse(centre, radius, radius * 0.7f), Look{hex(0xff8fa6, 0.45f)}.as(Finish::Glow).bare().in(Only::New)});
    items.push_back({ellipse(centre, radius * 0.7f, radius * 0.45f), flatInk(hex(0xf59bb0)).in(Only::Old)});
}

void append(std::vector<Item>& items, std::vector<Item> more)
{
    for (Item& item : more)
        items.push_back(std::move(item));
}

void addFace(std::vector<Item>& body, std::vector<Item> face, float weight)
{
    // The weight is set before joining, while the list holds nothing but the face, so the body
    // keeps its own.
    setWeight(face, weight);
    append(body, std::move(face));
}

std::vector<Item> eyesOnly(const FacePlan& face)
{
    std::vector<Item> items;
    addEyes(items, face);
    return items;
}

CellDef creatureCell(std::string name, int width, int height, std::vector<Item> items)
{
    return {0, 0, width, height, std::move(name), std::move(items)};
}

} // namespace art::creatures
