/*
 * Keeps a tree of windows through plain pointers and runs its update and draw passes. updateAll
 * updates the window, then its visible children, and only then applies the queued raises, so the
 * order does not change through them in mid-pass. Drawing follows the list, which puts the last
 * child on top. The transition is owned: it is deleted when replaced and with the window.
 */
#include "framework/window.h"

#include "framework/transition.h"

#include <algorithm>

namespace OGUI {

Window::Window() = default;

Window::~Window()
{
    delete transition_;
}

void Window::setParentSize(double width, double height)
{
    parentWidth_ = width;
    parentHeight_ = height;
}

void Window::setParentOrigin(double, double) {}
void Window::setRelativeMargin(double, double) {}
void Window::setRelativeSize(double, double) {}

int Window::screenToVirtualX(int x) const
{
    // Without a size there is nothing to scale by, so the pixel is returned as it is. Otherwise
    // 400 of 800 with bounds 0 and 1024 gives 512, with fractions cut off.
    if (parentWidth_ <= 0)
        return x;
    return static_cast<int>(virtualLeft_ + x * (virtualRight_ - virtualLeft_) / parentWidth_);
}

int Window::screenToVirtualY(int y) const
{
    if (parentHeight_ <= 0)
        return y;
    return static_cast<int>(virtualTop_ + y * (virtualBottom_ - virtualTop_) / parentHeight_);
}

void Window::addChild(Window* child)
{
    if (child && std::find(children_.begin(), children_.end(), child) == children_.end())
        children_.push_back(child);
}

void Window::removeChild(Window* child)
{
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    // A raise still queued for the child goes too, or it would take effect if the child were added
    // again.
    raiseQueue_.erase(std::remove(raiseQueue_.begin(), raiseQueue_.end(), child), raiseQueue_.end());
}

Window* Window::findChild(const std::string& name) const
{
    for (Window* child : children_)
        if (child->getName() == name)
            return child;
    return nullptr;
}

void Window::raiseChildByName(const std::string& name)
{
    if (Window* child = findChild(name))
        queueRaise(child);
}

void Window::queueRaise(Window* child)
{
    raiseQueue_.push_back(child);
}

void Window::setTransition(Transition* transition)
{
    delete transition_;
    transition_ = transition;
}

bool Window::handleEvent(const Event*)
{
    return false;
}

void Window::updateAll()
{
    update();
    // A copy is walked because a child's update may add or remove children, which would invalidate
    // a loop over the list itself.
    const std::vector<Window*> snapshot = children_;
    for (Window* child : snapshot)
        if (child->isVisible())
            child->updateAll();
    applyQueuedRaises();
}

void Window::applyQueuedRaises()
{
    // Later requests end up higher: raising A then B in A, B, C gives C, A, B.
    for (Window* child : raiseQueue_) {
        auto it = std::find(children_.begin(), children_.end(), child);
        if (it == children_.end())
            continue;
        children_.erase(it);
        children_.push_back(child);
    }
    raiseQueue_.clear();
}

void Window::draw()
{
    if (!isVisible())
        return;
    drawSelf();
    for (Window* child : children_)
        child->draw();
}

} // namespace OGUI
