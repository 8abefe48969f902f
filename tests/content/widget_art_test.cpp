// The widget sheet: every cell the widgets look up, and the joins between pieces that
// the widgets tile, stretch, mirror or fill around.
#include "content/tool/catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace art;

namespace {

// What the widgets look up, by name.
const char* const kWidgetCells[] = {
    "gui_button_left",
    "gui_button_fill",
    "gui_button_right",
    "gui_small_button_up_left",
    "gui_small_button_up_fill",
    "gui_small_button_up_right",
    "gui_small_button_over_left",
    "gui_small_button_over_fill",
    "gui_small_button_over_right",
    "gui_small_button_down_left",
    "gui_small_button_down_fill",
    "gui_small_button_down_right",
    "gui_checkbox_up",
    "gui_checkbox_selected",
    "gui_checkbox_up_big",
    "gui_checkbox_selected_big",
    "groupbox_topleft",
    "groupbox_topright",
    "groupbox_bottomright",
    "groupbox_bottomleft",
    "groupbox_top",
    "groupbox_right",
    "groupbox_bottom",
    "groupbox_left",
    "gui_groupbox_topleft",
    "gui_groupbox_topright",
    "gui_groupbox_bottomright",
    "gui_groupbox_bottomleft",
    "gui_groupbox_top",
    "gui_groupbox_right",
    "gui_groupbox_bottom",
    "gui_groupbox_left",
    "gui_groupbox_fill",
    "gui_up_scroll_up",
    "gui_up_scroll_down",
    "gui_down_scroll_up",
    "gui_down_scroll_down",
    "gui_slider_left",
    "gui_slider_middle",
    "gui_slider_right",
    "gui_slider_button_up",
    "gui_window_bigtopleft",
};

// One cell of a rendered sheet, read as the game's 8-bit picture.
struct CellView {
    const Image8* image;
    CellDef cell;

    int width() const { return cell.x2 - cell.x1; }
    int height() const { return cell.y2 - cell.y1; }
    const std::uint8_t* at(int x, int y) const { return image->pixel(cell.x1 + x, cell.y1 + y); }
};

bool samePixel(const std::uint8_t* a, const std::uint8_t* b, int tolerance)
{
    // Colour matters only where there is some; alpha always.
    if (std::abs(a[3] - b[3]) > tolerance)
        return false;
    if (a[3] == 0)
        return true;
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

class WidgetArt : public testing::TestWithParam<ArtSet> {
protected:
    void SetUp() override
    {
        sheet = guiSheet();
        image = renderPicture(sheet, GetParam()).toImage();
        for (const CellDef& c : sheet.cells)
            cells[c.name] = c;
    }

    CellView view(const std::string& name)
    {
        EXPECT_EQ(cells.count(name), 1u) << name;
        return {&image, cells[name]};
    }

    PictureDef sheet;
    Image8 image;
    std::map<std::string, CellDef> cells;
};

const char* setName(const testing::TestParamInfo<ArtSet>& info)
{
    return folderName(info.param);
}

} // namespace

TEST(WidgetCells, EveryNameTheWidgetsLookUpExistsOnceInAMapAlwaysLoaded)
{
    std::map<std::string, int> count;
    std::map<std::string, bool> alwaysNeeded;
    for (const PictureDef& picture : pictureCatalogue()) {
        for (const CellDef& cell : picture.cells) {
            ++count[cell.name];
            alwaysNeeded[cell.name] = picture.alwaysNeeded;
        }
    }
    for (const char* name : kWidgetCells) {
        EXPECT_EQ(count[name], 1) << name;
        // Widgets draw without marking maps needed.
        EXPECT_TRUE(alwaysNeeded[name]) << name;
    }
}

TEST_P(WidgetArt, PiecesThatStandInForEachOtherShareTheirSize)
{
    const std::vector<std::vector<const char*>> families = {
        {"gui_small_button_up_left", "gui_small_button_over_left", "gui_small_button_down_left"},
        {"gui_small_button_up_fill", "gui_small_button_over_fill", "gui_small_button_down_fill"},
        {"gui_small_button_up_right", "gui_small_button_over_right", "gui_small_button_down_right"},
        {"gui_checkbox_up", "gui_checkbox_selected"},
        {"gui_checkbox_up_big", "gui_checkbox_selected_big"},
        // The bar's width comes from the first; the others sit in the same column.
        {"gui_up_scroll_up", "gui_up_scroll_down", "gui_down_scroll_up", "gui_down_scroll_down"},
    };
    for (const auto& family : families) {
        const CellView first = view(family[0]);
        for (const char* name : family) {
            const CellView other = view(name);
            EXPECT_EQ(other.width(), first.width()) << name;
            EXPECT_EQ(other.height(), first.height()) << name;
        }
    }
    // The slider centres its track by the right cap's height.
    for (const char* piece : {"gui_slider_left", "gui_slider_middle"})
        EXPECT_EQ(view(piece).height(), view("gui_slider_right").height()) << piece;
    // The text buttons are as tall as the widgets make them.
    EXPECT_EQ(view("gui_button_fill").height(), 100);
    EXPECT_EQ(view("gui_small_button_up_fill").height(), 36);
}

TEST_P(WidgetArt, TiledPiecesRepeatWithoutSeams)
{
    struct Tile {
        const char* name;
        bool acrossX; // tiled left to right, so every column must be the same
    };
    const Tile tiles[] = {
        {"gui_button_fill", true},
        {"gui_small_button_up_fill", true},
        {"gui_small_button_over_fill", true},
        {"gui_small_button_down_fill", true},
        {"gui_slider_middle", true},
        {"groupbox_top", true},
        {"groupbox_bottom", true},
        {"groupbox_left", false},
        {"groupbox_right", false},
        {"gui_groupbox_top", true},
        {"gui_groupbox_bottom", true},
        {"gui_groupbox_left", false},
        {"gui_groupbox_right", false},
        {"gui_groupbox_fill", true},
        {"gui_groupbox_fill", false},
    };
    for (const Tile& t : tiles) {
        const CellView v = view(t.name);
        for (int y = 0; y < v.height(); ++y)
            for (int x = 0; x < v.width(); ++x) {
                const std::uint8_t* reference = t.acrossX ? v.at(0, y) : v.at(x, 0);
                ASSERT_TRUE(samePixel(v.at(x, y), reference, 1)) << t.name << " at " << x << "," << y;
            }
    }
}

TEST_P(WidgetArt, CapsAndCornersMeetTheirTiles)
{
    struct Join {
        const char* a; // its last column (or row) ...
        const char* b; // ... continues into this one's first
        bool alongX;
    };
    const Join joins[] = {
        {"gui_button_left", "gui_button_fill", true},
        {"gui_button_fill", "gui_button_right", true},
        {"gui_small_button_up_left", "gui_small_button_up_fill", true},
        {"gui_small_button_over_fill", "gui_small_button_over_right", true},
        {"gui_small_button_down_left", "gui_small_button_down_fill", true},
        {"gui_slider_left", "gui_slider_middle", true},
        {"gui_slider_middle", "gui_slider_right", true},
        {"groupbox_topleft", "groupbox_top", true},
        {"groupbox_top", "groupbox_topright", true},
        {"groupbox_bottomleft", "groupbox_bottom", true},
        {"groupbox_topleft", "groupbox_left", false},
        {"groupbox_right", "groupbox_bottomright", false},
        {"gui_groupbox_topleft", "gui_groupbox_top", true},
        {"gui_groupbox_left", "gui_groupbox_bottomleft", false},
        {"gui_groupbox_left", "gui_groupbox_fill", true},
        {"gui_groupbox_fill", "gui_groupbox_right", true},
    };
    // A corner's curve that ends on a cap's last column still shades that column a
    // little, by its share of the pixel; a seam differs by far more.
    constexpr int curveEnd = 12;
    for (const Join& j : joins) {
        const CellView a = view(j.a), b = view(j.b);
        const int length = j.alongX ? a.height() : a.width();
        ASSERT_EQ(length, j.alongX ? b.height() : b.width()) << j.a << " / " << j.b;
        for (int i = 0; i < length; ++i) {
            const std::uint8_t* end = j.alongX ? a.at(a.width() - 1, i) : a.at(i, a.height() - 1);
            const std::uint8_t* start = j.alongX ? b.at(0, i) : b.at(i, 0);
            EXPECT_TRUE(samePixel(end, start, curveEnd)) << j.a << " / " << j.b << " at " << i;
        }
    }
}

TEST_P(WidgetArt, GroupBoxPiecesTurnIntoTheWidgetsFillAtItsInset)
{
    struct Frame {
        const char* prefix;
        int inset;
        std::uint8_t fill[3];
    };
    // Style 0 fills with (0.55, 0.56, 0.73) from 14 pixels in; the other style tiles its
    // fill from 10 pixels in, which must match its frame.
    const CellView tile = view("gui_groupbox_fill");
    const Frame frames[] = {
        {"groupbox_", 14, {140, 143, 186}},
        {"gui_groupbox_", 10, {tile.at(0, 0)[0], tile.at(0, 0)[1], tile.at(0, 0)[2]}},
    };
    for (const Frame& f : frames) {
        for (const char* piece :
             {"topleft", "topright", "bottomright", "bottomleft", "top", "right", "bottom", "left"}) {
            const std::string name = std::string(f.prefix) + piece;
            const CellView v = view(name);
            const std::string p = piece;
            // The part of the piece that lies at or inside the inset.
            const bool top = p.find("top") == 0, bottom = p.find("bottom") == 0;
            const bool left = p.find("left") != std::string::npos, right = p.find("right") != std::string::npos;
            for (int y = 0; y < v.height(); ++y) {
                for (int x = 0; x < v.width(); ++x) {
                    const bool inX = (!left || x >= f.inset) && (!right || x < v.width() - f.inset);
                    const bool inY = (!top || y >= f.inset) && (!bottom || y < v.height() - f.inset);
                    if (!inX || !inY)
                        continue;
                    const std::uint8_t* c = v.at(x, y);
                    ASSERT_TRUE(c[0] == f.fill[0] && c[1] == f.fill[1] && c[2] == f.fill[2] && c[3] == 255)
                        << name << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST_P(WidgetArt, DialogCornerMeetsTheWindowsBandsAndHidesItsFill)
{
    const CellView v = view("gui_window_bigtopleft");
    ASSERT_EQ(v.width(), v.height());
    const int n = v.width();
    // The window draws 2 black and 5 orange pixels from the edge, then fills from 7 in.
    const std::uint8_t black[4] = {0, 0, 0, 255}, orange[4] = {0xca, 0x60, 0x03, 255}, clear[4] = {0, 0, 0, 0};
    for (int i = 0; i < n; ++i) {
        const std::uint8_t* want = i < 2 ? black : i < 7 ? orange : clear;
        EXPECT_TRUE(samePixel(v.at(n - 1, i), want, 0)) << "right edge, row " << i;
        EXPECT_TRUE(samePixel(v.at(i, n - 1), want, 0)) << "bottom edge, column " << i;
    }
    // Whatever is see-through from the outside corner must lie outside the window's
    // fill, or the fill would show beyond the rounded frame.
    std::vector<bool> seen(static_cast<size_t>(n) * n);
    std::vector<std::pair<int, int>> todo{{0, 0}};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || y < 0 || x >= n || y >= n || seen[static_cast<size_t>(y) * n + x] || v.at(x, y)[3] == 255)
            continue;
        seen[static_cast<size_t>(y) * n + x] = true;
        EXPECT_TRUE(x < 7 || y < 7) << "fill shows through at " << x << "," << y;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    // And the inside stays clear, so a frame without fill shows what lies under it.
    EXPECT_EQ(v.at(n - 1, n - 1)[3], 0);
    EXPECT_EQ(v.at(12, 12)[3], 0);
}

INSTANTIATE_TEST_SUITE_P(BothSets, WidgetArt, testing::Values(ArtSet::New, ArtSet::Old), setName);
