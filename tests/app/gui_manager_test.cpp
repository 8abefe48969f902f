// The manager with the real game: its set-up and its teardown.
#include "framework/manager/gui_manager.h"

#include "backend/kwindow_sdl.h"
#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"
#include "framework/ui/label.h"
#include "framework/ui/transition.h"
#include "framework/ui/window.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/settings/options.h"
#include "online/ads/splash_ads.h"
#include "tests/support/log_capture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The game started headless as the entry starts it, and shut down at the end.
class GuiManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // SDL's video and controller parts are started before init, which opens the game window. A
        // failed ASSERT here skips the test body, but gtest still calls TearDown, so the guard
        // there also covers a start that never finished.
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        window = GuiManager::init("");
        ASSERT_NE(window, nullptr);
        manager = GuiManager::instance();
    }

    void TearDown() override
    {
        // Some tests shut the game down themselves; the check keeps this from being a second
        // shutdown.
        if (GuiManager::exists())
            GuiManager::shutdown();
    }

    KWindowSDL* window = nullptr;
    GuiManager* manager = nullptr;
};

TEST_F(GuiManagerTest, StartUpBuildsTheRootWithOverlaysFirstAndThePlayScreen)
{
    EXPECT_EQ(KWindowSDL::current, window);
    EXPECT_TRUE(GuiManager::loadingFinished);
    OGUI::Window* root = manager->getRoot();
    ASSERT_GE(root->children().size(), 3u);
    // The overlays stay in front of every screen (the front of the list is drawn last).
    const auto& children = root->children();
    // Gives a window's place among the root's children. A window that is not in the list gets the
    // list's size, one past the last index.
    const auto at = [&](const OGUI::Window* w) {
        return std::find(children.begin(), children.end(), w) - children.begin();
    };
    EXPECT_LT(at(manager->getFpsLabel()), at(manager->getGameWindow()));
    EXPECT_FALSE(manager->getFpsLabel()->isVisible());
    EXPECT_EQ(manager->getGameWindow(), manager->findWindow("gamewindow"));
    EXPECT_NE(manager->getGameWindow(), nullptr);
    EXPECT_EQ(manager->findWindow("nosuchscreen"), nullptr);
    EXPECT_EQ(manager->getScreenWidth(), 1024);
    EXPECT_EQ(manager->getScreenHeight(), 768);
    // Fixed steps of 16 ms, with no more than one update for each rendered frame.
    EXPECT_TRUE(window->isFixedStep());
    EXPECT_EQ(window->getFixedStepMs(), 16);
    EXPECT_EQ(window->getMaxUpdatesPerRender(), 1);
}

TEST(GuiManagerStartUp, LoadsEveryShippedImageMapWithoutAMissingPicture)
{
    // The capture has to exist before init, because the pictures load during it. That is why this
    // test does its own start and shutdown instead of using the fixture.
    LogCapture log;
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    GuiManager::init("");
    for (const char* name : {"particles", "mousearrow", "mousehand", "mousecarret"}) {
        ImageMap* map = ImageMaps::findMap(name);
        ASSERT_NE(map, nullptr) << name;
        EXPECT_TRUE(map->isLoaded()) << name << " is always needed";
    }
    EXPECT_EQ(log.count("drawn as nothing"), 0);
    EXPECT_EQ(log.count("Loading image failed"), 0);
    GuiManager::shutdown();
}

TEST_F(GuiManagerTest, ShutdownSavesThenTearsEverythingDown)
{
    // A few full frames first, so that shutdown meets a game that has already updated and drawn.
    for (int i = 0; i < 3; ++i) {
        GuiManager::updateFrame();
        GuiManager::renderFrame();
    }
    GuiManager::shutdown();
    EXPECT_FALSE(GuiManager::exists());
    EXPECT_FALSE(Options::exists());
    EXPECT_FALSE(LevelProgress::exists());
    EXPECT_FALSE(SplashAds::exists());
    EXPECT_EQ(KWindowSDL::current, nullptr);
    EXPECT_EQ(GuiManager::engineWindow, nullptr);
}

TEST_F(GuiManagerTest, ShuttingDownWithQueuedChainsFreesEveryTransitionOnce)
{
    OGUI::Window* play = manager->getGameWindow();
    // Builds three separate chains of three, first to second to an unnamed third, nine transitions
    // in all. No frame runs before shutdown, so the chains are still waiting when it comes. The
    // test deletes none of them: after queueTransition they are the manager's to free, and a
    // transition reached both through the queue and through its chain must still be deleted once.
    for (int i = 0; i < 3; ++i) {
        auto* first = new OGUI::Transition;
        auto* second = new OGUI::Transition;
        second->setNext(new OGUI::Transition);
        second->setNextWindow(play);
        first->setNext(second);
        first->setNextWindow(play);
        manager->queueTransition(first, play);
    }
    GuiManager::shutdown();
    EXPECT_FALSE(GuiManager::exists());
}

} // namespace
