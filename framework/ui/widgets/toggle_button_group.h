#pragma once
// A set of buttons that act as radio buttons: the group owns its members, hears
// their clicks, remembers which one is selected and shows that one pressed. Owners
// read the selection from the group; the group reports nothing.
#include "framework/ui/listener.h"
#include "framework/ui/window.h"

#include <vector>

namespace OGUI {

class Button;

class ToggleButtonGroup : public Window, public Listener {
public:
    ToggleButtonGroup();
    ~ToggleButtonGroup() override;

    // Takes ownership. The group becomes the button's listener, replacing any other;
    // the first member becomes the selection. Null and present members are refused.
    void addButton(Button* button);
    // Deletes every member; nothing is selected afterwards.
    void clear();

    // Null outside 0 .. count - 1.
    Button* getButton(int i) const;
    Button* getSelectedButton() const;
    int getSelectedIndex() const { return selectedIndex_; }
    int getButtonCount() const { return static_cast<int>(buttons_.size()); }
    // A member's index, or -1 for none; anything else is refused and the selection
    // stays. The new member shows pressed from the next update; the others keep
    // their look until the next click.
    void setSelectedIndex(int i);

    void update() override;
    void draw() override;
    void buttonClicked(Window* sender) override;

private:
    int indexOf(const Window* w) const;
    void deleteMembers();

    std::vector<Button*> buttons_;
    int selectedIndex_ = -1;
};

} // namespace OGUI
