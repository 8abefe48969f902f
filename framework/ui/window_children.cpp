// The child list, its immediate and queued reordering, and the frame update of the tree.
#include "framework/ui/window.h"

#include <algorithm>

namespace OGUI {

void Window::addChild(Window* w)
{
    if (!acceptsAsChild(w, "addChild"))
        return;
    insertChildOnTop(w);
    w->setParent(this);
}

void Window::addChildAtBottom(Window* w)
{
    insertChildAtBottom(w);
}

void Window::insertChildOnTop(Window* w)
{
    if (!acceptsAsChild(w, "insertChildOnTop"))
        return;
    if (w->staysOnTop_ || children_.empty()) {
        children_.insert(children_.begin(), w);
    } else {
        // Ahead of every ordinary child, behind those that stay on top.
        auto place =
            std::find_if(children_.begin(), children_.end(), [](const Window* child) { return !child->staysOnTop(); });
        children_.insert(place, w);
    }
    track(w);
}

void Window::insertChildAtBottom(Window* w)
{
    if (!acceptsAsChild(w, "insertChildAtBottom"))
        return;
    children_.push_back(w);
    track(w);
}

void Window::removeChild(Window* w)
{
    if (!w)
        return;
    // The queues let go too, or a later reorder would bring back a window that its
    // owner has removed and perhaps deleted.
    purge(w);
    w->setParent(nullptr);
}

void Window::bringChildToFront(Window* w)
{
    if (!w)
        return;
    children_.erase(std::remove(children_.begin(), children_.end(), w), children_.end());
    insertChildOnTop(w);
    track(w);
}

void Window::sendChildToBack(Window* w)
{
    if (!w)
        return;
    children_.erase(std::remove(children_.begin(), children_.end(), w), children_.end());
    insertChildAtBottom(w);
    track(w);
}

void Window::queueRaise(Window* w)
{
    raiseQueue_.push_back(w);
    track(w);
}

void Window::queueLower(Window* w)
{
    lowerQueue_.push_back(w);
    track(w);
}

void Window::raiseChildByName(std::string name)
{
    queueRaise(findChild(std::move(name)));
}

void Window::lowerChildByName(std::string name)
{
    queueLower(findChild(std::move(name)));
}

void Window::applyQueuedReorders()
{
    // Each entry leaves its queue before it is applied, so a reorder that queues
    // another one cannot loop over a stale element.
    while (!raiseQueue_.empty()) {
        Window* w = raiseQueue_.front();
        raiseQueue_.pop_front();
        bringChildToFront(w);
        track(w);
    }
    while (!lowerQueue_.empty()) {
        Window* w = lowerQueue_.front();
        lowerQueue_.pop_front();
        sendChildToBack(w);
        track(w);
    }
}

Window* Window::findChild(std::string name) const
{
    for (Window* child : children_)
        if (child->getName() == name)
            return child;
    return nullptr;
}

bool Window::setChildVisible(std::string name, bool v)
{
    Window* child = findChild(std::move(name));
    if (!child)
        return false;
    child->setVisible(v);
    return true;
}

bool Window::hasFocusedChild() const
{
    return std::any_of(children_.begin(), children_.end(), [](const Window* child) { return child->hasFocus(); });
}

void Window::updateAll()
{
    focusedAtFrameStart_ = focused_;
    visibleAtFrameStart_ = visible_;
    if (!isVisible())
        return;
    update();
    updateChildren();
    applyQueuedReorders();
}

void Window::updateChildren()
{
    for (const ChildRef& ref : backToFront())
        if (stillChild(ref))
            ref.window->updateAll();
}

void Window::setVisible(bool v)
{
    if (!visible_ && v)
        onShow();
    else if (visible_ && !v)
        onHide();
    visible_ = v;
}

bool Window::isVisible() const
{
    return visible_;
}
void Window::setDrawn(bool v)
{
    drawn_ = v;
}
void Window::setStaysOnTop(bool v)
{
    staysOnTop_ = v;
}
bool Window::staysOnTop() const
{
    return staysOnTop_;
}
void Window::onShow()
{
}
void Window::onHide()
{
}

} // namespace OGUI
