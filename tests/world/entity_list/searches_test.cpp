/*
 * Checks the searches an entity list offers to hunters: the nearest affected entity, the best
 * prey, prey near a point, edible things in reach, the sweep for an obstacle ahead, and whether
 * anything no larger is left. Most tests place a hunter and its candidates, run updateAll so that
 * the grid holds them, and then ask. Tests that place new entities for each case on the shared
 * list remove them and update again before the next one. Expected gaps follow from a radius of
 * sqrt(area / 2), about 7.07 for a ball of area 100.
 */
#include "world/entity_list/entity_list.h"

#include "framework/shapes/shape.h"
#include "tests/world/entity_list/entity_list_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The level is centred on the origin, so x runs from -500 to 500 and y from -300 to 300.
class SearchesTest : public EntityListTest {
protected:
    void SetUp() override
    {
        EntityListTest::SetUp();
        ASSERT_TRUE(list->buildGrid(1000, 600));
    }

    // The hunter at position, searching with a controller that affects everything.
    SeekerController* hunter(Vector2 position, double area)
    {
        self = add("ball", position, area);
        return seeker(self);
    }

    // The hunter placed last, owned by the list. Tests use it to set a velocity, count moves or
    // remove it between cases.
    TallyEntity* self = nullptr;
};

} // namespace

TEST_F(SearchesTest, TheNearestAffectedEntityIsNearestByTheGapBetweenEdges)
{
    SeekerController* controller = hunter({0, 0}, 100); // radius about 7.07
    TallyEntity* near = add("ball", {30, 0}, 100);      // gap about 15.9
    TallyEntity* big = add("ball", {-50, 0}, 2000);     // farther, but its gap is about 11.3
    TallyEntity* eaten = add("ball", {0, 20}, 100);
    TallyEntity* dead = add("ball", {0, -20}, 100);
    TallyEntity* ignored = add("rock", {15, 15}, 100);
    controller->ignore(def("rock"));
    // The update comes before the meal and the removal, so the search itself has to reject eaten
    // and dead.
    list->updateAll();
    self->eatEntity(eaten);
    dead->removeFromWorld();
    // The gap to big is 50 - 7.07 - 31.62, about 11.306: a range of 12 reaches it and 11.3 just
    // misses.
    const struct {
        double range;
        Entity* found;
    } cases[] = {{100, big}, {12, big}, {11.3, nullptr}, {-100, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(list->findNearestAffected(controller, c.range), c.found) << "range " << c.range;
    // No update follows the removal, yet near must come up at once. The ignored rock still must
    // not, although its centre is closer.
    big->removeFromWorld();
    EXPECT_EQ(list->findNearestAffected(controller, 100), near);
    EXPECT_NE(list->findNearestAffected(controller, 100), ignored);
    EXPECT_EQ(list->findNearestAffected(nullptr, 100), nullptr);
}

// Equal scores: the first met wins: the earlier column, the earlier filed of a cell.
TEST_F(SearchesTest, AmongEqualScoresTheFirstMetWins)
{
    SeekerController* controller = hunter({0, 0}, 1000);
    // Added before left and just as far away, so a win for left shows that the column decides and
    // not the order of adding.
    TallyEntity* right = add("ball", {40, 0}, 100);
    TallyEntity* left = add("ball", {-40, 0}, 100);
    TallyEntity* sameCellFirst = add("ball", {0, 40}, 100);
    TallyEntity* sameCellSecond = add("ball", {0, 40}, 100);
    list->updateAll();
    EXPECT_EQ(list->findNearestAffected(controller, 100), left);
    EXPECT_EQ(list->findBestPrey(controller, 100, 1e9), left);
    EXPECT_EQ(list->findPreyNearPoint(controller, {0, 0}, 100), left);
    left->removeFromWorld();
    right->removeFromWorld();
    EXPECT_EQ(list->findNearestAffected(controller, 100), sameCellFirst);
    EXPECT_EQ(list->findBestPrey(controller, 100, 1e9), sameCellFirst);
    EXPECT_EQ(list->findPreyNearPoint(controller, {0, 0}, 100), sameCellFirst);
    EXPECT_NE(sameCellSecond, nullptr);
}

// Score: how many times smaller, times 100, plus the gap. Rocks are not for the goo,
// nothing at or above the limit counts, and nothing outside the level.
TEST_F(SearchesTest, TheBestPreyIsTheLargestEdibleOneNearby)
{
    SeekerController* controller = hunter({-470, 0}, 1000);
    // Half is 70 away with radii of about 22.4 and 15.8, so its gap is 31.8 and its score near
    // 232. Tenth overlaps the hunter by 9.4 and scores about 991. The lowest score wins.
    TallyEntity* half = add("ball", {-400, 0}, 500);    // score 200 + gap
    TallyEntity* tenth = add("ball", {-450, 0}, 100);   // 1000 + gap
    TallyEntity* rock = add("rock", {-470, 30}, 900);   // inedible
    // Were the limit not strict this one would win: 1000 / 900 * 100 less an overlap of 3.6 is
    // about 108.
    TallyEntity* limit = add("ball", {-470, -40}, 900); // not below the limit
    // It would score about 153 and beat half, but its right side is at -520, beyond the level's
    // edge at -500.
    TallyEntity* outside = add("ball", {-540, 0}, 800); // outside the level
    list->updateAll();
    ASSERT_GT(outside->getOutsideTime(), 0.0);
    EXPECT_EQ(list->findBestPrey(controller, 200, 900), half);
    EXPECT_EQ(list->findBestPrey(controller, 10, 900), tenth) << "the half is out of range";
    EXPECT_EQ(list->findBestPrey(controller, 200, 100), nullptr) << "the limit is strict";
    EXPECT_NE(rock, nullptr);
    EXPECT_NE(limit, nullptr);
}

// A thing of area 0 is infinitely many times smaller: never the best. A hunter of area
// 0 meeting one makes no score at all rather than a NaN.
TEST_F(SearchesTest, ZeroAreasNeverWinAndNeverMakeANaNScore)
{
    // 1000 / 0 is infinite and 0 / 0 undefined, so neither gives a prey. 0 / 5 scores 0 plus the
    // gap and wins, since findBestPrey compares the prey with the limit and not with the hunter.
    // Near a point the hunter's size does count: 10 / 5 passes, 1000 / 5 is too many times
    // smaller.
    const struct {
        double hunterArea;
        double preyArea;
        bool found;
        bool nearPoint;
    } cases[] = {{1000, 0, false, false},
                 {0, 0, false, false},
                 {0, 5, true, false},
                 {1000, 5, true, false},
                 {10, 5, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hunterArea << " hunts " << c.preyArea);
        SeekerController* controller = hunter({0, 0}, c.hunterArea);
        TallyEntity* prey = add("ball", {20, 0}, c.preyArea);
        list->updateAll();
        EXPECT_EQ(list->findBestPrey(controller, 100, 1e9), c.found ? prey : nullptr);
        EXPECT_EQ(list->findNearestAffected(controller, 100), prey) << "the nearest knows no areas";
        EXPECT_EQ(list->findPreyNearPoint(controller, {20, 0}, 50), c.nearPoint ? prey : nullptr);
        // Without the removal and the update the next case would meet the old prey at the same
        // spot.
        self->removeFromWorld();
        prey->removeFromWorld();
        list->updateAll();
    }
}

TEST_F(SearchesTest, PreyNearAPointIsSmallerButNotTwentyTimesSmaller)
{
    // Against a hunter of 1000, 51 is about 19.6 times smaller and passes, while 50 is exactly
    // twenty times smaller and fails. At the top 999 passes and the equal 1000 fails.
    const struct {
        double preyArea;
        bool found;
    } cases[] = {{51, true}, {50, false}, {10, false}, {999, true}, {1000, false}, {2000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "prey " << c.preyArea);
        SeekerController* controller = hunter({0, 0}, 1000);
        TallyEntity* prey = add("ball", {100, 0}, c.preyArea);
        list->updateAll();
        // The prey is 10 from this point but 100 from the hunter, so the same range around the
        // hunter must miss it.
        EXPECT_EQ(list->findPreyNearPoint(controller, {90, 0}, 40), c.found ? prey : nullptr);
        EXPECT_EQ(list->findPreyNearPoint(controller, {0, 0}, 40), nullptr) << "the point counts, not the hunter";
        self->removeFromWorld();
        prey->removeFromWorld();
        list->updateAll();
    }
}

TEST_F(SearchesTest, PreyNearAPointNeedsAGrid)
{
    // buildGrid is not called on this list. The prey is ten times smaller, which the size rule
    // allows, so size cannot explain the null result.
    EntityList gridless(&game);
    auto hunterEntity = std::make_unique<TallyEntity>(def("ball"), &game, tally);
    hunterEntity->setArea(1000);
    Entity* held = gridless.addEntity(std::move(hunterEntity));
    auto prey = std::make_unique<TallyEntity>(def("ball"), &game, tally);
    prey->setArea(100);
    gridless.addEntity(std::move(prey));
    gridless.updateAll();
    auto controller = std::make_unique<SeekerController>(&game, &gridless);
    // Taken before the move, since the entity owns the controller afterwards.
    SeekerController* attached = controller.get();
    held->addController(std::move(controller));
    EXPECT_EQ(gridless.findPreyNearPoint(attached, {0, 0}, 100), nullptr);
}

// In scan order: the ones too large for the grid, then each level coarsest first, by
// rows and columns. The caller is not left out; nothing is asked of a controller.
TEST_F(SearchesTest, EdibleThingsAreCollectedInScanOrder)
{
    TallyEntity* smallRight = add("ball", {30, 0}, 100);
    TallyEntity* smallLeft = add("ball", {-30, 0}, 100);
    TallyEntity* medium = add("ball", {0, 60}, 2000);
    TallyEntity* huge = add("ball", {0, 0}, 200000);
    add("rock", {0, 0}, 100);
    TallyEntity* dead = add("ball", {0, 0}, 100);
    add("ball", {0, 0}, 300000); // not below the limit
    add("ball", {200, 0}, 100);  // too far
    list->updateAll();
    dead->removeFromWorld();
    std::vector<Entity*> found;
    list->collectEdibleNear({0, 0}, 100, 250000, found);
    const std::vector<Entity*> expected = {huge, medium, smallLeft, smallRight};
    EXPECT_EQ(found, expected);
    std::vector<Entity*> none;
    // Huge has a radius of about 316 and its centre is about 472 from this point, so a range of 0
    // falls some 155 short of it.
    list->collectEdibleNear({400, 250}, 0, 250000, none);
    EXPECT_TRUE(none.empty());
}

TEST_F(SearchesTest, TheSweepFindsTheFirstObstacleAheadAndPutsTheEntityBack)
{
    SeekerController* controller = hunter({0, 0}, 100);
    TallyEntity* farAhead = add("ball", {90, 0}, 100);
    TallyEntity* ahead = add("ball", {45, 0}, 100);
    add("ball", {-60, 0}, 100); // behind
    add("rock", {20, 0}, 100);  // ignored
    controller->ignore(def("rock"));
    list->updateAll();
    // The sweep moves the real entity and its shape, so origin and scale are noted here to check
    // that both come back exactly.
    const OGUI::Shape& shape = *self->getShapes().at(0);
    const Vector2 origin = shape.getOrigin();
    const double scale = shape.getScale();
    const struct {
        Vector2 velocity;
        double horizon;
        Entity* found;
        // One move per step and one to go back: 100 / 7.07 rounds up to 15 steps, hence 16. An
        // infinite velocity must be turned down before the first move.
        int mostMoves;
    } cases[] = {
        {{100, 0}, 1, ahead, 16},  // 15 steps of one radius
        {{0, 0}, 1, nullptr, 0},   // standing
        {{100, 0}, 0, nullptr, 0}, // no time to look ahead
        {{100, 0}, -1, nullptr, 0},
        {{0, 100}, 1, nullptr, 16},
        {{1e12, 0}, 1, nullptr, EntityList::kMostSweepSteps + 1}, // strides past everything
        {{std::numeric_limits<double>::infinity(), 0}, 1, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "velocity " << c.velocity.x << ", " << c.velocity.y);
        self->setVelocity(c.velocity);
        self->moves = 0;
        EXPECT_EQ(list->sweepForObstacle(controller, c.horizon), c.found);
        EXPECT_LE(self->moves, c.mostMoves);
        EXPECT_EQ(self->getPosition().x, 0.0);
        EXPECT_EQ(self->getPosition().y, 0.0);
        EXPECT_DOUBLE_EQ(self->getDrawArea(), 100.0);
        EXPECT_EQ(shape.getOrigin().x, origin.x);
        EXPECT_EQ(shape.getScale(), scale);
    }
    ahead->removeFromWorld();
    self->setVelocity({100, 0});
    EXPECT_EQ(list->sweepForObstacle(controller, 1), farAhead);
    EXPECT_EQ(list->sweepForObstacle(nullptr, 1), nullptr);
}

// A radius of 0 would ask for endless steps: the sweep takes the most it may, spread
// over the whole way.
TEST_F(SearchesTest, TheSweepOfAPointStillEndsAndStillFindsWhatIsOnItsWay)
{
    SeekerController* controller = hunter({0, 0}, 0);
    TallyEntity* ahead = add("ball", {80, 0}, 100);
    list->updateAll();
    self->setVelocity({100, 0});
    // Contact starts about 73 along the way of 100, at 80 less the ball's radius, so the steps may
    // neither end early nor stride over it.
    EXPECT_EQ(list->sweepForObstacle(controller, 1), ahead);
    EXPECT_LE(self->moves, EntityList::kMostSweepSteps + 1);
    EXPECT_GT(self->moves, 100) << "many small steps";
    EXPECT_EQ(self->getPosition().x, 0.0);
}

TEST_F(SearchesTest, TheSearchesSeeEntitiesTooLargeForTheGrid)
{
    // With a radius of about 707 the hunter overlaps the whale from the start, so range cannot
    // hide it: a miss would mean that the oversize entities were not searched.
    SeekerController* controller = hunter({0, 0}, 1e6);
    TallyEntity* whale = add("ball", {300, 0}, 200000);
    list->updateAll();
    ASSERT_EQ(filedIn(whale), kOversize);
    EXPECT_EQ(list->findNearestAffected(controller, 100), whale);
    EXPECT_EQ(list->findBestPrey(controller, 100, 1e9), whale);
    self->setVelocity({100, 0});
    EXPECT_EQ(list->sweepForObstacle(controller, 1), whale);
}

// The level is failed when nothing is left that the goo could eat.
TEST_F(SearchesTest, SomethingSmallerIsAnythingElseNoLarger)
{
    const struct {
        const char* what;
        std::vector<double> others;
        bool digestSmallest;
        bool smaller;
    } cases[] = {
        {"alone", {}, false, false},
        {"only larger", {101, 500}, false, false},
        {"an equal one", {500, 100}, false, true},
        {"a smaller one being digested", {500, 50}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A list per case, with no grid and no update: the answer has to come from the entities as
        // soon as they are added.
        EntityList own(&game);
        auto make = [&](double area) {
            auto e = std::make_unique<TallyEntity>(def("ball"), &game, tally);
            e->setArea(area);
            return own.addEntity(std::move(e));
        };
        Entity* goo = make(100);
        std::vector<Entity*> others;
        for (double area : c.others)
            others.push_back(make(area));
        // The 500 swallows the 50, and a victim still being digested counts as something smaller.
        if (c.digestSmallest)
            others.front()->eatEntity(others.back());
        EXPECT_EQ(own.hasSmallerThan(goo), c.smaller);
    }
    EXPECT_FALSE(list->hasSmallerThan(nullptr));
}
