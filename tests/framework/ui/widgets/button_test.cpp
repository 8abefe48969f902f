/*
 * Sends pointer moves, presses, drags and releases to an OGUI::Button and checks what its listener
 * hears, which state it shows and whether its toggle is on. The WidgetTest base supplies the
 * recording listener, the host and the pointer helpers, and the fixture places one button for the
 * tests to share. Holding is simulated by a step of time followed by a drag to the same point, so
 * the number of steps decides when repeats come. The last tests let the listener disable or delete
 * the button from inside a report.
 */
#include "framework/ui/widgets/button.h"

#include "tests/framework/ui/widgets/widget_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A button at (100, 100), 80 x 40, straight in the root.
class ButtonTest : public WidgetTest {
protected:
    void SetUp() override
    {
        // The base comes first, as place and the listener are its own.
        WidgetTest::SetUp();
        button.setListener(&listener);
        place(button, 100, 100, 80, 40);
    }

    // The pointer comes over the point first, as it does before any real press.
    void pressAt(int x, int y)
    {
        moveTo(x, y);
        press(x, y);
    }

    // Steps of holding over the button after which each repeat came.
    std::vector<int> repeatSteps(int steps, int x = kInX, int y = kInY)
    {
        std::vector<int> at;
        // Declared outside the loop because the callback reads it: a repeat is filed under the
        // step that is running when it arrives.
        int current = 0;
        listener.onReport = [&](const Report& r) {
            if (r.kind == "repeat")
                at.push_back(current);
        };
        for (current = 1; current <= steps; ++current) {
            // Time moves on first and the held pointer is delivered afterwards, so a repeat that
            // falls due in a step is counted in that step.
            step();
            dragTo(x, y);
        }
        // The callback refers to the two locals of this function and must not outlive it. Any
        // callback a test had set before is lost as well.
        listener.onReport = nullptr;
        return at;
    }

    // The first point is inside the button's 100 to 180 by 100 to 140. The second is outside it,
    // and outside the extra buttons that some tests place at (400, 100).
    static constexpr int kInX = 120, kInY = 110;
    static constexpr int kOutX = 300, kOutY = 300;

    OGUI::Button button;
};

} // namespace

TEST_F(ButtonTest, APressReportsAndShowsDownAndAReleaseOverItClicks)
{
    press(kInX, kInY);
    EXPECT_EQ(listener.kinds(), (std::vector<std::string>{"pressed"}));
    EXPECT_EQ(button.getState(), OGUI::Button::Down);
    EXPECT_TRUE(button.isPressed());

    step();
    release(kInX, kInY);
    EXPECT_EQ(listener.kinds(), (std::vector<std::string>{"pressed", "clicked"}));
    // The sender arrives as a Window pointer, hence the cast before the comparison.
    for (const Report& r : listener.reports)
        EXPECT_EQ(r.sender, static_cast<OGUI::Window*>(&button));
    EXPECT_EQ(button.getState(), OGUI::Button::Up);
    EXPECT_FALSE(button.isPressed());
}

TEST_F(ButtonTest, ReleasesEndInTheRestStateAndClickOnlyWhereTheyShould)
{
    struct Case {
        const char* what;
        // The states are 0 for up and 1 for down. A toggle button flips when it is released over
        // itself. Released elsewhere it keeps its value, even where clicking outside is on and the
        // click is reported.
        bool toggleMode, toggledBefore, clickOutside, releaseOver;
        std::vector<std::string> reports;
        int state;
        bool toggledAfter;
    } cases[] = {
        {"over it", false, false, false, true, {"pressed", "clicked"}, 0, false},
        {"elsewhere", false, false, false, false, {"pressed"}, 0, false},
        {"elsewhere, clicking outside", false, false, true, false, {"pressed", "clicked"}, 0, false},
        {"toggle off, over it", true, false, false, true, {"pressed", "clicked"}, 1, true},
        {"toggle on, over it", true, true, false, true, {"pressed", "clicked"}, 0, false},
        {"toggle on, elsewhere", true, true, false, false, {"pressed"}, 1, true},
        {"toggle off, elsewhere, clicking outside", true, false, true, false, {"pressed", "clicked"}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new button for each case, so that no toggle value or press is carried over.
        OGUI::Button b;
        b.setListener(&listener);
        b.setToggleMode(c.toggleMode);
        b.setToggled(c.toggledBefore);
        b.setClickOnReleaseOutside(c.clickOutside);
        place(b, 400, 100, 50, 50);
        // Drops the reports of the case before, as the listener is shared by all the cases.
        listener.clear();

        press(420, 120);
        step();
        if (c.releaseOver)
            release(420, 120);
        else
            release(kOutX, kOutY);
        EXPECT_EQ(listener.kinds(), c.reports);
        EXPECT_EQ(b.getState(), c.state);
        EXPECT_EQ(b.isToggledOn(), c.toggledAfter);
        EXPECT_FALSE(b.isPressed());
    }
}

TEST_F(ButtonTest, TheListenerSeesTheToggleValueFromBeforeTheClick)
{
    button.setToggleMode(true);
    std::vector<bool> seen;
    listener.onReport = [&](const Report& r) {
        if (r.kind == "clicked")
            seen.push_back(button.isToggledOn());
    };
    // The flip comes after the report: the first click is heard with the toggle still off, the
    // second with it still on. A listener that wants the new value has to invert what it reads.
    click(kInX, kInY);
    EXPECT_TRUE(button.isToggledOn());
    EXPECT_EQ(button.getState(), OGUI::Button::Down);
    click(kInX, kInY);
    EXPECT_FALSE(button.isToggledOn());
    EXPECT_EQ(button.getState(), OGUI::Button::Up);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(ButtonTest, LeavingWhilePressedShowsUpAndComingBackShowsDownAndClicks)
{
    pressAt(kInX, kInY);
    step();
    dragTo(kOutX, kOutY);
    EXPECT_EQ(button.getState(), OGUI::Button::Up);
    // Leaving changes the picture alone. The press is kept, which is why coming back needs no new
    // one and why no second "pressed" is reported.
    EXPECT_TRUE(button.isPressed());
    step();
    dragTo(kInX + 5, kInY);
    EXPECT_EQ(button.getState(), OGUI::Button::Down);
    release(kInX + 5, kInY);
    EXPECT_EQ(listener.kinds(), (std::vector<std::string>{"pressed", "clicked"}));
}

TEST_F(ButtonTest, DragsReportThePointerInParentPixelsWhereverItIs)
{
    press(kInX, kInY);
    dragTo(kInX + 3, kInY + 4);
    dragTo(kOutX, kOutY);
    // Report 0 is the press, so the drags are reports 1 and 2. The assertion also guards the
    // indexing below.
    ASSERT_EQ(listener.count("dragged"), 2);
    // The position is counted from the parent's corner. Counted from the button's own it would be
    // 23 and not 123.
    EXPECT_EQ(listener.reports[1].x, kInX + 3);
    EXPECT_EQ(listener.reports[1].y, kInY + 4);
    EXPECT_EQ(listener.reports[2].x, kOutX);
    EXPECT_EQ(listener.reports[2].y, kOutY);
}

TEST_F(ButtonTest, DragCaptureKeepsTheDownStateAndTheHandOffTheButton)
{
    struct Case {
        bool capture;
        int stateOff;
        bool handOff;
    } cases[] = {{false, 0, false}, {true, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capture ? "captured" : "not captured");
        button.setDragCapture(c.capture);
        pressAt(kInX, kInY);
        step();
        // Moving over the button has already asked for the hand, so the record is emptied to see
        // what the drag alone asks for.
        host.cursorKinds.clear();
        dragTo(kOutX, kOutY);
        EXPECT_EQ(button.getState(), c.stateOff);
        EXPECT_EQ(host.askedForCursor(1), c.handOff);
        release(kOutX, kOutY);
        EXPECT_EQ(button.getState(), OGUI::Button::Up) << "a release ends the capture";
    }
}

TEST_F(ButtonTest, HoldingRepeatsAfterHalfASecondThenEverySeventiethWhileOverIt)
{
    // 16 ms steps: past 0.5 s at step 32, then 5 steps (80 ms) apart.
    press(kInX, kInY);
    // 31 steps are 0.496 s and 32 are 0.512 s. After that four steps, 64 ms, are too few for the
    // next repeat and five are enough. The one after 42 would come at 47, past the 45 steps held.
    EXPECT_EQ(repeatSteps(45), (std::vector<int>{32, 37, 42}));
    EXPECT_EQ(listener.count("pressed"), 1);
    EXPECT_EQ(listener.count("clicked"), 0);
}

TEST_F(ButtonTest, MovingOffStopsTheRepeatsWithoutARelease)
{
    press(kInX, kInY);
    ASSERT_EQ(repeatSteps(32).size(), 1u);
    // Over the button 20 more steps would bring four repeats, at 37, 42, 47 and 52.
    EXPECT_TRUE(repeatSteps(20, kOutX, kOutY).empty());
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(listener.count("clicked"), 0);
    // Back over it, the time away counts toward the next repeat.
    EXPECT_EQ(repeatSteps(1), (std::vector<int>{1}));
}

TEST_F(ButtonTest, AQuickClickNeverRepeats)
{
    press(kInX, kInY);
    // One step short of the first repeat, so this fails if the delay gets even slightly shorter.
    EXPECT_TRUE(repeatSteps(31).empty());
    release(kInX, kInY);
    EXPECT_EQ(listener.count("clicked"), 1);
}

TEST_F(ButtonTest, TheHandShowsOverAnEnabledButtonOnly)
{
    moveTo(kOutX, kOutY);
    EXPECT_FALSE(host.askedForCursor(1));
    moveTo(kInX, kInY);
    // One move over the button asks for the cursor once. Kind 1 is the hand.
    EXPECT_EQ(host.cursorKinds, (std::vector<int>{1}));

    host.cursorKinds.clear();
    button.disable();
    moveTo(kInX + 1, kInY);
    press(kInX + 1, kInY);
    dragTo(kInX + 2, kInY);
    EXPECT_TRUE(host.cursorKinds.empty());
}

TEST_F(ButtonTest, ADisabledButtonReportsNothingAndStaysDisabled)
{
    // Set so that the release outside further down would count as a click if the button were
    // enabled.
    button.setClickOnReleaseOutside(true);
    button.disable();
    EXPECT_FALSE(button.isEnabled());
    moveTo(kInX, kInY);
    press(kInX, kInY);
    // 40 steps are well past the 32 after which an enabled button repeats.
    hold(kInX, kInY, 40);
    dragTo(kOutX, kOutY);
    dragTo(kInX, kInY);
    release(kInX, kInY);
    press(kInX, kInY);
    release(kOutX, kOutY);
    EXPECT_TRUE(listener.reports.empty());
    EXPECT_EQ(button.getState(), OGUI::Button::Disabled);
    EXPECT_FALSE(button.isPressed()) << "the tree's own press tracking goes on";

    // Setting the toggle value also sets the state that goes with it, and so it enables a disabled
    // button, even when the value doesn't change.
    button.setToggled(false);
    EXPECT_EQ(button.getState(), OGUI::Button::Up);
    EXPECT_TRUE(button.isEnabled());
}

TEST_F(ButtonTest, StatesSetDirectlyAndWhatThePointerDoesToThem)
{
    button.setState(OGUI::Button::Highlighted);
    EXPECT_EQ(button.getState(), 2);
    EXPECT_TRUE(button.isEnabled());

    // Entering with the button held elsewhere leaves the state as it is.
    press(kOutX, kOutY);
    dragTo(kInX, kInY);
    EXPECT_EQ(button.getState(), 2);
    // Released over it without a press on it: the rest state, and no click.
    release(kInX, kInY);
    EXPECT_EQ(button.getState(), 0);
    EXPECT_TRUE(listener.reports.empty());

    button.setState(2);
    // The pointer has to leave first, as it is the entering that resets the highlighted state.
    moveTo(kOutX, kOutY);
    moveTo(kInX, kInY);
    EXPECT_EQ(button.getState(), 0) << "entering with no button held";

    button.setToggleMode(true);
    button.setToggled(true);
    moveTo(kOutX, kOutY);
    EXPECT_EQ(button.getState(), 1) << "the rest state of a toggle button that is on";
}

TEST_F(ButtonTest, EnableAndDisableAndSetToggled)
{
    button.disable();
    EXPECT_EQ(button.getState(), 3);
    button.enable();
    EXPECT_EQ(button.getState(), 0);
    // This works without toggle mode: the value and the down state are set either way.
    button.setToggled(true);
    EXPECT_EQ(button.getState(), 1);
    EXPECT_TRUE(button.isToggledOn());

    // A toggle button that is on comes back from disabled showing up but still on;
    // the pointer passing over it shows the toggle value again.
    button.setToggleMode(true);
    button.disable();
    // enable goes to the up state without looking at the toggle value, so the two disagree until
    // the pointer next passes over the button.
    button.enable();
    EXPECT_EQ(button.getState(), 0);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_TRUE(button.isToggledOn());
    moveTo(kInX, kInY);
    EXPECT_EQ(button.getState(), 1);

    // From any state, highlighted or pressed alike.
    for (int state : {1, 2, 3, 7}) {
        // 7 is none of the four named states, which run from 0 to 3, yet setState takes it and
        // enable still leads back to up.
        button.setState(state);
        button.enable();
        EXPECT_EQ(button.getState(), 0) << state;
    }
}

TEST_F(ButtonTest, WithoutAListenerEverythingButTheReportsHappens)
{
    button.setListener(nullptr);
    button.setToggleMode(true);
    press(kInX, kInY);
    // Long enough for repeats to fall due, so the press, the repeats, the drags and the click all
    // meet the null listener.
    hold(kInX, kInY, 40);
    release(kInX, kInY);
    EXPECT_TRUE(button.isToggledOn());
    EXPECT_EQ(button.getState(), 1);
}

TEST_F(ButtonTest, AListenerMayDisableTheButtonItHears)
{
    listener.onReport = [&](const Report& r) {
        if (r.kind == "clicked")
            button.disable();
    };
    // The listener disables the button in the middle of the click. What the button does after the
    // report must not overwrite that with the rest state.
    click(kInX, kInY);
    EXPECT_EQ(button.getState(), OGUI::Button::Disabled);
    EXPECT_FALSE(button.isPressed());
}

TEST_F(ButtonTest, AListenerMayDeleteTheButtonFromInsideEachReport)
{
    // A dialog's close button deletes the dialog, and the button with it.
    const std::string kinds[] = {"pressed", "clicked", "repeat", "dragged"};
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        // Held through a pointer that the callback captures by reference, so that the callback can
        // delete the button while it is still reporting.
        auto owned = std::make_unique<OGUI::Button>();
        owned->setListener(&listener);
        place(*owned, 400, 100, 50, 50);
        listener.onReport = [&](const Report& r) {
            if (r.kind == kind)
                owned.reset();
        };
        press(420, 120);
        // For "pressed" the button is already gone and the tree has to cope with a held pointer
        // over nothing. "dragged" and "repeat" delete it during this hold, the repeat at step 32.
        hold(420, 120, 40);
        // The button is still there in the "clicked" case alone.
        if (owned)
            release(420, 120);
        EXPECT_EQ(owned, nullptr);
        // Exactly one: after the deletion nothing more may be reported for this button.
        EXPECT_EQ(listener.count(kind), 1);
        listener.onReport = nullptr;
        // Ends the press the tree may still be tracking, so that the next kind starts with the
        // button up.
        release(420, 120);
        listener.clear();
    }
}
