/*
 * Builds the pieces of a laboratory scene by appending shapes with their looks to the caller's
 * list, where later items lie over earlier ones, so the order of calls decides what hides what.
 * Sizes come from a height, a box or a weight, which lets one routine serve large and small
 * pictures. The round flask is drawn in separate passes that take their geometry from the same few
 * helpers, so glass, liquid and highlights keep to one outline. Items marked for the new or the
 * old set let one list serve both styles. Scattered details take their places from fixed numbers,
 * so a redrawn picture does not change.
 */
#include "content/tool/lab_props.h"

#include "content/tool/creature_kit.h"
#include "content/tool/scene_kit.h"
#include "content/tool/widget_art.h"

#include <cmath>

namespace art::labprops {

namespace {

using creatures::around;
using creatures::shineNew;
using creatures::shineOld;
using creatures::turnedPoint;
using widgets::box;
using widgets::flat;

const Rgba enamel = hex(0xe9eef3);
const Rgba enamelRim = hex(0x4a5a6a);
const Rgba steel = hex(0x55626f);

// The rim is derived from the fill, so a recoloured part keeps a matching edge.
Look solidLook(Rgba colour, float weight, Finish finish = Finish::Satin)
{
    return Look{colour}.as(finish).rimmed(darker(colour, 0.6f)).sized(weight);
}

// The part of a circle below the line y = cut, as a closed outline.
Shape belowLine(Vec2 centre, float radius, float cut)
{
    // The sine of the angle at which the cut meets the circle. A cut beyond the circle is clamped,
    // which keeps asin within its range: above the circle the outline is the whole circle, below
    // it the points shrink to the lowest one.
    const float s = std::clamp((cut - centre.y) / radius, -1.0f, 1.0f);
    const float from = std::asin(s);
    // The other end of the cut, mirrored left to right. With y growing downwards, the angles
    // between the two pass through the bottom: a cut through the centre gives 0 to pi, the lower
    // half. The polygon's closing side is the straight surface.
    const float to = 3.14159265f - from;
    constexpr int steps = 48;
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / steps;
        points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return polygon(std::move(points));
}

} // namespace

Look glass(float weight)
{
    return Look{hex(0xe8f6f8, 0.32f)}.as(Finish::Satin).rimmed(glassRim).sized(weight);
}

void addBench(std::vector<Item>& items, float x1, float x2, float top, float floor, float weight)
{
    const float lip = 12 * weight;
    items.push_back({box(x1, top + lip, x2, floor, 0), solidLook(hex(0x6f8498), weight)});
    const float drawer = 190 * weight;
    // Fits in as many whole drawers as there is room for. At weight 1 a bench from 0 to 640 gets
    // them at 16, 222 and 428; the next, at 634, would run past the end. The weight must be above
    // zero, or x would not advance.
    for (float x = x1 + 16 * weight; x + drawer <= x2 - 8 * weight; x += drawer + 16 * weight) {
        // A drawer is 80 high at weight 1, or less where the floor is near. The height is the same
        // along the whole bench, so one that is too low ends the loop at its first turn and the
        // front stays plain. With the top at 100 and the floor at 150 there would be 14 left,
        // under the 20 needed.
        const float y1 = top + lip + 14 * weight, y2 = std::min(floor - 10 * weight, y1 + 80 * weight);
        if (y2 - y1 < 20 * weight)
            break;
        items.push_back({box(x, y1, x + drawer, y2, 4 * weight), solidLook(hex(0x7d93a8), weight)});
        const float mid = x + drawer / 2;
        items.push_back({box(mid - 22 * weight, y1 + 10 * weight, mid + 22 * weight, y1 + 17 * weight, 3 * weight),
                         solidLook(hex(0xcfd8e0), weight, Finish::Gloss)});
    }
    // The top is laid last, so that its rim lies over the upper edge of the front.
    items.push_back(
        {box(x1, top, x2, top + lip, 3 * weight), Look{enamel}.as(Finish::Gloss).rimmed(enamelRim).sized(weight)});
}

// Measured upwards from the bulb's centre, with y growing downwards: the default flask has its
// mouth 120 above it.
Vec2 flaskMouth(const Flask& f)
{
    return {f.bulb.x, f.bulb.y - f.radius - f.neck};
}

// The neck's width follows the bulb, 18 either side for a radius of 60. The outline, the lip and
// the neck's highlight all depend on it.
float neckHalfWidth(const Flask& f)
{
    return f.radius * 0.3f;
}

// The neck runs down to 0.8 of the radius above the centre. At the neck's sides the bulb's edge is
// about 0.95 up, so the two overlap and unite without a notch.
Shape flaskBody(const Flask& f)
{
    const float half = neckHalfWidth(f);
    const Vec2 mouth = flaskMouth(f);
    return unite(
        {circle(f.bulb, f.radius), box(f.bulb.x - half, mouth.y, f.bulb.x + half, f.bulb.y - f.radius * 0.8f, 0)});
}

// The shadow is cast here, once; the front pass repeats the outline without one.
void addFlaskBack(std::vector<Item>& items, const Flask& f)
{
    items.push_back({flaskBody(f), glass(f.weight).shadowed()});
}

void addFlaskLiquid(std::vector<Item>& items, const Flask& f)
{
    if (f.level <= 0)
        return;
    // Smaller than the bulb by three weights, which leaves a rim of clear glass round the liquid.
    const float inner = f.radius - 3 * f.weight;
    // The surface is measured from the bottom of the inner circle. For the default flask the inner
    // radius is 55.5, and a level of 0.55 puts the surface about 5.6 above the centre. The level
    // is held to 0.95, so that a full flask still shows a surface of some width.
    const float cut = f.bulb.y + inner - 2 * inner * std::min(f.level, 0.95f);
    items.push_back({belowLine(f.bulb, inner, cut), Look{withAlpha(f.liquid, 0.55f)}
                                                        .as(Finish::Satin)
                                                        .rimmed(withAlpha(darker(f.liquid, 0.35f), 0.8f))
                                                        .sized(f.weight)});
    // Half the surface's width, by Pythagoras from its distance to the centre. The max keeps a
    // rounding error from reaching the square root as a negative number.
    const float halfChord = std::sqrt(std::max(inner * inner - (cut - f.bulb.y) * (cut - f.bulb.y), 0.0f));
    items.push_back({ellipse({f.bulb.x, cut}, halfChord * 0.97f, 3.5f * f.weight),
                     flat(withAlpha(lighter(f.liquid, 0.45f), 0.9f))});
}

void addFlaskFront(std::vector<Item>& items, const Flask& f)
{
    const float half = neckHalfWidth(f);
    const Vec2 mouth = flaskMouth(f);
    // The glass in front of what the flask holds tints it a little.
    items.push_back({flaskBody(f), flat(hex(0xe8f6f8, 0.12f))});
    std::vector<Vec2> shine;
    for (float a = 196; a <= 246; a += 5)
        shine.push_back(around(f.bulb, f.radius * 0.8f, a));
    items.push_back({polyline(shine, f.radius * 0.09f), shineNew(0.6f)});
    items.push_back({polyline(shine, f.radius * 0.05f), shineOld()});
    items.push_back({polyline({{f.bulb.x - half * 0.55f, mouth.y + 10 * f.weight},
                               {f.bulb.x - half * 0.55f, f.bulb.y - f.radius * 0.9f}},
                              half * 0.18f),
                     shineNew(0.5f)});
    // The lip is wider than the neck and straddles the mouth's line. It belongs to the front pass,
    // so it crosses in front of whatever comes out of the neck.
    items.push_back({box(f.bulb.x - half * 1.35f, mouth.y - 5 * f.weight, f.bulb.x + half * 1.35f,
                         mouth.y + 5 * f.weight, 4 * f.weight),
                     glass(f.weight)});
}

void addTubeRack(std::vector<Item>& items, Vec2 foot, float height, const std::vector<Rgba>& liquids, float weight)
{
    const float pitch = height * 0.34f;
    // The extra 0.4 of a pitch, with the first tube 0.7 in from the left, leaves 0.7 at the right
    // as well. For height 100 and three tubes the rack is 115.6 wide, with tubes at 23.8, 57.8 and
    // 91.8. An empty list gives a narrow rack without tubes.
    const float width = pitch * static_cast<float>(liquids.size()) + pitch * 0.4f;
    const float left = foot.x - width / 2;
    const float tube = pitch * 0.28f;
    const Rgba wood = hex(0xe0c39a);
    items.push_back({box(left, foot.y - 10 * weight, left + width, foot.y, 3 * weight), solidLook(wood, weight)});
    for (float x : {left + 4 * weight, left + width - 10 * weight})
        items.push_back({box(x, foot.y - height * 0.62f, x + 6 * weight, foot.y - 6 * weight, 2 * weight),
                         solidLook(wood, weight)});
    for (std::size_t i = 0; i < liquids.size(); ++i) {
        const float x = left + pitch * (0.7f + static_cast<float>(i));
        // Tubes with an odd index start a little lower, so the row looks less regular.
        const float top = foot.y - height + (i % 2) * height * 0.06f;
        items.push_back({box(x - tube, top, x + tube, foot.y - 8 * weight, tube), glass(weight)});
        // The liquid begins 0.35, 0.47 or 0.59 of the height below the tube's top, repeating after
        // three tubes.
        const float fill = top + height * (0.35f + 0.12f * static_cast<float>(i % 3));
        items.push_back(
            {box(x - tube + 2.5f * weight, fill, x + tube - 2.5f * weight, foot.y - 10 * weight, tube - 2.5f * weight),
             Look{withAlpha(liquids[i], 0.85f)}.as(Finish::Satin).rimmed(darker(liquids[i], 0.4f)).sized(weight)});
        // This highlight stops short of the liquid, so it marks the empty glass above it.
        items.push_back(
            {polyline({{x - tube * 0.45f, top + 8 * weight}, {x - tube * 0.45f, fill - 4 * weight}}, tube * 0.3f),
             shineNew(0.55f)});
    }
    // The front rail comes after the tubes and crosses them, so that they seem to stand inside the
    // rack.
    items.push_back({box(left, foot.y - height * 0.58f, left + width, foot.y - height * 0.5f, 3 * weight),
                     solidLook(wood, weight)});
}

void addConicalFlask(std::vector<Item>& items, Vec2 foot, float height, Rgba liquid, float weight)
{
    const float neck = height * 0.13f, base = height * 0.42f;
    const float shoulder = foot.y - height * 0.62f, top = foot.y - height;
    // Half the width of the sloping part, from the neck's at the shoulder to the base's at the
    // foot; it holds between those two heights. For height 100, the liquid's surface 30 above the
    // foot comes out about 28 half wide, before the inset.
    const auto halfAt = [&](float y) { return neck + (base - neck) * (y - shoulder) / (foot.y - shoulder); };
    items.push_back({polygon({{foot.x - neck, top},
                              {foot.x + neck, top},
                              {foot.x + neck, shoulder},
                              {foot.x + base, foot.y},
                              {foot.x - base, foot.y},
                              {foot.x - neck, shoulder}},
                             4 * weight),
                     glass(weight).shadowed()});
    const float level = foot.y - height * 0.3f;
    const float inset = 3 * weight;
    items.push_back({polygon({{foot.x - halfAt(level) + inset, level},
                              {foot.x + halfAt(level) - inset, level},
                              {foot.x + base - inset * 2, foot.y - inset},
                              {foot.x - base + inset * 2, foot.y - inset}},
                             3 * weight),
                     Look{withAlpha(liquid, 0.8f)}.as(Finish::Satin).rimmed(darker(liquid, 0.4f)).sized(weight)});
    items.push_back({box(foot.x - neck * 1.3f, top - 4 * weight, foot.x + neck * 1.3f, top + 4 * weight, 3 * weight),
                     glass(weight)});
    items.push_back(
        {polyline({{foot.x - neck * 0.5f, shoulder}, {foot.x - base * 0.55f, foot.y - height * 0.12f}}, neck * 0.3f),
         shineNew(0.55f)});
}

// Seen from the side: the pillar at the back (right) bends forward into the arm that
// holds the tube; the tube leans back towards whoever looks into it, its objective
// over the stage, and the lamp under the stage lights the slide.
void addMicroscope(std::vector<Item>& items, Vec2 foot, float h, float weight)
{
    const Look body = Look{enamel}.as(Finish::Gloss).rimmed(enamelRim).sized(weight);
    const Look dark = Look{steel}.as(Finish::Gloss).rimmed(hex(0x222a33)).sized(weight);
    // Places points in fractions of the height, with y counted upwards from the foot, so the whole
    // instrument scales with h.
    const auto at = [&](float x, float y) { return Vec2{foot.x + x * h, foot.y - y * h}; };
    items.push_back(
        {box(foot.x - h * 0.32f, foot.y - h * 0.09f, foot.x + h * 0.36f, foot.y, h * 0.04f), dark.shadowed()});
    items.push_back({polyline({at(0.22f, 0.06f), at(0.25f, 0.3f), at(0.22f, 0.52f), at(0.1f, 0.68f)}, h * 0.1f), body});
    items.push_back({circle(at(0.245f, 0.36f), h * 0.06f), dark});
    items.push_back(
        {box(foot.x - h * 0.3f, foot.y - h * 0.4f, foot.x + h * 0.2f, foot.y - h * 0.35f, h * 0.015f), dark});
    items.push_back({box(foot.x - h * 0.16f, foot.y - h * 0.42f, foot.x - h * 0.02f, foot.y - h * 0.4f, 0),
                     flat(hex(0xd7f3ff, 0.9f))});
    items.push_back(
        {polygon({at(-0.13f, 0.35f), at(-0.05f, 0.35f), at(-0.03f, 0.2f), at(-0.15f, 0.2f)}, h * 0.01f), dark});
    // Drawn after the stage, so the top of the lamp shows over the stage's lower edge.
    items.push_back({circle(at(-0.09f, 0.34f), h * 0.035f),
                     Look{hex(0xfff3b0)}.as(Finish::Dome).rimmed(hex(0x8a7a30)).sized(weight)});
    constexpr float lean = 20;
    const Vec2 tube = at(-0.02f, 0.66f);
    // The objective and the eyepiece are turned about the tube's centre and tilted by the same
    // angle, so the three stay in one line whatever the lean. Their ends overlap the tube by 0.03
    // h and 0.02 h, which hides the joints.
    items.push_back(
        {roundRect(turnedPoint(tube + Vec2{0, h * 0.23f}, tube, lean), h * 0.035f, h * 0.06f, h * 0.012f, lean), dark});
    items.push_back({roundRect(tube, h * 0.065f, h * 0.2f, h * 0.025f, lean), body});
    items.push_back(
        {roundRect(turnedPoint(tube - Vec2{0, h * 0.23f}, tube, lean), h * 0.05f, h * 0.05f, h * 0.015f, lean), dark});
}

void addNightWindow(std::vector<Item>& items, Box pane, float weight)
{
    const Rgba frame = hex(0xdde5ec);
    const float border = 9 * weight;
    items.push_back({box(pane.x1 - border, pane.y1 - border, pane.x2 + border, pane.y2 + border, 4 * weight),
                     Look{frame}.as(Finish::Satin).rimmed(enamelRim).sized(weight)});
    items.push_back({box(pane.x1, pane.y1, pane.x2, pane.y2, 2 * weight),
                     Look{hex(0x1a2656)}.as(Finish::Flat).rimmed(hex(0x0d1430)).sized(weight)});
    const Vec2 moon{pane.x1 + pane.width() * 0.68f, pane.y1 + pane.height() * 0.3f};
    // Taken from the shorter side, so the moon keeps its proportion in a long, narrow pane.
    const float r = std::min(pane.width(), pane.height()) * 0.17f;
    items.push_back({circle(moon, r * 2.6f), Look{hex(0xfff6d0, 0.35f)}.as(Finish::Glow).bare().in(Only::New)});
    items.push_back({circle(moon, r), Look{hex(0xfff3c4)}.as(Finish::Dome).rimmed(hex(0xb3a060)).sized(weight)});
    // A disc of the sky's colour bites the moon into a crescent, so this colour must stay the same
    // as the pane's.
    items.push_back({circle(moon + Vec2{r * 0.55f, -r * 0.3f}, r * 0.85f), flat(hex(0x1a2656))});
    for (int i = 0; i < 9; ++i) {
        // The fixed numbers give every window the same pattern of stars, stretched to its pane and
        // kept to the upper part. The three ranges do not meet, so x, y and size do not repeat one
        // another.
        const Vec2 at{pane.x1 + scenes::fraction(900 + i) * pane.width(),
                      pane.y1 + scenes::fraction(950 + i) * pane.height() * 0.8f};
        items.push_back({circle(at, (1 + scenes::fraction(990 + i)) * weight), flat(hex(0xffffff, 0.85f))});
    }
    const Vec2 mid = pane.centre();
    // The bars come last, as they must cross the moon and the stars.
    items.push_back({box(mid.x - 3 * weight, pane.y1, mid.x + 3 * weight, pane.y2, 0),
                     Look{frame}.as(Finish::Flat).rimmed(enamelRim).sized(weight)});
    items.push_back({box(pane.x1, mid.y - 3 * weight, pane.x2, mid.y + 3 * weight, 0),
                     Look{frame}.as(Finish::Flat).rimmed(enamelRim).sized(weight)});
}

void addMoonbeam(std::vector<Item>& items, Box pane, float reachY, float lean)
{
    // The right side moves 1.35 times as far as the left. A lean of 100 widens the beam by 35 on
    // its way down; a negative lean narrows it by as much.
    const Shape beam =
        polygon({{pane.x1, pane.y2}, {pane.x2, pane.y2}, {pane.x2 + lean * 1.35f, reachY}, {pane.x1 + lean, reachY}});
    items.push_back({beam, flat(hex(0xd7ecff, 0.1f))});
}

void addGridPaper(std::vector<Item>& items, Box sheet, float step, float weight)
{
    items.push_back({box(sheet.x1, sheet.y1, sheet.x2, sheet.y2, 0), flat(hex(0xf6fbfb))});
    const Rgba fine = hex(0x5cc6d6, 0.35f), bold = hex(0x3aa8c0, 0.5f);
    int n = 0;
    // The lines start one step in, so none falls on the sheet's side, and every fifth is bold:
    // with a step of 10, those at 50, 100 and so on. The step must be above zero for the loop to
    // end.
    for (float x = sheet.x1 + step; x < sheet.x2; x += step, ++n)
        items.push_back({polyline({{x, sheet.y1}, {x, sheet.y2}}, (n % 5 == 4 ? 2.0f : 1.0f) * weight),
                         flat(n % 5 == 4 ? bold : fine)});
    // The count starts again, so the bold rows are counted from the top whatever number of columns
    // came before.
    n = 0;
    for (float y = sheet.y1 + step; y < sheet.y2; y += step, ++n)
        items.push_back({polyline({{sheet.x1, y}, {sheet.x2, y}}, (n % 5 == 4 ? 2.0f : 1.0f) * weight),
                         flat(n % 5 == 4 ? bold : fine)});
}

void addBubbles(std::vector<Item>& items, Box area, int count, unsigned seed, float size)
{
    for (int i = 0; i < count; ++i) {
        // A bubble uses three numbers in a row, for x, y and size. Seeds lie 37 apart, so
        // neighbouring seeds share no number up to twelve bubbles.
        const unsigned n = seed * 37u + static_cast<unsigned>(i) * 3;
        // It is the centre that is placed by the area; a bubble near the side can reach past it by
        // its radius.
        const Vec2 at{area.x1 + scenes::fraction(n) * area.width(), area.y1 + scenes::fraction(n + 1) * area.height()};
        const float r = size * (0.4f + scenes::fraction(n + 2));
        items.push_back({circle(at, r), Look{hex(0xffffff, 0.6f)}.as(Finish::Hollow).bare().in(Only::New)});
        items.push_back({circle(at + Vec2{-r * 0.35f, -r * 0.35f}, r * 0.3f), shineNew(0.8f)});
        // The ring is kept at least one pixel wide, so small bubbles do not fade away in the old
        // set.
        items.push_back({ring(at, r * 0.85f, std::max(1.0f, r * 0.25f)), flat(hex(0xffffff, 0.75f)).in(Only::Old)});
    }
}

} // namespace art::labprops
