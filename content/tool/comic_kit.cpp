/*
 * Paints whole comic pages and supplies the pieces their scenes are built from: captions, sound
 * words, jelly bodies, faces and motion marks. The add functions draw nothing themselves; they
 * append items to the caller's list, so the order of calls decides what lies over what. paintPage
 * does the drawing, from the page background through the panels to whatever crosses them. Items
 * meant for one art set carry an Only tag, so a single list serves both sets. Letters, faces and
 * jelly take their proportions from the height, width or box passed in. Y grows downwards
 * throughout.
 */
#include "content/tool/comic_kit.h"

#include "content/tool/creature_kit.h"
#include "content/tool/goo_art.h"
#include "content/tool/lettering.h"
#include "content/tool/scene_kit.h"
#include "content/tool/widget_art.h"

#include <cmath>

namespace art::comics {

namespace {

using creatures::around;
using creatures::flatInk;
using creatures::shineNew;
using creatures::shineOld;
using creatures::turnedPoint;
using widgets::box;
using widgets::flat;

const Rgba pageTop = hex(0x2a3654);
const Rgba pageBottom = hex(0x1a2238);
const Rgba border = hex(0xf6efdc);
const Rgba captionFace = hex(0xffe08a);
const Rgba mouthInside = hex(0x5e1e2c);
const Rgba tongue = hex(0xff8098);

constexpr float borderWidth = 8;
constexpr float inkLine = 2.5f;

// The goo's greys, as its own pictures have them.
const Rgba jellyDeep = darker(goo::bodyEdge, 0.14f);
const Rgba jellyRim = hex(0x5f6975);
const Rgba classicRim = hex(0x4a525c);

// The first corner is repeated at the end so that the stroke comes back round to its start.
std::vector<Vec2> outlineOf(Box b)
{
    return {{b.x1, b.y1}, {b.x2, b.y1}, {b.x2, b.y2}, {b.x1, b.y2}, {b.x1, b.y1}};
}

void paintPanel(Canvas& canvas, ArtSet set, const Panel& panel)
{
    const Box& f = panel.frame;
    // Rounded outwards to whole pixels, so a frame with fractional edges keeps the pixels it only
    // partly covers. The offset is zero because scenes are laid out in page coordinates, not
    // relative to their panel.
    const Target inside{canvas,
                        static_cast<int>(std::floor(f.x1)),
                        static_cast<int>(std::floor(f.y1)),
                        static_cast<int>(std::ceil(f.x2)),
                        static_cast<int>(std::ceil(f.y2)),
                        {0, 0}};
    scenes::paintFade(inside, f, panel.top, panel.bottom, set, 5);
    drawItems(inside, panel.scene, set);
}

std::vector<Item> frameItems(const Box& f)
{
    std::vector<Item> items;
    items.push_back({polyline(outlineOf(f), borderWidth), flat(border)});
    // The ink lines are centred 4 + 1.25 - 0.5 = 4.75 either side of the frame's edge. Each
    // overlaps the 8 wide border by half a unit, which leaves no gap between the two.
    const float edge = borderWidth / 2 + inkLine / 2 - 0.5f;
    items.push_back({polyline(outlineOf(f.grown(edge)), inkLine), flat(ink)});
    items.push_back({polyline(outlineOf(f.grown(-edge)), inkLine), flat(ink)});
    return items;
}

// The word's skeleton, and what follows it: the trailing marks of `text`.
struct Split {
    std::string word;
    std::string marks;
};

// Only the run of dots and exclamation marks at the very end is cut off: "WOW!.." gives "WOW" and
// "!..", while a dot in the middle stays in the word. Text made of marks alone gives an empty
// word.
Split splitMarks(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == '.' || text[end - 1] == '!'))
        --end;
    return {text.substr(0, end), text.substr(end)};
}

constexpr float markPitch = 0.42f; // of the letter height

// The marks, in a row from `left`, for letters `height` tall standing round `middleY`.
Shape marksShape(const std::string& marks, float left, float middleY, float height, float thickness)
{
    std::vector<Shape> parts;
    const float bottom = middleY + height / 2;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // `left` is where the ink begins, so the first mark's centre lies half a stroke further
        // in.
        const float x = left + thickness / 2 + static_cast<float>(i) * height * markPitch;
        parts.push_back(circle({x, bottom}, thickness * 0.55f));
        // An exclamation mark is the same dot with a bar above it. The bar stops 0.35 of the
        // height short of the dot's centre to keep the two apart.
        if (marks[i] == '!')
            parts.push_back(polyline({{x, middleY - height / 2}, {x, bottom - height * 0.35f}}, thickness));
    }
    return unite(std::move(parts));
}

// Room the marks take after the word, including the 0.18 gap before them; callers must start
// marksShape at that same gap. With height 50 and thickness 15, two marks need 9 + 21 + 15 = 45.
float marksWidth(const std::string& marks, float height, float thickness)
{
    // Needed before the sum below: size() is unsigned, so size() - 1 would wrap to a huge number
    // for an empty string.
    if (marks.empty())
        return 0;
    return height * 0.18f + static_cast<float>(marks.size() - 1) * height * markPitch + thickness;
}

Shape turnedShape(Shape shape, Vec2 about, float degrees)
{
    return creatures::turned(std::move(shape), about, degrees);
}

// The lower half of an ellipse, closed by its top edge: an open mouth.
Shape openMouth(Vec2 topMiddle, float halfWidth, float depth)
{
    std::vector<Vec2> points;
    constexpr int steps = 20;
    // Half a turn from the right corner through the bottom to the left corner; the polygon's
    // closing edge then makes the straight upper lip.
    for (int i = 0; i <= steps; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / steps;
        points.push_back(topMiddle + Vec2{std::cos(a) * halfWidth, std::sin(a) * depth});
    }
    return polygon(std::move(points), halfWidth * 0.1f);
}

void addOpenEyes(std::vector<Item>& items, Vec2 left, Vec2 right, float radius, Vec2 look, float pupil)
{
    addEye(items, {left, radius, look, pupil});
    addEye(items, {right, radius, look, pupil});
}

void addEyesFor(std::vector<Item>& items, const Face& f, Vec2 left, Vec2 right)
{
    const float r = f.width * 0.15f;
    const float line = f.width * 0.03f;
    switch (f.mood) {
    case Mood::Asleep:
        // The direction passed here is the reverse of the one for Gleeful and Content; that alone
        // turns the lids from sleeping to smiling.
        creatures::addClosedEye(items, left, r * 0.7f, line, {0, -1});
        creatures::addClosedEye(items, right, r * 0.7f, line, {0, -1});
        break;
    case Mood::Gleeful:
    case Mood::Content:
        creatures::addClosedEye(items, left, r * 0.7f, line * 1.2f, {0, 1});
        creatures::addClosedEye(items, right, r * 0.7f, line * 1.2f, {0, 1});
        break;
    case Mood::Startled:
        // Wide eyes are moved apart to make room for their size. At face width 100 the centres are
        // normally 34 apart, but two radii of 18 need 36; shifting each by 1.5 gives 37.
        addOpenEyes(items, left - Vec2{r * 0.1f, 0}, right + Vec2{r * 0.1f, 0}, r * 1.2f, f.look, 0.3f);
        for (Vec2 eye : {left - Vec2{r * 0.1f, 0}, right + Vec2{r * 0.1f, 0}}) {
            std::vector<Vec2> brow;
            for (float a = 235; a <= 305; a += 10)
                brow.push_back(around(eye, r * 1.75f, a));
            items.push_back({polyline(brow, line), flatInk(creatures::ink)});
        }
        break;
    case Mood::Curious:
    case Mood::Hungry:
        addOpenEyes(items, left, right, r, f.look, 0.55f);
        break;
    }
}

void addMouthFor(std::vector<Item>& items, const Face& f, Vec2 eyes, float weight)
{
    const float w = f.width * 0.12f;
    const float line = f.width * 0.035f;
    // The eyes have already slid 0.06 of the width along the look, and the mouth goes a further
    // 0.03 sideways, so the face seems to turn. At width 200, looking right, the eyes move 12 and
    // the mouth 18.
    const Vec2 mouth = eyes + Vec2{f.look.x * f.width * 0.03f, f.width * 0.25f};
    const Look inside = Look{mouthInside}.as(Finish::Flat).rimmed(creatures::ink).sized(weight);
    switch (f.mood) {
    case Mood::Asleep:
        items.push_back({ellipse(mouth + Vec2{0, w * 0.1f}, w * 0.28f, w * 0.22f), inside});
        creatures::addBlush(items, eyes + Vec2{-f.width * 0.27f, f.width * 0.13f}, f.width * 0.07f);
        creatures::addBlush(items, eyes + Vec2{f.width * 0.27f, f.width * 0.13f}, f.width * 0.07f);
        break;
    case Mood::Startled:
        items.push_back({ellipse(mouth + Vec2{0, w * 0.3f}, w * 0.45f, w * 0.6f), inside});
        break;
    case Mood::Curious:
        creatures::addMouth(items, mouth - Vec2{w * 0.8f, 0}, mouth + Vec2{0, w * 0.45f},
                            mouth + Vec2{w * 0.8f, -w * 0.1f}, line);
        break;
    case Mood::Hungry: {
        creatures::addMouth(items, mouth - Vec2{w, 0}, mouth + Vec2{0, w * 0.7f}, mouth + Vec2{w, 0}, line);
        const Vec2 tip = mouth + Vec2{w * 0.55f, w * 0.45f};
        items.push_back({ellipse(tip, w * 0.32f, w * 0.4f, -25),
                         Look{tongue}.as(Finish::Gloss).rimmed(darker(tongue, 0.6f)).sized(weight)});
        break;
    }
    case Mood::Gleeful: {
        const Shape open = openMouth(mouth - Vec2{0, w * 0.15f}, w * 1.1f, w * 1.0f);
        items.push_back({open, inside});
        // The tongue reaches down to 0.8w and the mouth to 0.85w, so it stays inside the opening
        // without being clipped.
        items.push_back({ellipse(mouth + Vec2{0, w * 0.55f}, w * 0.55f, w * 0.25f), flat(tongue)});
        break;
    }
    case Mood::Content:
        creatures::addMouth(items, mouth - Vec2{w * 0.8f, 0}, mouth + Vec2{0, w * 0.6f}, mouth + Vec2{w * 0.8f, 0},
                            line);
        creatures::addBlush(items, eyes + Vec2{-f.width * 0.28f, f.width * 0.15f}, f.width * 0.08f);
        creatures::addBlush(items, eyes + Vec2{f.width * 0.28f, f.width * 0.15f}, f.width * 0.08f);
        break;
    }
}

} // namespace

void paintPage(Canvas& canvas, ArtSet set, const Page& page)
{
    const Target whole = wholeCanvas(canvas);
    scenes::paintFade(whole, {0, 0, pageWidth, pageHeight}, pageTop, pageBottom, set, 4);
    // All the shadows are collected and drawn before any panel; drawn panel by panel, one could
    // fall across a neighbour already painted.
    std::vector<Item> shadows;
    for (const Panel& panel : page.panels)
        widgets::addSoftShadow(shadows, box(panel.frame.x1, panel.frame.y1, panel.frame.x2, panel.frame.y2, 0), {4, 6},
                               10, 0.6f);
    drawItems(whole, shadows, set);
    for (const Panel& panel : page.panels) {
        paintPanel(canvas, set, panel);
        // The frame follows its own scene so that it covers the cut edge of the picture.
        drawItems(whole, frameItems(panel.frame), set);
    }
    drawItems(whole, page.over, set);
}

// `corner` is the upper left of the box, and the width grows with the text. Letters 20 tall give
// 14 of padding at each side and a box 46 high. The returned box leaves out the shadow.
Box addCaption(std::vector<Item>& items, const std::string& text, Vec2 corner, float letterHeight)
{
    const lettering::Setting setting{letterHeight, 0.22f, 0.1f};
    const float thickness = setting.weight * letterHeight;
    const Split split = splitMarks(text);
    const float wordWidth = lettering::inkWidth(split.word, setting);
    const float marks = marksWidth(split.marks, letterHeight, thickness);
    const float pad = letterHeight * 0.7f;
    const Box area{corner.x, corner.y, corner.x + wordWidth + marks + 2 * pad, corner.y + letterHeight * 2.3f};
    // This is the middle of the word alone, so with marks present it lies left of the box's
    // middle.
    const Vec2 middle{corner.x + pad + wordWidth / 2, area.centre().y};
    const Shape panel = box(area.x1, area.y1, area.x2, area.y2, 4);
    widgets::addSoftShadow(items, panel, {3, 4}, 5, 0.45f);
    items.push_back({panel, Look{captionFace}.as(Finish::Satin).rimmed(ink).sized(1.8f)});
    items.push_back({lettering::word(split.word, middle, setting), flat(ink)});
    if (!split.marks.empty())
        items.push_back({marksShape(split.marks, middle.x + wordWidth / 2 + letterHeight * 0.18f, middle.y,
                                    letterHeight, thickness),
                         flat(ink)});
    return area;
}

void addSoundWord(std::vector<Item>& items, const std::string& text, Vec2 centre, float height, float degrees,
                  Rgba face)
{
    const lettering::Setting setting{height, 0.3f, 0.1f};
    const float thickness = setting.weight * height;
    const Split split = splitMarks(text);
    const float wordWidth = lettering::inkWidth(split.word, setting);
    const float marks = marksWidth(split.marks, height, thickness);
    // Moving the word left by half the marks' width centres word and marks together on `centre`.
    const Vec2 wordMiddle = centre - Vec2{marks / 2, 0};
    std::vector<lettering::Stroke> skeleton = lettering::strokes(split.word, wordMiddle, setting);
    // The strokes are turned before they become a shape because the shine below is built from them
    // too. The marks are turned separately about the same centre, which keeps them in line with
    // the word.
    for (lettering::Stroke& stroke : skeleton)
        for (Vec2& p : stroke)
            p = turnedPoint(p, centre, degrees);
    Shape letters = lettering::word(skeleton, thickness);
    if (!split.marks.empty())
        letters = unite({letters, turnedShape(marksShape(split.marks, wordMiddle.x + wordWidth / 2 + height * 0.18f,
                                                         centre.y, height, thickness),
                                              centre, degrees)});
    // A copy of the united letters, swollen by 0.14 of the height, forms the dark backing; it has
    // to go in before the coloured face or it would hide it.
    Shape outline = letters;
    outline.inflate = height * 0.14f;
    const float weight = std::max(1.5f, height / 30);
    widgets::addSoftShadow(items, outline, {3, 5}, 6, 0.5f);
    items.push_back({outline, Look{ink}.as(Finish::Flat).rimmed(ink).sized(weight)});
    items.push_back({letters, Look{face}.as(Finish::Gloss).rimmed(darker(face, 0.55f)).sized(weight)});
    // The shift comes after the turn, so the shine stays towards the upper left of the page
    // however the word is tilted.
    items.push_back({lettering::word(lettering::movedStrokes(skeleton, {-thickness * 0.12f, -thickness * 0.22f}),
                                     thickness * 0.28f),
                     shineNew(0.55f)});
}

void addJelly(std::vector<Item>& items, const Shape& outline, float weight)
{
    addJelly(items, outline, weight, bounds(outline));
}

// `b` scales and places the inner band, glow, shine and bubbles, while the silhouette comes from
// `outline` alone. The shorter overload passes the outline's own bounds.
void addJelly(std::vector<Item>& items, const Shape& outline, float weight, Box b)
{
    // The shorter side sets the scale, so that details still fit a long, thin shape.
    const float small = std::min(b.width(), b.height());
    // A deeper band just inside the edge, whatever the shape, as a drop of jelly has.
    Shape inner = outline;
    // Subtracted rather than assigned, to respect any inflation the outline already has: 4 with a
    // shorter side of 100 becomes -5.
    inner.inflate -= small * 0.09f;
    items.push_back({outline, Look{jellyDeep}.as(Finish::Flat).rimmed(jellyRim).sized(weight).in(Only::New)});
    items.push_back({inner, Look{withAlpha(goo::bodyLight, 0.75f)}.as(Finish::Flat).bare().in(Only::New)});
    items.push_back({outline, Look{withAlpha(goo::bodyLight, 0.6f)}.as(Finish::Glow).bare().in(Only::New)});
    items.push_back(
        {circle(b.centre(), small * 0.32f), Look{hex(0xffffff, 0.28f)}.as(Finish::Glow).bare().in(Only::New)});
    items.push_back({outline, Look{goo::classicBody}.as(Finish::Flat).rimmed(classicRim).sized(weight).in(Only::Old)});
    const Vec2 shine{b.x1 + b.width() * 0.3f, b.y1 + b.height() * 0.2f};
    items.push_back({ellipse(shine, small * 0.16f, small * 0.07f, -30), shineNew(0.8f)});
    items.push_back({ellipse(shine, small * 0.1f, small * 0.045f, -30), shineOld()});
    // The bubbles spiral outwards and shrink. For a shorter side of 100 they lie 18, 26, 34 and 42
    // from the centre, with radii falling from 3.5 to 2.
    for (int i = 0; i < 4; ++i) {
        const Vec2 at =
            around(b.centre(), small * (0.18f + 0.08f * static_cast<float>(i)), 30.0f + 95.0f * static_cast<float>(i));
        const float r = small * (0.035f - 0.005f * static_cast<float>(i));
        items.push_back({circle(at, r), Look{hex(0xffffff, 0.5f)}.as(Finish::Hollow).bare().in(Only::New)});
        items.push_back({circle(at, r * 0.7f), flatInk(hex(0xffffff, 0.6f)).in(Only::Old)});
    }
}

// Adds the body without a face, so a caller can put things inside the jelly before calling
// addFace. A width of 440 asks for a cell of 550.
void addGooBody(std::vector<Item>& items, Vec2 centre, float width)
{
    // The body picture's jelly is 0.8 of its cell across.
    creatures::append(items, scenes::placed(goo::bodyFramesPicture(), centre, width * 1.25f));
}

void addFace(std::vector<Item>& items, const Face& f)
{
    const float weight = std::max(1.2f, f.width / 60);
    const std::size_t first = items.size();
    const Vec2 eyes = f.centre + f.look * (f.width * 0.06f);
    const Vec2 left = eyes - Vec2{f.width * 0.17f, 0}, right = eyes + Vec2{f.width * 0.17f, 0};
    addEyesFor(items, f, left, right);
    addMouthFor(items, f, eyes, weight);
    // Raises the line scale of just the items this face added, starting at `first`; what the
    // caller already had in the list is untouched, and heavier lines keep their weight.
    for (std::size_t i = first; i < items.size(); ++i)
        items[i].look.scale = std::max(items[i].look.scale, weight);
}

// The lines trail from `from` away from `toward`, whose length does not matter as it is
// normalised.
void addSpeedLines(std::vector<Item>& items, Vec2 from, Vec2 toward, float reach, float spread, int count, Rgba colour)
{
    // The floor avoids dividing by zero; a zero `toward` then gives strokes of no length at
    // `from`.
    const float l = std::max(length(toward), 0.001f);
    const Vec2 along = toward * (1 / l);
    const Vec2 across{-along.y, along.x};
    for (int i = 0; i < count; ++i) {
        // Runs from -1 to 1 across the spread. A single line sits in the middle, which also avoids
        // 0 / 0.
        const float t = count > 1 ? static_cast<float>(i) / (count - 1) * 2 - 1 : 0;
        // Outer lines start further back, by up to a quarter of the reach, so the group forms a
        // blunt wedge.
        const Vec2 start = from + across * (t * spread) - along * (std::fabs(t) * reach * 0.25f);
        const float length = reach * (0.6f + 0.4f * scenes::fraction(static_cast<std::uint32_t>(i) + 300));
        items.push_back({polyline({start, start - along * length}, 4), flat(colour)});
    }
}

void addBurst(std::vector<Item>& items, Vec2 centre, float inner, float outer, int count, float fromDegrees,
              float toDegrees, Rgba colour)
{
    for (int i = 0; i < count; ++i) {
        // Both end angles get a ray: five from 0 to 180 stand 45 apart. For a full circle stop one
        // step early, such as eight from 0 to 315, or the last ray covers the first.
        const float t = count > 1 ? static_cast<float>(i) / (count - 1) : 0.5f;
        const float a = fromDegrees + (toDegrees - fromDegrees) * t;
        items.push_back({polyline({around(centre, inner, a), around(centre, outer, a)}, 5),
                         Look{colour}.as(Finish::Flat).rimmed(ink).sized(1.5f)});
    }
}

void addDrip(std::vector<Item>& items, Vec2 tip, float size, float weight)
{
    // `tip` is the top point, and the drop hangs 1.45 times `size` below it. The triangle's lower
    // corners lie about 0.52 from the ball's centre, within its 0.55 radius, so no corner sticks
    // out.
    const Vec2 ball = tip + Vec2{0, size * 0.9f};
    const Shape drop =
        unite({circle(ball, size * 0.55f),
               polygon({tip, ball + Vec2{size * 0.5f, -size * 0.15f}, ball + Vec2{-size * 0.5f, -size * 0.15f}})});
    addJelly(items, drop, weight);
}

} // namespace art::comics
