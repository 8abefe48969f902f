/*
 * Wires the callbacks of the lower layers to the manager and the game host. The lambdas call
 * game() when they are asked, so a host set after the installation still answers.
 */
#include "framework/manager/framework_hooks.h"

#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"
#include "framework/gfx/mouse_cursor.h"
#include "framework/manager/game_host.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/input.h"

namespace {

MouseCursor* managerCursor()
{
    // instance() would create a manager, so exists() is tested first; without a manager, hiding
    // and showing do nothing.
    return GuiManager::exists() ? GuiManager::instance()->getMouseCursor() : nullptr;
}

void hideDrawnCursor()
{
    if (MouseCursor* cursor = managerCursor())
        cursor->hide();
}

void showDrawnCursor()
{
    if (MouseCursor* cursor = managerCursor())
        cursor->show();
}

} // namespace

void installFrameworkHooks()
{
    Input::setActiveQuery(&GuiManager::isWindowActive);
    Input::setCursorHooks(&hideDrawnCursor, &showDrawnCursor);
    Input::setJoystickQuery([] { return GuiManager::game().isJoystickOn(); });
    ImageMaps::setProgressCallback(&GuiManager::drawLoadingBar);
    ImageMap::setNewGraphicsQuery([] { return GuiManager::game().isUsingNewGraphics(); });
    MouseCursor::setCustomCursorQuery([] { return GuiManager::game().isCustomCursor(); });
}
