// The studio's mark that opens the game, "ostrellogo": a glossy grey droplet falling
// into its own ripple, beside the studio's name, on a clear ground. The logo screens
// show it on black, so everything is light; they load it only while they are up.
#include "content/tool/catalogue.h"
#include "content/tool/lettering.h"
#include "content/tool/widget_art.h"

#include <cmath>

namespace art {

namespace {

using namespace widgets;

constexpr int logoWidth = 512;
constexpr int logoHeight = 256;
constexpr float weight = 3; // drawn large, shown at its own size: rims and shadows to match

const Rgba dropLight = hex(0xd6dce4);
const Rgba dropRim = hex(0x3a4656);
const Rgba silver = hex(0xe9edf2);
const Rgba silverRim = hex(0x56657a);

// A drop standing on its round end, its tip `height` above its foot.
Shape droplet(Vec2 foot, float width, float height)
{
    constexpr int steps = 72;
    std::vector<Vec2> points;
    for (int i = 0; i < steps; ++i) {
        const float t = 6.2831853f * static_cast<float>(i) / steps;
        const float swell = std::pow((1 - std::cos(t)) / 2, 0.62f);
        points.push_back(foot + Vec2{std::sin(t) * swell * width / 2, -(1 + std::cos(t)) / 2 * height});
    }
    return polygon(std::move(points));
}

void addEmblem(std::vector<Item>& items)
{
    const Vec2 foot{100, 196};
    // A faint light behind the drop lifts it off the black.
    items.push_back({circle(foot + Vec2{0, -70}, 110), newOnly(Look{hex(0x6f8bb0, 0.35f)}.as(Finish::Glow).bare())});
    // The ripple the drop falls into: two rings on the water.
    items.push_back({ellipse(foot + Vec2{0, 4}, 74, 15), Look{hex(0x9aa7b6, 0.55f)}.as(Finish::Flat).bare()});
    for (const auto& [rx, alpha] : {std::pair{72.0f, 0.75f}, std::pair{50.0f, 0.9f}}) {
        std::vector<Vec2> bow;
        for (int a = 0; a <= 360; a += 6) {
            const float r = static_cast<float>(a) * 3.14159265f / 180;
            bow.push_back(foot + Vec2{std::cos(r) * rx, 4 + std::sin(r) * rx * 0.2f});
        }
        items.push_back({polyline(bow, 3.2f), flat(withAlpha(silver, alpha))});
    }
    const Shape drop = droplet(foot, 108, 168);
    items.push_back({drop, Look{dropLight}.as(Finish::Dome).rimmed(dropRim).shadowed().sized(weight)});
    // Its gloss: a long streak down the lit side and a spark near the tip.
    items.push_back({polyline({{78, 120}, {72, 138}, {72, 158}, {78, 174}}, 10),
                     Look{hex(0xffffff, 0.8f)}.as(Finish::Flat).bare().in(Only::New)});
    items.push_back({circle({91, 88}, 5), Look{hex(0xffffff, 0.85f)}.as(Finish::Flat).bare()});
    items.push_back({polyline({{76, 128}, {74, 150}}, 7), oldOnly(flat(hex(0xffffff)))});
    // Light through the drop gathers on its far lower side.
    items.push_back({ellipse({118, 170}, 16, 9, -35), newOnly(flat(hex(0xffffff, 0.3f)))});
}

void addName(std::vector<Item>& items)
{
    const lettering::Setting name{38, 0.27f, 0.09f};
    const Vec2 centre{356, 120};
    const std::vector<lettering::Stroke> skeleton = lettering::strokes("LUMDROP", centre, name);
    const float thickness = name.weight * name.height;
    items.push_back({lettering::word(skeleton, thickness),
                     Look{silver}.as(Finish::Gloss).rimmed(silverRim).shadowed().sized(weight)});
    items.push_back({lettering::word(lettering::movedStrokes(skeleton, {0, -thickness * 0.2f}), thickness * 0.3f),
                     newOnly(flat(hex(0xffffff, 0.7f)))});
    const lettering::Setting small{13, 0.22f, 0.55f};
    const float width = lettering::inkWidth("STUDIO", small);
    const Vec2 under{centre.x, 170};
    items.push_back({lettering::word("STUDIO", under, small), Look{hex(0xb9c3cf)}.as(Finish::Flat).bare()});
    // Fine lines either side of the small word.
    const float reach = lettering::inkWidth("LUMDROP", name) / 2;
    for (float side : {-1.0f, 1.0f}) {
        const float inner = under.x + side * (width / 2 + 12), outer = under.x + side * reach;
        items.push_back({polyline({{inner, under.y}, {outer, under.y}}, 2), flat(hex(0x8d99a8))});
    }
}

} // namespace

PictureDef studioLogo()
{
    std::vector<Item> items;
    addEmblem(items);
    addName(items);
    PictureDef picture = singleCellPicture("ostrellogo", logoWidth, logoHeight, std::move(items));
    picture.alwaysNeeded = false;
    return picture;
}

} // namespace art
