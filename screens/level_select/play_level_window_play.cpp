// Play: the level is loaded first, and only a level that loaded takes the player off
// the menu, so a missing level file leaves them on the panel with a notice.
#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/ui/transition.h"
#include "gameplay/play/game_window.h"
#include "screens/level_select/play_level_window.h"
#include "screens/level_select/play_level_window_parts.h"
#include "screens/level_start.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

namespace {

// The menu's fade covers the play screen as it comes up behind it.
constexpr double kMenuFadeSeconds = 0.3;

} // namespace

void PlayLevelWindow::play()
{
    Parts& p = *parts_;
    if (p.levelFile.empty())
        return;
    OGUI::Window* menu = menuBehind();
    if (!menu)
        return;
    // A second click while the menu already fades, or before the panel has settled,
    // would load the level again under the one starting.
    if (isBusy() || menu->isBusy()) {
        KPTK::logText("PlayLevelWindow: Play ignored while the panel or its menu is moving");
        return;
    }
    p.notice.setText("");
    auto* game = findScreenAs<GameWindow>(GameWindow::kName);
    if (!game || !startLevel(*game, p.levelFile, p.mode)) {
        KPTK::logText("PlayLevelWindow: the level \"%s\" could not be started; the panel stays", p.levelFile.c_str());
        p.notice.setText(StringTable::instance()->get("playfailed"));
        return;
    }
    leaveMenu(*menu);
}

OGUI::Window* PlayLevelWindow::menuBehind() const
{
    const char* name = parts_->mode == GameMode::Endurance ? screen_names::kEndurance : screen_names::kLevelSelect;
    OGUI::Window* menu = findScreen(name);
    if (!menu)
        KPTK::logText("PlayLevelWindow: no menu \"%s\" to leave; Play does nothing", name);
    return menu;
}

// The panel goes with its menu rather than fading on its own.
void PlayLevelWindow::leaveMenu(OGUI::Window& menu)
{
    raiseScreen(menu.getName());
    menu.setTransition(screen_transitions::alphaOut(kMenuFadeSeconds));
    menu.setKeepFocus(false);
}
