/*
 * Helpers for dialogs: one darkens the screen behind a window in step with its alpha, the other
 * pins a child at a pixel position.
 */
#include "screens/dialog_rules.h"

#include "framework/gfx/shape_drawer.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/window.h"

namespace dialog_rules {

void dimScreen(const OGUI::Window& window, double fraction)
{
    if (!GuiManager::exists())
        return;
    // The two factors multiply: fraction 0.75 on a half-faded window darkens by 0.375.
    const GuiManager* manager = GuiManager::instance();
    ShapeDrawer::instance()->fillRect(0, 0, manager->getScreenWidth(), manager->getScreenHeight(), 0, 0, 0,
                                      fraction * window.getEffectiveAlpha());
}

void placeAbsolute(OGUI::Window& child, int horizontalAnchor, int verticalAnchor, int marginX, int marginY)
{
    // Cleared so that the margins count as pixels.
    child.setRelativePositionFlags(false, false);
    child.setRelativeSizeFlags(false, false);
    child.setAnchors(horizontalAnchor, verticalAnchor);
    child.setMargin(marginX, marginY);
}

} // namespace dialog_rules
