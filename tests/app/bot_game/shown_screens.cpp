/*
 * Walks the root's children in order and joins the visible, named ones into one line, adding a
 * suffix for what is open inside. A single screen that is still moving empties the whole answer,
 * not just its own part.
 */
#include "tests/app/bot_game/shown_screens.h"

#include "framework/manager/gui_manager.h"
#include "framework/ui/window.h"
#include "gameplay/play/game_window.h"
#include "screens/level_select/level_select.h"
#include "screens/level_select/play_level_window.h"
#include "screens/results/comic_window.h"

namespace {

// What is inside the screen that a script needs told apart; "" where nothing is.
// Null when that inside part is still moving.
const char* insideOf(const OGUI::Window& screen, std::string& detail)
{
    if (const auto* select = dynamic_cast<const LevelSelect*>(&screen)) {
        const PlayLevelWindow* panel = select->getPlayLevelPanel();
        if (panel && panel->isVisible()) {
            if (panel->isBusy())
                return nullptr;
            detail = "/panel";
        }
    } else if (const auto* comic = dynamic_cast<const ComicWindow*>(&screen)) {
        if (!comic->isSettled())
            return nullptr;
        // Page indexes count from 0 and the words from 1, so index 0 reads "/page1".
        detail = "/page" + std::to_string(comic->getPageIndex() + 1);
    } else if (const auto* play = dynamic_cast<const GameWindow*>(&screen)) {
        // The tip is tested first, so a waiting tip is never reported as play. A stopped or
        // decided level gets no suffix, just the screen's name.
        if (play->isTipWaiting())
            detail = "/tip";
        else if (!play->isStopped() && !play->isWon() && !play->isFailed())
            detail = "/play";
    }
    // Points into the caller's string, so it is valid only while that string is unchanged. An
    // empty text still counts as at rest; only null means moving.
    return detail.c_str();
}

} // namespace

std::string shownScreens()
{
    if (!GuiManager::exists() || !GuiManager::instance()->getRoot())
        return "";
    std::string shown;
    for (const OGUI::Window* screen : GuiManager::instance()->getRoot()->children()) {
        // Skipped before the busy test, so a hidden or nameless window in motion does not hold up
        // the answer.
        if (!screen->isVisible() || screen->getName().empty())
            continue;
        std::string detail;
        if (screen->isBusy() || !insideOf(*screen, detail))
            return "";
        shown += (shown.empty() ? "" : " ") + screen->getName() + detail;
    }
    return shown;
}
