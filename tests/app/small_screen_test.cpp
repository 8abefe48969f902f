// The menus fit whatever display mode the game opens with, the smallest included.
#include "framework/manager/gui_manager.h"

#include "framework/core/frame_timer.h"
#include "framework/ui/window.h"
#include "gameplay/settings/options.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// A set step makes the run independent of the machine's speed: 500 steps of 0.01 advance the timer
// by 5.0 at most.
constexpr double kStep = 0.01;
// Longer than the logo's fade in, hold and fade out, and the menu's fade in.
constexpr int kStepsToTheMenu = 500;

// Right and bottom edges are exclusive, so a window may end exactly at the screen's width or
// height: an 800 wide menu at 0 passes on an 800 wide screen.
void expectWithinTheScreen(const OGUI::Window& window, const GuiManager& manager)
{
    SCOPED_TRACE(window.getName());
    EXPECT_GE(window.getScreenTop(), 0);
    EXPECT_LE(window.getScreenBottom(), manager.getScreenHeight());
    EXPECT_GE(window.getScreenLeft(), 0);
    EXPECT_LE(window.getScreenRight(), manager.getScreenWidth());
}

TEST(SmallScreen, TheMainMenuAndItsButtonsLieWithinTheScreen)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // Set before init, which opens the window in the mode the options hold.
    Options::instance()->setRunningDisplay(800, 600, true);
    GuiManager::init("");
    GuiManager* manager = GuiManager::instance();
    FrameTimer::instance()->setFixedStep(kStep);
    OGUI::Window* menu = manager->findWindow("mainmenu");
    ASSERT_NE(menu, nullptr);
    // Stops as soon as the menu is visible and its transition has gone, since positions are only
    // final then. The step limit turns a menu that never appears into a failed assertion below
    // instead of a hang.
    for (int i = 0; i < kStepsToTheMenu && !(menu->isVisible() && !menu->getTransition()); ++i) {
        GuiManager::updateFrame();
        GuiManager::renderFrame();
    }
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(manager->getScreenWidth(), 800);
    EXPECT_EQ(menu->getWidth(), 800) << "the small layout";
    expectWithinTheScreen(*menu, *manager);
    for (const OGUI::Window* child : menu->children()) {
        if (child->isVisible())
            expectWithinTheScreen(*child, *manager);
    }
    GuiManager::shutdown();
}

} // namespace
