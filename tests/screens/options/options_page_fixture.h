#pragma once
// The settings pages over the options hub: the hub is up holding the keyboard, a page
// is opened over it the way the hub opens one, and its sliders are dragged by the
// pointer.
#include "framework/ui/widgets/graphic_button.h"
#include "framework/ui/widgets/slider.h"
#include "screens/options/options_window.h"
#include "screens/screen_transitions.h"
#include "tests/screens/screen_fixture.h"

class OptionsPageTest : public ScreenTest {
protected:
    // Far enough past either end of a slider to leave its track.
    static constexpr int kPastEnd = 80;

    void SetUp() override
    {
        ScreenTest::SetUp();
        hub = add<OptionsWindow>();
        showNow(hub);
    }

    void open(OGUI::Window* page)
    {
        hub->setKeepFocus(false);
        page->setKeepFocus(true);
        page->setTransition(screen_transitions::dialogIn());
        ASSERT_TRUE(stepUntil([page] { return settled(page); }));
    }

    // Pressed on the knob, moved to `x` on the screen and let go there.
    void drag(const OGUI::Slider* slider, int x)
    {
        const OGUI::Window* knob = slider->getKnob();
        const int y = (knob->getScreenTop() + knob->getScreenBottom()) / 2;
        const int from = (knob->getScreenLeft() + knob->getScreenRight()) / 2;
        moveTo(from, y);
        button(true, from, y);
        moveTo((from + x) / 2, y);
        moveTo(x, y);
        button(false, x, y);
    }
    void dragPastLeft(const OGUI::Slider* s) { drag(s, s->getScreenLeft() - kPastEnd); }
    void dragPastRight(const OGUI::Slider* s) { drag(s, s->getScreenRight() + kPastEnd); }

    // Up and settled again after the page slid away.
    bool backAtHub(const OGUI::Window* page)
    {
        return stepUntil([page] { return !page->isVisible(); }) && hub->isVisible() && hub->keepsFocus() &&
               !hub->isDrawSuppressed();
    }

    OptionsWindow* hub = nullptr;
};
