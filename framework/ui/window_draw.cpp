// Drawing the tree: children back to front, then the cover around a window that
// does not fill the screen, the overlay hook and the transition's overlay.
#include "framework/ui/window.h"

#include "framework/gfx/shape_drawer.h"
#include "framework/ui/transition.h"
#include "framework/ui/window_host.h"

namespace OGUI {

void Window::draw()
{
    // A window shown during the frame is first drawn after its next update.
    if (!visible_ || !visibleAtFrameStart_)
        return;
    for (const ChildRef& ref : backToFront()) {
        if (!stillChild(ref))
            continue;
        Window* child = ref.window;
        if (child->visible_ && child->visibleAtFrameStart_ && child->drawn_)
            child->draw();
    }
    drawAfterChildren();

    const int screenWidth = host()->screenWidth();
    const int screenHeight = host()->screenHeight();
    if (coverScreen_ && (getWidth() < screenWidth || getHeight() < screenHeight)) {
        // The application's default clear colour is black.
        ShapeDrawer::instance()->fillFrame(0, 0, screenWidth, screenHeight, getScreenLeft(), getScreenTop(),
                                           getScreenRight(), getScreenBottom(), 0, 0, 0, getEffectiveAlpha());
    }
    drawOverlay();
    if (transition_)
        transition_->drawOverlay();
}

void Window::drawAfterChildren()
{
}
void Window::drawOverlay()
{
}

} // namespace OGUI
