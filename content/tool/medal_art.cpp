// The medals a level's best time earns: large ones (56 x 56) with ribbon tails for the
// play-level panel, and small ones (28 x 28) that sit on the level buttons. The panel
// shows a locked bronze dimmed, so each medal keeps its own light and dark.
#include "content/tool/menu_art.h"

namespace art::menus {

namespace {

using namespace widgets;

struct Metal {
    const char* name;
    Rgba face, rim, ribbon;
};

const Metal metals[] = {
    {"medalgold", hex(0xf4c433), hex(0x7d5a06), hex(0xd6443a)},
    {"medalsilver", hex(0xcfd6df), hex(0x55606e), hex(0x3f7fcf)},
    {"medalbronze", hex(0xd88a4c), hex(0x66340f), hex(0x3a9a5c)},
};

void addDisc(std::vector<Item>& items, const Metal& metal, Vec2 c, float r)
{
    items.push_back({circle(c, r), Look{metal.face}.as(Finish::Dome).rimmed(metal.rim)});
    items.push_back({ring(c, r * 0.74f, r * 0.08f), flat(withAlpha(metal.rim, 0.45f))});
    items.push_back({star(c + Vec2{0, r * 0.04f}, r * 0.52f, r * 0.23f, 5, r * 0.05f),
                     Look{lighter(metal.face, 0.35f)}.rimmed(withAlpha(metal.rim, 0.9f))});
    items.push_back(
        {ellipse(c + Vec2{-r * 0.35f, -r * 0.45f}, r * 0.32f, r * 0.16f, -30), newOnly(flat(hex(0xffffff, 0.55f)))});
}

CellDef largeMedal(const Metal& metal)
{
    const Vec2 c{27, 24};
    constexpr float r = 19;
    std::vector<Item> items;
    // Two tails of ribbon hang from behind the disc.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 top = c + Vec2{side * 5, 8};
        const Vec2 foot = c + Vec2{side * 13, 29};
        const Shape tail = polygon(
            {top + Vec2{-5, 0}, top + Vec2{5, 0}, foot + Vec2{5, 0}, foot + Vec2{0, -4}, foot + Vec2{-5, 0}}, 1);
        addSoftShadow(items, tail, {0.8f, 1.5f}, 2, 0.35f);
        items.push_back({tail, Look{metal.ribbon}.as(Finish::Satin).rimmed(darker(metal.ribbon, 0.55f))});
    }
    addSoftShadow(items, circle(c, r), {0.8f, 1.5f}, 2.5f, 0.4f);
    addDisc(items, metal, c, r);
    for (Item& item : items)
        item.look.scale = 1.5f;
    return {0, 0, 56, 56, metal.name, std::move(items)};
}

CellDef smallMedal(const Metal& metal)
{
    const Vec2 c{13.5f, 13.5f};
    std::vector<Item> items;
    addSoftShadow(items, circle(c, 11.5f), {0.5f, 1}, 1.5f, 0.4f);
    addDisc(items, metal, c, 11.5f);
    return {0, 0, 28, 28, std::string(metal.name) + "small", std::move(items)};
}

} // namespace

std::vector<CellDef> medalCells()
{
    std::vector<CellDef> cells;
    for (const Metal& metal : metals)
        cells.push_back(largeMedal(metal));
    for (const Metal& metal : metals)
        cells.push_back(smallMedal(metal));
    return cells;
}

} // namespace art::menus
