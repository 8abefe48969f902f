#include "world/tiles/visible_cells.h"

#include "framework/gfx/world_rect.h"

#include <gtest/gtest.h>

// A 10 x 8 layer of 64-unit tiles whose top-left corner lies at (-320, -256), so the
// level is centred on the origin.
TEST(VisibleCellsTest, OnlyTheCellsUnderTheViewAreDrawn)
{
    const TileLayerSize layer{10, 8, 64, 64};
    struct Case {
        const char* what;
        WorldRect view; // left, right, top, bottom
        CellSpan span;  // first column, end column, first row, end row
    };
    const Case cases[] = {
        {"the middle", {-100, 100, -50, 50}, {3, 7, 3, 5}},
        {"all of it and more", {-1000, 1000, -1000, 1000}, {0, 10, 0, 8}},
        {"the top-left corner", {-330, -250, -300, -200}, {0, 2, 0, 1}},
        {"the bottom-right corner", {250, 400, 200, 300}, {8, 10, 7, 8}},
        {"entirely left of the level", {-1000, -400, -50, 50}, {0, 0, 3, 5}},
        {"just short of the left edge", {-400, -321, -50, 50}, {0, 0, 3, 5}},
        {"entirely right of the level", {400, 600, -50, 50}, {10, 10, 3, 5}},
        {"entirely below the level", {-50, 50, 300, 400}, {4, 6, 8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CellSpan span = visibleCells(c.view, -320, -256, layer);
        EXPECT_EQ(span.firstColumn, c.span.firstColumn);
        EXPECT_EQ(span.endColumn, c.span.endColumn);
        EXPECT_EQ(span.firstRow, c.span.firstRow);
        EXPECT_EQ(span.endRow, c.span.endRow);
        EXPECT_EQ(span.empty(), c.span.empty());
    }
}

TEST(VisibleCellsTest, TilesWithoutWidthOrHeightShowNoCells)
{
    const WorldRect everything{-1000, 1000, -1000, 1000};
    EXPECT_TRUE(visibleCells(everything, 0, 0, {10, 8, 0, 64}).empty());
    EXPECT_TRUE(visibleCells(everything, 0, 0, {10, 8, 64, 0}).empty());
}

// Far out in a huge level the cell indexes are worked out in double and saturate, so
// they neither wrap nor overflow.
TEST(VisibleCellsTest, FarCoordinatesStayInsideTheGrid)
{
    const TileLayerSize layer{2000, 2000, 65536, 65536};
    const CellSpan far = visibleCells({1e12, 1e12 + 1366, -1e12, -1e12 + 768}, 0, 0, layer);
    EXPECT_EQ(far.firstColumn, 2000);
    EXPECT_EQ(far.endColumn, 2000);
    EXPECT_EQ(far.firstRow, 0);
    EXPECT_EQ(far.endRow, 0);
}
