// The small controls: check boxes with their marks, scroll arrows, and the slider's
// track and knob. The knob leaves room right and below for its shadow; the slider
// places it 6 pixels low and lets it run 6 pixels past its right end to match.
#include "content/tool/widget_art.h"

#include <cmath>

namespace art::widgets {

namespace {

const Rgba boxRim = hex(0x5f7089);

CellDef checkBox(const char* name, float size)
{
    const float m = size / 9; // 2 on the small box
    const Shape body = box(m, m, size - m, size - m, size * 0.22f);
    return {0,
            0,
            static_cast<int>(size),
            static_cast<int>(size),
            name,
            {
                {body, Look{palette::paper}.as(Finish::Satin).rimmed(boxRim)},
                // The inside of the box lies a little in shadow under its top edge.
                {box(m + size * 0.12f, m + 1, size - m - size * 0.12f, m + 1 + size * 0.08f, 0.8f),
                 newOnly(flat(withAlpha(palette::shade, 0.13f)))},
            }};
}

// The tick, in units of the small box (18 pixels), scaled to the cell.
CellDef checkMark(const char* name, float size)
{
    const float k = size / 18;
    const std::vector<Vec2> path = {{5.0f * k, 9.4f * k}, {8.0f * k, 12.4f * k}, {13.6f * k, 5.0f * k}};
    const Look mark = Look{palette::accent}.rimmed(palette::accentDeep);
    return {0,
            0,
            static_cast<int>(size),
            static_cast<int>(size),
            name,
            {
                {polyline(path, 2.9f * k), newOnly(mark.shadowed())},
                {polyline(path, 2.2f * k), oldOnly(mark.as(Finish::Flat))},
            }};
}

// A scroll button: a rounded key with an arrow; pressed, the key darkens and the
// arrow sinks a pixel.
CellDef scrollButton(const char* name, bool pointsUp, bool pressed)
{
    constexpr float s = 20;
    const Rgba face = pressed ? darker(palette::mist, 0.18f) : palette::mist;
    const float sink = pressed ? 1.0f : 0.0f;
    const float tipY = pointsUp ? 6.2f : 13.8f, baseY = pointsUp ? 12.6f : 7.4f;
    const Shape arrow = polygon({{10, tipY + sink}, {14.4f, baseY + sink}, {5.6f, baseY + sink}}, 0.9f);
    std::vector<Item> items = {
        {box(2, 2, s - 2, s - 2, 5), Look{face}.as(pressed ? Finish::Satin : Finish::Gloss).rimmed(palette::slateDeep)},
        {arrow, flat(palette::ink)},
    };
    if (!pressed)
        items.push_back({box(4, 3, s - 4, 9, 3), newOnly(flat(hex(0xffffff, 0.22f)))});
    return {0, 0, static_cast<int>(s), static_cast<int>(s), name, std::move(items)};
}

// The slider's groove, 14 high, cut into caps and a tile.
constexpr StripSizes track{120, 14, 10, 8, 10};

std::vector<Item> trackModel()
{
    const Shape groove = box(2, 3.5f, track.width - 2, 10.5f, 3.5f);
    return {
        {groove, Look{hex(0xb9c4d4)}.as(Finish::Flat).rimmed(palette::slateDeep)},
        {box(3.5f, 4.2f, track.width - 3.5f, 6.2f, 1), newOnly(flat(withAlpha(palette::shade, 0.2f)))},
        {box(4, 8.6f, track.width - 4, 9.6f, 0.5f), newOnly(flat(hex(0xffffff, 0.35f)))},
    };
}

CellDef knob()
{
    // The knob's face covers (0, 0)-(21, 28) of its 32 x 40 cell.
    const Shape face = box(2.5f, 1.8f, 18.5f, 26.2f, 7);
    std::vector<Item> items;
    addSoftShadow(items, face, {3, 4}, 4, 0.45f);
    items.push_back({face, Look{palette::accent}.rimmed(palette::accentDeep)});
    items.push_back({box(4.5f, 3.2f, 16.5f, 12, 5), newOnly(flat(hex(0xffffff, 0.25f)))});
    for (float y : {10.5f, 14.0f, 17.5f})
        items.push_back({polyline({{7.5f, y}, {13.5f, y}}, 1.3f), flat(withAlpha(palette::accentDeep, 0.75f))});
    return {0, 0, 32, 40, "gui_slider_button_up", std::move(items)};
}

} // namespace

std::vector<CellDef> checkBoxCells()
{
    return {checkBox("gui_checkbox_up", 18), checkMark("gui_checkbox_selected", 18),
            checkBox("gui_checkbox_up_big", 28), checkMark("gui_checkbox_selected_big", 28)};
}

std::vector<CellDef> scrollCells()
{
    return {scrollButton("gui_up_scroll_up", true, false), scrollButton("gui_up_scroll_down", true, true),
            scrollButton("gui_down_scroll_up", false, false), scrollButton("gui_down_scroll_down", false, true)};
}

std::vector<CellDef> sliderCells()
{
    std::vector<CellDef> cells = cutStrip(trackModel(), "gui_slider_", track, "left", "middle", "right");
    cells.push_back(knob());
    return cells;
}

} // namespace art::widgets
