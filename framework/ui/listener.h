#pragma once
// How widgets report to their owner: an owner derives from a window and from this,
// hands itself to each widget's setListener and overrides only what it uses. Widgets
// call it at once, from inside their own mouse handling or update, and never own it.

class Animation;

namespace OGUI {

class ListBox;
class Slider;
class TextInput;
class Window;

class Listener {
public:
    Listener() = default;
    virtual ~Listener() = default;

    // The sender is the widget that reports, so one owner can tell its widgets apart.
    virtual void buttonPressed(Window* sender) {}
    virtual void buttonClicked(Window* sender) {}
    virtual void buttonRepeat(Window* sender) {}
    // The pointer in the button's parent pixels.
    virtual void buttonDragged(int x, int y, Window* sender) {}
    virtual void textChanged(TextInput* sender) {}
    virtual void valueChanged(Slider* sender) {}
    // -1 for no selection.
    virtual void selectionChanged(ListBox* sender, int index) {}
    virtual void animationFinished(Animation* sender) {}
};

} // namespace OGUI
