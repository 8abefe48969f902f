#include "framework/ui/widgets/toggle_button_group.h"

#include "backend/kptk.h"
#include "framework/ui/widgets/button.h"

#include <algorithm>

namespace OGUI {

ToggleButtonGroup::ToggleButtonGroup() = default;

ToggleButtonGroup::~ToggleButtonGroup()
{
    deleteMembers();
}

void ToggleButtonGroup::addButton(Button* button)
{
    if (!button) {
        KPTK::logText("ToggleButtonGroup: refused a null button\n");
        return;
    }
    // A second entry would be deleted twice.
    if (indexOf(button) >= 0) {
        KPTK::logText("ToggleButtonGroup: button is already a member\n");
        return;
    }
    buttons_.push_back(button);
    // The button's own setListener, so a member that listens to itself (a check box)
    // passes its reports on to the group; the window's addChild, so a subclass that
    // redirects children still keeps its members as its own.
    button->setListener(this);
    Window::addChild(button);
    if (buttons_.size() == 1)
        selectedIndex_ = 0;
}

void ToggleButtonGroup::clear()
{
    deleteMembers();
    selectedIndex_ = -1;
}

void ToggleButtonGroup::deleteMembers()
{
    // Emptied first, so nothing reached from a member's destructor sees a dangling entry.
    std::vector<Button*> members;
    members.swap(buttons_);
    for (Button* b : members) {
        Window::removeChild(b);
        delete b;
    }
}

Button* ToggleButtonGroup::getButton(int i) const
{
    if (i < 0 || i >= getButtonCount())
        return nullptr;
    return buttons_[static_cast<size_t>(i)];
}

Button* ToggleButtonGroup::getSelectedButton() const
{
    return getButton(selectedIndex_);
}

void ToggleButtonGroup::setSelectedIndex(int i)
{
    if (i < -1 || i >= getButtonCount()) {
        KPTK::logText("ToggleButtonGroup: no member %d of %d\n", i, getButtonCount());
        return;
    }
    // Only the index: the new member shows pressed from the next update, and the
    // one shown pressed before stays so until the next click sets every member.
    selectedIndex_ = i;
}

int ToggleButtonGroup::indexOf(const Window* w) const
{
    const auto at = std::find(buttons_.begin(), buttons_.end(), w);
    return at == buttons_.end() ? -1 : static_cast<int>(at - buttons_.begin());
}

void ToggleButtonGroup::buttonClicked(Window* sender)
{
    // A report from a window that is no member (wired to the group by hand) leaves
    // nothing selected and every member released.
    selectedIndex_ = indexOf(sender);
    for (int i = 0; i < getButtonCount(); ++i)
        buttons_[static_cast<size_t>(i)]->setState(i == selectedIndex_ ? Button::Down : Button::Up);
}

void ToggleButtonGroup::update()
{
    if (Button* selected = getSelectedButton())
        selected->setState(Button::Down);
    Window::update();
}

void ToggleButtonGroup::draw()
{
    Window::draw();
}

} // namespace OGUI
