/*
 * Turns text into skeleton strokes and thick shapes. Each character becomes a glyph on a capital
 * one unit high, with y running down from 0 at the top to 1 at the foot; strokes() sets the glyphs
 * side by side, scales them to pixels and centres them, and word() thickens and unites the result.
 * advance() is the one measure of spacing, shared by inkWidth() and strokes(), so a word's
 * measured width and its placed letters agree.
 */
#include "content/tool/lettering.h"

#include <cmath>
#include <cstdio>

namespace art::lettering {

namespace {

constexpr float degreesToRadians = 3.14159265358979f / 180.0f;
constexpr float blankWidth = 0.45f;

// A letter on a capital one unit high, its skeleton from x 0 to `width`.
struct Glyph {
    float width = 0;
    std::vector<Stroke> strokes;
};

// Points along an elliptic arc; angles in degrees clockwise from +x, as on screen.
Stroke arc(Vec2 centre, float rx, float ry, float fromDegrees, float toDegrees)
{
    // One step for about every ten degrees, but at least four, so a short arc stays round: 180
    // degrees give 18 steps and 19 points, since both ends are included.
    const int steps = std::max(4, static_cast<int>(std::fabs(toDegrees - fromDegrees) / 10));
    Stroke points;
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps) * degreesToRadians;
        points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return points;
}

// Appends the points of b, so the pen draws a straight line from the end of a to the start of b;
// where those two points coincide, the curve runs on unbroken.
Stroke join(Stroke a, const Stroke& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Glyph letterA()
{
    constexpr float w = 0.78f;
    return {w, {{{0, 1}, {w / 2, 0}, {w, 1}}, {{w * 0.2f, 0.64f}, {w * 0.8f, 0.64f}}}};
}

Glyph letterB()
{
    constexpr float w = 0.62f;
    const Stroke top = join(join({{0, 0}, {w * 0.5f, 0}}, arc({w * 0.5f, 0.235f}, w * 0.42f, 0.235f, -90, 90)),
                            {{w * 0.5f, 0.47f}, {0, 0.47f}});
    const Stroke bottom =
        join(join({{0, 0.47f}, {w * 0.45f, 0.47f}}, arc({w * 0.45f, 0.735f}, w * 0.55f, 0.265f, -90, 90)),
             {{w * 0.45f, 1}, {0, 1}, {0, 0}});
    return {w, {top, bottom}};
}

Glyph letterC()
{
    constexpr float w = 0.78f;
    // -318 is the same direction as 42 degrees, so the arc goes anticlockwise over the top, the
    // left and the foot, and leaves 84 degrees open on the right.
    return {w, {arc({w / 2, 0.5f}, w / 2, 0.5f, -42, -318)}};
}

Glyph letterD()
{
    constexpr float w = 0.74f;
    return {w, {join(join({{0, 0}, {w * 0.3f, 0}}, arc({w * 0.3f, 0.5f}, w * 0.7f, 0.5f, -90, 90)), {{0, 1}, {0, 0}})}};
}

Glyph letterE()
{
    constexpr float w = 0.58f;
    return {w, {{{w, 0}, {0, 0}, {0, 1}, {w, 1}}, {{0, 0.5f}, {w * 0.82f, 0.5f}}}};
}

Glyph letterF()
{
    constexpr float w = 0.56f;
    return {w, {{{w, 0}, {0, 0}, {0, 1}}, {{0, 0.5f}, {w * 0.82f, 0.5f}}}};
}

Glyph letterG()
{
    constexpr float w = 0.82f;
    return {w, {join(arc({w / 2, 0.5f}, w / 2, 0.5f, -40, -360), {{w, 0.5f}, {w * 0.56f, 0.5f}})}};
}

Glyph letterH()
{
    constexpr float w = 0.7f;
    return {w, {{{0, 0}, {0, 1}}, {{w, 0}, {w, 1}}, {{0, 0.5f}, {w, 0.5f}}}};
}

Glyph letterI()
{
    return {0, {{{0, 0}, {0, 1}}}};
}

Glyph letterJ()
{
    constexpr float w = 0.56f;
    return {w, {join({{w, 0}, {w, 0.68f}}, arc({w / 2, 0.68f}, w / 2, 0.32f, 0, 170))}};
}

Glyph letterK()
{
    constexpr float w = 0.66f;
    return {w, {{{0, 0}, {0, 1}}, {{w, 0}, {0, 0.62f}}, {{w * 0.32f, 0.42f}, {w, 1}}}};
}

Glyph letterL()
{
    constexpr float w = 0.54f;
    return {w, {{{0, 0}, {0, 1}, {w, 1}}}};
}

Glyph letterM()
{
    constexpr float w = 0.9f;
    return {w, {{{0, 1}, {0, 0}, {w / 2, 0.62f}, {w, 0}, {w, 1}}}};
}

Glyph letterN()
{
    constexpr float w = 0.72f;
    return {w, {{{0, 1}, {0, 0}, {w, 1}, {w, 0}}}};
}

Glyph letterO()
{
    constexpr float w = 0.86f;
    return {w, {arc({w / 2, 0.5f}, w / 2, 0.5f, 0, 360)}};
}

Glyph letterP()
{
    constexpr float w = 0.62f;
    return {w,
            {join(join({{0, 1}, {0, 0}, {w * 0.45f, 0}}, arc({w * 0.45f, 0.27f}, w * 0.55f, 0.27f, -90, 90)),
                  {{w * 0.45f, 0.54f}, {0, 0.54f}})}};
}

Glyph letterQ()
{
    constexpr float w = 0.86f;
    return {w, {arc({w / 2, 0.5f}, w / 2, 0.5f, 0, 360), {{w * 0.62f, 0.72f}, {w * 1.02f, 1.04f}}}};
}

Glyph letterR()
{
    Glyph r = letterP();
    // The leg reaches past P's width, and both its points are measured by that width, so the width
    // may grow only afterwards: 0.62 becomes about 0.645.
    r.strokes.push_back({{r.width * 0.42f, 0.54f}, {r.width * 1.04f, 1}});
    r.width *= 1.04f;
    return r;
}

Glyph letterS()
{
    constexpr float w = 0.62f;
    // Both bowls meet in the middle, at y 0.5: the upper ends at -270 degrees, its foot, and the
    // lower starts at -90, its top.
    return {w, {join(arc({w / 2, 0.25f}, w / 2, 0.25f, -25, -270), arc({w / 2, 0.75f}, w / 2, 0.25f, -90, 155))}};
}

Glyph letterT()
{
    constexpr float w = 0.7f;
    return {w, {{{0, 0}, {w, 0}}, {{w / 2, 0}, {w / 2, 1}}}};
}

Glyph letterU()
{
    constexpr float w = 0.72f;
    return {w, {join(join({{0, 0}, {0, 0.6f}}, arc({w / 2, 0.6f}, w / 2, 0.4f, 180, 0)), {{w, 0}})}};
}

Glyph letterV()
{
    constexpr float w = 0.76f;
    return {w, {{{0, 0}, {w / 2, 1}, {w, 0}}}};
}

Glyph letterW()
{
    constexpr float w = 1.06f;
    return {w, {{{0, 0}, {w * 0.24f, 1}, {w / 2, 0.38f}, {w * 0.76f, 1}, {w, 0}}}};
}

Glyph letterX()
{
    constexpr float w = 0.72f;
    return {w, {{{0, 0}, {w, 1}}, {{w, 0}, {0, 1}}}};
}

Glyph letterY()
{
    constexpr float w = 0.74f;
    return {w, {{{0, 0}, {w / 2, 0.52f}, {w, 0}}, {{w / 2, 0.52f}, {w / 2, 1}}}};
}

Glyph letterZ()
{
    constexpr float w = 0.66f;
    return {w, {{{0, 0}, {w, 0}, {0, 1}, {w, 1}}}};
}

Glyph digit(char c)
{
    constexpr float w = 0.6f;
    switch (c) {
    case '0':
        return {w, {arc({w / 2, 0.5f}, w / 2, 0.5f, 0, 360)}};
    case '1':
        return {w * 0.5f, {{{0, 0.18f}, {w * 0.5f, 0}, {w * 0.5f, 1}}}};
    case '2':
        return {w, {join(arc({w / 2, 0.28f}, w / 2, 0.28f, -170, 20), {{0, 1}, {w, 1}})}};
    case '3':
        return {w, {join(arc({w / 2, 0.25f}, w / 2, 0.25f, -160, 90), arc({w / 2, 0.75f}, w / 2, 0.25f, -90, 160))}};
    case '4':
        return {w, {{{w * 0.7f, 1}, {w * 0.7f, 0}, {0, 0.7f}, {w, 0.7f}}}};
    case '5':
        return {w, {join({{w, 0}, {0.05f, 0}, {0, 0.45f}}, arc({w / 2, 0.7f}, w / 2, 0.3f, -120, 150))}};
    case '6':
        return {w, {join(arc({w / 2, 0.5f}, w / 2, 0.5f, -60, -180), arc({w / 2, 0.7f}, w / 2, 0.3f, 180, 540))}};
    case '7':
        return {w, {{{0, 0}, {w, 0}, {w * 0.3f, 1}}}};
    case '8':
        return {w, {arc({w / 2, 0.25f}, w * 0.44f, 0.25f, 90, 450), arc({w / 2, 0.75f}, w / 2, 0.25f, -90, 270)}};
    default: // '9'
        return {w, {join(arc({w / 2, 0.3f}, w / 2, 0.3f, 0, 360), arc({w / 2, 0.5f}, w / 2, 0.5f, 0, 120))}};
    }
}

Glyph glyph(char c)
{
    // Indexed by the letter's distance from 'A', so the order must stay alphabetical: 'C' picks
    // entry 2.
    static Glyph (*const letters[])() = {letterA, letterB, letterC, letterD, letterE, letterF, letterG,
                                         letterH, letterI, letterJ, letterK, letterL, letterM, letterN,
                                         letterO, letterP, letterQ, letterR, letterS, letterT, letterU,
                                         letterV, letterW, letterX, letterY, letterZ};
    if (c >= 'A' && c <= 'Z')
        return letters[c - 'A']();
    if (c >= '0' && c <= '9')
        return digit(c);
    if (c != ' ')
        std::fprintf(stderr, "glom_content: the lettering has no '%c'; left out\n", c);
    // An unknown character, a small letter among them, still takes up a blank's room after the
    // message.
    return {blankWidth, {}};
}

// One unit is the cap height; a letter's ink is its skeleton plus half a stroke each
// side. A blank has no ink, only its width.
float advance(const Glyph& g, const Setting& s)
{
    return g.strokes.empty() ? g.width : g.width + s.weight + s.tracking;
}

} // namespace

float inkWidth(const std::string& text, const Setting& setting)
{
    // Without this an empty text would come out as minus one tracking.
    if (text.empty())
        return 0;
    float units = 0;
    for (char c : text)
        units += advance(glyph(c), setting);
    // The last letter's tracking lies outside the ink: A alone is 0.78 + 0.24 = 1.02 units, or
    // 32.64 pixels at height 32.
    return (units - setting.tracking) * setting.height;
}

std::vector<Stroke> strokes(const std::string& text, Vec2 centre, const Setting& setting)
{
    const float h = setting.height;
    const Vec2 topLeft{centre.x - inkWidth(text, setting) / 2 + setting.weight * h / 2, centre.y - h / 2};
    std::vector<Stroke> out;
    float x = 0;
    for (char c : text) {
        const Glyph g = glyph(c);
        for (const Stroke& stroke : g.strokes) {
            Stroke placed;
            for (Vec2 p : stroke)
                placed.push_back(topLeft + Vec2{(x + p.x) * h, p.y * h});
            out.push_back(std::move(placed));
        }
        x += advance(g, setting);
    }
    return out;
}

Shape word(const std::vector<Stroke>& skeleton, float thickness)
{
    std::vector<Shape> parts;
    for (const Stroke& stroke : skeleton)
        parts.push_back(polyline(stroke, thickness));
    return unite(std::move(parts));
}

Shape word(const std::string& text, Vec2 centre, const Setting& setting)
{
    // The thickness is in pixels, 7.68 at the default setting, and comes from the same weight that
    // strokes() left room for.
    return word(strokes(text, centre, setting), setting.weight * setting.height);
}

// The skeleton comes in by value, so a caller that passes a named one keeps it unmoved.
std::vector<Stroke> movedStrokes(std::vector<Stroke> skeleton, Vec2 by)
{
    for (Stroke& stroke : skeleton)
        for (Vec2& p : stroke)
            p = p + by;
    return skeleton;
}

} // namespace art::lettering
