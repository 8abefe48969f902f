// The first screen fits whatever display mode the game opens with.
#include "framework/manager/gui_manager.h"

#include "framework/ui/window.h"
#include "gameplay/settings/options.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(SmallScreen, TheWelcomePanelLiesWithinTheScreen)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    Options::instance()->setRunningDisplay(800, 600, true);
    GuiManager::init("");
    GuiManager* manager = GuiManager::instance();
    for (int i = 0; i < 3; ++i) {
        GuiManager::updateFrame();
        GuiManager::renderFrame();
    }
    OGUI::Window* welcome = manager->findWindow("welcome");
    ASSERT_NE(welcome, nullptr);
    ASSERT_FALSE(welcome->children().empty());
    OGUI::Window* panel = welcome->children().front();
    EXPECT_GE(panel->getScreenTop(), 0);
    EXPECT_LE(panel->getScreenBottom(), manager->getScreenHeight());
    EXPECT_GE(panel->getScreenLeft(), 0);
    EXPECT_LE(panel->getScreenRight(), manager->getScreenWidth());
    GuiManager::shutdown();
}

} // namespace
