// A saved display mode the machine cannot open: the game falls back once to the
// default mode and must come back with every part of SDL it had started.
#include "framework/manager/gui_manager.h"

#include "backend/kwindow_sdl.h"
#include "gameplay/settings/options.h"
#include "tests/support/log_capture.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(WindowFallback, AnUnopenableModeFallsBackAndKeepsSdlRunning)
{
    LogCapture log;
    const Uint32 started = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
    ASSERT_EQ(SDL_Init(started), 0) << SDL_GetError();
    // Larger than any window SDL will make.
    Options::instance()->setRunningDisplay(30000, 30000, true);

    GuiManager::init("");
    GuiManager* manager = GuiManager::instance();

    EXPECT_TRUE(log.contains("Window could not be created!"));
    EXPECT_FALSE(manager->hasNoWindow());
    EXPECT_EQ(manager->getScreenWidth(), 1024);
    EXPECT_EQ(manager->getScreenHeight(), 768);
    ASSERT_NE(KWindowSDL::current, nullptr);
    EXPECT_NE(KWindowSDL::current->getRenderer(), nullptr);
    EXPECT_EQ(SDL_WasInit(started), started) << "controllers and video still started";

    GuiManager::updateFrame();
    GuiManager::renderFrame();
    GuiManager::shutdown();
}

} // namespace
