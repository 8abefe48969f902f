// Construction, destruction and the bookkeeping that keeps every list of windows
// free of deleted ones.
#include "framework/ui/window.h"

#include "backend/kptk.h"
#include "framework/gfx/fonts.h"
#include "framework/ui/transition.h"
#include "framework/ui/window_host.h"

#include <algorithm>

namespace OGUI {

namespace {

WindowHost* installedHost = nullptr;

// Built on the first call, so a window made before the application installs a host still gets
// answers.
WindowHost& standAloneHost()
{
    static WindowHost host;
    return host;
}

// Counts from 1, so the serial 0 in an empty ChildRef matches no window.
uint64_t nextSerial()
{
    static uint64_t serial = 0;
    return ++serial;
}

// Compares addresses only and takes out duplicates too; w itself is never read.
template <class List> void eraseAll(List& list, const Window* w)
{
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

template <class List> bool holds(const List& list, const Window* w)
{
    return std::find(list.begin(), list.end(), w) != list.end();
}

} // namespace

// Windows already made keep the virtual extents they took from the earlier host in their
// constructor.
void Window::setHost(WindowHost* host)
{
    installedHost = host;
}

// Never null, so callers use the result unchecked.
WindowHost* Window::host()
{
    return installedHost ? installedHost : &standAloneHost();
}

Window::Window() : serial_(nextSerial())
{
    // Puts virtual zero in the middle: 800 by 600 gives -400..400 across and -300..300 down.
    const int halfWidth = host()->configuredScreenWidth() / 2;
    const int halfHeight = host()->configuredScreenHeight() / 2;
    virtualLeft_ = -halfWidth;
    virtualRight_ = halfWidth;
    virtualTop_ = -halfHeight;
    virtualBottom_ = halfHeight;
    Window::updateVirtualOrigin();
    // The first window ever made builds the font table.
    font_ = Fonts::get(2);
}

Window::~Window()
{
    // Detached before the delete, so nothing reached from the transition's destructor finds it
    // still attached here.
    Transition* attached = transition_;
    transition_ = nullptr;
    delete attached;

    if (parent_)
        parent_->removeChild(this);
    // Whatever still lists this window (an override of removeChild that kept it, a
    // window it was raised into without becoming its child) lets go of it now.
    const std::vector<Window*> stillHeldBy = holders_;
    for (Window* holder : stillHeldBy)
        holder->purge(this);

    // A window may stand in several of these lists; meeting it twice is harmless, as the second
    // pass finds nothing left to undo.
    std::vector<Window*> held(children_.begin(), children_.end());
    held.insert(held.end(), raiseQueue_.begin(), raiseQueue_.end());
    held.insert(held.end(), lowerQueue_.begin(), lowerQueue_.end());
    for (Window* w : held) {
        // The queues can hold null: raising or lowering by a name that no child has queues one.
        if (!w)
            continue;
        eraseAll(w->holders_, this);
        // A window that was only queued here may have another parent, which must stay.
        if (w->parent_ == this)
            w->parent_ = nullptr;
    }
}

bool Window::references(const Window* w) const
{
    return holds(children_, w) || holds(raiseQueue_, w) || holds(lowerQueue_, w);
}

// To be called after a list changes. A child that is also queued has one holder entry, which stays
// when the queue lets go and leaves with the last reference.
void Window::track(Window* w)
{
    if (!w)
        return;
    const bool listed = holds(w->holders_, this);
    if (references(w) && !listed)
        w->holders_.push_back(this);
    else if (!references(w) && listed)
        eraseAll(w->holders_, this);
}

void Window::eraseEverywhere(Window* w)
{
    eraseAll(children_, w);
    eraseAll(raiseQueue_, w);
    eraseAll(lowerQueue_, w);
}

void Window::purge(Window* w)
{
    // Erased first, so track finds no reference and drops the holder entry.
    eraseEverywhere(w);
    track(w);
}

bool Window::acceptsAsChild(const Window* w, const char* operation) const
{
    if (!w) {
        KPTK::logText("Window::%s: no window given, nothing added\n", operation);
        return false;
    }
    // Starts at this window, so w == this is caught as well. With A over B over C, adding A to C
    // walks C, B, A and is refused.
    for (const Window* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == w) {
            KPTK::logText("Window::%s: \"%s\" cannot go inside itself, nothing added\n", operation, w->name_.c_str());
            return false;
        }
    }
    return true;
}

std::vector<Window::ChildRef> Window::frontToBack() const
{
    std::vector<ChildRef> refs;
    refs.reserve(children_.size());
    for (Window* child : children_)
        refs.push_back({child, child->serial_});
    return refs;
}

std::vector<Window::ChildRef> Window::backToFront() const
{
    std::vector<ChildRef> refs = frontToBack();
    std::reverse(refs.begin(), refs.end());
    return refs;
}

bool Window::stillChild(const ChildRef& ref) const
{
    // Only windows alive are listed, so the serial may be read once the pointer is found.
    return ref.window && holds(children_, ref.window) && ref.window->serial_ == ref.serial;
}

// Returns the reference rather than the bare pointer, so a caller can ask stillChild again after
// calling into the child.
Window::ChildRef Window::hitChild(int lx, int ly) const
{
    for (const ChildRef& ref : frontToBack())
        if (stillChild(ref) && ref.window->containsPoint(lx, ly))
            return ref;
    return {nullptr, 0};
}

void Window::setName(std::string name)
{
    name_ = std::move(name);
}

std::string Window::getName() const
{
    return name_;
}

Font* Window::getFont() const
{
    return font_;
}

void Window::setFontByIndex(int n)
{
    // Goes through the virtual setFont, so an override there sees this change too.
    setFont(Fonts::get(n));
}

void Window::setFont(Font* font)
{
    font_ = font;
}

void Window::spareHookA(int32_t, int32_t)
{
}
void Window::spareHookB()
{
}

} // namespace OGUI
