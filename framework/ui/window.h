#pragma once
// The base of every widget and screen: a node of the window tree with an anchored
// layout in pixels and parent fractions, its own virtual coordinate space, inherited
// opacity, mouse and key routing to its children, focus, a hover tooltip and the
// show or hide transition it owns.
//
// Every operation is virtual and the class calls its own operations through the
// virtual table, so an override changes every path that uses it. Windows never own
// one another: whoever makes a window deletes it. A window being deleted leaves every
// list it stands in, and the children it leaves behind lose their parent pointer.
#include "framework/core/vector2.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class Font;

namespace OGUI {

struct Event;
class Transition;
class WindowHost;

// Layout codes: Anchor::Left, Anchor::Right or Anchor::Centre across, Anchor::Top,
// Anchor::Bottom or Anchor::Centre down. Wrapped so the short names stay out of OGUI.
struct Anchor {
    enum Code : int32_t {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3,
        Centre = 4,
    };
};

class Window {
public:
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The application's services; null puts back the stand-alone answers. Not owned.
    static void setHost(WindowHost* host);
    static WindowHost* host();

    // Pixels and fractions of the parent's size.
    virtual int relToAbsX(double v) const;
    virtual int relToAbsY(double v) const;
    virtual int relToAbsWidth(double v) const;
    virtual int relToAbsHeight(double v) const;
    virtual double absToRelX(int v) const;
    virtual double absToRelY(int v) const;
    virtual double absToRelWidth(int v) const;
    virtual double absToRelHeight(int v) const;
    // Pixels and fractions of the window's own size.
    virtual int localRelToAbsX(double v) const;
    virtual int localRelToAbsY(double v) const;
    virtual int localRelToAbsWidth(double v) const;
    virtual int localRelToAbsHeight(double v) const;
    virtual double localAbsToRelX(int v) const;
    virtual double localAbsToRelY(int v) const;
    virtual double localAbsToRelWidth(int v) const;
    virtual double localAbsToRelHeight(int v) const;
    // Translations between parent, local and screen pixels.
    virtual int parentToLocalX(int v) const;
    virtual int parentToLocalY(int v) const;
    virtual int localToParentX(int v) const;
    virtual int localToParentY(int v) const;
    virtual int parentToScreenX(int v) const;
    virtual int parentToScreenY(int v) const;
    virtual int computeScreenLeft() const;
    virtual int computeScreenTop() const;
    virtual int getScreenX() const;
    virtual int getScreenY() const;

    virtual void setRelativePosition(double rx, double ry);
    virtual void setX(int v);
    virtual void setY(int v);
    virtual void setParent(Window* parent);
    virtual void insertChildOnTop(Window* w);
    virtual void insertChildAtBottom(Window* w);
    virtual void setCoverScreen(bool v);
    // In a transition, under a parent in one, or hidden.
    virtual bool isBusy() const;
    virtual bool isPointOverChild(int x, int y) const;
    virtual bool hasFocusedChild() const;
    virtual void onTransitionFinished(bool visibleAtEnd);
    virtual void bringChildToFront(Window* w);
    virtual void sendChildToBack(Window* w);
    virtual void spareHookA(int32_t a, int32_t b);
    virtual void updateVirtualOrigin();
    virtual void update();
    virtual void updateChildren();
    virtual ~Window();
    virtual void setHitCircle(int cx, int cy, int r);
    virtual void setHitRect(int x1, int y1, int x2, int y2);
    virtual void setParentOrigin(int x, int y);
    virtual void setParentSize(int width, int height);

    // Each setter brings its twin in the other unit into step at once, with the
    // parent size known now; layout reconciles both on every update.
    virtual void setRelativeSize(double w, double h);
    virtual void setRelativeWidth(double v);
    virtual void setRelativeHeight(double v);
    virtual void setSize(int w, int h);
    virtual void setWidth(int v);
    virtual void setHeight(int v);
    virtual void setRelativeMargin(double mx, double my);
    virtual void setRelativeMarginX(double v);
    virtual void setRelativeMarginY(double v);
    virtual void setMargin(int mx, int my);
    virtual void setMarginX(int v);
    virtual void setMarginY(int v);
    virtual void centreOnScreenX();
    virtual void centreOnScreenY();

    virtual int getX() const;
    virtual int getY() const;
    virtual int getWidth() const;
    virtual int getHeight() const;
    virtual int getParentOriginX() const;
    virtual int getParentOriginY() const;
    virtual int getParentWidth() const;
    virtual int getParentHeight() const;
    virtual double getRelativeX() const;
    virtual double getRelativeY() const;
    virtual double getRelativeWidth() const;
    virtual double getRelativeHeight() const;
    virtual int getScreenLeft() const;
    virtual int getScreenRight() const;
    virtual int getScreenTop() const;
    virtual int getScreenBottom() const;

    // The virtual space: virtualLeft..virtualRight spans the width, virtualTop..
    // virtualBottom the height.
    virtual void setVirtualLeft(double v);
    virtual void setVirtualRight(double v);
    virtual void setVirtualTop(double v);
    virtual void setVirtualBottom(double v);
    virtual double getVirtualLeft() const;
    virtual double getVirtualRight() const;
    virtual double getVirtualTop() const;
    virtual double getVirtualBottom() const;
    // These scale the virtual extent onto the pixel size.
    virtual int virtualToScreenX(double v) const;
    virtual int virtualToScreenXInt(int v) const;
    virtual int virtualToScreenY(double v) const;
    virtual int virtualToScreenYInt(int v) const;
    virtual double virtualToScreenXExact(double v) const;
    virtual double virtualToScreenYExact(double v) const;
    virtual double virtualToScreenWidth(double v) const;
    virtual double virtualToScreenHeight(double v) const;
    // These only translate: virtual coordinates as pixel offsets from virtualLeft/Top.
    virtual int screenToVirtualX(int v) const;
    virtual int screenToVirtualY(int v) const;
    virtual int localToVirtualX(int v) const;
    virtual int localToVirtualY(int v) const;
    virtual Vector2 getMouseVirtualPosition() const;
    virtual void parentToVirtual(int px, int py, int& vx, int& vy) const;

    virtual void setAlpha(double v);
    virtual double getAlpha() const;
    // Overrides the inherited product until the next update.
    virtual void setEffectiveAlpha(double v);
    virtual double getEffectiveAlpha() const;

    virtual void startHover();
    virtual void stopHover();
    virtual void updateTooltipTimer();
    virtual void showTooltip();
    virtual void setTooltip(bool enabled, std::string text);
    virtual void setTooltipDelay(double seconds);

    virtual Font* getFont() const;
    virtual void setFontByIndex(int n);
    virtual void setFont(Font* font);

    virtual void setRelativePositionFlags(bool x, bool y);
    virtual void setRelativeSizeFlags(bool width, bool height);
    virtual void setAnchors(int horizontal, int vertical);
    virtual int getHorizontalAnchor() const;
    virtual int getVerticalAnchor() const;
    virtual void setRaiseOnClick(bool v);
    virtual void setIgnoreMouse(bool v);
    virtual void setModal(bool v);

    // The front of the z-order is the first child.
    virtual void addChild(Window* w);
    // Leaves w out of every list of this window, queues included.
    virtual void removeChild(Window* w);
    virtual void addChildAtBottom(Window* w);
    virtual void raiseChildByName(std::string name);
    virtual void queueRaise(Window* w);
    virtual void lowerChildByName(std::string name);
    virtual void queueLower(Window* w);
    virtual void applyQueuedReorders();
    // The point in the parent's local pixels.
    virtual bool containsPoint(int px, int py) const;
    // The point in parent fractions.
    virtual bool containsRelativePoint(double rx, double ry) const;
    // Takes ownership; deletes the one attached before.
    virtual void setTransition(Transition* t);
    virtual Transition* getTransition() const;
    virtual void drawAfterChildren();
    virtual void drawOverlay();
    virtual void updateAll();
    virtual void draw();

    // Coordinates in the parent's local pixels (the root: screen pixels).
    virtual void mouseMove(int x, int y, int held, bool moved);
    virtual void mouseDrag(int x, int y, int held, bool moved);
    virtual void mouseEnter(int x, int y, int held);
    virtual void mouseLeave(int x, int y, int held);
    virtual void mouseDown(int x, int y, int button);
    virtual void mouseUp(int x, int y, int button);
    virtual void mouseUpOutside(int x, int y, int button);
    // Coordinates already in this window's local pixels.
    virtual void routeMouseUp(int x, int y, int button);
    virtual void mouseReleasedOver(int x, int y, int button);
    virtual void onFocusGained();
    virtual void onFocusLost();
    virtual void onShow();
    virtual void onHide();
    virtual void handleEvent(const Event* e);
    virtual bool isMouseBlocked() const;
    virtual bool isPressed() const;
    virtual void setFocus(bool f);
    virtual bool hasFocus() const;
    virtual void setVisible(bool v);
    virtual bool isVisible() const;
    virtual void setDrawn(bool v);
    virtual void setStaysOnTop(bool v);
    virtual bool staysOnTop() const;
    virtual void setKeepFocus(bool k);
    virtual bool keepsFocus() const;
    virtual void setName(std::string name);
    virtual std::string getName() const;
    // Direct children only, exact comparison.
    virtual Window* findChild(std::string name) const;
    virtual bool setChildVisible(std::string name, bool v);
    virtual void layout();
    virtual void updateEffectiveAlpha();
    virtual void spareHookB();

    // Read-only views for owners and tests.
    Window* getParent() const { return parent_; }
    const std::vector<Window*>& children() const { return children_; }
    bool isHovered() const { return hovered_; }
    bool isDrawn() const { return drawn_; }
    double getPressTime() const { return pressTime_; }

protected:
    Window* parent_ = nullptr;
    Transition* transition_ = nullptr;
    std::string name_;
    int parentOriginX_ = 0, parentOriginY_ = 0;
    int parentWidth_ = 100, parentHeight_ = 100;
    bool relativeXFlag_ = false, relativeYFlag_ = false;
    bool relativeWidthFlag_ = false, relativeHeightFlag_ = false;
    int horizontalAnchor_ = Anchor::Left;
    int verticalAnchor_ = Anchor::Top;
    bool raiseOnClick_ = false;
    bool ignoreMouse_ = false;
    bool modal_ = false;
    bool naturalSize_ = true;
    bool coverScreen_ = false;
    double relativeX_ = 0, relativeY_ = 0;
    double relativeWidth_ = 1, relativeHeight_ = 1;
    int x_ = 0, y_ = 0;
    int width_ = 100, height_ = 100;
    double relativeMarginX_ = 0, relativeMarginY_ = 0;
    int marginX_ = 0, marginY_ = 0;
    double virtualLeft_ = 0, virtualRight_ = 0;
    double virtualTop_ = 0, virtualBottom_ = 0;
    double virtualOriginX_ = 0, virtualOriginY_ = 0;
    double parentAlpha_ = 1;
    double alpha_ = 1;
    double effectiveAlpha_ = 1;
    bool tooltipEnabled_ = false, tooltipDue_ = false, hoverTiming_ = false;
    double tooltipTimer_ = 0, tooltipDelay_ = 0.7;
    double tooltipX_ = 0, tooltipY_ = 0;
    std::string tooltipText_ = "None";
    Font* font_ = nullptr;
    enum HitShape { HitBox = 0, HitCircle = 1, HitRect = 2 };
    int hitShape_ = HitBox;
    int hitCircleX_ = 0, hitCircleY_ = 0, hitRadius_ = 0;
    int hitRectX1_ = 0, hitRectY1_ = 0, hitRectX2_ = 0, hitRectY2_ = 0;
    double pointerX_ = 0, pointerY_ = 0;
    bool hovered_ = false;
    bool pressed_ = false;
    bool focused_ = false;
    bool focusedAtFrameStart_ = false;
    bool visible_ = true;
    bool visibleAtFrameStart_ = true;
    bool drawn_ = true;
    double pressTime_ = 0;
    bool staysOnTop_ = false;
    bool keepFocus_ = false;
    std::vector<Window*> children_;
    std::deque<Window*> raiseQueue_, lowerQueue_;

private:
    // A child as seen when a loop over the children began. Calls into a child may
    // add, remove or delete windows; a child that has left the list since (deleted
    // ones leave it in their destructor) is skipped, and the serial tells a new
    // window at a freed address from the one that was there.
    struct ChildRef {
        Window* window;
        uint64_t serial;
    };
    std::vector<ChildRef> frontToBack() const;
    std::vector<ChildRef> backToFront() const;
    bool stillChild(const ChildRef& ref) const;
    // The first child, front to back, that contains the point.
    ChildRef hitChild(int lx, int ly) const;

    // Refuses null, itself and its own ancestors, which would make the tree a loop.
    bool acceptsAsChild(const Window* w, const char* operation) const;
    bool references(const Window* w) const;
    // Keeps w's record of the windows that list it in step with this window's lists.
    void track(Window* w);
    void purge(Window* w);
    void eraseEverywhere(Window* w);

    void runTransitionStep();
    void routeReleaseElsewhere(int button);

    uint64_t serial_;
    uint64_t transitionsSet_ = 0;
    // The windows whose children or queues hold this one, so it can leave them all
    // when it is deleted, parent pointer or not.
    std::vector<Window*> holders_;
};

} // namespace OGUI
