/*
 * Renders small window trees and reads pixels back to check draw order, visibility, fading and the
 * screen cover. A frame is an update of the root followed by its draw, and the draw passes from a
 * window to its children, then to its hooks and transition overlay. Windows that need to be seen
 * fill their own rectangle; plain probes paint nothing, so the background shows through them.
 */
#include "framework/ui/window.h"

#include "framework/gfx/shape_drawer.h"
#include "tests/framework/gfx/render_fixture.h"
#include "tests/framework/ui/window_fixture.h"

#include <gtest/gtest.h>

namespace {

// Paints its own screen rectangle in one colour, then lets the base class draw the
// children and the cover, as widgets do; writes down the drawing hooks.
class Painted : public Probe {
public:
    // The base is initialised first and gets a copy of the name, so moving the string into name_
    // afterwards cannot leave the base with an empty one.
    Painted(std::string name, Rgba colour, std::vector<std::string>* log = nullptr)
        : Probe(name, log), name_(std::move(name)), colour_(colour), log_(log)
    {
    }
    void draw() override
    {
        // The fill has to come before the base draw, which paints the children; the other way
        // round it would cover them. The effective alpha carries the parent's fade as well as the
        // window's own.
        ShapeDrawer::instance()->fillRect(getScreenLeft(), getScreenTop(), getScreenRight(), getScreenBottom(),
                                          colour_.r / 255.0, colour_.g / 255.0, colour_.b / 255.0, getEffectiveAlpha());
        Probe::draw();
    }
    void drawAfterChildren() override { note("drawAfterChildren"); }
    void drawOverlay() override { note("drawOverlay"); }

private:
    void note(const char* what)
    {
        if (log_)
            log_->push_back(name_ + ":" + what);
    }
    std::string name_;
    Rgba colour_;
    std::vector<std::string>* log_;
};

class WindowDrawTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        host.width = host.height = kSize;
        OGUI::Window::setHost(&host);
        FrameTimer::instance()->setDelta(0.016);
        coverScreen(root, kSize, kSize);
    }
    void TearDown() override
    {
        // Windows local to a test body are already destroyed here, but root is a member and goes
        // after this, when no host is set.
        OGUI::Window::setHost(nullptr);
        DrawTest::TearDown();
    }

    void frame()
    {
        // A window shown since the last update is skipped by draw, so the update has to come
        // first.
        root.updateAll();
        root.draw();
    }

    TestHost host;
    std::vector<std::string> log; // outlives the windows and their transitions
    Probe root{"root"};
};

} // namespace

TEST_F(WindowDrawTest, ChildrenAreDrawnBackToFrontSoTheFrontOneEndsOnTop)
{
    Painted back("back", kRed), front("front", kGreen);
    root.addChild(&back);
    root.addChild(&front);
    // At the default 100 x 100, back spans 10 to 110 and front 60 to 160, so pixel 80 lies in both
    // and 150 in front alone.
    back.setMargin(10, 10);
    front.setMargin(60, 60);
    frame();
    EXPECT_TRUE(nearColour(pixel(30, 30), kRed, 2));
    EXPECT_TRUE(nearColour(pixel(80, 80), kGreen, 2)) << "the overlap shows the front child";
    EXPECT_TRUE(nearColour(pixel(150, 150), kGreen, 2));
    EXPECT_TRUE(nearColour(pixel(200, 200), kBlack, 2));
}

TEST_F(WindowDrawTest, HiddenUndrawnAndJustShownWindowsAreNotDrawn)
{
    Painted hidden("hidden", kRed), undrawn("undrawn", kGreen), late("late", kBlue), inner("inner", kWhite);
    for (Painted* w : {&hidden, &undrawn, &late}) {
        root.addChild(w);
        w->setSize(50, 50);
    }
    hidden.setMargin(0, 0);
    undrawn.setMargin(60, 0);
    late.setMargin(120, 0);
    undrawn.addChild(&inner);
    hidden.setVisible(false);
    undrawn.setDrawn(false);
    late.setVisible(false);
    // This update runs while late is still hidden, which is what keeps it out of the draw below.
    root.updateAll();
    late.setVisible(true); // shown during the frame
    root.draw();
    EXPECT_TRUE(paintedBox().empty());

    frame();
    EXPECT_TRUE(nearColour(pixel(130, 10), kBlue, 2)) << "drawn after its next update";
    EXPECT_TRUE(nearColour(pixel(10, 10), kBlack, 2));
    EXPECT_TRUE(nearColour(pixel(70, 10), kBlack, 2)) << "neither it nor its children";
}

TEST_F(WindowDrawTest, AChildFadesWithItsParent)
{
    Painted parent("parent", kBlack), child("child", kWhite);
    root.addChild(&parent);
    parent.addChild(&child);
    parent.setAlpha(0.5);
    frame();
    // The black parent leaves the black background as it was, so the grey comes from the child
    // alone: white at the inherited 0.5 is about 128.
    EXPECT_TRUE(nearColour(pixel(50, 50), Rgba{128, 128, 128, 255}, 3));
}

TEST_F(WindowDrawTest, ACoveringWindowBlacksOutTheScreenAroundIt)
{
    clear(kWhite);
    Probe dialog("dialog");
    root.addChild(&dialog);
    dialog.setMargin(64, 64);
    dialog.setSize(128, 128);
    dialog.setCoverScreen(true);
    frame();
    for (auto [x, y] : {std::pair{5, 5}, {250, 128}, {128, 250}, {63, 128}, {192, 128}})
        EXPECT_TRUE(nearColour(pixel(x, y), kBlack, 2)) << x << "," << y;
    EXPECT_TRUE(nearColour(pixel(64, 64), kWhite, 2));
    EXPECT_TRUE(nearColour(pixel(191, 191), kWhite, 2));

    // Without a fresh white background the black from the first frame would hide the half-strength
    // cover. The corner pixel must be near 128; a cover that painted corners twice would leave
    // about 64.
    clear(kWhite);
    dialog.setAlpha(0.5);
    frame();
    EXPECT_TRUE(nearColour(pixel(5, 5), Rgba{128, 128, 128, 255}, 3));
}

TEST_F(WindowDrawTest, AWindowAsLargeAsTheScreenCoversNothing)
{
    clear(kWhite);
    Probe full("full");
    root.addChild(&full);
    full.setSize(kSize, kSize);
    // The shift bares the 100 pixels on the left, so pixel 5 would turn black if position counted
    // and not just size.
    full.setMargin(100, 0);
    full.setCoverScreen(true);
    frame();
    EXPECT_TRUE(nearColour(pixel(5, 5), kWhite, 2)) << "the cover is only for windows smaller than the screen";
}

TEST_F(WindowDrawTest, TheHooksFollowTheChildrenAndTheTransitionOverlayComesLast)
{
    Painted parent("parent", kRed, &log);
    Probe child("child", &log);
    root.addChild(&parent);
    parent.addChild(&child);
    parent.setTransition(new ScriptedTransition(log, 100));
    root.updateAll();
    // Drops what attaching and updating wrote. The transition is set for 100 updates and has used
    // one, so it still has an overlay to draw.
    log.clear();
    root.draw();
    EXPECT_EQ(log, (std::vector<std::string>{"parent:draw", "child:draw", "parent:drawAfterChildren",
                                             "parent:drawOverlay", "transition overlay"}));
}
