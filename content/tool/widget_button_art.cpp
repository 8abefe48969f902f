// The push buttons: the large dialog button, whose picture leaves room below and to
// the right for its shadow (its caption sits 5 pixels left and 6 up of the middle to
// match), and the small menu button in its up, over and down states.
#include "content/tool/widget_art.h"

namespace art::widgets {

namespace {

// The glassy band over the upper half of a face, new set only.
void addShine(std::vector<Item>& items, float x1, float y1, float x2, float y2, float corner, float strength = 0.28f)
{
    const float h = y2 - y1;
    items.push_back({box(x1 + corner * 0.35f, y1 + h * 0.06f, x2 - corner * 0.35f, y1 + h * 0.5f, corner * 0.7f),
                     newOnly(Look{hex(0xffffff, strength)}.as(Finish::Satin).bare())});
}

// Large dialog button: 100 high, the face from (4, 14) to 14 short of the right end, 74 down.
constexpr StripSizes large{200, 100, 28, 16, 36};

std::vector<Item> largeModel()
{
    const float x1 = 4, y1 = 14, x2 = large.width - 14, y2 = 74, corner = 20;
    std::vector<Item> items;
    addSoftShadow(items, box(x1, y1, x2, y2, corner), {4, 6}, 7, 0.5f);
    items.push_back({box(x1, y1, x2, y2, corner), Look{palette::slate}.rimmed(palette::slateDeep)});
    addShine(items, x1, y1, x2, y2, corner, 0.2f);
    // A thin light lip along the bottom gives the old set its depth.
    items.push_back({box(x1 + 10, y2 - 9, x2 - 10, y2 - 5, 2), oldOnly(flat(lighter(palette::slate, 0.25f)))});
    return items;
}

// Small menu button: 36 high, the face from (2, 2) to (width - 2, 32).
constexpr StripSizes small{120, 36, 14, 8, 14};

enum class SmallState { Up, Over, Down };

std::vector<Item> smallModel(SmallState state)
{
    // A pressed face sinks one pixel right and down, as its caption does.
    const float push = state == SmallState::Down ? 1.0f : 0.0f;
    const float x1 = 2 + push, y1 = 2 + push, x2 = small.width - 2 + push, y2 = 32 + push, corner = 11;
    const Shape face = box(x1, y1, x2, y2, corner);
    std::vector<Item> items;
    switch (state) {
    case SmallState::Up:
        items.push_back({face, Look{palette::slate}.rimmed(palette::slateDeep).shadowed()});
        addShine(items, x1, y1, x2, y2, corner);
        break;
    case SmallState::Over:
        // The warm accent, with a soft glow around it in the new set.
        items.push_back(
            {box(x1 - 1, y1 - 1, x2 + 1, y2 + 1, corner + 1), newOnly(flat(withAlpha(palette::accent, 0.35f)))});
        items.push_back({face, Look{palette::accent}.rimmed(palette::accentDeep).shadowed()});
        addShine(items, x1, y1, x2, y2, corner);
        break;
    case SmallState::Down:
        items.push_back({face, Look{darker(palette::slate, 0.22f)}.as(Finish::Satin).rimmed(palette::slateDeep)});
        // The inner shadow of a face pressed in.
        items.push_back(
            {box(x1 + 3, y1 + 1.2f, x2 - 3, y1 + 3.2f, 1), newOnly(flat(withAlpha(palette::shade, 0.25f)))});
        break;
    }
    return items;
}

} // namespace

std::vector<CellDef> buttonCells()
{
    return cutStrip(largeModel(), "gui_button_", large);
}

std::vector<CellDef> smallButtonCells()
{
    std::vector<CellDef> cells;
    const std::pair<SmallState, const char*> states[] = {
        {SmallState::Up, "gui_small_button_up_"},
        {SmallState::Over, "gui_small_button_over_"},
        {SmallState::Down, "gui_small_button_down_"},
    };
    for (const auto& [state, prefix] : states)
        for (CellDef& cell : cutStrip(smallModel(state), prefix, small))
            cells.push_back(std::move(cell));
    return cells;
}

} // namespace art::widgets
