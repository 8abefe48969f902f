// The goo's frame: staying inside the level, the look point, the blinks.
#include "tests/world/goo/goo_fixture.h"

#include "framework/gfx/sprite.h"
#include "framework/gfx/view_transform.h"
#include "framework/ui/key_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class GooUpdateTest : public GooListTest {};

} // namespace

// The level runs from -500 to 500 across; the goo may stick out by a tenth of its width.
TEST_F(GooUpdateTest, AGooStickingOutOfTheLevelIsPulledBackWithoutOvershooting)
{
    struct Case {
        const char* what;
        double area;
        double x, vx;
        double wantX, wantVx;
        // Where the pull leads: the edge less the share the goo may stick out.
        double edge;
    };
    const double w = 120 * 0.9;
    const double tx = -500 + w / 2;
    const Case cases[] = {
        {"inside: untouched", kGooArea, -400, -100, -400, -100, -400},
        {"out and moving out", kGooArea, -460, -100, -460 - 0.05 * (-460 - tx) * 100 / w, -100 * 3 * 0.05, tx},
        {"out but moving back in", kGooArea, -460, 50, -460 - 0.05 * (-460 - tx) * 100 / w, 50, tx},
        {"past the right edge", kGooArea, 470, 10, 470 - 0.05 * (470 + tx) * 100 / w, 10 * 3 * 0.05, -tx},
        // Two units wide, the pull of 0.05 x 100 / 1.8 would throw it past the edge.
        {"a narrow goo lands on the edge", 4, -510, 0, -500 + 0.9, 0, -500 + 0.9},
        {"a goo without size", 0, -510, 0, -500, 0, -500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GreyGoo* goo = makeGoo({c.x, 0}, c.area);
        goo->setVelocity({c.vx, 0});
        goo->keepInsideLevel();
        EXPECT_NEAR(goo->getPosition().x, c.wantX, 1e-9);
        EXPECT_NEAR(goo->getVelocity().x, c.wantVx, 1e-9);
        EXPECT_DOUBLE_EQ(goo->getPosition().y, 0.0);
        for (int i = 0; i < 5; ++i) {
            goo->keepInsideLevel();
            const double x = goo->getPosition().x;
            EXPECT_GE(x, std::min(c.x, c.edge) - 1e-9) << "never thrown out further or past the edge";
            EXPECT_LE(x, std::max(c.x, c.edge) + 1e-9) << "never thrown out further or past the edge";
        }
        entities.clear();
    }
}

// At the game's 16 ms step a goo 120 wide pushed into the edge by a held key would
// settle some 150 units beyond where the soft pull leads, wholly outside the level, and
// be removed after a second there.
TEST_F(GooUpdateTest, AKeyHeldTowardTheEdgeNeverPushesTheGooOutOfTheLevel)
{
    FrameTimer::instance()->setDelta(0.016);
    GreyGoo* goo = addGoo({300, 0});
    input.keys = {keyIndex(KeyRight)};
    double farthest = 0.0;
    for (int i = 0; i < 300 && game.player; ++i) {
        list->updateAll();
        farthest = std::max(farthest, goo->getPosition().x);
    }
    ASSERT_EQ(game.player, goo) << "the goo is still in the level";
    EXPECT_LE(farthest, game.getWorldMaxX());
    EXPECT_DOUBLE_EQ(goo->getOutsideTime(), 0.0);
}

TEST_F(GooUpdateTest, TheGooTellsThePlayScreenWhereItIs)
{
    GreyGoo* goo = makeGoo({40, -30});
    goo->setVelocity({20, 0});
    step();
    EXPECT_DOUBLE_EQ(game.playerPosition.x, goo->getPosition().x);
    EXPECT_DOUBLE_EQ(game.playerPosition.y, -30.0);
}

// The eyes aim at the best prey of the last draw; the look point follows at a
// quarter-second lag and never overshoots it.
TEST_F(GooUpdateTest, TheLookPointFollowsTheLookTargetWithoutOvershooting)
{
    GreyGoo* goo = addGoo();
    Entity* prey = add("spore", {300, -100}, 2000);
    ViewTransform view;
    view.setupUnscaled(camera, 0, 0, 1024, 768);
    frames(1);
    goo->draw(&view);
    ASSERT_DOUBLE_EQ(goo->getLookTarget().x, prey->getPosition().x);
    double lastX = goo->getLookPoint().x;
    double lastY = goo->getLookPoint().y;
    for (int i = 0; i < 30; ++i) {
        goo->update();
        EXPECT_GE(goo->getLookPoint().x, lastX);
        EXPECT_LE(goo->getLookPoint().x, 300.0);
        EXPECT_LE(goo->getLookPoint().y, lastY);
        EXPECT_GE(goo->getLookPoint().y, -100.0);
        lastX = goo->getLookPoint().x;
        lastY = goo->getLookPoint().y;
    }
    EXPECT_DOUBLE_EQ(lastX, 300.0);
    EXPECT_DOUBLE_EQ(lastY, -100.0);

    Vector2 offset = goo->getLookOffset({0, 0});
    EXPECT_NEAR(offset.length(), 1.0, 1e-9) << "far off, the pupils go to the eye's rim";
    offset = goo->getLookOffset({300 - 17, -100});
    EXPECT_NEAR(offset.x, 17.0 / (120 + 50), 1e-9);
}

TEST_F(GooUpdateTest, WithoutPreyTheEyesWanderNearTheGoo)
{
    GreyGoo* goo = makeGoo({100, 50});
    step(30);
    const Vector2 wander = goo->getWanderPoint() - goo->getPosition();
    EXPECT_GT(wander.length(), 0.0);
    EXPECT_LE(std::fabs(wander.x), 200.0 + 1e-9);
    EXPECT_LE(std::fabs(wander.y), 200.0 + 1e-9);
}

TEST_F(GooUpdateTest, TheClassicLidsBlinkNowAndThen)
{
    GreyGoo* goo = makeGoo();
    int blinking = 0;
    int longest = 0;
    int run = 0;
    for (int i = 0; i < 200; ++i) {
        step();
        const bool both =
            goo->getBlinkSprite(GreyGoo::kLeft).getAnimation() && goo->getBlinkSprite(GreyGoo::kRight).getAnimation();
        blinking += both ? 1 : 0;
        run = both ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GE(blinking, 3) << "at least one blink in 10 s";
    EXPECT_LE(longest, 5) << "a blink lasts its animation's 0.2 s";
}
