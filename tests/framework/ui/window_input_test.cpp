/*
 * Drives a small window tree with pointer, focus, key and tooltip input and checks who receives
 * it. Events enter at the root and are passed down, with the point shifted into each parent's
 * local pixels on the way. The probes share one log, so many tests clear it after setting up and
 * then compare its entries, or look for single ones. Updates matter as well: they latch the focus
 * used for keys and advance the press and tooltip timers.
 */
#include "framework/ui/window.h"

#include "framework/ui/event.h"
#include "tests/framework/ui/window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A root over an 800 x 600 screen with a screen window at (100, 50), 400 x 300.
class WindowInputTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        makeRoot(root);
        root.addChild(&screen);
        screen.setMargin(100, 50);
        screen.setSize(400, 300);
    }

    // Two widgets of the screen overlapping between x 150 and 200 (screen pixels 250 to 300).
    void addOverlappingPair()
    {
        // With the screen window at (100, 50), back covers screen pixels 200 to 300 across and
        // front 250 to 350, both 150 to 200 down. So x 220 hits back alone, 260 both and 330 front
        // alone.
        back.setMargin(100, 100);
        back.setSize(100, 50);
        front.setMargin(150, 100);
        front.setSize(100, 50);
        screen.addChild(&back);
        screen.addChild(&front);
        root.updateAll();
    }

    // Matches the whole entry, so a mouseDown has to be looked up with its coordinates. It says
    // nothing about order; tests that care about order compare the full log.
    bool logged(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }

    // A press and release at one screen point, with an update in between as the
    // application runs them.
    void click(int x, int y)
    {
        root.mouseDown(x, y, 1);
        root.updateAll();
        root.mouseUp(x, y, 1);
    }

    std::vector<std::string> transitions; // outlives the windows that own transitions
    // Declared ahead of the windows that keep its address, so it is destroyed after them.
    std::vector<std::string> log;
    Probe root{"root", &log};
    Probe screen{"screen", &log};
    Probe back{"back", &log}, front{"front", &log};
};

// The tests look only at which windows the event reaches, so the key value itself has no effect on
// the results.
OGUI::Event keyEvent()
{
    OGUI::Event e(nullptr);
    e.type = OGUI::EventKeyDown;
    e.key = 52;
    return e;
}

} // namespace

TEST_F(WindowInputTest, EachWindowHandsItsChildrenItsOwnLocalPixels)
{
    addOverlappingPair();
    log.clear();
    // A window receives the point in its parent's local pixels. Root sits at 0,0, so screen gets
    // 260,160 unchanged; front gets 260 - 100 and 160 - 50. Focus is given on the way back up,
    // which is why front gains it before screen.
    root.mouseDown(260, 160, 1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"root:mouseDown 260,160", "screen:mouseDown 260,160", "front:mouseDown 160,110",
                                        "front:onFocusGained", "screen:onFocusGained"}));
    EXPECT_TRUE(root.isPressed());
    EXPECT_TRUE(front.isPressed());
    EXPECT_FALSE(back.isPressed()) << "the one nearer the front takes the press";
}

TEST_F(WindowInputTest, RaiseOnClickBringsThePressedWindowForwardBeforeTheRelease)
{
    addOverlappingPair();
    back.setRaiseOnClick(true);
    root.mouseDown(220, 160, 1); // only the back one is there
    EXPECT_EQ(screen.children().front(), &back);
    // The release is in the overlap, where front would have been hit before the press. Since back
    // was raised by the press itself, it now gets the plain mouseUp.
    root.mouseUp(260, 160, 1);
    EXPECT_TRUE(logged("back:mouseUp")) << "now in front, it is released over";
    EXPECT_FALSE(logged("front:mouseReleasedOver"));
}

TEST_F(WindowInputTest, AClickFocusesThePathAndUnfocusesSiblings)
{
    addOverlappingPair();
    Probe other("other", &log);
    root.addChild(&other);
    other.setSize(10, 10);
    other.setMargin(700, 500);
    // Focus is set directly on a sibling of front and on a sibling of screen, so the click has
    // something to take away at both levels of the path.
    back.setFocus(true);
    other.setFocus(true);
    click(260, 160);
    EXPECT_TRUE(screen.hasFocus());
    EXPECT_TRUE(front.hasFocus());
    EXPECT_FALSE(back.hasFocus());
    EXPECT_FALSE(other.hasFocus());
    EXPECT_TRUE(root.hasFocusedChild());
}

TEST_F(WindowInputTest, AWindowThatKeepsItsFocusStaysFocusedButItsChildrenDoNot)
{
    Probe pinned("pinned", &log), pinnedChild("pinnedChild", &log);
    root.addChild(&pinned);
    pinned.setSize(10, 10);
    pinned.addChild(&pinnedChild);
    pinnedChild.setFocus(true);
    // Keeping the focus also gives it at once, with no click or update. Turning it off further
    // down takes it away just as directly and runs onFocusLost.
    pinned.setKeepFocus(true);
    EXPECT_TRUE(pinned.hasFocus());
    log.clear();
    click(200, 100); // on the screen
    EXPECT_TRUE(screen.hasFocus());
    EXPECT_TRUE(pinned.hasFocus());
    EXPECT_FALSE(pinnedChild.hasFocus());
    EXPECT_FALSE(logged("pinned:onFocusLost"));

    pinned.setKeepFocus(false);
    EXPECT_FALSE(pinned.hasFocus());
    EXPECT_TRUE(logged("pinned:onFocusLost"));
}

TEST_F(WindowInputTest, FocusHooksRunOnlyOnAChange)
{
    screen.setFocus(true);
    screen.setFocus(true);
    screen.setFocus(false);
    screen.setFocus(false);
    // The whole log is compared, so a hook run by either repeated call would show up as an extra
    // entry.
    EXPECT_EQ(log, (std::vector<std::string>{"screen:onFocusGained", "screen:onFocusLost"}));
}

TEST_F(WindowInputTest, DraggingOffAPressedWindowReleasesItOutsideAndTheOneUnderThePointerOver)
{
    addOverlappingPair();
    root.mouseDown(220, 160, 1); // back
    root.mouseDrag(330, 160, 1, true);
    EXPECT_TRUE(logged("back:mouseDrag"));
    EXPECT_FALSE(logged("front:mouseDrag")) << "only pressed windows follow the drag";
    EXPECT_TRUE(front.isHovered());
    log.clear();
    // The release is over front, which was never pressed, so it hears mouseReleasedOver. The
    // pressed back is no longer under the pointer and hears mouseUpOutside, which still ends its
    // press.
    root.mouseUp(330, 160, 1);
    EXPECT_TRUE(logged("front:mouseReleasedOver"));
    EXPECT_TRUE(logged("back:mouseUpOutside"));
    EXPECT_FALSE(back.isPressed());
    EXPECT_FALSE(root.isPressed());
}

TEST_F(WindowInputTest, ReleasingOverTwoStackedPressedWindowsReleasesTheFrontOneOver)
{
    addOverlappingPair();
    root.mouseDown(260, 160, 1);
    // Calling back directly goes round the hit test that gave the press to front. At the release
    // just one window may count as released over; the other pressed one is told it happened
    // outside.
    back.mouseDown(210, 110, 1); // both pressed now
    log.clear();
    root.mouseUp(260, 160, 1);
    EXPECT_TRUE(logged("front:mouseUp"));
    EXPECT_TRUE(logged("back:mouseUpOutside"));
    EXPECT_FALSE(logged("back:mouseUp"));
}

TEST_F(WindowInputTest, TheRootReleasedOutsideTheScreenReleasesEveryPressedChild)
{
    addOverlappingPair();
    root.mouseDown(260, 160, 1);
    log.clear();
    root.mouseUpOutside(-5, 900, 1);
    // Parents are told before their children, and back is missing because it was not pressed.
    EXPECT_EQ(log, (std::vector<std::string>{"root:mouseUpOutside", "screen:mouseUpOutside", "front:mouseUpOutside"}));
    EXPECT_FALSE(front.isPressed());
}

TEST_F(WindowInputTest, PointerMovesEnterAndLeaveTheWindowsUnderIt)
{
    addOverlappingPair();
    root.mouseEnter(220, 160, 0);
    EXPECT_TRUE(root.isHovered());
    root.mouseMove(220, 160, 0, true);
    EXPECT_TRUE(screen.isHovered());
    EXPECT_TRUE(back.isHovered());
    EXPECT_FALSE(front.isHovered());
    // The pointer is kept as a fraction of the window: (220 - 200) / 100 across and (160 - 150) /
    // 50 down are both 0.2.
    EXPECT_DOUBLE_EQ(back.pointerX(), 0.2);
    EXPECT_DOUBLE_EQ(back.pointerY(), 0.2);

    root.mouseMove(330, 160, 0, true);
    EXPECT_FALSE(back.isHovered());
    EXPECT_TRUE(front.isHovered());

    // Leaving the root has to clear the hover all the way down, since no further move will reach
    // the children to do it.
    root.mouseLeave(-1, 160, 0);
    EXPECT_FALSE(root.isHovered());
    EXPECT_FALSE(screen.isHovered());
    EXPECT_FALSE(front.isHovered());
}

// Points are in the parent's pixels, while hit shapes are relative to the window at (10, 20). The
// box spans 10 to 110 and 20 to 70 with the far edges outside. The circle's centre lands on (40,
// 40); (50, 40) is exactly 10 away and counts, but (48, 48) is not, as 64 + 64 exceeds 100.
TEST_F(WindowInputTest, HitShapesDecideWhatThePointerIsOver)
{
    struct Case {
        const char* what;
        int shape; // 0 box, 1 circle, 2 rectangle
        int px, py;
        bool hit;
    } cases[] = {
        {"box left edge", 0, 10, 20, true},
        {"box right edge is outside", 0, 110, 20, false},
        {"box bottom edge is outside", 0, 10, 70, false},
        {"circle centre", 1, 40, 40, true},
        {"circle edge counts", 1, 50, 40, true},
        {"circle corner is outside", 1, 48, 48, false},
        {"rectangle inside", 2, 15, 25, true},
        {"rectangle far edge", 2, 30, 25, false},
    };
    for (const Case& c : cases) {
        Probe w;
        w.setParentSize(800, 600);
        w.setX(10);
        w.setY(20);
        w.setSize(100, 50);
        if (c.shape == 1)
            w.setHitCircle(30, 20, 10);
        // The last two arguments are the right and bottom edges, not a size: across, the shape
        // covers 15 up to but not including 30, so x 30 misses. With a width of 20 it would have
        // been a hit.
        if (c.shape == 2)
            w.setHitRect(5, 5, 20, 10);
        EXPECT_EQ(w.containsPoint(c.px, c.py), c.hit) << c.what;
    }
}

TEST_F(WindowInputTest, RelativeHitsUseTheBoxInParentFractions)
{
    Probe w;
    w.setParentSize(800, 600);
    w.setRelativePosition(0.25, 0.5);
    w.setRelativeSize(0.5, 0.25);
    // A circle of radius 1 at the corner would reject the point at 0.74 below if it were
    // consulted. The box runs from 0.25 to 0.75 across and 0.5 to 0.75 down, far edges excluded.
    w.setHitCircle(0, 0, 1); // not used by the relative test
    EXPECT_TRUE(w.containsRelativePoint(0.25, 0.5));
    EXPECT_TRUE(w.containsRelativePoint(0.74, 0.74));
    EXPECT_FALSE(w.containsRelativePoint(0.75, 0.6));
    w.setIgnoreMouse(true);
    EXPECT_FALSE(w.containsRelativePoint(0.3, 0.6));
}

// Ignoring the mouse overrules everything else. A modal window that keeps its focus is hit at any
// point, even while hidden or in its own transition; without that focus a modal must be visible.
// An ordinary window must be visible, contain the point, and have neither itself nor its parent in
// a transition.
TEST_F(WindowInputTest, WhoCanBeHit)
{
    struct Case {
        const char* what;
        bool visible, modal, keepFocus, ignoreMouse, inTransition, parentInTransition;
        bool inside;
        bool hit;
    } cases[] = {
        {"plain inside", true, false, false, false, false, false, true, true},
        {"plain outside", true, false, false, false, false, false, false, false},
        {"hidden", false, false, false, false, false, false, true, false},
        {"ignoring the mouse", true, false, false, true, false, false, true, false},
        {"in a transition", true, false, false, false, true, false, true, false},
        {"parent in a transition", true, false, false, false, false, true, true, false},
        {"modal takes every point", true, true, false, false, false, false, false, true},
        {"hidden modal", false, true, false, false, false, false, false, false},
        {"hidden modal that keeps the focus", false, true, true, false, false, false, false, true},
        {"modal in a transition that keeps the focus", true, true, true, false, true, false, false, true},
        {"modal ignoring the mouse", true, true, true, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        // Declared before the windows because a transition writes to it when deleted, which can be
        // as late as the window's own destruction.
        std::vector<std::string> transitions;
        Probe p, w;
        p.addChild(&w);
        w.setSize(10, 10);
        w.setVisible(c.visible);
        w.setModal(c.modal);
        if (c.keepFocus)
            w.setKeepFocus(true);
        w.setIgnoreMouse(c.ignoreMouse);
        if (c.inTransition)
            w.setTransition(new ScriptedTransition(transitions, 5));
        if (c.parentInTransition)
            p.setTransition(new ScriptedTransition(transitions, 5));
        const int at = c.inside ? 5 : 50;
        // The window's own test and the parent's search must agree. Point 50 is outside the 10 x
        // 10 window, and no update runs, so the transitions cannot finish before the check.
        EXPECT_EQ(w.containsPoint(at, at), c.hit) << c.what;
        EXPECT_EQ(p.isPointOverChild(at, at), c.hit) << c.what;
    }
}

TEST_F(WindowInputTest, AWindowThatIsNotDrawnIsStillUpdatedAndClicked)
{
    addOverlappingPair();
    front.setDrawn(false);
    log.clear();
    root.updateAll();
    EXPECT_TRUE(logged("front:update"));
    // The point is in the overlap, so an undrawn front still takes the press ahead of back.
    root.mouseDown(260, 160, 1);
    EXPECT_TRUE(front.isPressed());
}

TEST_F(WindowInputTest, KeyEventsReachEveryChildFocusedAtTheStartOfTheFrame)
{
    addOverlappingPair();
    Probe second("second", &log);
    root.addChild(&second);
    screen.setFocus(true);
    front.setFocus(true);
    second.setKeepFocus(true);
    log.clear();
    const OGUI::Event e = keyEvent();
    root.handleEvent(&e);
    EXPECT_EQ(log, (std::vector<std::string>{"root:handleEvent"})) << "focus gained this frame is not latched yet";

    // The update latches the current focus for the frame. Keys then go to the frontmost child
    // first: second was added after screen, so it precedes screen and its child front, while the
    // unfocused back is skipped.
    root.updateAll();
    log.clear();
    root.handleEvent(&e);
    EXPECT_EQ(log, (std::vector<std::string>{"root:handleEvent", "second:handleEvent", "screen:handleEvent",
                                             "front:handleEvent"}));

    // No update follows, so the latched focus still stands; the transition and the hidden state
    // stop keys at once. Hiding screen also cuts off front, which is visible and focused itself.
    second.setTransition(new ScriptedTransition(transitions, 5));
    screen.setVisible(false);
    log.clear();
    root.handleEvent(&e);
    EXPECT_EQ(log, (std::vector<std::string>{"root:handleEvent"}));
}

TEST_F(WindowInputTest, WhileAScreenFadesNoneOfItsWidgetsCanBeHitOrHearKeys)
{
    addOverlappingPair();
    front.setFocus(true);
    screen.setFocus(true);
    // Latches the focus first, so that the missing key events below can be put down to the
    // transition and not to focus that had yet to take effect.
    root.updateAll();
    screen.setTransition(new ScriptedTransition(transitions, 100));
    log.clear();
    root.mouseDown(260, 160, 1);
    EXPECT_FALSE(front.isPressed());
    EXPECT_FALSE(screen.isPressed());
    const OGUI::Event e = keyEvent();
    root.handleEvent(&e);
    EXPECT_FALSE(logged("screen:handleEvent"));
    EXPECT_FALSE(logged("front:handleEvent"));
}

TEST_F(WindowInputTest, ATooltipShowsAfterTheDelayWhereThePointerWasThen)
{
    addOverlappingPair();
    back.setTooltip(true, "Go back");
    root.mouseEnter(210, 160, 0);
    root.mouseMove(210, 160, 0, true); // 10 x 10 into back: local fraction 0.1, 0.2
    // 0.7 s of 16 ms steps: due on the 44th step (0.704 s).
    for (int i = 0; i < 43; ++i)
        root.updateAll();
    EXPECT_TRUE(host.tooltips.empty());
    root.updateAll();
    ASSERT_EQ(host.tooltips.size(), 1u);
    EXPECT_EQ(host.tooltips[0].x, 210);
    EXPECT_EQ(host.tooltips[0].y, 160);
    EXPECT_EQ(host.tooltips[0].text, "Go back");

    root.mouseMove(230, 170, 0, true);
    root.updateAll();
    // A tooltip that is due is reported again on each update, hence a second entry after one more
    // step. Its place comes from the stored fraction: 200 + 0.1 * 100 = 210, although the pointer
    // is now at 230.
    ASSERT_EQ(host.tooltips.size(), 2u);
    EXPECT_EQ(host.tooltips[1].x, 210) << "it stays where the pointer was when it became due";

    root.mouseDown(230, 170, 1);
    host.tooltips.clear();
    root.updateAll();
    EXPECT_TRUE(host.tooltips.empty()) << "pressing hides it and resets the timer";
}

TEST_F(WindowInputTest, TheTooltipWaitsForTheButtonToBeUp)
{
    addOverlappingPair();
    back.setTooltip(true, "x");
    // Shorter than one 0.016 s step, so a single update would be enough if the held button did not
    // hold the tooltip back.
    back.setTooltipDelay(0.01);
    root.mouseMove(210, 160, 1, true); // entered with the button held
    root.updateAll();
    root.updateAll();
    EXPECT_TRUE(host.tooltips.empty());
    // Sent straight to back, in the screen window's local pixels. It tells back that the button is
    // up, and the next update can show the tooltip.
    back.mouseReleasedOver(110, 110, 1);
    root.updateAll();
    EXPECT_EQ(host.tooltips.size(), 1u);
}

TEST_F(WindowInputTest, PressTimeCountsWhilePressed)
{
    addOverlappingPair();
    root.mouseDown(260, 160, 1);
    for (int i = 0; i < 10; ++i)
        root.updateAll();
    // Ten steps of 0.016 s add up to 0.16 s; the tolerance allows for rounding in the repeated
    // sum. The release sets the time back to exactly zero.
    EXPECT_NEAR(front.getPressTime(), 10 * kStep, 1e-9);
    root.mouseUp(260, 160, 1);
    EXPECT_EQ(front.getPressTime(), 0.0);
}

TEST_F(WindowInputTest, ABlockedWindowReleasesItsPressedChildrenInsteadOfPassingThePointerOn)
{
    // The flag starts off so that the press can reach inner, and is switched on in the middle of
    // the gesture.
    struct Blocking : Probe {
        using Probe::Probe;
        bool isMouseBlocked() const override { return blocked; }
        bool blocked = false;
    } blocker("blocker", &log);
    Probe inner("inner", &log);
    root.addChild(&blocker);
    blocker.setSize(800, 600);
    blocker.addChild(&inner);
    inner.setSize(50, 50);
    root.updateAll();
    root.mouseDown(10, 10, 1);
    ASSERT_TRUE(inner.isPressed());

    blocker.blocked = true;
    log.clear();
    // The point is still inside the 50 x 50 inner window, so it is the block, not the pointer
    // leaving, that ends the press.
    root.mouseDrag(20, 20, 1, true);
    EXPECT_TRUE(logged("inner:mouseUpOutside"));
    EXPECT_FALSE(logged("inner:mouseDrag"));
    EXPECT_FALSE(inner.isPressed());
}
