/*
 * Tests how widgets report to an OGUI::Listener, and what a listener may do to the window tree
 * from inside such a report. ReportingButton calls its listener out of its mouse handling and its
 * update, and Owner, both a window and a listener, records clicks and runs a callback chosen by
 * the test. Input enters at the root and travels down the tree, so a callback that deletes, adds
 * or removes windows does it while the tree is still being walked. The tests then check which
 * windows are left and which of them heard the event.
 */
#include "framework/ui/listener.h"

#include "framework/ui/event.h"
#include "framework/ui/window.h"
#include "tests/framework/ui/window_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Reports as the framework's buttons do: straight from its own mouse handling and
// update, and touches nothing of itself once the listener has been told.
class ReportingButton : public Probe {
public:
    using Probe::Probe;
    // The pointer is only borrowed, and null turns reporting off.
    void setListener(OGUI::Listener* listener) { listener_ = listener; }

    void mouseDown(int x, int y, int button) override
    {
        Probe::mouseDown(x, y, button);
        if (listener_)
            listener_->buttonPressed(this);
    }
    void mouseUp(int x, int y, int button) override
    {
        Probe::mouseUp(x, y, button);
        if (listener_)
            listener_->buttonClicked(this);
    }
    void mouseDrag(int x, int y, int held, bool moved) override
    {
        Probe::mouseDrag(x, y, held, moved);
        if (listener_)
            listener_->buttonDragged(x, y, this);
    }
    void update() override
    {
        Probe::update();
        // Repeats once per update for as long as the button is pressed, so tests get a repeat by
        // calling updateAll() between press and release.
        if (isPressed() && listener_)
            listener_->buttonRepeat(this);
    }

private:
    OGUI::Listener* listener_ = nullptr;
};

// A screen that owns its buttons and reacts to them only through the listener.
class Owner : public Probe, public OGUI::Listener {
public:
    using Probe::Probe;
    std::function<void(OGUI::Window*)> clicked, pressed;
    std::vector<OGUI::Window*> clicks;

    void buttonClicked(OGUI::Window* sender) override
    {
        // Recorded before the callback runs, because the callback may delete the sender. After
        // that the stored pointer is good for counting and comparing only.
        clicks.push_back(sender);
        if (clicked)
            clicked(sender);
    }
    void buttonPressed(OGUI::Window* sender) override
    {
        if (pressed)
            pressed(sender);
    }
};

class ListenerTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        makeRoot(root);
        root.addChild(&owner);
        owner.setSize(800, 600);
        for (int i = 0; i < 3; ++i) {
            buttons.push_back(std::make_unique<ReportingButton>("button" + std::to_string(i), &log));
            ReportingButton* b = buttons.back().get();
            b->setListener(&owner);
            // The buttons stand side by side, 100 pixels wide each: x = 50 hits button0, 150
            // button1 and 250 button2.
            b->setMargin(100 * i, 0);
            b->setSize(100, 100);
            owner.addChild(b); // button2 is the front one
        }
        root.updateAll();
    }

    void click(int x, int y)
    {
        root.mouseDown(x, y, 1);
        root.updateAll();
        root.mouseUp(x, y, 1);
        root.updateAll();
    }

    ReportingButton* button(int i) { return buttons[i].get(); }

    // Declared first, so it is destroyed last: the windows below hold its address.
    std::vector<std::string> log;
    Probe root{"root", &log};
    Owner owner{"owner", &log};
    // Declared last, so the buttons go first, while their parent and listener still exists.
    std::vector<std::unique_ptr<ReportingButton>> buttons;
};

} // namespace

TEST_F(ListenerTest, TheDefaultsDoNothingSoAnOwnerHearsOnlyWhatItOverrides)
{
    OGUI::Listener silent;
    // Null senders will do here, as the default handlers do not look at their arguments.
    silent.buttonPressed(nullptr);
    silent.buttonRepeat(nullptr);
    silent.buttonDragged(1, 2, nullptr);
    silent.textChanged(nullptr);
    silent.valueChanged(nullptr);
    silent.selectionChanged(nullptr, -1);
    silent.animationFinished(nullptr);

    root.mouseDown(150, 50, 1);
    root.updateAll();
    root.mouseDrag(160, 50, 1, true);
    EXPECT_TRUE(owner.clicks.empty()) << "presses, repeats and drags go to the empty defaults";
    root.mouseUp(160, 50, 1);
    EXPECT_EQ(owner.clicks, (std::vector<OGUI::Window*>{button(1)})) << "the sender tells the buttons apart";
}

TEST_F(ListenerTest, AWidgetWithoutAListenerWorksAsUsual)
{
    button(0)->setListener(nullptr);
    click(50, 50);
    EXPECT_TRUE(owner.clicks.empty());
    EXPECT_FALSE(button(0)->isPressed());
    EXPECT_TRUE(button(0)->hasFocus());
}

TEST_F(ListenerTest, AListenerMayDeleteTheSenderFromItsClick)
{
    // Deletes the button while its own mouseUp is still running. Its slot in the vector stays
    // behind as null, so the other buttons keep their numbers.
    owner.clicked = [this](OGUI::Window* sender) {
        for (auto& b : buttons)
            if (b.get() == sender)
                b.reset();
    };
    click(150, 50);
    EXPECT_EQ(button(1), nullptr);
    // Deleting a window also takes it out of its parent's children, so three become two, and one
    // after the next click.
    EXPECT_EQ(owner.children().size(), 2u);
    click(50, 50);
    EXPECT_EQ(owner.clicks.size(), 2u);
    EXPECT_EQ(owner.children().size(), 1u);
}

TEST_F(ListenerTest, AListenerMayDeleteSiblingsTheTreeHasNotReachedYet)
{
    // button2 is released first (front); its click deletes the two behind it, one of
    // them pressed and waiting for its release outside.
    button(0)->mouseDown(0, 0, 1);
    // Runs while the release is still on its way through owner's children, so the walk has to
    // notice that the two it has yet to visit are gone.
    owner.clicked = [this](OGUI::Window*) {
        buttons[0].reset();
        buttons[1].reset();
    };
    click(250, 50);
    EXPECT_EQ(owner.children(), (std::vector<OGUI::Window*>{button(2)}));
}

TEST_F(ListenerTest, AListenerMayAddAndRemoveWindowsFromAPress)
{
    ReportingButton extra("extra", &log);
    extra.setSize(800, 600);
    owner.pressed = [&](OGUI::Window* sender) {
        // Only takes button0 out of the tree; the fixture's vector still owns it, so it can be
        // examined afterwards.
        owner.removeChild(button(0));
        owner.addChild(&extra);
    };
    log.clear();
    root.mouseDown(250, 50, 1);
    EXPECT_EQ(owner.children().front(), &extra);
    EXPECT_EQ(button(0)->getParent(), nullptr);
    EXPECT_FALSE(button(0)->hasFocus());
    EXPECT_FALSE(extra.isPressed()) << "a window added during the press does not take part in it";
    // The callback refers to extra, which lives only until the end of this test.
    owner.pressed = nullptr;
    root.mouseUp(250, 50, 1);
    EXPECT_EQ(owner.clicks, (std::vector<OGUI::Window*>{}))
        << "the press was button2's, the release lands on extra, now in front";
    owner.removeChild(&extra);
}

TEST_F(ListenerTest, AListenerMayDeleteWindowsWhileTheTreeUpdatesOrHandlesKeys)
{
    root.mouseDown(50, 50, 1); // button0 pressed: it repeats from its update
    int repeats = 0;
    // Overrides the repeat alone and so leaves owner out of this part.
    struct Repeats : OGUI::Listener {
        std::function<void(OGUI::Window*)> onRepeat;
        void buttonRepeat(OGUI::Window* sender) override { onRepeat(sender); }
    } repeater;
    repeater.onRepeat = [&](OGUI::Window*) {
        ++repeats;
        buttons[1].reset();
        buttons[2].reset();
    };
    button(0)->setListener(&repeater);
    root.updateAll();
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(owner.children(), (std::vector<OGUI::Window*>{button(0)}));

    Probe keys("keys", &log);
    root.addChild(&keys);
    auto focused = std::make_unique<Probe>("focused", &log);
    auto alsoFocused = std::make_unique<Probe>("alsoFocused", &log);
    keys.addChild(alsoFocused.get());
    keys.addChild(focused.get());
    // Keys follow the focus, so owner's branch is switched off and the event goes down through
    // keys only.
    owner.setFocus(false);
    keys.setFocus(true);
    focused->setFocus(true);
    alsoFocused->setFocus(true);
    // focused was added last and is therefore in front and asked first. Its handler deletes the
    // sibling that would be next, which is why alsoFocused is missing from the log below.
    focused->onHandleEvent = [&] { alsoFocused.reset(); };
    root.updateAll();
    log.clear();
    // Built from null, the event starts without meaning, and the type is then set by hand.
    OGUI::Event e(nullptr);
    e.type = OGUI::EventKeyDown;
    root.handleEvent(&e);
    EXPECT_EQ(log, (std::vector<std::string>{"root:handleEvent", "keys:handleEvent", "focused:handleEvent"}));
    EXPECT_EQ(keys.children(), (std::vector<OGUI::Window*>{focused.get()}));
}
