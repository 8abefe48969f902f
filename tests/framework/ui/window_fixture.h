#pragma once
// Window trees built headless: a host standing in for the application, a frame
// time that the test sets, and a probe window that writes down what reaches it.
#include "framework/core/frame_timer.h"
#include "framework/ui/transition.h"
#include "framework/ui/window.h"
#include "framework/ui/window_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct ShownTooltip {
    int x, y;
    std::string text;
};

// Sets root up as the application sets up its own: covering a screen of the given
// size, its virtual space the screen in pixels.
inline void coverScreen(OGUI::Window& root, int width, int height)
{
    root.setParentSize(width, height);
    root.setParentOrigin(0, 0);
    root.setRelativeMargin(0, 0);
    root.setRelativeSize(1.0, 1.0);
    root.setVirtualLeft(0);
    root.setVirtualTop(0);
    root.setVirtualRight(width);
    root.setVirtualBottom(height);
}

class TestHost : public OGUI::WindowHost {
public:
    int configuredScreenWidth() const override { return configuredWidth; }
    int configuredScreenHeight() const override { return configuredHeight; }
    int screenWidth() const override { return width; }
    int screenHeight() const override { return height; }
    int mouseX() const override { return pointerX; }
    int mouseY() const override { return pointerY; }
    void showTooltip(int x, int y, const std::string& text) override { tooltips.push_back({x, y, text}); }

    int configuredWidth = 1366, configuredHeight = 768;
    int width = 800, height = 600;
    int pointerX = 0, pointerY = 0;
    std::vector<ShownTooltip> tooltips;
};

class WindowTest : public testing::Test {
protected:
    static constexpr double kStep = 0.016;

    void SetUp() override
    {
        OGUI::Window::setHost(&host);
        FrameTimer::instance()->setDelta(kStep);
    }

    void TearDown() override { OGUI::Window::setHost(nullptr); }

    // A root set up as the application sets up its own, covering the host's screen.
    void makeRoot(OGUI::Window& root) { coverScreen(root, host.width, host.height); }

    TestHost host;
};

// Writes "name:operation" into a shared log for the operations that trace a path
// through the tree, runs an optional action there, and shows the protected state.
class Probe : public OGUI::Window {
public:
    explicit Probe(std::string name = "", std::vector<std::string>* log = nullptr) : log_(log)
    {
        setName(std::move(name));
    }

    // Run at the end of the operation of that name, after the base class's work.
    std::function<void()> onUpdate, onMouseDown, onMouseUp, onHandleEvent, onDraw;

    void update() override
    {
        note("update");
        OGUI::Window::update();
        run(onUpdate);
    }
    void draw() override
    {
        note("draw");
        OGUI::Window::draw();
        run(onDraw);
    }
    void mouseDown(int x, int y, int button) override
    {
        note("mouseDown " + std::to_string(x) + "," + std::to_string(y));
        OGUI::Window::mouseDown(x, y, button);
        run(onMouseDown);
    }
    void mouseUp(int x, int y, int button) override
    {
        note("mouseUp");
        OGUI::Window::mouseUp(x, y, button);
        run(onMouseUp);
    }
    void mouseUpOutside(int x, int y, int button) override
    {
        note("mouseUpOutside");
        OGUI::Window::mouseUpOutside(x, y, button);
    }
    void mouseReleasedOver(int x, int y, int button) override
    {
        note("mouseReleasedOver");
        OGUI::Window::mouseReleasedOver(x, y, button);
    }
    void mouseMove(int x, int y, int held, bool moved) override
    {
        note("mouseMove " + std::to_string(x) + "," + std::to_string(y));
        OGUI::Window::mouseMove(x, y, held, moved);
    }
    void mouseDrag(int x, int y, int held, bool moved) override
    {
        note("mouseDrag");
        OGUI::Window::mouseDrag(x, y, held, moved);
    }
    void mouseEnter(int x, int y, int held) override
    {
        note("mouseEnter");
        OGUI::Window::mouseEnter(x, y, held);
    }
    void mouseLeave(int x, int y, int held) override
    {
        note("mouseLeave");
        OGUI::Window::mouseLeave(x, y, held);
    }
    void handleEvent(const OGUI::Event* e) override
    {
        note("handleEvent");
        OGUI::Window::handleEvent(e);
        run(onHandleEvent);
    }
    void onShow() override { note(std::string("onShow visible=") + (visible_ ? "1" : "0")); }
    void onHide() override { note(std::string("onHide visible=") + (visible_ ? "1" : "0")); }
    void onFocusGained() override { note("onFocusGained"); }
    void onFocusLost() override { note("onFocusLost"); }
    void onTransitionFinished(bool visibleAtEnd) override
    {
        note(std::string("onTransitionFinished ") + (visibleAtEnd ? "1" : "0"));
        if (onFinished)
            onFinished();
    }
    std::function<void()> onFinished;

    int marginX() const { return marginX_; }
    int marginY() const { return marginY_; }
    double relativeMarginX() const { return relativeMarginX_; }
    double relativeMarginY() const { return relativeMarginY_; }
    bool naturalSize() const { return naturalSize_; }
    double pointerX() const { return pointerX_; }
    double pointerY() const { return pointerY_; }
    bool focusedAtFrameStart() const { return focusedAtFrameStart_; }
    double virtualOriginX() const { return virtualOriginX_; }

private:
    void note(const std::string& what)
    {
        if (log_)
            log_->push_back(getName() + ":" + what);
    }
    static void run(const std::function<void()>& action)
    {
        if (action)
            action();
    }

    std::vector<std::string>* log_;
};

// A transition that runs a set number of updates, then finishes; it writes down what
// the window asks of it.
class ScriptedTransition : public OGUI::Transition {
public:
    ScriptedTransition(std::vector<std::string>& log, int updates, bool hides = false)
        : log_(log), updatesLeft_(updates), hides_(hides)
    {
    }
    ~ScriptedTransition() override { log_.push_back("transition deleted"); }

    void attach(OGUI::Window* window) override
    {
        OGUI::Transition::attach(window);
        log_.push_back("attach");
    }
    void update() override
    {
        log_.push_back("transition update");
        if (--updatesLeft_ <= 0)
            finished_ = true;
    }
    void drawOverlay() override { log_.push_back("transition overlay"); }
    bool hidesAtEnd() const override { return hides_; }
    void applyEndVisibility() override
    {
        log_.push_back("apply end visibility");
        window_->setVisible(!hides_);
    }

private:
    std::vector<std::string>& log_;
    int updatesLeft_;
    bool hides_;
};
