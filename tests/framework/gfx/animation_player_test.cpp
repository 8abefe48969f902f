/*
 * Plays animations on a shared frame timer whose delta is set by hand, so no real time passes and
 * the expected frames can be worked out on paper. A test builds a definition, starts a player on
 * it with init, then feeds it time steps and compares frame, cell and time after them. The tests
 * cover looping, stopping at the end, catching up after a long step and telling the listener.
 * Players without frames or without a definition must get through the same calls unharmed.
 */
#include "framework/gfx/animation.h"

#include "framework/core/frame_timer.h"
#include "framework/gfx/animation_def.h"
#include "framework/ui/listener.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Frame i shows cell i, so the cell tells the frame.
AnimationDef equalFrames(int count, double time, bool looping)
{
    AnimationDef def;
    def.setTime(time);
    def.setLooping(looping);
    for (int i = 0; i < count; ++i)
        def.addFrame(nullptr, i, 1.0, false, false);
    // Has to follow the last addFrame, because a share depends on the sum of the weights: four
    // weights of 1.0 give a frame a quarter of the cycle. A count of 0 leaves a definition without
    // frames, which one test below uses.
    def.normaliseWeights();
    return def;
}

void step(Animation& player, double seconds)
{
    // The delta stays in the shared timer after the step, so it has to be set anew before update
    // reads it.
    FrameTimer::instance()->setDelta(seconds);
    player.update();
}

// One time step, dt seconds long, with the frame and the time the player should report once it is
// done.
struct Step {
    double dt;
    int frame;
    double time;
};

void play(Animation& player, const std::vector<Step>& steps)
{
    double total = 0;
    for (const Step& s : steps) {
        total += s.dt;
        SCOPED_TRACE(testing::Message() << "after " << total << " s");
        step(player, s.dt);
        EXPECT_EQ(player.getFrame(), s.frame);
        EXPECT_EQ(player.getCell(), s.frame);
        // Sums such as 0.1 + 0.2 are not exact in binary, hence the tolerance.
        EXPECT_NEAR(player.getTime(), s.time, 1e-9);
    }
}

// Keeps the sender as well as the count, so a test can check which player reported its end and
// that it did so once.
class FinishCounter : public OGUI::Listener {
public:
    void animationFinished(Animation* sender) override
    {
        ++calls;
        last = sender;
    }
    int calls = 0;
    Animation* last = nullptr;
};

} // namespace

TEST(AnimationPlayer, FramesChangeAtTheirShareOfTheCycle)
{
    AnimationDef def = equalFrames(4, 1.0, true);
    Animation player;
    player.init(nullptr, &def);
    EXPECT_EQ(player.getFrame(), 0);
    // Frames last 0.25 s, so 0.3 falls in frame 1, 0.6 in frame 2 and 0.8 in frame 3. The fifth
    // step reaches 1.05, wraps to 0.05 and is back in frame 0.
    play(player, {{0.1, 0, 0.1}, {0.2, 1, 0.3}, {0.3, 2, 0.6}, {0.2, 3, 0.8}, {0.25, 0, 0.05}, {0.3, 1, 0.35}});
}

TEST(AnimationPlayer, UnequalWeightsGiveUnequalFrames)
{
    AnimationDef def;
    def.setTime(2.0);
    def.addFrame(nullptr, 0, 1.0, false, false);
    def.addFrame(nullptr, 1, 3.0, false, false);
    def.normaliseWeights();
    Animation player;
    player.init(nullptr, &def);
    // Weights 1 and 3 split the 2 s into 0.5 s and 1.5 s, so 0.45 is still frame 0 while 0.55 is
    // already frame 1.
    play(player, {{0.45, 0, 0.45}, {0.1, 1, 0.55}, {1.4, 1, 1.95}});
}

TEST(AnimationPlayer, LoopTakesOffOneCycleHoweverLongTheStep)
{
    AnimationDef def = equalFrames(4, 1.0, true);
    Animation player;
    player.init(nullptr, &def);
    // 2.3 s: one cycle off leaves 1.3 s, beyond the last frame's end.
    play(player, {{2.3, 3, 1.3}, {0.01, 1, 0.31}});
    // The second step went on from the left-over 1.3 s: 1.31 less one cycle is 0.31, in frame 1.
    // Passing the end twice does not finish a looping player.
    EXPECT_FALSE(player.isFinished());
}

TEST(AnimationPlayer, NonLoopingStopsOnItsLastFrameAndTellsOnce)
{
    AnimationDef def = equalFrames(4, 1.0, false);
    FinishCounter listener;
    Animation player;
    player.init(&listener, &def);
    play(player, {{0.6, 2, 0.6}});
    EXPECT_FALSE(player.isFinished());
    EXPECT_EQ(listener.calls, 0);
    // The first step would reach 1.2 s, so the time is held at 1.0. The later steps change neither
    // time nor frame and bring no second call.
    play(player, {{0.6, 3, 1.0}, {0.5, 3, 1.0}, {3.0, 3, 1.0}});
    EXPECT_TRUE(player.isFinished());
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(listener.last, &player);

    // Starting again plays it again and tells again.
    player.init(&listener, &def);
    EXPECT_FALSE(player.isFinished());
    play(player, {{0.1, 0, 0.1}, {1.0, 3, 1.0}});
    EXPECT_EQ(listener.calls, 2);
}

TEST(AnimationPlayer, LongStepCatchesUpTwentyFramesAtATime)
{
    const int frames = 30;
    AnimationDef def = equalFrames(frames, 1.0, false);
    Animation player;
    player.init(nullptr, &def);
    const double frameTime = 1.0 / frames;
    // This step spans 25 frames, but one update moves at most 20. The time has gone the whole way
    // already, so the tiny second step is enough for the remaining five; it also moves the time
    // off the exact border between frames 24 and 25.
    step(player, 25 * frameTime);
    EXPECT_EQ(player.getFrame(), 20);
    step(player, 0.001);
    EXPECT_EQ(player.getFrame(), 25);
}

TEST(AnimationPlayer, DefinitionWithoutFramesShowsNothing)
{
    for (bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "looping" : "not looping");
        AnimationDef def = equalFrames(0, 1.0, looping);
        FinishCounter listener;
        Animation player;
        player.init(&listener, &def);
        // Five steps of 0.4 s make 2.0 s, twice the cycle, so the end is well passed in both
        // modes.
        for (int i = 0; i < 5; ++i)
            step(player, 0.4);
        EXPECT_EQ(player.getFrame(), 0);
        EXPECT_EQ(player.getImageMap(), nullptr);
        EXPECT_EQ(player.getCell(), 0);
        EXPECT_FALSE(player.getFlipX());
        EXPECT_FALSE(player.getFlipY());
        EXPECT_EQ(player.isFinished(), !looping);
        EXPECT_EQ(listener.calls, looping ? 0 : 1);
    }
}

TEST(AnimationPlayer, PlayerWithoutDefinitionStaysPut)
{
    Animation player;
    player.init(nullptr, nullptr);
    step(player, 0.5);
    EXPECT_EQ(player.getDef(), nullptr);
    EXPECT_EQ(player.getImageMap(), nullptr);
    EXPECT_DOUBLE_EQ(player.getTime(), 0.0);
    player.markNeeded(10000);
}

TEST(AnimationPlayer, ListenerMayDeleteThePlayerItIsToldAbout)
{
    class Deleter : public OGUI::Listener {
    public:
        void animationFinished(Animation* sender) override
        {
            // The player is gone when this call returns, so update must not touch its own members
            // after telling the listener.
            delete sender;
            ++calls;
        }
        int calls = 0;
    };
    AnimationDef def = equalFrames(2, 0.5, false);
    Deleter listener;
    // Lives on the heap because the listener deletes it; a second delete here would free it twice.
    auto* player = new Animation;
    player->init(&listener, &def);
    // 1.0 s is twice the cycle, so this one step reaches the end. The pointer dangles afterwards,
    // and just the listener is read.
    step(*player, 1.0);
    EXPECT_EQ(listener.calls, 1);
}
