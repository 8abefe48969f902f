// The manager's teardown must free every transition still waiting in its queue,
// whether the program shut down in order or the manager was simply destroyed.
#include "framework/manager/gui_manager.h"

#include "framework/ui/transition.h"
#include "framework/ui/window.h"
#include "tests/framework/manager/manager_fixture.h"

#include <gtest/gtest.h>

namespace {

// Counts the transitions alive, so a leak or a second delete shows as a count.
class CountedTransition : public OGUI::Transition {
public:
    CountedTransition() { ++alive; }
    ~CountedTransition() override { --alive; }
    static int alive;
};
int CountedTransition::alive = 0;

// first -> second -> third, each chained one waiting for the target: deleting a link
// before it ends hands its successor to the manager's queue.
OGUI::Transition* chainOfThree(OGUI::Window* target)
{
    auto* first = new CountedTransition;
    auto* second = new CountedTransition;
    second->setNext(new CountedTransition);
    second->setNextWindow(target);
    first->setNext(second);
    first->setNextWindow(target);
    return first;
}

class GuiManagerTeardownTest : public ManagerTest {
protected:
    void TearDown() override
    {
        ManagerTest::TearDown();
        OGUI::Transition::setTearingDown(false);
    }
};

TEST_F(GuiManagerTeardownTest, QueuedChainsAreFreedOnceHoweverTheManagerGoes)
{
    struct Case {
        const char* how;
        void (*end)();
    };
    const Case cases[] = {
        {"shutdown", &GuiManager::shutdown},
        {"destroyInstance without shutdown", &GuiManager::destroyInstance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        if (!GuiManager::exists()) {
            ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
            GuiManager::init("");
        }
        OGUI::Window target;
        for (int i = 0; i < 3; ++i)
            GuiManager::instance()->queueTransition(chainOfThree(&target), &target);
        c.end();
        EXPECT_FALSE(GuiManager::exists());
        EXPECT_EQ(CountedTransition::alive, 0);
        EXPECT_FALSE(OGUI::Transition::isTearingDown()) << "a later manager starts afresh";
    }
}

} // namespace
