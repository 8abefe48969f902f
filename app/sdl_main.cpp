// The program's entry after the platform's own start-up.
#include "app/game_binding.h"
#include "app/main_loop.h"
#include "backend/kmisc_tools.h"
#include "backend/kptk.h"
#include "framework/manager/command_line.h"
#include "framework/manager/gui_manager.h"

#include <SDL.h>

int SDL_main(int argc, char** argv)
{
    // Nothing has been built yet, so this exit needs no shutdown().
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) < 0) {
        KPTK::logText("SDL could not initialize! SDL_Error: %s\n", SDL_GetError());
        return 1;
    }
    KMiscTools::initPaths();
    const std::string joined = joinArguments(argc, argv);
    // The host is registered before init() so that start-up can already reach the game.
    installGame();
    KWindowSDL* window = GuiManager::init(joined.c_str());
    // Read before shutdown(), which destroys the manager.
    const bool windowless = GuiManager::instance()->hasNoWindow();
    if (!windowless)
        runMainLoop(window);
    // Runs without a window too; only the exit code differs.
    GuiManager::shutdown();
    return windowless ? 1 : 0;
}
