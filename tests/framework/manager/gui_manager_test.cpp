// The manager's screen-wide services, run with the empty game.
#include "framework/manager/gui_manager.h"

#include "backend/kwindow_sdl.h"
#include "framework/ui/label.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/window.h"
#include "tests/framework/manager/manager_fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes its name whenever a transition is attached, so windows sharing one log show the order of
// attachment.
class RecordingWindow : public OGUI::Window {
public:
    RecordingWindow(std::vector<std::string>& log, std::string name) : log_(log) { setName(name); }
    void setTransition(OGUI::Transition* t) override
    {
        // The base class still gets the call, so the transition is really attached and not just
        // noted.
        log_.push_back(getName());
        OGUI::Window::setTransition(t);
    }

private:
    // Held by reference: the log has to be declared before the windows that write to it.
    std::vector<std::string>& log_;
};

using GuiManagerTest = ManagerTest;

TEST_F(GuiManagerTest, QueuedTransitionsAttachInQueueOrderAtTheNextUpdate)
{
    std::vector<std::string> attached;
    RecordingWindow a(attached, "a"), b(attached, "b");
    // b is queued first although a was created first, so the expected order can only come from the
    // queue.
    manager->queueTransition(new OGUI::Transition, &b);
    manager->queueTransition(new OGUI::Transition, &a);
    EXPECT_TRUE(attached.empty());
    GuiManager::updateFrame();
    EXPECT_EQ(attached, (std::vector<std::string>{"b", "a"}));
}

TEST_F(GuiManagerTest, TheMessageBoxShowsExactlyWhileItHasText)
{
    OGUI::Window* box = manager->getMessageBox();
    GuiManager::updateFrame();
    EXPECT_FALSE(box->isVisible());
    manager->setMessage("Saving failed");
    // The box follows its text in the update, so each change of message needs one before
    // visibility is checked.
    GuiManager::updateFrame();
    EXPECT_TRUE(box->isVisible());
    manager->setMessage("");
    GuiManager::updateFrame();
    EXPECT_FALSE(box->isVisible());
}

TEST_F(GuiManagerTest, AClearRequestLastsOneUpdate)
{
    manager->setClearColour(1, 0, 0);
    EXPECT_TRUE(manager->isClearRequested());
    GuiManager::updateFrame();
    EXPECT_FALSE(manager->isClearRequested());
}

TEST_F(GuiManagerTest, RenderClearsOnlyWhenAsked)
{
    SDL_Renderer* renderer = window->getRenderer();
    // Green is painted straight through SDL, standing in for the previous frame that renderFrame
    // has to leave alone.
    SDL_SetRenderDrawColor(renderer, 0, 255, 0, 255);
    SDL_RenderClear(renderer);
    GuiManager::renderFrame();
    EXPECT_EQ(pixelAt(5, 5), 0xFF00FF00u) << "no clear requested: the old frame stays";

    manager->setClearColour(0, 0, 1);
    // No updateFrame may come between the request and this call, because an update drops the
    // request and the frame would stay green.
    GuiManager::renderFrame();
    EXPECT_EQ(pixelAt(5, 5), 0xFF0000FFu);
}

TEST_F(GuiManagerTest, TabAndOneTogglesTheFrameRateLabel)
{
    OGUI::Label* label = manager->getFpsLabel();
    pushKey(SDL_SCANCODE_1, true);
    // Releasing the key makes the press below, with Tab held, a fresh one.
    pushKey(SDL_SCANCODE_1, false);
    window->pumpEvents();
    EXPECT_FALSE(label->isVisible()) << "1 alone does nothing";

    pushKey(SDL_SCANCODE_TAB, true);
    pushKey(SDL_SCANCODE_1, true);
    window->pumpEvents();
    EXPECT_TRUE(label->isVisible());
    GuiManager::updateFrame();
    EXPECT_FALSE(label->getText().empty()) << "a visible label shows the frame rate";

    // Tab was never released, so pressing 1 again is enough to switch the label off.
    pushKey(SDL_SCANCODE_1, false);
    pushKey(SDL_SCANCODE_1, true);
    window->pumpEvents();
    EXPECT_FALSE(label->isVisible());
}

TEST_F(GuiManagerTest, RequestQuitEndsTheLoopAndDropsLaterEvents)
{
    manager->requestQuit();
    EXPECT_TRUE(window->isQuitRequested());
    OGUI::Label* label = manager->getFpsLabel();
    // The same keys switch the label on in the test above; here they are queued after the quit
    // request, so the label staying hidden shows they were dropped.
    pushKey(SDL_SCANCODE_TAB, true);
    pushKey(SDL_SCANCODE_1, true);
    window->pumpEvents();
    EXPECT_FALSE(label->isVisible());
}

} // namespace
