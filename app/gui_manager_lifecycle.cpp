// Start-up from the command line, and the ordered shutdown.
#include "app/gui_manager.h"

#include "backend/kmisc_tools.h"
#include "backend/kptk.h"
#include "app/command_line.h"
#include "app/framework_hooks.h"
#include "framework/core/app_flags.h"
#include "framework/data/paths.h"
#include "framework/core/random.h"
#include "framework/ui/transition.h"
#include "gameplay/gameplay_standins.h"
#include "online/online_standins.h"
#include "platform/steam_api.h"
#include "screens/game_setup.h"

#include <tinyxml.h>

#include <ctime>

KWindowSDL* GuiManager::init(const char* joinedArguments)
{
    // A std::string must not be built from a null pointer, so null becomes an empty line.
    const std::string line = joinedArguments ? joinedArguments : "";
    installFrameworkHooks();
    Random::srand(static_cast<uint32_t>(std::time(nullptr)));
    KMiscTools::initPaths();
    if (hasSwitch(line, "-verbose")) {
        const std::string log = Paths::instance()->userFolder() + "verboselog.txt";
        KPTK::enableLog(log.c_str(), "Glomworld", "1", false);
        verboseTrace = true;
    }
    // The driver, the mipmap flag and the XML whitespace rule are settled before setUpGame() so
    // that they already hold while the game is built.
    KPTK::setRenderDriver(chooseRenderDriver(line));
    if (hasSwitch(line, "-nomipmaps"))
        useMipmaps = false;
    // Element texts keep their spaces.
    TiXmlBase::SetCondenseWhiteSpace(false);
    setUpGame();
    return instance()->window;
}

// Saves first, while the singletons and the play screen still exist, then deletes the screens, the
// singletons and at last the manager.
void GuiManager::shutdown()
{
    // From here on, deleting a chain of transitions hands nothing to the queue.
    OGUI::Transition::setTearingDown(true);
    Options::instance()->save();
    // The play screen may not exist, and then there are no eaten entities to save.
    if (GameWindow* play = gameScreens().gameWindow)
        play->getEatenEntities()->save();
    LevelProgress::instance()->save();
    PlayerProfiles::instance()->save();

    deleteScreens();

    HttpRequests::destroy();
    PlayerProfiles::destroy();
    Options::destroy();
    // Cleared right after destroy(), as is the cheats pointer below, so teardown still to come
    // finds null and not a stale address.
    gameScreens().options = nullptr;
    Cheats::destroy();
    gameScreens().cheats = nullptr;
    DisplayModeList::destroy();
    LevelCatalogue::destroy();
    LevelProgress::destroy();
    SizeUnits::destroy();
    MusicSystem::destroy();
    IntroLoop::destroy();
    SoundBank::destroy();
    SplashAds::destroy();
    destroyInstance();

    // The address is opened once the game is gone; Steam closes last, so every step above still
    // runs with its API up.
    openPendingUrl();
    SteamAPI_Shutdown();
}
