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

std::function<void(const char*)>& traceHook()
{
    static std::function<void(const char*)> hook;
    return hook;
}

void trace(const char* what)
{
    if (traceHook())
        traceHook()(what);
}

} // namespace

void setServiceTrace(std::function<void(const char*)> hook)
{
    traceHook() = std::move(hook);
}

void startServicesBeforeManager()
{
    // The game runs without the store client, so the answer is not needed.
    trace("make store client");
    SteamAPI_Init();
    trace("make engine window");
    GuiManager::createEngineWindow();
    trace("make DisplayModeList");
    DisplayModeList::instance();
    trace("make Options");
    Options::instance();
    trace("make Cheats");
    Cheats::instance();
    trace("make SplashAds");
    SplashAds::instance();
}

void startServicesAfterManager()
{
    trace("make LevelProgress");
    LevelProgress::instance();
    trace("make IntroLoop");
    IntroLoop::instance()->play();
    // The world looks its sounds up in the bank that installs itself, from the screens on.
    trace("make SoundBank");
    SoundBank::instance();
    if (Options::instance()->isJoystickOn()) {
        trace("open game controller");
        Input::instance()->openController(0);
    }
}

void saveTheGame()
{
    trace("save Options");
    Options::instance()->save();
    if (auto* play = findScreenAs<GameWindow>(screen_names::kGame)) {
        trace("save EatenEntities");
        play->getEatenEntities()->save();
    }
    trace("save LevelProgress");
    LevelProgress::instance()->save();
    trace("save PlayerProfiles");
    PlayerProfiles::instance()->save();
}

void stopServices()
{
    trace("destroy HttpRequests");
    HttpRequests::destroy();
    trace("destroy PlayerProfiles");
    PlayerProfiles::destroy();
    trace("destroy Options");
    Options::destroy();
    trace("destroy Cheats");
    Cheats::destroy();
    trace("destroy DisplayModeList");
    DisplayModeList::destroy();
    trace("destroy LevelCatalogue");
    LevelCatalogue::destroy();
    trace("destroy LevelProgress");
    LevelProgress::destroy();
    trace("destroy SizeUnits");
    SizeUnits::destroy();
    trace("destroy MusicSystem");
    MusicSystem::destroy();
    trace("destroy IntroLoop");
    IntroLoop::destroy();
    trace("destroy SoundBank");
    SoundBank::destroy();
    trace("destroy SplashAds");
    SplashAds::destroy();
    trace("destroy application manager");
    GuiManager::destroyInstance();
}
