#include "screens/game_setup.h"

#include "backend/kmisc_tools.h"
#include "backend/kptk.h"
#include "framework/manager/gui_manager.h"
#include "gameplay/play/game_window.h"
#include "gameplay/settings/cheats.h"
#include "online/ads/splash_addresses.h"
#include "online/store/ostrel_steamworks.h"
#include "platform/steam_api.h"
#include "screens/endurance/endurance_menu.h"
#include "screens/gallery/entity_gallery.h"
#include "screens/game_services.h"
#include "screens/level_select/level_select.h"
#include "screens/online/splash_ad_window.h"
#include "screens/options/cheats_window.h"
#include "screens/options/controls_window.h"
#include "screens/options/display_confirm_window.h"
#include "screens/options/display_window.h"
#include "screens/options/options_window.h"
#include "screens/options/sound_window.h"
#include "screens/players/change_player_window.h"
#include "screens/players/delete_player_window.h"
#include "screens/players/enter_name_window.h"
#include "screens/results/comic_window.h"
#include "screens/results/credits_window.h"
#include "screens/results/failure_window.h"
#include "screens/results/game_paused.h"
#include "screens/results/victory_window.h"
#include "screens/screen_names.h"
#include "screens/screen_registry.h"
#include "screens/screen_transitions.h"
#include "screens/start/confirm_exit_window.h"
#include "screens/start/logo_screens.h"
#include "screens/start/main_menu.h"

#include <SDL.h>

#include <string>

namespace {

// An address a splash advertisement asked to open when the game exits.
std::string pendingUrl;
// How long the game waits after handing the address over before it goes on closing.
constexpr Uint32 kBrowserStartMs = 2000;

OGUI::OstrelSteamworks* storeClient()
{
    return GuiManager::exists() ? GuiManager::instance()->getSteam() : nullptr;
}

// The store's statistics count what the goo ate in every level.
void countEatenInTheStore(GameWindow& play)
{
    play.getEatenEntities()->setEatenCounter([](int eaten, int cats) {
        if (OGUI::OstrelSteamworks* store = storeClient()) {
            store->addEaten(eaten);
            store->addCatsEaten(cats);
        }
    });
}

// The store's overlay covers the game; while it is up the level pauses.
void pauseUnderTheStoreOverlay(GameWindow& play)
{
    play.setOverlayQuery([] {
        OGUI::OstrelSteamworks* store = storeClient();
        return store && store->isOverlayActive();
    });
}

template <class T, class... Args> T* build(Args&&... args)
{
    T* screen = ScreenRegistry::instance().add(std::make_unique<T>(std::forward<Args>(args)...));
    if (screen)
        traceServiceStep(("make screen " + screen->getName()).c_str());
    return screen;
}

// Every screen once, hidden, in the order of the registry; each later one lies in
// front of the earlier ones. The gallery reads the play screen's eaten records, so the
// play screen comes first.
void buildScreens()
{
    build<LogoScreens>();
    build<MainMenu>();
    GameWindow* play = build<GameWindow>();
    countEatenInTheStore(*play);
    pauseUnderTheStoreOverlay(*play);
    build<LevelSelect>();
    build<GamePaused>();
    build<SplashAdWindow>();
    build<ComicWindow>();
    build<CreditsWindow>();
    build<VictoryWindow>();
    build<FailureWindow>();
    build<EntityGallery>(play->getEatenEntities());
    build<OptionsWindow>();
    build<DisplayWindow>();
    build<SoundWindow>();
    build<ControlsWindow>();
    build<CheatsWindow>();
    build<DisplayConfirmWindow>();
    build<EnduranceMenu>();
    build<EnterNameWindow>();
    build<ChangePlayerWindow>();
    build<DeletePlayerWindow>();
    build<ConfirmExitWindow>();
    for (OGUI::Window* screen : ScreenRegistry::instance().screens())
        GuiManager::instance()->addWindow(screen);
}

// The logo screens come up at once and start their sequence as they show.
void showTheLogo()
{
    if (OGUI::Window* logo = ScreenRegistry::instance().find(screen_names::kLogo))
        logo->setTransition(screen_transitions::showAtOnce());
}

} // namespace

void setUpGame()
{
    startServicesBeforeManager();
    traceServiceStep("make application manager");
    GuiManager::instance();
    startServicesAfterManager();
    buildScreens();
    showTheLogo();
    GuiManager::instance()->cacheSpecialWindows();
}

void tearDownGame()
{
    saveTheGame();
    deleteScreens();
    stopServices();
    openPendingUrl();
    traceServiceStep("shut down store client");
    SteamAPI_Shutdown();
}

void deleteScreens()
{
    for (const std::string& name : ScreenRegistry::shutdownOrder()) {
        if (ScreenRegistry::instance().find(name))
            traceServiceStep(("delete screen " + name).c_str());
    }
    ScreenRegistry::instance().deleteAll();
}

void passEventToCheats(const OGUI::Event* event)
{
    // Events before the set-up or after the teardown have no cheats to reach.
    if (event && Cheats::exists())
        Cheats::instance()->onKeyEvent(*event);
}

bool setPendingUrl(const std::string& url)
{
    // The link came from the network and goes to the system's opener, so nothing but
    // a web address is let through; a refused one leaves an earlier choice as it was.
    if (!isAcceptableLink(url)) {
        KPTK::logText("Splash advertisement: a link of %zu characters is not a web address and is not opened",
                      url.size());
        return false;
    }
    pendingUrl = url;
    return true;
}

// The system's opener gets the address as one argument, never through a shell; the
// pause gives the browser time to start before the process is gone.
void openPendingUrl()
{
    if (pendingUrl.empty())
        return;
    const std::string url = pendingUrl;
    pendingUrl.clear();
    KMiscTools::openURL(url.c_str());
    SDL_Delay(kBrowserStartMs);
}
