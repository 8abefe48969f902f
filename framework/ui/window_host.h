#pragma once
// What the window tree asks of the application that runs it: the screen, the pointer,
// the shared tooltip and cursor, and the hand-over of chained transitions. The
// framework sits below the application, so the application installs its own host
// with OGUI::Window::setHost; until it does, windows get the answers of a 1024 x 768
// screen with the pointer at its origin and nowhere to show anything.
#include <string>

namespace OGUI {

class Transition;
class Window;

class WindowHost {
public:
    virtual ~WindowHost() = default;

    // The display mode the settings configure; every new window sizes its virtual
    // space from it.
    virtual int configuredScreenWidth() const { return 1024; }
    virtual int configuredScreenHeight() const { return 768; }
    // The screen the application actually opened.
    virtual int screenWidth() const { return 1024; }
    virtual int screenHeight() const { return 768; }
    // The pointer of the current step, screen pixels.
    virtual int mouseX() const { return 0; }
    virtual int mouseY() const { return 0; }
    // Shows the one shared tooltip at a screen position for this step.
    virtual void showTooltip(int x, int y, const std::string& text) {}
    // The pointer picture for this step, a MouseCursor::Kind.
    virtual void setCursorKind(int kind) {}
    // A finished transition's successor, to be attached to target at the next step.
    // Without an application nothing would ever attach it, so it is deleted.
    virtual void queueTransition(Transition* transition, Window* target);
    // The window that covers the screen; null without an application.
    virtual Window* root() const { return nullptr; }
    // The floating gamepad keyboard of the platform, shown over a text field's screen
    // rectangle; typed characters then arrive as ordinary character events. Without
    // an application there is no keyboard to show.
    virtual bool isGamepadTextInputShown() const { return false; }
    virtual void showGamepadTextInput(int x, int y, int width, int height) {}
};

} // namespace OGUI
