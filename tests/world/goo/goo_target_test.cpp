// The target indicator: which prey it shows, its fades, and the coasting of a prey it
// no longer sees. The tracking advances once per drawn frame.
#include "tests/world/goo/goo_fixture.h"

#include "framework/gfx/view_transform.h"

#include <gtest/gtest.h>

namespace {

// Tests first let the world run with frames, then advance the tracking alone through draw. The
// prey therefore stand still while the indicator fades, and each change in the track comes from
// the goo's own drawing.
class GooTargetTest : public GooListTest {
protected:
    void SetUp() override
    {
        GooListTest::SetUp();
        view.setupUnscaled(camera, 0, 0, 1024, 768);
        goo = addGoo();
    }

    // The returned reference is to the goo's own track, so it keeps showing the current state
    // after later draws.
    const TargetTrack& draw(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            goo->draw(&view);
        return goo->getTargetTrack();
    }

    ViewTransform view;
    GreyGoo* goo = nullptr;
};

} // namespace

TEST_F(GooTargetTest, TheBestPreyIsShownFadingInOverASixthOfASecond)
{
    Entity* prey = add("spore", {250, 0}, 3600);
    prey->setVelocity({0, 40});
    frames(1);
    // Each draw adds 0.3, a 0.05 s frame's share of a sixth of a second. The fourth would reach
    // 1.2 and is held at 1.0.
    const double alphas[] = {0.3, 0.6, 0.9, 1.0, 1.0};
    for (double alpha : alphas) {
        const TargetTrack& track = draw();
        EXPECT_EQ(track.target, prey);
        EXPECT_TRUE(track.isBest);
        EXPECT_NEAR(track.indicatorAlpha, alpha, 1e-9);
    }
    const TargetTrack& track = goo->getTargetTrack();
    EXPECT_DOUBLE_EQ(track.position.x, prey->getPosition().x) << "copied from the prey";
    EXPECT_DOUBLE_EQ(track.velocity.y, 40.0);
    EXPECT_DOUBLE_EQ(track.area, 3600.0);
    EXPECT_FLOAT_EQ(static_cast<float>(track.colour.g), 0.9f) << "in its effect colour";
    EXPECT_DOUBLE_EQ(track.indicatorFade, 1.0) << "far from the rim";
    EXPECT_DOUBLE_EQ(goo->getLookTarget().x, prey->getPosition().x) << "the eyes follow it";
}

// A fades out where it was heading, then B fades in.
TEST_F(GooTargetTest, WhenTheBestPreyChangesTheOldOneFadesOutCoastingAndTheNewOneFadesIn)
{
    Entity* a = add("spore", {250, 0}, 3600);
    Entity* b = add("spore", {0, 200}, 2000);
    a->setVelocity({100, 0});
    frames(1);
    const double aX = a->getPosition().x;
    // Four draws bring the first prey to full alpha, so the fade out below starts from exactly
    // 1.0.
    draw(4);
    ASSERT_EQ(goo->getTargetTrack().target, a);
    a->setArea(2 * kGooArea); // too large to be prey now
    const double fading[] = {0.7, 0.4, 0.1};
    for (size_t i = 0; i < 3; ++i) {
        const TargetTrack& track = draw();
        EXPECT_EQ(track.target, a);
        EXPECT_FALSE(track.isBest);
        EXPECT_NEAR(track.indicatorAlpha, fading[i], 1e-9);
        // Nothing updates the prey here, so the track moves by itself at the last velocity seen:
        // 100 x 0.05 = 5 units a draw, giving aX + 5, + 10 and + 15.
        EXPECT_NEAR(track.position.x, aX + 100 * kStep * (i + 1), 1e-9) << "coasting";
        EXPECT_DOUBLE_EQ(goo->getLookTarget().x, b->getPosition().x) << "the eyes turn at once";
    }
    // The step from 0.1 stops at zero instead of going negative. The same draw hands the track to
    // the new prey, whose alpha starts rising only in the next one.
    const TargetTrack& out = draw();
    EXPECT_DOUBLE_EQ(out.indicatorAlpha, 0.0);
    EXPECT_EQ(out.target, b) << "faded out, the new prey takes over";
    const TargetTrack& in = draw();
    EXPECT_NEAR(in.indicatorAlpha, 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(in.position.y, b->getPosition().y);
}

TEST_F(GooTargetTest, APreyWithNoSuccessorStaysRecordedInvisibly)
{
    Entity* a = add("spore", {250, 0}, 3600);
    frames(1);
    draw(4);
    a->setArea(2 * kGooArea);
    // Four draws finish the fade; the two further ones show that the invisible state is stable.
    const TargetTrack& track = draw(6);
    EXPECT_EQ(track.target, a);
    EXPECT_DOUBLE_EQ(track.indicatorAlpha, 0.0);
    EXPECT_FALSE(track.fadeOut);
    a->setArea(3600);
    EXPECT_NEAR(draw().indicatorAlpha, 0.3, 1e-9) << "back as the best, it fades in again";
}

TEST_F(GooTargetTest, APreyInsideTheRimIsTrackedButNotShown)
{
    Entity* prey = add("spore", {250, 0}, 3600);
    frames(1);
    draw(4);
    // The new art's rim: 0.75 x 0.9 of the radius, times the body's share.
    const double rim = goo->getRadius() * 0.75 * 0.9 * goo->getBodyScale();
    // One unit inside the rim is enough to hide the indicator. Only indicatorFade drops to 0;
    // indicatorAlpha keeps its 1.0, so the two factors are independent.
    prey->setPosition({rim - 1, 0});
    const TargetTrack& track = draw();
    EXPECT_EQ(track.target, prey);
    EXPECT_TRUE(track.isBest);
    EXPECT_DOUBLE_EQ(track.indicatorFade, 0.0);
    EXPECT_DOUBLE_EQ(track.indicatorAlpha, 1.0);
}

TEST_F(GooTargetTest, EatingTheTargetDropsItAtOnce)
{
    Entity* prey = add("spore", {250, 0}, 3600);
    frames(1);
    draw(4);
    goo->eatEntity(prey);
    // No draw comes between the meal and this check: eating itself must clear the track, or it
    // would keep pointing at an eaten prey.
    const TargetTrack& track = goo->getTargetTrack();
    EXPECT_EQ(track.target, nullptr);
    EXPECT_DOUBLE_EQ(track.indicatorAlpha, 0.0);
    EXPECT_FALSE(track.fadeIn);
    EXPECT_FALSE(track.fadeOut);
}

TEST_F(GooTargetTest, AGooWithoutAnActiveControllerTracksNothing)
{
    add("spore", {250, 0}, 3600);
    // The spore would be a valid target, so a null target below comes from the lost controller and
    // not from a lack of prey.
    add("amoeba", {0, 0}, 10 * kGooArea)->eatEntity(goo);
    frames(1);
    ASSERT_EQ(goo->getActiveController(), nullptr);
    EXPECT_EQ(draw(3).target, nullptr);
}
