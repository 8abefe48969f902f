/*
 * Checks which picture a sprite shows: the cell of its plain image map, or the frame of the one
 * animation player it holds. The tests declare their definitions and image maps ahead of the
 * sprite that points to them, so these are still alive when the sprite is destroyed. Animation
 * time comes from the shared FrameTimer, whose delta has to be set before updateAnimation.
 */
#include "framework/gfx/sprite.h"

#include "framework/core/frame_timer.h"
#include "framework/gfx/animation.h"
#include "framework/gfx/animation_def.h"
#include "framework/gfx/image_map.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

TEST(SpriteAnimation, SpriteKeepsOnePlayerAndANullDefinitionClearsIt)
{
    AnimationDef walk, blink;
    walk.addFrame(nullptr, 0, 1, false, false);
    blink.addFrame(nullptr, 1, 1, false, false);
    Sprite sprite;
    EXPECT_EQ(sprite.getAnimation(), nullptr);

    Animation* first = sprite.setAnimation(&walk, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(sprite.getAnimation(), first);
    EXPECT_EQ(first->getDef(), &walk);

    Animation* second = sprite.setAnimation(&blink, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(sprite.getAnimation()->getDef(), &blink);

    EXPECT_EQ(sprite.setAnimation(nullptr, nullptr), nullptr);
    EXPECT_EQ(sprite.getAnimation(), nullptr);
    // With no player left, an update has to pass without effect.
    sprite.updateAnimation();

    sprite.setAnimation(&walk, nullptr);
    sprite.clearAnimation();
    EXPECT_EQ(sprite.getAnimation(), nullptr);
    // The last player goes with the sprite.
    sprite.setAnimation(&blink, nullptr);
}

TEST(SpriteAnimation, UpdateAdvancesTheSpritesPlayer)
{
    AnimationDef def;
    def.setLooping(true);
    def.addFrame(nullptr, 7, 1, false, false);
    def.addFrame(nullptr, 8, 1, false, false);
    def.normaliseWeights();
    Sprite sprite;
    sprite.setAnimation(&def, nullptr);
    // Two equal weights split the animation into halves, so one step of 0.6 has to leave cell 7
    // and end in cell 8.
    FrameTimer::instance()->setDelta(0.6);
    sprite.updateAnimation();
    EXPECT_EQ(sprite.getAnimation()->getCell(), 8);
}

TEST(SpriteFrame, CurrentFrameIsThePlainCellOrTheAnimationsFrame)
{
    ImageMap plain("plain"), large("large"), framed("framed");
    AnimationDef def;
    def.addFrame(&framed, 3, 1, true, false);

    Sprite sprite;
    sprite.setImage(&plain);
    sprite.setCell(2);
    sprite.setImageCount(1);
    sprite.setImageAt(&large, 0);

    ImageMap* image = nullptr;
    int cell = -1;
    // The outputs start with values the plain picture must not give, which shows that
    // getCurrentFrame writes all four, false flips included.
    bool flipX = true, flipY = true;
    sprite.getCurrentFrame(image, cell, flipX, flipY);
    EXPECT_EQ(image, &plain) << "size images play no part";
    EXPECT_EQ(cell, 2);
    EXPECT_FALSE(flipX);
    EXPECT_FALSE(flipY);

    sprite.setAnimation(&def, nullptr);
    sprite.getCurrentFrame(image, cell, flipX, flipY);
    EXPECT_EQ(image, &framed);
    EXPECT_EQ(cell, 3);
    EXPECT_TRUE(flipX);
    EXPECT_FALSE(flipY);
}

TEST(SpriteFrame, SizeImageIndexBeyondTheCountIsLoggedAndIgnored)
{
    ImageMap map("eyeball");
    Sprite sprite;
    sprite.setImageCount(2);
    LogCapture log;
    // With a count of 2 the valid indices are 0 and 1, so 2 is the first one past the end.
    sprite.setImageAt(&map, 2);
    sprite.setImageAt(&map, -1);
    EXPECT_EQ(log.count("Sprite: size image"), 2);
    EXPECT_TRUE(log.contains("Sprite: size image 2 ignored; the sprite has 2"));
    sprite.setImageCount(-3);
    EXPECT_TRUE(log.contains("Sprite: -3 size images asked for; none are kept"));
}

// getCurrentFrame would give only the animation's frame here, yet marking has to reach both maps,
// since the sprite falls back to the plain picture once the animation is cleared.
TEST(SpriteFrame, MarkingNeedsThePlainPictureAndEveryFrameAtFullSize)
{
    ImageMap plain("plain"), frames("frames");
    frames.setSize(1024, 64);
    frames.addCell(0, 0, 50, 50);
    AnimationDef def;
    def.addFrame(&frames, 0, 1, false, false);

    Sprite sprite;
    sprite.setImage(&plain);
    sprite.setAnimation(&def, nullptr);
    sprite.markImagesNeeded();
    EXPECT_EQ(plain.getNeeded(), 1);
    EXPECT_EQ(frames.getNeeded(), 204800);
}
