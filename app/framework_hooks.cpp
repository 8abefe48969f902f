/*
 * Registers the callbacks through which the framework's input, image and cursor code asks the
 * application about window activity, settings and the drawn cursor.
 */
#include "app/framework_hooks.h"

#include "app/gui_manager.h"
#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"
#include "framework/ui/input.h"
#include "framework/gfx/mouse_cursor.h"
#include "gameplay/gameplay_standins.h"

namespace {

MouseCursor* managerCursor()
{
    // Without a manager the result is null, which makes both hooks below do nothing.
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
    // The settings lambdas fetch Options on each call, so they hold no pointer that
    // Options::destroy() could leave dangling.
    Input::setJoystickQuery([] { return Options::instance()->isJoystickOn(); });
    ImageMaps::setProgressCallback(&GuiManager::drawLoadingBar);
    ImageMap::setNewGraphicsQuery([] { return Options::instance()->isUsingNewGraphics(); });
    MouseCursor::setCustomCursorQuery([] { return Options::instance()->isCustomCursor(); });
}
