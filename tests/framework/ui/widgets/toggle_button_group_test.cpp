/*
 * Checks that a toggle button group keeps its selected index and the pressed states of its buttons
 * in step. A click enters at the root and reaches a member, which reports to the group as its
 * listener; the group then moves the index and releases the others. A selection made by index or
 * by adding the first member shows as pressed only from the next update, so tests step before they
 * read the states. The group owns its members, and counting buttons prove that each is deleted
 * once.
 */
#include "framework/ui/widgets/toggle_button_group.h"

#include "framework/ui/widgets/button.h"
#include "tests/framework/ui/widgets/widget_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Writes down its own deletion, so a test sees that the group deleted it once.
class CountedButton : public OGUI::Button {
public:
    // The counter must outlive the button, since the destructor writes to it; the fixture
    // therefore declares it ahead of the group.
    explicit CountedButton(int* deleted) : deleted_(deleted) {}
    ~CountedButton() override { ++*deleted_; }

private:
    int* deleted_;
};

// A group at (100, 100) with three 80 x 40 members side by side, 100 pixels apart.
class ToggleButtonGroupTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            // Ownership passes to the group with addButton. The pointers in members are for
            // comparing and go stale once the group is cleared.
            members.push_back(new CountedButton(&deleted));
            members.back()->setMargin(i * 100, 0);
            members.back()->setSize(80, 40);
            group.addButton(members.back());
        }
        // place runs an update, so the first member is already pressed when a test begins.
        place(group, 100, 100, 300, 50);
    }

    // This is the middle of the member: for member 2, 100 + 200 + 40 = 340 across and 100 + 20
    // down.
    void clickMember(int i) { click(140 + i * 100, 120); }

    std::vector<int> states() const
    {
        std::vector<int> out;
        for (int i = 0; i < group.getButtonCount(); ++i)
            out.push_back(group.getButton(i)->getState());
        return out;
    }

    int deleted = 0;
    std::vector<OGUI::Button*> members;
    OGUI::ToggleButtonGroup group;
};

using States = std::vector<int>;

} // namespace

TEST_F(ToggleButtonGroupTest, TheFirstMemberIsSelectedAndShownPressedAfterAnUpdate)
{
    EXPECT_EQ(group.getButtonCount(), 3);
    EXPECT_EQ(group.getSelectedIndex(), 0);
    EXPECT_EQ(group.getSelectedButton(), members[0]);
    EXPECT_EQ(states(), (States{1, 0, 0}));
    // Every member is a child of the group, in the order added.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group.getButton(i), members[static_cast<size_t>(i)]);
        EXPECT_EQ(members[static_cast<size_t>(i)]->getParent(), &group);
    }
    // Indexes just outside the range and at the ends of int must give null, not a read outside the
    // list.
    for (int i : {-1, 3, INT_MIN, INT_MAX})
        EXPECT_EQ(group.getButton(i), nullptr) << i;
}

TEST_F(ToggleButtonGroupTest, TheFirstMemberShowsPressedOnlyFromTheFirstUpdate)
{
    // Stays out of the tree until place is called, so no update has reached it before the first
    // state checks.
    OGUI::ToggleButtonGroup fresh;
    auto* first = new OGUI::Button;
    fresh.addButton(first);
    EXPECT_EQ(fresh.getSelectedIndex(), 0);
    EXPECT_EQ(first->getState(), 0);
    auto* second = new OGUI::Button;
    fresh.addButton(second);
    EXPECT_EQ(fresh.getSelectedIndex(), 0) << "a later member leaves the selection";
    place(fresh, 100, 300, 300, 50);
    EXPECT_EQ(first->getState(), 1);
    EXPECT_EQ(second->getState(), 0);
}

TEST_F(ToggleButtonGroupTest, AClickSelectsTheMemberAndReleasesTheOthers)
{
    clickMember(2);
    EXPECT_EQ(group.getSelectedIndex(), 2);
    EXPECT_EQ(group.getSelectedButton(), members[2]);
    step();
    EXPECT_EQ(states(), (States{0, 0, 1}));

    clickMember(1);
    step();
    EXPECT_EQ(group.getSelectedIndex(), 1);
    EXPECT_EQ(states(), (States{0, 1, 0}));

    // Clicking the selected member again keeps it selected.
    clickMember(1);
    step();
    EXPECT_EQ(group.getSelectedIndex(), 1);
    EXPECT_EQ(states(), (States{0, 1, 0}));
}

TEST_F(ToggleButtonGroupTest, TheGroupTakesOverEachMembersReports)
{
    // A listener the button had before joining hears nothing once the group has it.
    auto* late = new OGUI::Button;
    late->setListener(&listener);
    // Puts the button at 145 to 150 on the screen, below the other members, which end at 140, so
    // the click at 147 can hit no other.
    late->setMargin(0, 45);
    late->setSize(80, 5);
    group.addButton(late);
    step();
    click(140, 147);
    step();
    EXPECT_TRUE(listener.reports.empty());
    EXPECT_EQ(group.getSelectedIndex(), 3);

    // A window that is not a member, wired to the group by hand, clears the
    // selection and releases every member, for good: updates press nothing again.
    OGUI::Button stranger;
    // The group is a listener itself, so any button can be pointed at it; a sender it does not
    // find among its members counts as no selection.
    stranger.setListener(&group);
    place(stranger, 500, 500, 40, 40);
    click(520, 520);
    EXPECT_EQ(group.getSelectedIndex(), -1);
    EXPECT_EQ(group.getSelectedButton(), nullptr);
    step();
    EXPECT_EQ(states(), (States{0, 0, 0, 0}));
    // Cuts the wire so that the stranger can no longer clear the selection.
    stranger.setListener(nullptr);

    // A member's click selects again.
    clickMember(1);
    step();
    EXPECT_EQ(group.getSelectedIndex(), 1);
    EXPECT_EQ(states(), (States{0, 1, 0, 0}));
}

TEST_F(ToggleButtonGroupTest, AReportFromNoMemberReleasesEveryMemberWhateverItsState)
{
    // Gives the members the states 1, 2 and 3, so releasing has to write 0 and cannot rely on a
    // member being merely pressed.
    for (int i = 0; i < 3; ++i)
        members[static_cast<size_t>(i)]->setState(i + 1);
    group.buttonClicked(nullptr);
    EXPECT_EQ(group.getSelectedIndex(), -1);
    EXPECT_EQ(states(), (States{0, 0, 0}));
    // The group is a window but not its own member, so it is treated like any stranger.
    group.buttonClicked(&group);
    EXPECT_EQ(group.getSelectedIndex(), -1);
}

TEST_F(ToggleButtonGroupTest, SetSelectedIndexMovesTheSelectionAndRefusesWhatIsNoMember)
{
    struct Case {
        int index;
        int selected; // afterwards
        bool refused;
    };
    // The rows build on one another: a refused index leaves the selection of the row before, as 3
    // does after 2. -1 is accepted and means nothing selected, while -2 is refused.
    const Case cases[] = {
        {1, 1, false},      {2, 2, false}, {3, 2, true},    {-2, 2, true}, {INT_MAX, 2, true},
        {INT_MIN, 2, true}, {0, 0, false}, {-1, -1, false}, {2, 2, false},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps an earlier refusal from counting for this one.
        LogCapture log;
        group.setSelectedIndex(c.index);
        EXPECT_EQ(group.getSelectedIndex(), c.selected) << c.index;
        EXPECT_EQ(log.contains("ToggleButtonGroup: no member"), c.refused) << c.index;
        step();
        // With -1 there is no selected button, and the pointer would be null.
        if (c.selected >= 0) {
            EXPECT_EQ(group.getSelectedButton()->getState(), 1) << c.index;
        }
    }
}

TEST_F(ToggleButtonGroupTest, SetSelectedIndexLeavesTheClickedMemberPressedUntilTheNextClick)
{
    clickMember(0);
    step();
    group.setSelectedIndex(1);
    EXPECT_EQ(group.getSelectedIndex(), 1);
    EXPECT_EQ(states(), (States{1, 0, 0})) << "only the index changes at once";
    step();
    EXPECT_EQ(states(), (States{1, 1, 0})) << "the new selection from the next update";
    // An update presses the selected member but releases nobody, so member 0 stays down however
    // many follow. A click is what lets the others go.
    step(3);
    EXPECT_EQ(states(), (States{1, 1, 0}));

    // Nothing selected: no member is pressed by the updates, none is let go either.
    group.setSelectedIndex(-1);
    step();
    EXPECT_EQ(group.getSelectedButton(), nullptr);
    EXPECT_EQ(states(), (States{1, 1, 0}));

    clickMember(2);
    step();
    EXPECT_EQ(group.getSelectedIndex(), 2);
    EXPECT_EQ(states(), (States{0, 0, 1}));
}

TEST_F(ToggleButtonGroupTest, ClearDeletesTheMembersAndLeavesNothingSelected)
{
    group.clear();
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(group.getButtonCount(), 0);
    EXPECT_EQ(group.getSelectedIndex(), -1);
    EXPECT_EQ(group.getSelectedButton(), nullptr);
    EXPECT_TRUE(group.children().empty());
    step();
    // Index 0 is as much out of range as any other in an empty group, so the selection stays at
    // -1.
    group.setSelectedIndex(0); // nothing to select any more
    EXPECT_EQ(group.getSelectedIndex(), -1);

    // A member added after clearing is selected again.
    auto* again = new CountedButton(&deleted);
    group.addButton(again);
    EXPECT_EQ(group.getSelectedButton(), again);
}

TEST_F(ToggleButtonGroupTest, NullAndRepeatedMembersAreRefused)
{
    LogCapture log;
    group.addButton(nullptr);
    // This button is already in the group. Both refusals leave a log line, and neither the member
    // count nor the child list grows.
    group.addButton(members[1]);
    EXPECT_EQ(group.getButtonCount(), 3);
    EXPECT_EQ(log.count("ToggleButtonGroup: "), 2);
    EXPECT_EQ(group.children().size(), 3u);
}

TEST(ToggleButtonGroupLifetime, TheGroupDeletesItsMembersOnce)
{
    int deleted = 0;
    {
        OGUI::ToggleButtonGroup group;
        EXPECT_EQ(group.getSelectedIndex(), -1);
        EXPECT_EQ(group.getSelectedButton(), nullptr);
        group.addButton(new CountedButton(&deleted));
        group.addButton(new CountedButton(&deleted));
    }
    EXPECT_EQ(deleted, 2);
}
