/*
 * Checks two calculations of an animation definition: how frame weights become durations within a
 * cycle, and how large a picture each frame's image map must supply. The definitions are built in
 * memory, with no files or registries.
 */
#include "framework/gfx/animation_def.h"

#include "framework/gfx/image_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(AnimationDefShares, WeightsBecomeSharesOfTheCycle)
{
    struct Case {
        const char* what;
        double time;
        std::vector<double> weights;
        std::vector<double> durations;
    };
    // A duration is weight / sum x time: weights 1 and 3 over 2 s give 1/4 x 2 = 0.5 and 3/4 x 2 =
    // 1.5. When the sum is 0, each frame gets an equal share.
    const Case cases[] = {
        {"1 and 3 over 2 s", 2.0, {1, 3}, {0.5, 1.5}},
        {"four equal over 1 s", 1.0, {1, 1, 1, 1}, {0.25, 0.25, 0.25, 0.25}},
        {"a frame of no time", 1.0, {0, 2}, {0, 1}},
        {"all of no time: equal shares", 3.0, {0, 0, 0}, {1, 1, 1}},
        {"weights cancelling out: equal shares", 2.0, {1, -1}, {1, 1}},
        {"no frames", 1.0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnimationDef def;
        def.setTime(c.time);
        for (double weight : c.weights)
            def.addFrame(nullptr, 0, weight, false, false);
        def.normaliseWeights();
        ASSERT_EQ(def.getFrameCount(), static_cast<int>(c.durations.size()));
        for (int i = 0; i < def.getFrameCount(); ++i) {
            // Dividing by a zero sum would leave infinity or NaN here.
            EXPECT_TRUE(std::isfinite(def.getFrame(i)->weight)) << i;
            EXPECT_NEAR(def.getFrameDuration(i), c.durations[static_cast<size_t>(i)], 1e-12) << i;
        }
        // An index just outside either end answers 0 rather than failing.
        EXPECT_EQ(def.getFrameDuration(-1), 0.0);
        EXPECT_EQ(def.getFrameDuration(def.getFrameCount()), 0.0);
    }
}

TEST(AnimationDefShares, FirstFrameGettersOfAnEmptyDefinition)
{
    AnimationDef def;
    EXPECT_EQ(def.getFirstImageMap(), nullptr);
    EXPECT_EQ(def.getFirstCell(), 0);
    EXPECT_EQ(def.getFrame(0), nullptr);
    EXPECT_EQ(def.getFrameImageMap(0), nullptr);
}

TEST(AnimationDefNeeds, EachMapIsMarkedAtThePictureWidthItsCellsNeed)
{
    ImageMap creatures("creatures");
    creatures.setSize(1024, 64);
    creatures.addCell(0, 0, 50, 50);
    ImageMap eyes("eyes");
    eyes.setSize(256, 32);
    eyes.addCell(0, 0, 32, 32);
    eyes.addCell(0, 0, 64, 32);
    ImageMap unsized("unsized");
    unsized.addCell(0, 0, 8, 8);
    ImageMap blank("blank");
    blank.setSize(64, 64);
    // Both x values are 10, so the cell has no width and the scaling would divide by zero.
    blank.addCell(10, 0, 10, 8);

    AnimationDef def;
    def.addFrame(&creatures, 0, 1, false, false);
    def.addFrame(nullptr, 0, 1, false, false);
    def.addFrame(&eyes, 0, 1, false, false);
    def.addFrame(&eyes, 1, 1, false, false);
    def.addFrame(&unsized, 0, 1, false, false);
    def.addFrame(&blank, 0, 1, false, false);
    // The map has one cell, so index 7 names none.
    def.addFrame(&blank, 7, 1, false, false);
    def.markNeeded(10000);

    // 10000 / 50 x 1024: the cell is 50 wide in a picture of 1024.
    EXPECT_EQ(creatures.getNeeded(), 204800);
    EXPECT_EQ(eyes.getNeeded(), 80000) << "the larger of 10000 / 32 x 256 and 10000 / 64 x 256";
    EXPECT_EQ(eyes.getCell(), 1) << "the last frame's cell stays current";
    // Without a size to scale by the picture is still wanted.
    EXPECT_EQ(unsized.getNeeded(), 10000);
    EXPECT_EQ(blank.getNeeded(), 10000);
}
