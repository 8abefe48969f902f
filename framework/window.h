#pragma once
// Temporary stand-in for the window tree: just enough of OGUI::Window for the
// application manager's life cycle (a named root with children that update and draw).
// Replaced by the full window tree with layout, coordinates and event routing.
#include <string>
#include <vector>

namespace OGUI {

struct Event;
class Transition;

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Layout of the root over the screen.
    void setParentSize(double width, double height);
    void setParentOrigin(double x, double y);
    void setRelativeMargin(double x, double y);
    void setRelativeSize(double width, double height);
    void setVirtualLeft(double v) { virtualLeft_ = v; }
    void setVirtualTop(double v) { virtualTop_ = v; }
    void setVirtualRight(double v) { virtualRight_ = v; }
    void setVirtualBottom(double v) { virtualBottom_ = v; }
    virtual int screenToVirtualX(int x) const;
    virtual int screenToVirtualY(int y) const;

    virtual void setVisible(bool visible) { visible_ = visible; }
    virtual bool isVisible() const { return visible_; }

    // Children: a window never deletes its children.
    virtual void addChild(Window* child);
    virtual void removeChild(Window* child);
    Window* findChild(const std::string& name) const;
    void raiseChildByName(const std::string& name);
    void queueRaise(Window* child);
    const std::vector<Window*>& children() const { return children_; }

    virtual void setTransition(Transition* transition);

    // Input routed by the application manager.
    virtual bool handleEvent(const Event* event);
    virtual void mouseDown(int x, int y, int button) { pressed_ = true; }
    virtual void mouseUp(int x, int y, int button) { pressed_ = false; }
    virtual void mouseUpOutside(int x, int y, int button) { pressed_ = false; }
    virtual void mouseDrag(int x, int y, int button, bool moved) {}
    virtual void mouseMove(int x, int y, int button, bool moved) {}
    virtual void mouseEnter(int x, int y, bool leftDown) {}
    virtual void mouseLeave(int x, int y, bool leftDown) {}
    virtual bool isPressed() const { return pressed_; }

    virtual void update() {}
    virtual void updateAll();
    virtual void drawSelf() {}
    virtual void draw();

private:
    void applyQueuedRaises();

    std::string name_;
    std::vector<Window*> children_;
    std::vector<Window*> raiseQueue_;
    Transition* transition_ = nullptr;
    double parentWidth_ = 0, parentHeight_ = 0;
    double virtualLeft_ = 0, virtualTop_ = 0, virtualRight_ = 1, virtualBottom_ = 1;
    bool visible_ = true;
    bool pressed_ = false;
};

} // namespace OGUI
