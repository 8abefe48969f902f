#pragma once
// Widgets driven headless: a host that also writes down the cursor kinds asked for,
// a listener that writes down every report, and a root over the host's screen with
// the pointer operations the application sends it each step.
#include "framework/core/frame_timer.h"
#include "framework/ui/listener.h"
#include "framework/ui/window.h"
#include "tests/framework/ui/window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class WidgetHost : public TestHost {
public:
    void setCursorKind(int kind) override { cursorKinds.push_back(kind); }
    bool askedForCursor(int kind) const
    {
        return std::find(cursorKinds.begin(), cursorKinds.end(), kind) != cursorKinds.end();
    }

    std::vector<int> cursorKinds;
};

// One report as the widget made it.
struct Report {
    std::string kind;   // "pressed", "clicked", "repeat", "dragged", "text", "value", "selection",
                        // "animation"
    const void* sender; // the reporting widget, as the listener received it
    int x = 0, y = 0;   // dragged: the pointer; selection: x holds the index
};

class RecordingListener : public OGUI::Listener {
public:
    // Runs inside each report, after it is written down, so a test can look at the
    // sender as the listener sees it.
    std::function<void(const Report&)> onReport;

    void buttonPressed(OGUI::Window* sender) override { add({"pressed", sender}); }
    void buttonClicked(OGUI::Window* sender) override { add({"clicked", sender}); }
    void buttonRepeat(OGUI::Window* sender) override { add({"repeat", sender}); }
    void buttonDragged(int x, int y, OGUI::Window* sender) override { add({"dragged", sender, x, y}); }
    void textChanged(OGUI::TextInput* sender) override { add({"text", sender}); }
    void valueChanged(OGUI::Slider* sender) override { add({"value", sender}); }
    void selectionChanged(OGUI::ListBox* sender, int index) override { add({"selection", sender, index}); }
    void animationFinished(Animation* sender) override { add({"animation", sender}); }

    // The kinds in order, drags left out unless asked for.
    std::vector<std::string> kinds(bool withDrags = false) const
    {
        std::vector<std::string> out;
        for (const Report& r : reports)
            if (withDrags || r.kind != "dragged")
                out.push_back(r.kind);
        return out;
    }
    int count(const std::string& kind) const
    {
        return static_cast<int>(
            std::count_if(reports.begin(), reports.end(), [&](const Report& r) { return r.kind == kind; }));
    }
    void clear() { reports.clear(); }

    std::vector<Report> reports;

private:
    void add(Report r)
    {
        reports.push_back(r);
        if (onReport)
            onReport(reports.back());
    }
};

// A root covering an 800 x 600 screen; widgets go straight into it, so their parent
// pixels are screen pixels. Each helper sends what the application sends for that
// pointer action, the left button being button 1.
class WidgetTest : public testing::Test {
protected:
    static constexpr double kStep = 0.016;

    void SetUp() override
    {
        OGUI::Window::setHost(&host);
        FrameTimer::instance()->setDelta(kStep);
        coverScreen(root, host.width, host.height);
    }

    void TearDown() override { OGUI::Window::setHost(nullptr); }

    // Adds w to the root at (x, y) with the given size and lays the tree out once.
    void place(OGUI::Window& w, int x, int y, int width, int height)
    {
        root.addChild(&w);
        w.setMargin(x, y);
        w.setSize(width, height);
        step();
    }

    // One application step of n frames: the tree's update at the set frame time.
    void step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            root.updateAll();
    }

    void moveTo(int x, int y)
    {
        host.pointerX = x;
        host.pointerY = y;
        root.mouseMove(x, y, 0, true);
    }
    void press(int x, int y)
    {
        host.pointerX = x;
        host.pointerY = y;
        root.mouseDown(x, y, 1);
    }
    // The pointer moved (or stayed) with the left button held.
    void dragTo(int x, int y)
    {
        host.pointerX = x;
        host.pointerY = y;
        root.mouseDrag(x, y, 1, true);
    }
    void release(int x, int y)
    {
        host.pointerX = x;
        host.pointerY = y;
        root.mouseUp(x, y, 1);
    }
    // Press, one step, release: as a quick click arrives.
    void click(int x, int y)
    {
        press(x, y);
        step();
        release(x, y);
    }
    // Holds the button at (x, y) for n steps, with a drag each step as the
    // application sends while a button is held.
    void hold(int x, int y, int n)
    {
        for (int i = 0; i < n; ++i) {
            step();
            dragTo(x, y);
        }
    }

    WidgetHost host;
    OGUI::Window root;
    RecordingListener listener;
};
