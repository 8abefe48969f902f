/*
 * These tests follow a transition from setTransition to its deletion, mostly through a log that
 * window and transition write in turn. The window owns the transition it is given: it deletes it
 * on replacement, at its end or with itself. In an update the window's own step and layout come
 * first and the transition's step second, so the transition has the last word on the position. An
 * update that finds the transition finished ends it instead of stepping it.
 */
#include "framework/ui/window.h"

#include "tests/framework/ui/window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class WindowTransitionTest : public WindowTest {
protected:
    std::vector<std::string> log; // outlives the window and its transitions
    Probe w{"w", &log};
};

// Pushes its window off to the left at every update, as a slide would.
class Pushing : public ScriptedTransition {
public:
    using ScriptedTransition::ScriptedTransition;
    // The base step runs first so that the script still logs and counts this update.
    void update() override
    {
        ScriptedTransition::update();
        window_->setX(-2000);
    }
};

} // namespace

TEST_F(WindowTransitionTest, SettingATransitionAttachesItAndDeletesTheOneBefore)
{
    auto* first = new ScriptedTransition(log, 3);
    w.setTransition(first);
    EXPECT_EQ(w.getTransition(), first);
    w.setTransition(first);
    EXPECT_EQ(log, (std::vector<std::string>{"attach"})) << "the same one again is neither deleted nor attached";
    w.setTransition(new ScriptedTransition(log, 3));
    EXPECT_EQ(log, (std::vector<std::string>{"attach", "transition deleted", "attach"}));
    w.setTransition(nullptr);
    EXPECT_EQ(log.back(), "transition deleted");
    EXPECT_EQ(w.getTransition(), nullptr);
}

TEST_F(WindowTransitionTest, ATransitionRunsUntilFinishedThenEndsOnTheNextUpdate)
{
    w.setTransition(new ScriptedTransition(log, 2, true));
    log.clear();
    w.updateAll();
    w.updateAll();
    EXPECT_EQ(log, (std::vector<std::string>{"w:update", "transition update", "w:update", "transition update"}));
    log.clear();
    w.updateAll();
    // The end visibility is applied before the finish hook, and the transition is deleted last,
    // after the hook has returned.
    EXPECT_EQ(log, (std::vector<std::string>{"w:update", "apply end visibility", "w:onHide visible=1",
                                             "w:onTransitionFinished 0", "transition deleted"}));
    EXPECT_EQ(w.getTransition(), nullptr);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(WindowTransitionTest, AHookThatSetsTheNextTransitionKeepsIt)
{
    w.setTransition(new ScriptedTransition(log, 1));
    w.updateAll();
    ScriptedTransition* next = nullptr;
    w.onFinished = [&] {
        w.onFinished = nullptr;
        w.setTransition(new ScriptedTransition(log, 1));
        // A second replacement may land at the address of the first one freed.
        next = new ScriptedTransition(log, 1);
        w.setTransition(next);
    };
    log.clear();
    w.updateAll();
    EXPECT_EQ(w.getTransition(), next);
    // The two deleted are the finished transition and the first replacement; the one set last must
    // survive the clean-up after the hook.
    EXPECT_EQ(std::count(log.begin(), log.end(), "transition deleted"), 2);
    // One update runs its single step and the other ends it.
    w.updateAll();
    w.updateAll();
    EXPECT_EQ(w.getTransition(), nullptr);
}

TEST_F(WindowTransitionTest, TheTransitionStepOverridesTheLayoutForTheRestOfTheFrame)
{
    Probe parent("parent");
    parent.setSize(800, 600);
    parent.addChild(&w);
    w.setMargin(10, 10);
    // A length of 100 keeps the transition from ending during the test.
    w.setTransition(new Pushing(log, 100));
    parent.updateAll();
    EXPECT_EQ(w.getX(), -2000);
    w.setTransition(nullptr);
    parent.updateAll();
    // With nothing pushing any more, the layout's margin of 10 shows again.
    EXPECT_EQ(w.getX(), 10);
}

TEST_F(WindowTransitionTest, ADeletedWindowDeletesItsTransition)
{
    auto owner = std::make_unique<Probe>("owner");
    owner->setTransition(new ScriptedTransition(log, 1));
    owner.reset();
    EXPECT_EQ(log.back(), "transition deleted");
}

TEST_F(WindowTransitionTest, ADefaultTransitionShowsTheWindowAndEndsAtItsFirstUpdate)
{
    w.setVisible(false);
    w.setTransition(new OGUI::Transition);
    EXPECT_TRUE(w.isVisible());
    w.updateAll();
    // The second update checks that nothing is left to run and the window stays visible.
    w.updateAll();
    EXPECT_EQ(w.getTransition(), nullptr);
    EXPECT_TRUE(w.isVisible());
}
