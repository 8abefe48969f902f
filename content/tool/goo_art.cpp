#include "content/tool/goo_art.h"

#include "content/tool/creature_kit.h"
#include "content/tool/widget_art.h"

#include <cmath>
#include <string>

namespace art::goo {

namespace {

using namespace creatures;

constexpr float pi = 3.14159265f;
constexpr int bodyCell = 256;
constexpr int bodyFrames = 8;
constexpr int bodyColumns = 4;
constexpr int headCell = 224;
constexpr int shadowCell = 128;
constexpr int lookWidth = 672; // every part of the new look in one row

// What faces forward on the head is drawn facing 60 degrees clockwise of +x: the game
// turns the head 60 degrees further than the heading.
constexpr float headTurn = 60;

const Rgba rimGrey = hex(0x5f6975);
const Rgba socketGrey = hex(0x6b7480);
// Deeper than the goo's own grey, so that the light on it has room to show once the
// game has multiplied the goo's colour in.
const Rgba bodyDeep = darker(bodyEdge, 0.14f);

// How far the edge of the body swells out (or in, below 0) at `radians` round it, at
// `phase` (0..1) of its wobble: two slow waves round its edge, one each way, so that
// it never quite repeats a shape within a cycle.
float swell(float radians, float phase)
{
    return 0.028f * std::sin(2 * radians + 2 * pi * phase) + 0.016f * std::sin(3 * radians - 2 * pi * phase);
}

// The body's edge, `inset` pixels inside it, as a closed run of points fine enough
// to show no corners at the size it is drawn.
std::vector<Vec2> edgePoints(Vec2 centre, float radius, float phase, float inset)
{
    constexpr int points = 120;
    std::vector<Vec2> edge;
    for (int i = 0; i < points; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / points;
        edge.push_back(centre + Vec2{std::cos(a), std::sin(a)} * (radius * (1 + swell(a, phase)) - inset));
    }
    return edge;
}

Shape bodyOutline(Vec2 centre, float radius, float phase)
{
    return polygon(edgePoints(centre, radius, phase, 0));
}

// A line following the body's edge all the way round, `inset` inside it.
Shape bodyRing(Vec2 centre, float radius, float phase, float inset, float thickness)
{
    std::vector<Vec2> edge = edgePoints(centre, radius, phase, inset);
    edge.push_back(edge.front());
    return polyline(std::move(edge), thickness);
}

// Bubbles held in the goo, each bobbing round its own place as the body wobbles.
struct Bubble {
    float distance, degrees, radius, phase;
};
constexpr Bubble bubbles[] = {
    {52, 200, 7, 0.0f},     {66, 310, 4.5f, 0.3f}, {30, 40, 5, 0.6f},
    {72, 120, 3.5f, 0.15f}, {58, 15, 3, 0.8f},     {18, 250, 3, 0.45f},
};

void addBubbles(std::vector<Item>& items, Vec2 centre, float scale, float phase)
{
    for (const Bubble& b : bubbles) {
        const float turn = 2 * pi * (phase + b.phase);
        const Vec2 bob = Vec2{std::cos(turn), std::sin(turn)} * (2.5f * scale);
        const Vec2 at = around(centre, b.distance * scale, b.degrees) + bob;
        const float r = b.radius * scale;
        items.push_back({circle(at, r), Look{hex(0xffffff, 0.55f)}.as(Finish::Hollow).bare().in(Only::New)});
        items.push_back({circle(at + Vec2{-r * 0.35f, -r * 0.35f}, r * 0.3f), shineNew(0.8f)});
        items.push_back({circle(at, r * 0.8f), flatInk(hex(0xffffff, 0.7f)).in(Only::Old)});
    }
}

// The body turns slowly under a light that does not, so everything lit on it is
// the same all the way round: a soft glow through the middle, a deeper band inside
// the edge and a line of light just within it, as a drop of jelly catches the light.
void addLitBody(std::vector<Item>& items, Vec2 centre, float phase)
{
    const Shape body = bodyOutline(centre, bodyRadius, phase);
    append(items,
           {
               {body, Look{bodyDeep}.as(Finish::Flat).rimmed(rimGrey).in(Only::New)},
               {body, Look{bodyLight}.as(Finish::Glow).bare().in(Only::New)},
               {circle(centre, bodyRadius * 0.6f), Look{hex(0xffffff, 0.3f)}.as(Finish::Glow).bare().in(Only::New)},
               {bodyRing(centre, bodyRadius, phase, 10, 9), flatInk(hex(0xffffff, 0.08f)).in(Only::New)},
               {bodyRing(centre, bodyRadius, phase, 5, 2.2f), flatInk(hex(0xffffff, 0.42f)).in(Only::New)},
               {body, Look{classicBody}.as(Finish::Flat).in(Only::Old)},
           });
}

CellDef bodyFrame(int frame)
{
    const float phase = static_cast<float>(frame) / bodyFrames;
    const Vec2 centre{bodyCell / 2.0f, bodyCell / 2.0f};
    std::vector<Item> items;
    addLitBody(items, centre, phase);
    addBubbles(items, centre, 1, phase);
    setWeight(items, 2.5f);
    return creatureCell("newgoo" + std::to_string(frame + 1), bodyCell, bodyCell, std::move(items));
}

// The face: a lighter brow catching the light over the eyes, which sit in a soft
// hollow, and the gloss of the goo's top behind them. It is drawn facing +x and then
// turned the way the game expects it. It lies over the body, so it keeps well inside
// the body's edge.
CellDef headCellDef()
{
    const Vec2 c{headCell / 2.0f, headCell / 2.0f};
    const Vec2 eyes = c + Vec2{eyeAhead, 0};
    const std::vector<Item> face = {
        {ellipse(c + Vec2{14, 0}, 84, 78), Look{hex(0xffffff, 0.22f)}.as(Finish::Glow).bare().in(Only::New)},
        {ellipse(c + Vec2{22, 0}, 56, 60), Look{hex(0xffffff, 0.2f)}.as(Finish::Glow).bare().in(Only::New)},
        {ellipse(eyes, eyeRadius * 1.7f, eyeRadius * 2.6f),
         Look{withAlpha(socketGrey, 0.3f)}.as(Finish::Glow).bare().in(Only::New)},
        {ellipse(c + Vec2{-20, -36}, 36, 18, -28), Look{hex(0xffffff, 0.75f)}.as(Finish::Glow).bare().in(Only::New)},
        {ellipse(c + Vec2{-15, -38}, 14, 6.5f, -28), shineNew(0.95f)},
        {circle(c + Vec2{-37, -27}, 3.2f), shineNew(0.8f)},
        {ellipse(c + Vec2{-12, -30}, 10, 5, -25), shineOld()},
    };
    std::vector<Item> items;
    for (const Item& item : face)
        items.push_back({turned(item.shape, c, headTurn), item.look});
    setWeight(items, 2.5f);
    return creatureCell("goohead", headCell, headCell, std::move(items));
}

// A soft round shadow, its cell 1.25 times the body's width: dark through the middle
// and fading out smoothly before the edge of the cell. The game lays it on faintly, so
// at its darkest it is black. Each ring adds just enough to bring the shadow to the
// depth its distance asks for.
CellDef shadowCellDef()
{
    constexpr int layers = 28;
    const Vec2 c{shadowCell / 2.0f, shadowCell / 2.0f};
    const float inner = shadowCell * 0.28f, outer = shadowCell * 0.48f;
    std::vector<Item> items;
    float under = 0; // how dark the rings already drawn leave the middle
    for (int i = 0; i < layers; ++i) {
        const float t = static_cast<float>(i + 1) / layers; // 0 at the edge, 1 inside `inner`
        const float depth = t * t * (3 - 2 * t);
        const float alpha = under < 1 ? std::min(1.0f, 1 - (1 - depth) / (1 - under)) : 0;
        under = depth;
        const float r = outer - (outer - inner) * static_cast<float>(i) / (layers - 1);
        items.push_back({circle(c, r), flatInk(hex(0x000000, alpha)).in(Only::New)});
    }
    items.push_back({circle(c, shadowCell * 0.41f), flatInk(hex(0x000000)).in(Only::Old)});
    return creatureCell("shadowcircle1", shadowCell, shadowCell, std::move(items));
}

} // namespace

std::vector<Vec2> lidEdge(Vec2 centre, float radius, float closed)
{
    constexpr int steps = 12;
    const float h = radius * (2 * closed - 1); // where the edge crosses the middle
    const float w = std::sqrt(std::max(0.0f, radius * radius - h * h));
    const float sag = w * 0.3f;
    std::vector<Vec2> edge;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float x = -w + 2 * w * t;
        edge.push_back(centre + Vec2{x, h + sag * (1 - (2 * t - 1) * (2 * t - 1))});
    }
    return edge;
}

std::vector<Vec2> lidOutline(Vec2 centre, float radius, float closed)
{
    constexpr int steps = 36;
    if (closed >= 1) {
        std::vector<Vec2> whole;
        for (int i = 0; i < steps; ++i)
            whole.push_back(around(centre, radius, 360.0f * static_cast<float>(i) / steps));
        return whole;
    }
    // Over the top of the eye from the edge's left end to its right end, then back
    // along the sagging edge.
    const float h = radius * (2 * closed - 1);
    const float right = std::atan2(h, std::sqrt(std::max(0.0f, radius * radius - h * h)));
    const float left = pi - right;
    std::vector<Vec2> outline;
    for (int i = 0; i <= steps; ++i) {
        const float a = left + (right + 2 * pi - left) * static_cast<float>(i) / steps;
        outline.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    std::vector<Vec2> edge = lidEdge(centre, radius, closed);
    for (auto p = edge.rbegin() + 1; p + 1 != edge.rend(); ++p)
        outline.push_back(*p);
    return outline;
}

PictureDef classicBodyPicture()
{
    const Vec2 c{bodyCell / 2.0f, bodyCell / 2.0f};
    const Shape body = bodyOutline(c, 111, 0.15f);
    std::vector<Item> items = {
        {body, Look{classicBody}.as(Finish::Dome).rimmed(rimGrey).shadowed().in(Only::New)},
        {body, Look{classicBody}.as(Finish::Flat).in(Only::Old)},
        {ellipse(c + Vec2{-48, -60}, 26, 14, -35), shineNew(0.6f)},
        {ellipse(c + Vec2{-40, -66}, 9, 5, -35), shineNew(0.85f)},
        {ellipse(c + Vec2{-46, -62}, 18, 9, -35), shineOld()},
    };
    addBubbles(items, c + Vec2{0, 6}, 1.1f, 0.2f);
    // The classic eyes are laid on just below the middle; the smile goes under them.
    addMouth(items, c + Vec2{-22, 52}, c + Vec2{0, 70}, c + Vec2{22, 52}, 5.5f);
    setWeight(items, 3);
    PictureDef picture = singleCellPicture("greygoo", bodyCell, bodyCell, std::move(items));
    picture.cells[0].name = "greygoo_body";
    return picture;
}

PictureDef bodyFramesPicture()
{
    std::vector<CellDef> cells;
    for (int frame = 0; frame < bodyFrames; ++frame)
        cells.push_back(bodyFrame(frame));
    return sheetPicture("newgoo", bodyCell, bodyColumns, std::move(cells));
}

PictureDef lookPicture()
{
    std::vector<CellDef> cells = {headCellDef(), shadowCellDef()};
    for (CellDef& cell : lookEyeCells())
        cells.push_back(std::move(cell));
    return widgets::packedPicture("goolook", lookWidth, std::move(cells));
}

} // namespace art::goo
