#include "screens/game_setup.h"

#include "backend/kmisc_tools.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/input.h"
#include "framework/ui/transition.h"
#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "gameplay/audio/sound_bank.h"
#include "gameplay/play/game_window.h"
#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/player_profiles.h"
#include "gameplay/settings/cheats.h"
#include "gameplay/settings/display_mode_list.h"
#include "gameplay/settings/options.h"
#include "gameplay/size_units.h"
#include "online/ads/splash_ads.h"
#include "online/store/ostrel_steamworks.h"
#include "online/web/http_requests.h"
#include "platform/steam_api.h"
#include "screens/comic_stand_in.h"
#include "screens/failure_stand_in.h"
#include "screens/game_services.h"
#include "screens/pause_stand_in.h"
#include "screens/screen_registry.h"
#include "screens/victory_stand_in.h"
#include "screens/welcome_screen.h"

#include <SDL.h>

#include <string>

namespace {
// An address a splash advertisement asked to open when the game exits.
std::string pendingUrl;

// The store's statistics count what the goo ate in every level.
void countEatenInTheStore(GameWindow& play)
{
    play.getEatenEntities()->setEatenCounter([](int eaten, int cats) {
        OGUI::OstrelSteamworks* store = GuiManager::exists() ? GuiManager::instance()->getSteam() : nullptr;
        if (!store)
            return;
        store->addEaten(eaten);
        store->addCatsEaten(cats);
    });
}

// The store's overlay covers the game; while it is up the level pauses.
void pauseUnderTheStoreOverlay(GameWindow& play)
{
    play.setOverlayQuery([] {
        OGUI::OstrelSteamworks* store = GuiManager::exists() ? GuiManager::instance()->getSteam() : nullptr;
        return store && store->isOverlayActive();
    });
}

// Temporary: the play screen, stand-ins for the windows it hands its results to, and
// a welcome panel are the only screens so far. Each later screen lies in front of the
// earlier ones.
void buildScreens()
{
    ScreenRegistry& screens = ScreenRegistry::instance();
    GameWindow* play = screens.add(std::make_unique<GameWindow>());
    countEatenInTheStore(*play);
    pauseUnderTheStoreOverlay(*play);
    screens.add(std::make_unique<PauseStandIn>());
    screens.add(std::make_unique<ComicStandIn>());
    screens.add(std::make_unique<VictoryStandIn>());
    screens.add(std::make_unique<FailureStandIn>());
    screens.add(std::make_unique<WelcomeScreen>());
    for (OGUI::Window* screen : screens.screens())
        GuiManager::instance()->addWindow(screen);
    screens.find(WelcomeScreen::kName)->setVisible(true);
}

} // namespace

void setUpGame()
{
    startServicesBeforeManager();
    GuiManager::instance();
    startServicesAfterManager();
    buildScreens();
    GuiManager::instance()->cacheSpecialWindows();
}

void tearDownGame()
{
    saveTheGame();
    deleteScreens();
    stopServices();
    openPendingUrl();
    SteamAPI_Shutdown();
}

void deleteScreens()
{
    ScreenRegistry::instance().deleteAll();
}

void passEventToCheats(const OGUI::Event* event)
{
    // Events before the set-up or after the teardown have no cheats to reach.
    if (event && Cheats::exists())
        Cheats::instance()->onKeyEvent(*event);
}

void openPendingUrl()
{
    if (pendingUrl.empty())
        return;
    const std::string url = pendingUrl;
    KMiscTools::openURL(url.c_str());
    SDL_Delay(2000);
}
