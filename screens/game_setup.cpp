#include "screens/game_setup.h"

#include "backend/kmisc_tools.h"
#include "app/gui_manager.h"
#include "framework/ui/input.h"
#include "gameplay/gameplay_standins.h"
#include "online/online_standins.h"
#include "platform/steam_api.h"
#include "screens/welcome_screen.h"

#include <SDL.h>

#include <string>

namespace {
// An address a splash advertisement asked to open when the game exits.
std::string pendingUrl;
}

GameScreens& gameScreens()
{
    static GameScreens screens;
    return screens;
}

void setUpGame()
{
    SteamAPI_Init();
    GuiManager::createEngineWindow();
    DisplayModeList::instance();
    GameScreens& screens = gameScreens();
    screens.options = Options::instance();
    screens.cheats = Cheats::instance();
    SplashAds::instance();
    GuiManager* manager = GuiManager::instance();
    LevelProgress::instance();
    IntroLoop::instance()->play();
    if (Options::instance()->isJoystickOn())
        Input::instance()->openController(0);

    // Temporary: the play screen and a welcome panel are the only screens so far.
    screens.gameWindow = new GameWindow;
    screens.gameWindow->setName("gamewindow");
    screens.gameWindow->setVisible(false);
    manager->addWindow(screens.gameWindow);
    screens.welcome = new WelcomeScreen;
    manager->addWindow(screens.welcome);

    manager->cacheSpecialWindows();
}

void deleteScreens()
{
    GameScreens& screens = gameScreens();
    delete screens.gameWindow;
    screens.gameWindow = nullptr;
    delete screens.welcome;
    screens.welcome = nullptr;
}

void passEventToCheats(const OGUI::Event*) {}

void openPendingUrl()
{
    if (pendingUrl.empty())
        return;
    const std::string url = pendingUrl;
    KMiscTools::openURL(url.c_str());
    SDL_Delay(2000);
}
