// The desktop the settings ask in the game: the engine window's.
#include "gameplay/settings/desktop.h"

#include "backend/kwindow_sdl.h"
#include "framework/manager/gui_manager.h"
#include "gameplay/settings/display_mode_list.h"
#include "tests/support/log_capture.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// The expected size is asked from SDL directly, so the engine window's answers are checked against
// a separate source.
TEST(EngineDesktop, AnswersFromTheEngineWindow)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_DisplayMode desktopMode;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktopMode), 0) << SDL_GetError();
    GuiManager::createEngineWindow();

    Desktop& desktop = Desktop::current();
    EXPECT_EQ(desktop.width(), desktopMode.w);
    EXPECT_EQ(desktop.height(), desktopMode.h);
    // A window needs 30 pixels above it for the title bar. On a desktop 1080 high, 1050 still fits
    // and 1051 does not.
    EXPECT_TRUE(desktop.fitsWindow(desktopMode.w, desktopMode.h - 30));
    EXPECT_FALSE(desktop.fitsWindow(desktopMode.w, desktopMode.h - 29));
    EXPECT_EQ(DisplayModeList::instance()->desktopWidth(), desktopMode.w);
    EXPECT_FALSE(DisplayModeList::instance()->fullscreenModes().empty());

    // The list holds this desktop's modes, and deleting the window does not clear the static
    // pointer to it. Both must be reset, as the next test needs to run without an engine window.
    DisplayModeList::destroy();
    delete GuiManager::engineWindow;
    GuiManager::engineWindow = nullptr;
}

TEST(EngineDesktop, WithoutAnEngineWindowSaysSoAndStillGivesAMode)
{
    // The capture must be in place before instance(), because the desktop is asked while the list
    // is being made.
    LogCapture log;
    const DisplayModeList* list = DisplayModeList::instance();
    EXPECT_TRUE(log.contains("no engine window to ask"));
    EXPECT_EQ(log.count("no engine window to ask"), 1) << "said once, not at every question";
    ASSERT_EQ(list->fullscreenModes().size(), 1u);
    EXPECT_TRUE(list->hasMode(1024, 768, 32, false));
    DisplayModeList::destroy();
}

} // namespace
