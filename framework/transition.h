#pragma once
// Temporary stand-in for a window's show or hide animation; replaced by the
// transitions with fades, slides and chains. This one finishes at its first update
// and leaves the window as it is.

namespace OGUI {

class Window;

class Transition {
public:
    virtual ~Transition() = default;

    // What the owning window calls: attach from setTransition, update once per step
    // while not finished, then applyEndVisibility and deletion once finished;
    // drawOverlay after the window's content.
    virtual void attach(Window* window) { window_ = window; }
    virtual void update() { finished_ = true; }
    virtual void drawOverlay() {}
    virtual bool isFinished() const { return finished_; }
    virtual bool hidesAtEnd() const { return false; }
    virtual void applyEndVisibility() {}

protected:
    Window* window_ = nullptr;
    bool finished_ = false;
};

} // namespace OGUI
