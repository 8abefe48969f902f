/*
 * Runs the empty game: the engine window comes first, so a new manager adopts it, and teardown
 * destroys the manager.
 */
#include "framework/manager/game_host.h"

#include "framework/manager/gui_manager.h"

void GameHost::setUpGame()
{
    GuiManager::createEngineWindow();
    GuiManager::instance()->cacheSpecialWindows();
}

void GameHost::tearDownGame()
{
    GuiManager::destroyInstance();
}
