/*
 * Leads from a level back to the level select or the endurance menu. Both ways find the menu first
 * and return false if it is missing; otherwise they stop the level, refresh the menu and only then
 * show it.
 */
#include "screens/results/back_to_menus.h"

#include "gameplay/play/game_window.h"
#include "screens/endurance/endurance_menu.h"
#include "screens/level_select/level_select.h"
#include "screens/level_start.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

namespace {

using screen_transitions::kScreenSeconds;

// The level stays loaded, stopped, until the next one replaces it.
void leaveLevel()
{
    if (auto* play = findScreenAs<GameWindow>(GameWindow::kName)) {
        play->setStopped(true);
        play->setKeepFocus(false);
        // A play screen that is hidden needs no fade, and one already in a transition keeps it.
        if (play->isVisible() && !play->getTransition())
            play->setTransition(screen_transitions::fadeToBlack(kScreenSeconds));
    }
    // Runs even when there is no play screen to stop.
    returnToMenuMusic();
}

void bringUp(OGUI::Window& menu)
{
    menu.setTransition(screen_transitions::fadeFromBlack(kScreenSeconds));
    menu.setKeepFocus(true);
    raiseScreen(menu.getName());
}

} // namespace

bool backToLevelSelect(const std::string& levelWon)
{
    auto* select = findScreenAs<LevelSelect>(screen_names::kLevelSelect);
    if (!select)
        return false;
    leaveLevel();
    select->refresh();
    // An empty name means no level was won, so the selection stays as refresh() left it.
    if (!levelWon.empty())
        select->selectLevelAfter(levelWon);
    bringUp(*select);
    return true;
}

bool backToEnduranceMenu()
{
    auto* menu = findScreenAs<EnduranceMenu>(screen_names::kEndurance);
    if (!menu)
        return false;
    leaveLevel();
    menu->refresh();
    bringUp(*menu);
    return true;
}

bool backToMenus(GameMode mode, const std::string& levelWon)
{
    return mode == GameMode::Endurance ? backToEnduranceMenu() : backToLevelSelect(levelWon);
}
