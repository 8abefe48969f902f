/*
 * Checks how the entity list lays out its grid and files entities in it. buildGrid makes levels of
 * ever smaller cells from the size of the game level, and updateAll then files each entity by its
 * diagonal and runs the collision pass. Hence the tests build the grid, add entities, call
 * updateAll once and only then ask where something is filed or who reacted. Extreme sizes and
 * positions must neither lose an entity nor a touching pair.
 */
#include "world/entity_list/entity_list.h"

#include "tests/support/log_capture.h"
#include "tests/world/entity_list/entity_list_fixture.h"
#include "world/entity_list/spatial_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using GridFilingTest = EntityListTest;

} // namespace

TEST_F(GridFilingTest, SixLevelsHalveFromTheLevelsSmallerSide)
{
    ASSERT_TRUE(list->buildGrid(1000, 600));
    ASSERT_EQ(list->getLevelCount(), EntityList::kGridLevels);
    double cell = 600;
    // The cells go 600, 300, 150, 75, 37.5, 18.75. On the last round getLevel(i + 1) is null, so
    // the finest level must have no finer one.
    for (int i = 0; i < list->getLevelCount(); ++i, cell /= 2) {
        const SpatialGrid* level = list->getLevel(i);
        EXPECT_DOUBLE_EQ(level->getCellSize(), cell) << "level " << i;
        EXPECT_DOUBLE_EQ(level->getOriginX(), -500);
        EXPECT_DOUBLE_EQ(level->getOriginY(), -300);
        EXPECT_EQ(level->getFinerLevel(), list->getLevel(i + 1));
    }
    // Counts are rounded up so that the cells cover the whole level: 1000 / 600 needs 2 columns
    // and 1000 / 18.75 = 53.3 needs 54, while 600 / 18.75 is exactly 32 rows.
    EXPECT_EQ(list->getLevel(0)->getColumns(), 2);
    EXPECT_EQ(list->getLevel(0)->getRows(), 1);
    EXPECT_EQ(list->getLevel(5)->getColumns(), 54);
    EXPECT_EQ(list->getLevel(5)->getRows(), 32);
    EXPECT_EQ(list->getLevel(6), nullptr);
    EXPECT_EQ(list->getLevel(-1), nullptr);
}

TEST_F(GridFilingTest, ALevelSizeThatIsNoSizeGetsNoGridAndALogLine)
{
    const struct {
        double width;
        double height;
    } cases[] = {{0, 600}, {1000, 0}, {-1, 600}, {1000, -1}, {kNaN, 600}, {1000, kNaN}, {kInf, 600}, {1000, -kInf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // A valid grid is built before every refusal; otherwise a level count of 0 would not show
        // that the refused call dropped it.
        ASSERT_TRUE(list->buildGrid(1000, 600));
        LogCapture log;
        EXPECT_FALSE(list->buildGrid(c.width, c.height));
        EXPECT_TRUE(log.contains("is no size")) << "refused with a log line";
        EXPECT_EQ(list->getLevelCount(), 0) << "the old grid is gone too";
    }
    // Without a grid entities are updated but never collide.
    TallyEntity* first = add("eater", {0, 0}, 100);
    // The two overlap and the eater is the larger, so with a grid this would be a meal.
    TallyEntity* second = add("ball", {1, 0}, 10);
    list->updateAll();
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->updates, 1);
    EXPECT_TRUE(tally.reactions.empty());
    EXPECT_FALSE(second->isBeingEaten());
}

// Long thin levels coarsen or drop their fine levels to stay within the cell limit, but
// two touching things still meet, and a level coarser than the smaller side is logged.
TEST_F(GridFilingTest, ALongThinLevelStaysWithinTheCellLimitAndLosesNoPair)
{
    // The sizes run from merely long to the limits of double, where 5e-324 is the smallest
    // positive value. The last one is square, as a contrast to the thin ones.
    const struct {
        double width;
        double height;
        Vector2 spot;
    } cases[] = {{1e6, 20, {0, 0}},       {20, 1e7, {0, 4e6}}, {1e9, 20, {-4.9e8, 9}},
                 {1e300, 1e-300, {0, 0}}, {5e-324, 1, {0, 0}}, {1e5, 1e5, {4e4, -4e4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        LogCapture log;
        ASSERT_TRUE(list->buildGrid(c.width, c.height));
        ASSERT_GE(list->getLevelCount(), 1);
        for (int i = 0; i < list->getLevelCount(); ++i) {
            const SpatialGrid* level = list->getLevel(i);
            // Multiplied as double because the product of two large int counts could overflow and
            // slip under the limit.
            EXPECT_LE(double(level->getColumns()) * level->getRows(), SpatialGrid::kMostCells);
            // Six levels halve five times, so the finest cells allowed are the smaller side / 32;
            // thin levels may only be coarser than that.
            EXPECT_GE(level->getCellSize(), std::min(c.width, c.height) / 32);
            if (i > 0) {
                EXPECT_LT(level->getCellSize(), list->getLevel(i - 1)->getCellSize());
            }
        }
        const bool thin = list->getLevelCount() < EntityList::kGridLevels;
        EXPECT_EQ(log.contains("too long and thin"), thin);

        tally.clear();
        // Areas 16 and 1 make the balls 4 and 1 wide, so centres 1.5 apart overlap in every case.
        TallyEntity* big = add("ball", c.spot, 16);
        TallyEntity* small = add("ball", c.spot + Vector2(1.5, 0), 1);
        list->updateAll();
        EXPECT_EQ(tally.countReactions(big, small), 1);
        EXPECT_EQ(tally.countReactions(small, big), 1);
        big->removeFromWorld();
        small->removeFromWorld();
        list->updateAll();
    }
}

// The grid is laid out from the entity's own diagonal, so "equal" is exact.
TEST_F(GridFilingTest, AnEntityGoesIntoTheFinestLevelWhoseCellsTakeItsDiagonal)
{
    TallyEntity* probe = add("ball", {0, 0}, 100);
    const double d = probe->getDiagonal();
    ASSERT_TRUE(list->buildGrid(10 * d, 4 * d)); // cells 4d, 2d, d, d/2, d/4, d/8
    // The diagonal grows with the root of the area: 24 gives 0.49d, which fits cells of d/2, while
    // 1599 gives 3.999d and 1601 gives 4.001d, either side of the coarsest cells. Area 0 has no
    // diagonal and goes into the finest level.
    const struct {
        double area;
        int level;
    } cases[] = {{100, 2},                                               // diagonal d: the level of cells d
                 {100.0001, 1},                                          // a hair larger: the next coarser
                 {99, 2},          {24, 3}, {0.1, 5}, {0, 5}, {1599, 0}, // just under 4d
                 {1601, kOversize}};                                     // larger than the coarsest cells
    std::vector<TallyEntity*> filed;
    for (const auto& c : cases)
        filed.push_back(add("ball", {0, 0}, c.area));
    list->updateAll();
    EXPECT_EQ(filedIn(probe), 2);
    for (size_t i = 0; i < filed.size(); ++i)
        EXPECT_EQ(filedIn(filed[i]), cases[i].level) << "area " << cases[i].area;
}

TEST_F(GridFilingTest, AnEntityOutsideTheLevelIsClampedIntoAnEdgeCellAndStillCollides)
{
    ASSERT_TRUE(list->buildGrid(1000, 600));
    const SpatialGrid* finest = list->getLevel(5);
    const struct {
        Vector2 spot;
        int column;
        int row;
    } cases[] = {{{-5000, 10000}, 0, 31}, {{1e300, -1e300}, 53, 0}, {{499.9, 299.9}, 53, 31}, {{600, 0}, 53, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spot.x << ", " << c.spot.y);
        tally.clear();
        TallyEntity* a = add("ball", c.spot, 100);
        TallyEntity* b = add("ball", c.spot + Vector2(0, 5), 100);
        list->updateAll();
        // Area 100 has a diagonal of 14.1, which fits the finest cells of 18.75.
        ASSERT_EQ(filedIn(a), 5);
        const std::vector<Entity*>& cell = finest->cellAt(c.column, c.row);
        EXPECT_NE(std::find(cell.begin(), cell.end(), a), cell.end());
        EXPECT_EQ(tally.countReactions(a, b), 1);
        EXPECT_EQ(tally.countReactions(b, a), 1);
        a->removeFromWorld();
        b->removeFromWorld();
        list->updateAll();
    }
}

TEST_F(GridFilingTest, APositionThatIsNoNumberIsFiledWithoutHarm)
{
    ASSERT_TRUE(list->buildGrid(1000, 600));
    TallyEntity* lost = add("ball", {kNaN, kInf}, 100);
    add("ball", {0, 0}, 100);
    list->updateAll();
    EXPECT_EQ(filedIn(lost), 5);
    // NaN compares false with everything, so a plain range check could let it through; it has to
    // end up in a real column, here the first.
    EXPECT_EQ(list->getLevel(5)->columnOf(kNaN), 0);
    EXPECT_EQ(list->getLevel(5)->rowOf(-kInf), 0);
}

// A goo grown past the level's smaller side is in no level; it still meets everything.
TEST_F(GridFilingTest, AnEntityLargerThanTheCoarsestCellsStillCollidesAndEats)
{
    ASSERT_TRUE(list->buildGrid(1000, 600));
    TallyEntity* whale = add("eater", {0, 0}, 200000); // diagonal about 632
    // Its diagonal is about 616, also above the coarsest cell size of 600, so neither whale can
    // find the other through a cell.
    TallyEntity* otherWhale = add("ball", {-100, 0}, 190000);
    TallyEntity* fish = add("ball", {200, 0}, 50);
    // About 556 from the whale's centre, whereas half the whale's diagonal is only 316.
    TallyEntity* farFish = add("ball", {480, 280}, 50);
    list->updateAll();
    ASSERT_EQ(filedIn(whale), kOversize);
    EXPECT_EQ(filedIn(otherWhale), kOversize);
    EXPECT_TRUE(fish->isBeingEaten());
    EXPECT_EQ(fish->getEater(), whale);
    EXPECT_FALSE(farFish->isBeingEaten()) << "out of its reach";
    EXPECT_EQ(tally.countReactions(whale, otherWhale), 1) << "the two large ones meet each other once";
    EXPECT_EQ(tally.countReactions(otherWhale, whale), 1);
    EXPECT_TRUE(otherWhale->isBeingEaten());
}
