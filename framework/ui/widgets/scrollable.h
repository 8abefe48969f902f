#pragma once
// The base of the scrolling widgets: it keeps the content height and the vertical
// offset, shows a scroll bar with two buttons along the right edge while the content
// does not fit, and moves the offset by the buttons, the track, the thumb, the wheel
// and the arrow keys. Subclasses draw their own content, shifted by the offset,
// inside the view it computes.
#include "framework/ui/listener.h"
#include "framework/ui/window.h"

namespace OGUI {

class GraphicButton;

class Scrollable : public Window, public Listener {
public:
    Scrollable();
    ~Scrollable() override;

    // Clamped to 0 .. max(0, content height - view height).
    virtual void setScrollY(int y);
    virtual void setArrowKeyScrolling(bool on);
    virtual void setWheelScrolling(bool on);
    virtual void setBackgroundColour(float r, float g, float b, float a);
    // Takes effect at the next layoutScrollBars.
    virtual void setContentHeight(int height);
    virtual int getContentHeight() const;
    virtual void scrollToTop();
    virtual void layoutScrollBars();
    // A bevelled box in screen pixels.
    virtual void drawThumb(int x1, int y1, int x2, int y2);

    void update() override;
    void draw() override;
    void mouseDrag(int x, int y, int held, bool moved) override;
    void mouseDown(int x, int y, int button) override;
    void mouseUp(int x, int y, int button) override;
    void mouseUpOutside(int x, int y, int button) override;
    void handleEvent(const Event* e) override;

    // The scroll buttons' reports.
    void buttonPressed(Window* sender) override;
    void buttonRepeat(Window* sender) override;

    // Read-only views for owners and tests; extents are in the window's own pixels.
    int getScrollY() const { return scrollY_; }
    int getViewWidth() const { return viewWidth_; }
    int getViewHeight() const { return viewHeight_; }
    bool isBarShown() const { return barShown_; }
    int getBarWidth() const { return barWidth_; }
    int getTrackTop() const { return trackTop_; }
    int getTrackBottom() const { return trackBottom_; }
    int getBarLeft() const { return barLeft_; }
    int getBarRight() const { return barRight_; }
    int getThumbTop() const { return thumbTop_; }
    int getThumbBottom() const { return thumbBottom_; }
    GraphicButton* getUpButton() const { return upButton_; }
    GraphicButton* getDownButton() const { return downButton_; }

protected:
    // One press of a scroll button.
    void onScrollButton(Window* sender);
    // Wide arithmetic, so a far-off target cannot overflow on its way to the clamp.
    void scrollTo(long long y);
    // Never negative, even in a window shorter than its two buttons.
    int trackLength() const;

    int contentHeight_ = 0;
    int viewWidth_ = 0;
    int viewHeight_ = 0;
    int scrollY_ = 0;
    bool barShown_ = false;
    bool thumbDragging_ = false;
    bool pagingUp_ = false;
    bool pagingDown_ = false;
    int pressY_ = 0;
    int grabScrollY_ = 0;
    double repeatTimer_ = 0;
    bool wheelScrolling_ = true;
    bool arrowKeyScrolling_ = true;
    int keyStep_ = 5;
    int buttonStep_ = 10;
    int wheelStep_ = 80;
    int upButtonHeight_ = 0;
    int downButtonHeight_ = 0;
    int barWidth_ = 0;
    int trackTop_ = 0;
    int trackBottom_ = 0;
    int barLeft_ = 0;
    int barRight_ = 0;
    int thumbTop_ = 0;
    int thumbBottom_ = 0;
    float backgroundColour_[4] = {1, 1, 1, 1};
    GraphicButton* upButton_ = nullptr;
    GraphicButton* downButton_ = nullptr;
};

} // namespace OGUI
