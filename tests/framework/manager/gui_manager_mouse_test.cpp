// The pointer as the manager hands it to the window tree once per step: the button
// through the input manager's queue, the position from SDL's mouse state, seen by a
// screen in the root.
#include "framework/manager/gui_manager.h"

#include "backend/kwindow_sdl.h"
#include "framework/ui/window.h"
#include "tests/framework/manager/manager_fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Records what reaches it as "<call> x,y" in screen pixels.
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

    // Three screens wide and high around the screen: a call the manager sends from
    // outside the screen would land on it.
    void reachPastTheScreen()
    {
        setRelativeMargin(-1.0, -1.0);
        setRelativeSize(3.0, 3.0);
    }

    // The recorded calls of the named kinds only, in order.
    std::vector<std::string> only(std::initializer_list<const char*> kinds) const
    {
        std::vector<std::string> picked;
        for (const std::string& call : calls) {
            const std::string kind = call.substr(0, call.find(' '));
            if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
                picked.push_back(call);
        }
        return picked;
    }

    void mouseDown(int x, int y, int button) override
    {
        record("down", x, y);
        OGUI::Window::mouseDown(x, y, button);
    }
    void mouseUp(int x, int y, int button) override
    {
        record("up", x, y);
        OGUI::Window::mouseUp(x, y, button);
    }
    void mouseUpOutside(int x, int y, int button) override
    {
        record("upOutside", x, y);
        OGUI::Window::mouseUpOutside(x, y, button);
    }
    void mouseReleasedOver(int x, int y, int button) override
    {
        record("releasedOver", x, y);
        OGUI::Window::mouseReleasedOver(x, y, button);
    }
    // Sent every step the button is held; only a moved one is a step of the drag.
    void mouseDrag(int x, int y, int held, bool moved) override
    {
        if (moved)
            record("drag", x, y);
        OGUI::Window::mouseDrag(x, y, held, moved);
    }
    void mouseMove(int x, int y, int held, bool moved) override
    {
        if (moved)
            record("move", x, y);
        OGUI::Window::mouseMove(x, y, held, moved);
    }
    void mouseEnter(int x, int y, int held) override
    {
        record("enter", x, y);
        OGUI::Window::mouseEnter(x, y, held);
    }
    void mouseLeave(int x, int y, int held) override
    {
        record("leave", x, y);
        OGUI::Window::mouseLeave(x, y, held);
    }

    std::vector<std::string> calls;

private:
    void record(const char* call, int x, int y)
    {
        calls.push_back(std::string(call) + " " + std::to_string(x) + "," + std::to_string(y));
    }
};

using Calls = std::vector<std::string>;

class GuiManagerMouseTest : public ManagerTest {
protected:
    // SDL keeps the pointer inside the OS window; the window made larger than the
    // manager's screen lets it go past the screen's right and bottom edges, as a drag
    // that SDL follows out of the window does.
    static constexpr int kRoomOutside = 200;
    static constexpr int kOutsideX = kScreenWidth + 76;
    static constexpr int kOutsideY = kScreenHeight + 82;

    void SetUp() override
    {
        ManagerTest::SetUp();
        if (HasFatalFailure())
            return;
        SDL_SetWindowSize(window->getSDLWindow(), kScreenWidth + kRoomOutside, kScreenHeight + kRoomOutside);
        manager->addWindow(&screen);
        manager->raiseWindow("recorder");
        GuiManager::updateFrame();
    }

    void TearDown() override
    {
        if (GuiManager::exists())
            manager->getRoot()->removeChild(&screen);
        ManagerTest::TearDown();
    }

    void moveTo(int x, int y)
    {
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
        SDL_PushEvent(&e);
    }

    // One pass of the main loop: events, then one step.
    void pass()
    {
        window->pumpEvents();
        GuiManager::updateFrame();
    }

    // The pointer to (x, y), one step there, and what reached the screen forgotten.
    void settleAt(int x, int y)
    {
        moveTo(x, y);
        pass();
        screen.calls.clear();
    }

    OGUI::Window* root() const { return manager->getRoot(); }

    RecordingScreen screen;
};

TEST_F(GuiManagerMouseTest, APressAndReleaseInOneStepReachTheTreeInTwoSteps)
{
    moveTo(100, 120);
    pass();
    button(true, 100, 120);
    button(false, 100, 120);
    pass();
    EXPECT_EQ(screen.only({"down", "up"}), (Calls{"down 100,120"}));
    pass();
    EXPECT_EQ(screen.only({"down", "up"}), (Calls{"down 100,120", "up 100,120"}));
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
    moveTo(80, 60);
    pass();
    EXPECT_EQ(screen.only({"down", "drag"}), (Calls{"down 50,50", "drag 80,60"}))
        << "a drag is sent each step, marked moved only when the pointer moved";
}

TEST_F(GuiManagerMouseTest, APressOutsideTheScreenNeverReachesTheTree)
{
    // Released where it was pressed, or after dragging back onto the screen.
    struct Case {
        const char* name;
        int releaseX, releaseY;
    };
    const Case cases[] = {
        {"released outside", kOutsideX, 100},
        {"released inside", 300, 200},
    };
    screen.reachPastTheScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settleAt(kOutsideX, 100);
        button(true, kOutsideX, 100);
        pass();
        EXPECT_FALSE(root()->isPressed());
        moveTo(c.releaseX, c.releaseY);
        pass();
        button(false, c.releaseX, c.releaseY);
        pass();
        EXPECT_EQ(screen.only({"down", "up", "upOutside", "releasedOver", "drag"}), Calls{});
        EXPECT_FALSE(root()->isPressed());
    }
}

TEST_F(GuiManagerMouseTest, APressInsideReleasedOutsideIsAReleaseOutside)
{
    settleAt(100, 100);
    button(true, 100, 100);
    pass();
    moveTo(kOutsideX, 100);
    pass();
    button(false, kOutsideX, 100);
    pass();
    EXPECT_EQ(screen.only({"down", "up", "upOutside", "releasedOver", "drag"}),
              (Calls{"down 100,100", "drag " + std::to_string(kOutsideX) + ",100",
                     "upOutside " + std::to_string(kOutsideX) + ",100"}));
    EXPECT_FALSE(root()->isPressed());
}

TEST_F(GuiManagerMouseTest, LeavingTheScreenAndComingBackLeavesOnceAndEntersOnce)
{
    const std::string right = std::to_string(kOutsideX);
    const std::string below = std::to_string(kOutsideY);
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "dragging" : "moving");
        settleAt(100, 100);
        if (held) {
            button(true, 100, 100);
            pass();
        }
        moveTo(kOutsideX, 100);
        pass();
        EXPECT_FALSE(root()->isHovered());
        moveTo(kOutsideX, kOutsideY);
        pass();
        moveTo(500, kOutsideY);
        pass();
        moveTo(200, 200);
        pass();
        EXPECT_TRUE(root()->isHovered());
        EXPECT_EQ(screen.only({"enter", "leave"}), (Calls{"leave " + right + ",100", "enter 200,200"}));
        if (held) {
            EXPECT_EQ(screen.only({"drag"}), (Calls{"drag " + right + ",100", "drag " + right + "," + below,
                                                    "drag 500," + below, "drag 200,200"}))
                << "the drag goes on outside the screen";
            button(false, 200, 200);
            pass();
        }
    }
}

TEST_F(GuiManagerMouseTest, AMoveOutsideTheScreenIsNotSent)
{
    screen.reachPastTheScreen();
    settleAt(10, 10);
    for (const auto& [x, y] : {std::pair{100, 100}, {kOutsideX, 100}, {kOutsideX, kOutsideY}, {300, 300}}) {
        moveTo(x, y);
        pass();
    }
    EXPECT_EQ(screen.only({"move"}), (Calls{"move 100,100", "move 300,300"}));
}

TEST_F(GuiManagerMouseTest, ScreenToVirtualTruncatesFirst)
{
    EXPECT_EQ(manager->screenToVirtualX(10.9), 10);
    EXPECT_EQ(manager->screenToVirtualY(20.99), 20);
}

} // namespace
