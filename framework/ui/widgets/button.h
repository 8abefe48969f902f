#pragma once
// The clickable window every button, check box, scroll arrow and slider knob derives
// from. It draws nothing itself; subclasses give each state a look. It reports to one
// listener: presses, clicks, drags and, while held over it, repeats.
#include "framework/ui/window.h"

#include <memory>

namespace OGUI {

class Listener;

class Button : public Window {
public:
    // The visual states. The button's own logic never enters Highlighted; only
    // setState does.
    enum State : int {
        Up = 0,
        Down = 1, // also the on state in toggle mode
        Highlighted = 2,
        Disabled = 3,
    };

    Button();
    ~Button() override;

    void update() override;
    void mouseMove(int x, int y, int held, bool moved) override;
    void mouseDrag(int x, int y, int held, bool moved) override;
    void mouseEnter(int x, int y, int held) override;
    void mouseLeave(int x, int y, int held) override;
    void mouseDown(int x, int y, int button) override;
    void mouseUp(int x, int y, int button) override;
    void mouseUpOutside(int x, int y, int button) override;
    void mouseReleasedOver(int x, int y, int button) override;

    virtual void setToggleMode(bool v);
    virtual bool isToggledOn() const;
    // Sets the state to match, which also re-enables a disabled button.
    virtual void setToggled(bool v);
    // While pressed, keeps the down state and the hand cursor off the button.
    virtual void setDragCapture(bool v);
    virtual void disable();
    // Always up, also in toggle mode when on: the pointer's next enter or leave, or
    // setToggled, shows the toggle value again.
    virtual void enable();
    virtual bool isEnabled() const;
    virtual int getState() const;
    // Any value; states outside 0..3 draw no picture in the subclasses.
    virtual void setState(int v);
    virtual void setClickOnReleaseOutside(bool v);
    // Not owned; null stops the reports.
    virtual void setListener(Listener* l);

    bool isToggleMode() const { return toggleMode_; }
    bool hasDragCapture() const { return dragCapture_; }
    double getRepeatTimer() const { return repeatTimer_; }

    // Seconds of holding before the first repeat, and between repeats after it.
    static constexpr double RepeatDelay = 0.5;
    static constexpr double RepeatInterval = 0.07;

protected:
    // Down when switched on in toggle mode, up otherwise.
    int restState() const;
    void showHandCursor();
    // Reports to the listener, if any. False when the listener deleted this button
    // meanwhile (a dialog closing itself from its own button), so the caller must
    // return at once without touching a member.
    bool report(void (Listener::*call)(Window*));
    bool reportDrag(int x, int y);

    int state_ = Up;
    Listener* listener_ = nullptr;
    double repeatTimer_ = 0;
    bool dragCapture_ = false;
    bool toggleMode_ = false;
    int toggled_ = 0;
    bool clickOnReleaseOutside_ = false;

private:
    // Cleared by the destructor; a report holds a copy to learn whether the button
    // outlived it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace OGUI
