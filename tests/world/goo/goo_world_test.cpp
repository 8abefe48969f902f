// The goo among the laboratory's kinds for a few seconds of play, as the play screen
// runs them: the list's update, then its draw.
#include "tests/world/goo/goo_fixture.h"

#include "framework/ui/key_index.h"

#include <gtest/gtest.h>

namespace {

class GooWorldTest : public GooListTest {
protected:
    void SetUp() override
    {
        GooListTest::SetUp();
        makeParticles();
    }

    void play(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            list->updateAll();
            list->drawAll(&camera, 0, 0, settings.screenWidth, settings.screenHeight);
            game.particles->updateAll();
        }
    }

    // A row of spores to the goo's right and a few bacteria drifting about.
    void populate()
    {
        for (int i = 0; i < 8; ++i)
            add("spore", {90.0 + 45 * i, 10.0 * (i % 3 - 1)}, 300 + 100 * i);
        for (int i = 0; i < 4; ++i)
            add("bacterium", {-200.0 + 60 * i, 150}, 900)->setVelocity({20, -15});
    }
};

} // namespace

TEST_F(GooWorldTest, TheGooSteeredRightEatsTheSporesInItsWay)
{
    GreyGoo* goo = addGoo({-100, 0}, 4000);
    populate();
    input.keys = {keyIndex(KeyRight)};
    for (bool newArt : {true, false}) {
        settings.newGraphics = newArt;
        play(2.5);
    }
    EXPECT_GE(game.eaten.size(), 5u);
    EXPECT_GT(goo->getArea(), 4000.0);
    EXPECT_GE(sounds.count("puff"), static_cast<int>(game.eaten.size()));
    EXPECT_EQ(game.player, goo);
    EXPECT_LE(goo->getPosition().x, game.getWorldMaxX()) << "kept inside the level";
}

TEST_F(GooWorldTest, ChasingByTouchUntilAnAmoebaEatsTheGoo)
{
    settings.controlMethod = WorldSettings::kTouch;
    addGoo({-100, 0}, 4000);
    populate();
    add("amoeba", {300, 0}, 40000);
    input.mouseX = 512 + 300;
    input.mouseY = 384;
    input.leftButton = true; // held, so the goo keeps re-aiming at the point
    play(4);
    EXPECT_EQ(game.player, nullptr) << "the eaten goo left the level and let go of the player";
    EXPECT_FALSE(game.eaten.empty()) << "it ate on the way";
    play(1);
}
