/*
 * Starts, saves and destroys the shared services in a fixed order, reporting each step to an
 * optional hook just before it is taken. Start-up comes in two halves because the application
 * manager is made between them. Saving goes through the same services and the play screen, so it
 * must run before the screens are deleted and the services stopped. Destruction ends with the
 * application manager.
 */
#include "screens/game_services.h"

#include "framework/manager/gui_manager.h"
#include "framework/ui/input.h"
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
#include "online/web/http_requests.h"
#include "platform/steam_api.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"

#include <utility>

namespace {

// The hook lives in a function-local static, built on first use, so setting it or tracing a step
// works however early it happens in the program's start.
std::function<void(const char*)>& traceHook()
{
    static std::function<void(const char*)> hook;
    return hook;
}

} // namespace

void traceServiceStep(const char* what)
{
    // Calling an empty std::function throws std::bad_function_call, so without this test every
    // step would fail while no hook is set.
    if (traceHook())
        traceHook()(what);
}

void setServiceTrace(std::function<void(const char*)> hook)
{
    traceHook() = std::move(hook);
}

void startServicesBeforeManager()
{
    // The game runs without the store client, so the answer is not needed.
    traceServiceStep("make store client");
    SteamAPI_Init();
    traceServiceStep("make engine window");
    GuiManager::createEngineWindow();
    traceServiceStep("make DisplayModeList");
    DisplayModeList::instance();
    traceServiceStep("make Options");
    Options::instance();
    traceServiceStep("make Cheats");
    Cheats::instance();
    traceServiceStep("make SplashAds");
    SplashAds::instance();
}

void startServicesAfterManager()
{
    traceServiceStep("make LevelProgress");
    LevelProgress::instance();
    traceServiceStep("make IntroLoop");
    IntroLoop::instance()->play();
    // The world looks its sounds up in the bank that installs itself, from the screens on.
    traceServiceStep("make SoundBank");
    SoundBank::instance();
    // The options were made in the first half of the start, so the controller setting can be read
    // here; with it off no controller is opened.
    if (Options::instance()->isJoystickOn()) {
        traceServiceStep("open game controller");
        Input::instance()->openController(0);
    }
}

void saveTheGame()
{
    traceServiceStep("save Options");
    Options::instance()->save();
    // With no play screen there are no eaten records to reach, so only that save is skipped and
    // the other three still run.
    if (auto* play = findScreenAs<GameWindow>(screen_names::kGame)) {
        traceServiceStep("save EatenEntities");
        play->getEatenEntities()->save();
    }
    traceServiceStep("save LevelProgress");
    LevelProgress::instance()->save();
    traceServiceStep("save PlayerProfiles");
    PlayerProfiles::instance()->save();
}

void stopServices()
{
    traceServiceStep("destroy HttpRequests");
    HttpRequests::destroy();
    traceServiceStep("destroy PlayerProfiles");
    PlayerProfiles::destroy();
    traceServiceStep("destroy Options");
    Options::destroy();
    traceServiceStep("destroy Cheats");
    Cheats::destroy();
    traceServiceStep("destroy DisplayModeList");
    DisplayModeList::destroy();
    traceServiceStep("destroy LevelCatalogue");
    LevelCatalogue::destroy();
    traceServiceStep("destroy LevelProgress");
    LevelProgress::destroy();
    traceServiceStep("destroy SizeUnits");
    SizeUnits::destroy();
    traceServiceStep("destroy MusicSystem");
    MusicSystem::destroy();
    traceServiceStep("destroy IntroLoop");
    IntroLoop::destroy();
    traceServiceStep("destroy SoundBank");
    SoundBank::destroy();
    traceServiceStep("destroy SplashAds");
    SplashAds::destroy();
    traceServiceStep("destroy application manager");
    GuiManager::destroyInstance();
}
