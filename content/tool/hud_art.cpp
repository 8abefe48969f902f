// The play screen's heads-up pictures: the growth panel with the trough its bar fills,
// the bar's own pieces, the panel counting special things, the clock's panel and the
// plate of the eaten pop-up. The panels are dark glass with a light edge so that the
// white texts over them read on any level; the pop-up's plate is near white, because
// the game tints it with a pale form of the eaten thing's colour and writes on it in
// black. Each cell is as large as the window that shows it, so the windows' fixed
// offsets (the size text, the bar, the counts, the time) land where the art expects.
#include "content/tool/catalogue.h"
#include "content/tool/widget_art.h"

namespace art {

namespace {

using namespace widgets;

const Rgba glass = hex(0x1d2836, 0.9f);
const Rgba glassEdge = hex(0x9aabc2, 0.85f);
const Rgba trough = hex(0x0b1322, 0.95f);
const Rgba barFill = palette::accent;
const Rgba barRim = palette::accentDeep;
const Rgba plate = hex(0xfafbfd);
const Rgba plateRim = palette::slate;

constexpr Vec2 shadowOffset{1.5f, 2.5f};
constexpr float shadowSpread = 2.5f;
constexpr float shadowStrength = 0.45f;

// A dark panel from (x1, y1) to (x2, y2): a light edge round dark glass, lit a little
// from above in the new set.
void addPanel(std::vector<Item>& items, float x1, float y1, float x2, float y2, float corner)
{
    const Shape outer = box(x1, y1, x2, y2, corner);
    addSoftShadow(items, outer, shadowOffset, shadowSpread, shadowStrength);
    items.push_back({outer, Look{glassEdge}.as(Finish::Flat).rimmed(palette::shade)});
    constexpr float edge = 1.6f;
    items.push_back(
        {box(x1 + edge, y1 + edge, x2 - edge, y2 - edge, corner - edge), Look{glass}.as(Finish::Satin).bare()});
    // The glint of the glass along its upper half.
    const float h = y2 - y1;
    items.push_back({box(x1 + corner * 0.6f, y1 + 3, x2 - corner * 0.6f, y1 + h * 0.42f, corner * 0.5f),
                     newOnly(flat(hex(0xffffff, 0.07f)))});
}

// The growth panel, 230 x 56: the size text over its upper part (the window puts it
// 6 pixels down, centred on 113), the trough round the bar below (the bar is 188 wide
// at (20, 30) and as high as its pieces).
CellDef growthPanel()
{
    std::vector<Item> items;
    addPanel(items, 2, 2, 226, 50, 12);
    items.push_back({box(17, 27, 211, 45, 7), Look{trough}.as(Finish::Flat).rimmed(hex(0x3a4a60))});
    // The trough's inner shadow along its top.
    items.push_back({box(19, 28.5f, 209, 31, 2), newOnly(flat(hex(0x000000, 0.35f)))});
    return {0, 0, 230, 56, "gwguigrowthbar", std::move(items)};
}

// The bar's fill, 12 high: a strip cut into a round left end, a middle that repeats
// and a round right end.
constexpr StripSizes barSizes{60, 12, 6, 8, 6};

std::vector<Item> barModel()
{
    const float w = static_cast<float>(barSizes.width), h = static_cast<float>(barSizes.height);
    return {
        {box(0.6f, 0.6f, w - 0.6f, h - 0.6f, 5.4f), Look{barFill}.rimmed(barRim)},
        {box(2.5f, 1.8f, w - 2.5f, h * 0.45f, 2.5f), newOnly(flat(hex(0xffffff, 0.35f)))},
        {box(3, h - 3.2f, w - 3, h - 2.2f, 0.5f), oldOnly(flat(lighter(barFill, 0.35f)))},
    };
}

// The special-count panel, 90 x 78: the count eaten in its upper half, the count to
// eat in its lower half (both centred on 44), a line between them with a star at
// each end.
CellDef specialsPanel()
{
    std::vector<Item> items;
    addPanel(items, 2, 2, 86, 72, 12);
    const float middle = 37;
    items.push_back({polyline({{22, middle}, {66, middle}}, 2), flat(withAlpha(glassEdge, 0.7f))});
    for (float x : {13.0f, 75.0f})
        items.push_back({star({x, middle}, 6, 2.6f, 5, 0.6f), Look{barFill}.rimmed(barRim)});
    return {0, 0, 90, 78, "gwguinumbereaten", std::move(items)};
}

// The clock's panel, 92 x 40, the time centred on (45, 18).
CellDef timePanel()
{
    std::vector<Item> items;
    addPanel(items, 2, 2, 88, 34, 10);
    return {0, 0, 92, 40, "gwguitime", std::move(items)};
}

// The eaten pop-up's plate, 236 x 64: a round dish for the spinning picture (50
// pixels, centred on (30, 30)) joined to a tag for the name (the text box runs from
// (60, 8) to (230, 56)).
CellDef eatenPlate()
{
    const Shape dish = circle({30, 30}, 28);
    const Shape tag = box(44, 8, 232, 54, 16);
    std::vector<Item> items;
    addSoftShadow(items, unite({dish, tag}), shadowOffset, shadowSpread, shadowStrength * 0.8f);
    items.push_back({tag, Look{plate}.as(Finish::Satin).rimmed(plateRim)});
    items.push_back({dish, Look{plate}.as(Finish::Satin).rimmed(plateRim)});
    // The dish's sunken middle, where the picture turns.
    items.push_back({circle({30, 30}, 24.5f), newOnly(flat(hex(0x9aabc2, 0.18f)))});
    items.push_back({ring({30, 30}, 24.5f, 1.2f), flat(withAlpha(palette::mist, 0.8f))});
    return {0, 0, 236, 64, "gwguieat", std::move(items)};
}

} // namespace

PictureDef hudSheet()
{
    std::vector<CellDef> cells = {eatenPlate(), growthPanel(), specialsPanel(), timePanel()};
    for (CellDef& cell : cutStrip(barModel(), "gwguigrowthinnerbar", barSizes, "left", "middle", "right"))
        cells.push_back(std::move(cell));
    return packedPicture("hud", 256, std::move(cells));
}

} // namespace art
