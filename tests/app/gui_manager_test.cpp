#include "framework/manager/gui_manager.h"

#include "backend/kwindow_sdl.h"
#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"
#include "framework/ui/label.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/transition.h"
#include "framework/ui/window.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/settings/options.h"
#include "online/ads/splash_ads.h"
#include "tests/support/log_capture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The game started headless as the entry starts it, and shut down at the end.
class GuiManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        window = GuiManager::init("");
        ASSERT_NE(window, nullptr);
        manager = GuiManager::instance();
    }

    void TearDown() override
    {
        if (GuiManager::exists())
            GuiManager::shutdown();
    }

    void pushKey(SDL_Scancode code, bool down)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }

    Uint32 pixelAt(int x, int y)
    {
        SDL_Renderer* renderer = window->getRenderer();
        Uint32 pixel = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return pixel;
    }

    KWindowSDL* window = nullptr;
    GuiManager* manager = nullptr;
};

class RecordingWindow : public OGUI::Window {
public:
    RecordingWindow(std::vector<std::string>& log, std::string name) : log_(log) { setName(name); }
    void setTransition(OGUI::Transition* t) override
    {
        log_.push_back(getName());
        OGUI::Window::setTransition(t);
    }

private:
    std::vector<std::string>& log_;
};

TEST_F(GuiManagerTest, StartUpBuildsTheRootWithOverlaysFirstAndThePlayScreen)
{
    EXPECT_EQ(KWindowSDL::current, window);
    EXPECT_TRUE(GuiManager::loadingFinished);
    OGUI::Window* root = manager->getRoot();
    ASSERT_GE(root->children().size(), 3u);
    // The overlays stay in front of every screen (the front of the list is drawn last).
    const auto& children = root->children();
    const auto at = [&](const OGUI::Window* w) { return std::find(children.begin(), children.end(), w) - children.begin(); };
    EXPECT_LT(at(manager->getFpsLabel()), at(manager->getGameWindow()));
    EXPECT_FALSE(manager->getFpsLabel()->isVisible());
    EXPECT_EQ(manager->getGameWindow(), manager->findWindow("gamewindow"));
    EXPECT_NE(manager->getGameWindow(), nullptr);
    EXPECT_EQ(manager->findWindow("nosuchscreen"), nullptr);
    EXPECT_EQ(manager->getScreenWidth(), 1024);
    EXPECT_EQ(manager->getScreenHeight(), 768);
    EXPECT_TRUE(window->isFixedStep());
    EXPECT_EQ(window->getFixedStepMs(), 16);
    EXPECT_EQ(window->getMaxUpdatesPerRender(), 1);
}

TEST(GuiManagerStartUp, LoadsEveryShippedImageMapWithoutAMissingPicture)
{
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

TEST_F(GuiManagerTest, QueuedTransitionsAttachInQueueOrderAtTheNextUpdate)
{
    std::vector<std::string> attached;
    RecordingWindow a(attached, "a"), b(attached, "b");
    manager->queueTransition(new OGUI::Transition, &b);
    manager->queueTransition(new OGUI::Transition, &a);
    EXPECT_TRUE(attached.empty());
    GuiManager::updateFrame();
    EXPECT_EQ(attached, (std::vector<std::string>{"b", "a"}));
}

TEST_F(GuiManagerTest, ShuttingDownWithQueuedChainsFreesEveryTransitionOnce)
{
    OGUI::Window* play = manager->getGameWindow();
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

TEST_F(GuiManagerTest, TheMessageBoxShowsExactlyWhileItHasText)
{
    OGUI::Window* box = manager->getMessageBox();
    GuiManager::updateFrame();
    EXPECT_FALSE(box->isVisible());
    manager->setMessage("Saving failed");
    GuiManager::updateFrame();
    EXPECT_TRUE(box->isVisible());
    manager->setMessage("");
    GuiManager::updateFrame();
    EXPECT_FALSE(box->isVisible());
}

TEST_F(GuiManagerTest, AClearRequestLastsOneUpdate)
{
    // With no screen showing, nothing asks again during the update.
    manager->findWindow("welcome")->setVisible(false);
    manager->setClearColour(1, 0, 0);
    EXPECT_TRUE(manager->isClearRequested());
    GuiManager::updateFrame();
    EXPECT_FALSE(manager->isClearRequested());
}

TEST_F(GuiManagerTest, RenderClearsOnlyWhenAsked)
{
    SDL_Renderer* renderer = window->getRenderer();
    SDL_SetRenderDrawColor(renderer, 0, 255, 0, 255);
    SDL_RenderClear(renderer);
    GuiManager::renderFrame();
    EXPECT_EQ(pixelAt(5, 5), 0xFF00FF00u) << "no clear requested: the old frame stays";

    manager->setClearColour(0, 0, 1);
    GuiManager::renderFrame();
    EXPECT_EQ(pixelAt(5, 5), 0xFF0000FFu);
}

TEST_F(GuiManagerTest, TabAndOneTogglesTheFrameRateLabel)
{
    OGUI::Label* label = manager->getFpsLabel();
    pushKey(SDL_SCANCODE_1, true);
    pushKey(SDL_SCANCODE_1, false);
    window->pumpEvents();
    EXPECT_FALSE(label->isVisible()) << "1 alone does nothing";

    pushKey(SDL_SCANCODE_TAB, true);
    pushKey(SDL_SCANCODE_1, true);
    window->pumpEvents();
    EXPECT_TRUE(label->isVisible());
    GuiManager::updateFrame();
    EXPECT_FALSE(label->getText().empty()) << "a visible label shows the frame rate";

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
    pushKey(SDL_SCANCODE_TAB, true);
    pushKey(SDL_SCANCODE_1, true);
    window->pumpEvents();
    EXPECT_FALSE(label->isVisible());
}

} // namespace
