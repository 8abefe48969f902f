// The endurance menu's buttons and presses: a mode's picture opens the panel, a press
// beside the open panel closes it, and Back leads to the main menu.
#include "backend/kptk.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/ui/transition.h"
#include "gameplay/records/game_mode.h"
#include "screens/endurance/endurance_menu.h"
#include "screens/endurance/endurance_menu_parts.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

namespace {

// The panel comes and goes faster than a screen.
constexpr double kPanelSeconds = 0.2;

} // namespace

void EnduranceMenu::buttonClicked(OGUI::Window* sender)
{
    if (!sender)
        return;
    if (sender == &parts_->backButton) {
        goBack();
        return;
    }
    for (const EnduranceModeInfo& info : kEnduranceModes) {
        if (sender == &slot(info.mode).button) {
            openPanel(info.mode);
            return;
        }
    }
}

void EnduranceMenu::goBack()
{
    OGUI::Window* mainMenu = findScreen(screen_names::kMainMenu);
    if (!mainMenu) {
        KPTK::logText("EnduranceMenu: there is no main menu to go back to; the endurance menu stays");
        return;
    }
    setTransition(screen_transitions::fadeToBlack(screen_transitions::kScreenSeconds));
    setKeepFocus(false);
    // Replacing the main menu's own fade-out brings it back even when it was still
    // leaving from opening this menu.
    mainMenu->setTransition(screen_transitions::alphaIn(screen_transitions::kScreenSeconds));
    mainMenu->setKeepFocus(true);
    raiseScreen(screen_names::kMainMenu);
}

void EnduranceMenu::openPanel(EnduranceMode mode)
{
    PlayLevelWindow& panel = parts_->playLevelPanel;
    panel.setMode(static_cast<int>(GameMode::Endurance));
    panel.setLevelFile(enduranceMode(mode).levelFile);
    panel.setVisible(true);
    panel.setKeepFocus(true);
    panel.setTransition(screen_transitions::alphaIn(kPanelSeconds));
}

void EnduranceMenu::mouseDown(int x, int y, int button)
{
    PlayLevelWindow& panel = parts_->playLevelPanel;
    const int localX = parentToLocalX(x);
    const int localY = parentToLocalY(y);
    if (panel.isVisible() && !panel.getTransition() && !panel.containsPoint(localX, localY))
        panel.close();
    OGUI::FancyWindow::mouseDown(x, y, button);
}

void EnduranceMenu::onShow()
{
    // A panel left up when a level started (it went with the menu) must not come
    // back with it, nor keep the keyboard while hidden.
    PlayLevelWindow& panel = parts_->playLevelPanel;
    panel.setTransition(nullptr);
    panel.setVisible(false);
    panel.setKeepFocus(false);
    OGUI::FancyWindow::onShow();
}

void EnduranceMenu::draw()
{
    if (!isVisible())
        return;
    ShapeDrawer::instance()->fillRect(getScreenLeft(), getScreenTop(), getScreenRight(), getScreenBottom(), 0, 0, 0,
                                      getEffectiveAlpha());
    OGUI::FancyWindow::draw();
}
