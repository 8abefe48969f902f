// Keyboard focus and the routing of key and controller events to focused children.
#include "framework/ui/window.h"

namespace OGUI {

void Window::setFocus(bool f)
{
    if (!focused_ && f)
        onFocusGained();
    if (focused_ && !f) {
        if (!keepFocus_)
            onFocusLost();
        // A pinned window keeps its own focus but not its children's.
        for (const ChildRef& ref : backToFront())
            if (stillChild(ref))
                ref.window->setFocus(false);
    }
    if (f || !keepFocus_)
        focused_ = f;
}

bool Window::hasFocus() const
{
    return focused_;
}

void Window::setKeepFocus(bool k)
{
    keepFocus_ = k;
    setFocus(k);
}

bool Window::keepsFocus() const
{
    return keepFocus_;
}
void Window::onFocusGained()
{
}
void Window::onFocusLost()
{
}

void Window::handleEvent(const Event* e)
{
    // Every child focused at the start of the frame hears it, unless hidden or in a
    // transition.
    for (const ChildRef& ref : frontToBack()) {
        if (!stillChild(ref))
            continue;
        Window* child = ref.window;
        if (child->focusedAtFrameStart_ && child->isVisible() && !child->getTransition())
            child->handleEvent(e);
    }
}

} // namespace OGUI
