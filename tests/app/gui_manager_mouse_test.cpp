// The pointer as the application hands it to the window tree once per step: the
// button through the input manager's queue, the position from SDL's mouse state.
#include "framework/manager/gui_manager.h"

#include "backend/kwindow_sdl.h"
#include "framework/ui/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Covers the whole window and notes each mouse call with its position before passing it to the
// base class, so the tests can compare the exact order of calls.
class RecordingScreen : public OGUI::Window {
public:
    RecordingScreen()
    {
        setName("recorder");
        setRelativePositionFlags(true, true);
        setRelativeSizeFlags(true, true);
        setRelativeMargin(0, 0);
        setRelativeSize(1.0, 1.0);
    }
    void mouseDown(int x, int y, int button) override
    {
        calls.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        OGUI::Window::mouseDown(x, y, button);
    }
    void mouseUp(int x, int y, int button) override
    {
        calls.push_back("up " + std::to_string(x) + "," + std::to_string(y));
        OGUI::Window::mouseUp(x, y, button);
    }
    void mouseDrag(int x, int y, int held, bool moved) override
    {
        // Drags also arrive while the pointer rests; only those marked as moved are noted, which
        // keeps the expected lists independent of idle steps.
        if (moved)
            calls.push_back("drag " + std::to_string(x) + "," + std::to_string(y));
        OGUI::Window::mouseDrag(x, y, held, moved);
    }

    std::vector<std::string> calls;
};

// Each test starts the whole manager and shuts it down again. The recorder is a member of the
// fixture, not something the manager owns.
class GuiManagerMouseTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        window = GuiManager::init("");
        manager = GuiManager::instance();
        // The welcome screen is hidden and the recorder raised, so that the recorder is the one in
        // front to get the mouse.
        manager->findWindow("welcome")->setVisible(false);
        manager->addWindow(&screen);
        manager->raiseWindow("recorder");
        GuiManager::updateFrame();
    }

    void TearDown() override
    {
        // Taken out of the tree before the shutdown, because the fixture still owns the screen and
        // destroys it later.
        manager->getRoot()->removeChild(&screen);
        GuiManager::shutdown();
    }

    void moveTo(int x, int y)
    {
        // Moves SDL's own pointer, since the position is read from the mouse state and not from
        // button events; pumping lets SDL bring that state up to date.
        SDL_WarpMouseInWindow(window->getSDLWindow(), x, y);
        SDL_PumpEvents();
    }

    void button(bool down, int x, int y)
    {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        // SDL copies the event into its queue, so the local may go; nothing reaches the tree until
        // pass() pumps and runs a step.
        SDL_PushEvent(&e);
    }

    // One pass of the main loop: events, then one step.
    void pass()
    {
        window->pumpEvents();
        GuiManager::updateFrame();
    }

    KWindowSDL* window = nullptr;
    GuiManager* manager = nullptr;
    RecordingScreen screen;
};

TEST_F(GuiManagerMouseTest, APressAndReleaseInOneStepReachTheTreeInTwoSteps)
{
    // The pointer is put in place a step earlier, so that the press does not coincide with a move.
    moveTo(100, 120);
    pass();
    button(true, 100, 120);
    button(false, 100, 120);
    pass();
    // Both events were queued before this step, yet only the press comes through; the release is
    // kept for the next one, so a quick click is not lost.
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"down 100,120"}));
    pass();
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"down 100,120", "up 100,120"}));
    EXPECT_EQ(manager->getMouseX(), 100);
    EXPECT_EQ(manager->getMouseY(), 120);
}

TEST_F(GuiManagerMouseTest, MovingWithTheButtonHeldDrags)
{
    moveTo(50, 50);
    pass();
    button(true, 50, 50);
    pass();
    moveTo(80, 60);
    pass();
    // The same spot again: the button is still held, but nothing has moved, so the recorder adds
    // no second drag.
    moveTo(80, 60);
    pass();
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"down 50,50", "drag 80,60"}))
        << "a drag is sent each step, marked moved only when the pointer moved";
}

TEST_F(GuiManagerMouseTest, ScreenToVirtualTruncatesFirst)
{
    // Both fractions lie above one half, so rounding would give 11 and 21 instead.
    EXPECT_EQ(manager->screenToVirtualX(10.9), 10);
    EXPECT_EQ(manager->screenToVirtualY(20.99), 20);
}

} // namespace
