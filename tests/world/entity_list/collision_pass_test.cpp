#include "world/entity_list/entity_list.h"

#include "tests/world/entity_list/entity_list_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace {

class CollisionPassTest : public EntityListTest {
protected:
    // The place in the tally of self's reaction to other; -1 when it did not react.
    int reactionIndex(const Entity* self, const Entity* other) const
    {
        const auto& reactions = tally.reactions;
        const auto found = std::find(reactions.begin(), reactions.end(), std::make_pair(self, other));
        return found == reactions.end() ? -1 : static_cast<int>(found - reactions.begin());
    }
    // Which of the two reacted first; null when neither did.
    const Entity* firstReactor(const Entity* a, const Entity* b) const
    {
        const int ab = reactionIndex(a, b);
        const int ba = reactionIndex(b, a);
        if (ab < 0 && ba < 0)
            return nullptr;
        if (ba < 0 || (ab >= 0 && ab < ba))
            return a;
        return b;
    }
};

struct Cluster {
    double width;
    double height;
    Vector2 centre;
    double spread;
    int count;
    unsigned seed;
};

} // namespace

// Against every pair of a dense random cluster: all that touch react exactly once each
// way, the player first; nothing else reacts. Sizes run from the finest level past the
// coarsest, and a few of them react only to the goo.
TEST_F(CollisionPassTest, EveryTouchingPairReactsExactlyOncePerFrame)
{
    const Cluster clusters[] = {
        {1000, 600, {0, 0}, 80, 250, 1}, {1000, 600, {-500, -300}, 80, 250, 2}, {1000, 600, {900, 0}, 60, 200, 3},
        {1e5, 30, {0, 0}, 40, 200, 4},   {1000, 600, {0, 0}, 300, 400, 5},      {40, 40, {0, 0}, 30, 150, 6},
    };
    for (const Cluster& c : clusters) {
        SCOPED_TRACE(testing::Message() << "cluster " << c.seed);
        ASSERT_TRUE(list->buildGrid(c.width, c.height));
        std::mt19937 random(c.seed);
        std::uniform_real_distribution<double> offset(-c.spread, c.spread);
        std::uniform_real_distribution<double> smallSide(std::log(0.5), std::log(400.0));
        std::uniform_real_distribution<double> largeSide(std::log(400.0), std::log(250000.0));
        std::vector<TallyEntity*> all;
        for (int i = 0; i < c.count; ++i) {
            const double area = std::exp(i % 5 == 0 ? largeSide(random) : smallSide(random));
            const char* kind = i % 7 == 3 ? "shy" : "ball";
            all.push_back(add(kind, c.centre + Vector2(offset(random), offset(random)), area));
        }
        game.player = all[0];
        tally.clear();
        list->updateAll();

        std::map<std::pair<const Entity*, const Entity*>, int> counts;
        for (const auto& reaction : tally.reactions)
            ++counts[reaction];
        int touching = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            for (size_t j = i + 1; j < all.size(); ++j) {
                TallyEntity* a = all[i];
                TallyEntity* b = all[j];
                const bool touch = a->collidesWith(b);
                ASSERT_EQ(touch, b->collidesWith(a));
                const int ab = counts[{a, b}];
                const int ba = counts[{b, a}];
                ASSERT_EQ(ab, ba) << "pairs " << i << ", " << j;
                const bool withPlayer = a == game.player || b == game.player;
                if (!touch || (!withPlayer && (a->isGooReactionOnly() || b->isGooReactionOnly()))) {
                    // A thing reacting only to the goo meets others only on their turn.
                    ASSERT_LE(ab, touch ? 1 : 0) << "pairs " << i << ", " << j;
                } else {
                    ASSERT_EQ(ab, 1) << "pairs " << i << ", " << j;
                    ++touching;
                }
                if (withPlayer && ab) {
                    EXPECT_EQ(firstReactor(a, b), game.player);
                }
            }
        }
        EXPECT_GT(touching, c.count) << "the cluster is dense";
        for (TallyEntity* e : all)
            e->removeFromWorld();
        list->updateAll();
        game.player = nullptr;
    }
}

// Who reacts first: the player; otherwise the one met in a cell during the other's turn
// (the later one of a cell, the one to the right or below, the smaller one of a finer level).
TEST_F(CollisionPassTest, ThePlayerReactsFirstElseTheEntityFoundInTheCell)
{
    ASSERT_TRUE(list->buildGrid(1000, 600)); // finest cells 18.75: x from 6.25 to 25 is one column
    enum Player { kNone, kA, kB };
    const struct {
        const char* what;
        double areaA;
        Vector2 spotA;
        double areaB;
        Vector2 spotB;
        Player player;
        bool aFirst;
    } cases[] = {
        {"same cell", 100, {10, 0}, 100, {12, 0}, kNone, false},
        {"same cell, a the player", 100, {10, 0}, 100, {12, 0}, kA, true},
        {"same cell, b the player", 100, {10, 0}, 100, {12, 0}, kB, false},
        {"a left of b", 100, {2, 0}, 100, {10, 0}, kNone, false},
        {"a right of b", 100, {10, 0}, 100, {2, 0}, kNone, true},
        {"a below b", 100, {10, 3}, 100, {10, -5}, kNone, true},
        {"a above b", 100, {10, -5}, 100, {10, 3}, kNone, false},
        {"a coarser", 2000, {0, 0}, 100, {20, 0}, kNone, false},
        {"a finer", 100, {20, 0}, 2000, {0, 0}, kNone, true},
        {"a finer and the player", 100, {20, 0}, 2000, {0, 0}, kA, true},
        {"a coarser, b the player", 2000, {0, 0}, 100, {20, 0}, kB, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TallyEntity* a = add("ball", c.spotA, c.areaA);
        TallyEntity* b = add("ball", c.spotB, c.areaB);
        game.player = c.player == kA ? a : c.player == kB ? b : nullptr;
        tally.clear();
        list->updateAll();
        ASSERT_EQ(tally.reactions.size(), 2u);
        EXPECT_EQ(firstReactor(a, b), c.aFirst ? a : b);
        game.player = nullptr;
        a->removeFromWorld();
        b->removeFromWorld();
        list->updateAll();
    }
}

// A thing that reacts only to the goo tests only the player on its own turn; others
// still test it on theirs. The pair with the player reacts once, the player first, on
// whichever turn.
TEST_F(CollisionPassTest, AThingReactingOnlyToTheGooMeetsOthersOnlyOnTheirTurn)
{
    ASSERT_TRUE(list->buildGrid(1000, 600));
    const struct {
        const char* what;
        double shyArea;
        double otherArea;
        bool shyFirst;
        bool otherIsPlayer;
        size_t reactions;
    } cases[] = {
        {"same cell, the other filed first", 100, 100, false, false, 2},
        {"same cell, the shy one filed first", 100, 100, true, false, 0},
        {"the other on a coarser level", 100, 2000, true, false, 2},
        {"the shy one on a coarser level", 2000, 100, false, false, 0},
        {"the shy one too large for the grid", 200000, 100, false, false, 0},
        {"the player filed first", 100, 100, false, true, 2},
        {"the player filed after", 100, 100, true, true, 2},
        {"the player coarser", 100, 2000, true, true, 2},
        {"the player finer", 2000, 100, false, true, 2},
        {"the shy one too large, with the player", 200000, 100, false, true, 2},
        {"the player too large", 100, 200000, true, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TallyEntity* shy = nullptr;
        TallyEntity* other = nullptr;
        if (c.shyFirst)
            shy = add("shy", {10, 0}, c.shyArea);
        other = add("ball", {12, 0}, c.otherArea);
        if (!c.shyFirst)
            shy = add("shy", {10, 0}, c.shyArea);
        game.player = c.otherIsPlayer ? other : nullptr;
        tally.clear();
        list->updateAll();
        EXPECT_EQ(tally.reactions.size(), c.reactions);
        if (c.reactions) {
            EXPECT_EQ(firstReactor(shy, other), c.otherIsPlayer ? other : shy);
        }
        game.player = nullptr;
        shy->removeFromWorld();
        other->removeFromWorld();
        list->updateAll();
    }
}

TEST_F(CollisionPassTest, TheFirstOfTwoHungryEntitiesToReactEats)
{
    ASSERT_TRUE(list->buildGrid(1000, 600));
    TallyEntity* first = add("eater", {10, 0}, 100);
    TallyEntity* second = add("eater", {12, 0}, 90);
    list->updateAll();
    EXPECT_TRUE(second->isBeingEaten()) << "the second reacted first, but was smaller";
    EXPECT_EQ(second->getEater(), first);
    EXPECT_EQ(tally.countReactions(first, second), 1);
    EXPECT_EQ(tally.countReactions(second, first), 1);
    tally.clear();
    list->updateAll();
    EXPECT_TRUE(tally.reactions.empty()) << "a victim touches nothing";
}
