// The controls page: the click-to-go box stands for the control method, the
// sensitivity slider only works while steering, and ok stores both.
#include "framework/ui/label.h"
#include "framework/ui/widgets/check_box.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/settings/options.h"
#include "screens/options/controls_window.h"
#include "tests/screens/options/options_page_fixture.h"

#include <gtest/gtest.h>

namespace {

class ControlsPage : public OptionsPageTest {
protected:
    void SetUp() override
    {
        OptionsPageTest::SetUp();
        page = add<ControlsWindow>();
    }

    void openWithMethod(int method)
    {
        // The method is stored before the page opens, since the page takes its box from the
        // options on opening. A later change to the options would not be what the test sees.
        Options::instance()->setControlMethod(method);
        open(page);
    }

    bool clickToGo() const { return page->getClickToGoBox()->isToggledOn(); }

    ControlsWindow* page = nullptr;
};

TEST_F(ControlsPage, TheBoxShowsTheMethodAndOkStoresItBack)
{
    struct Case {
        int method;
        bool checked;
        int stored;
    };
    // The box has two states for three methods. NoControl opens unchecked like MouseKeyboard, so
    // ok replaces it with MouseKeyboard instead of storing it back.
    const Case cases[] = {
        {Options::MouseKeyboard, false, Options::MouseKeyboard},
        {Options::Touch, true, Options::Touch},
        {Options::NoControl, false, Options::MouseKeyboard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        openWithMethod(c.method);
        EXPECT_EQ(clickToGo(), c.checked);
        click(page->getOkButton());
        EXPECT_EQ(Options::instance()->getControlMethod(), c.stored);
        // The page must be gone and the hub in charge again before the next case opens it.
        ASSERT_TRUE(backAtHub(page));
    }
}

TEST_F(ControlsPage, ClickToGoDisablesTheSliderAndFadesItsCaption)
{
    openWithMethod(Options::Touch);
    EXPECT_FALSE(page->getSensitivitySlider()->isEnabled());
    EXPECT_DOUBLE_EQ(page->getSensitivityCaption()->getAlpha(), 0.35);

    click(page->getClickToGoBox());
    // The slider and the caption are read after one step, in which the page brings them in line
    // with the box.
    step();
    EXPECT_FALSE(clickToGo());
    EXPECT_TRUE(page->getSensitivitySlider()->isEnabled());
    EXPECT_DOUBLE_EQ(page->getSensitivityCaption()->getAlpha(), 1.0);
    // Nothing is stored before ok.
    EXPECT_EQ(Options::instance()->getControlMethod(), Options::Touch);
}

TEST_F(ControlsPage, ADisabledSliderCannotBeDragged)
{
    Options::instance()->setMouseSensitivity(0.5);
    openWithMethod(Options::Touch);
    // The drag would end at 1.0 on an enabled slider, so a value still at 0.5 shows that the press
    // was ignored.
    dragPastRight(page->getSensitivitySlider());
    EXPECT_DOUBLE_EQ(page->getSensitivitySlider()->getValue(), 0.5);
}

TEST_F(ControlsPage, SensitivityDraggedPastEitherEndStoresItsLimitOnOk)
{
    struct Case {
        bool right;
        double stored;
    };
    for (const Case& c : {Case{true, 1.0}, Case{false, 0.0}}) {
        SCOPED_TRACE(c.right);
        // Each round starts again from 0.5, because the first round leaves 1.0 in the options.
        // Both limits are then reached from the middle of the track.
        Options::instance()->setMouseSensitivity(0.5);
        openWithMethod(Options::MouseKeyboard);
        EXPECT_DOUBLE_EQ(page->getSensitivitySlider()->getValue(), 0.5);
        if (c.right)
            dragPastRight(page->getSensitivitySlider());
        else
            dragPastLeft(page->getSensitivitySlider());
        // After the drag only the slider has moved. The stored value stays at 0.5 until ok, then
        // becomes 1.0 or 0.0.
        EXPECT_DOUBLE_EQ(Options::instance()->getMouseSensitivity(), 0.5);
        click(page->getOkButton());
        EXPECT_DOUBLE_EQ(Options::instance()->getMouseSensitivity(), c.stored);
        ASSERT_TRUE(backAtHub(page));
    }
}

TEST_F(ControlsPage, UncheckingOnTheDesktopNeverAsksAboutATablet)
{
    openWithMethod(Options::Touch);
    click(page->getClickToGoBox());
    // Several steps are run so that a question raised a little after the click would be caught as
    // well.
    step(3);
    EXPECT_FALSE(page->getQuestion()->isVisible());
}

TEST_F(ControlsPage, TheQuestionKeepsTheFirstAnswerAndThePageActsOnIt)
{
    struct Case {
        bool touchFirst;
        bool checkedAfter;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.touchFirst);
        openWithMethod(Options::MouseKeyboard);
        NotTabletConfirmWindow* question = page->getQuestion();
        // The question is shown by hand, since unchecking the box does not raise it on the
        // desktop. Showing it must also clear the previous answer, which the second round checks
        // after the first has chosen touch.
        question->setVisible(true);
        EXPECT_FALSE(question->isTabletChosen() || question->isMouseChosen());
        OGUI::Window* first = c.touchFirst ? question->getTouchButton() : question->getMouseButton();
        OGUI::Window* second = c.touchFirst ? question->getMouseButton() : question->getTouchButton();
        question->buttonClicked(first);
        // Both answers arrive before the page has had a step, so the second reaches a question
        // that is already answered and must change nothing. In the first round touch then mouse
        // leaves isTabletChosen() true, and the next step hides the question and checks the box.
        question->buttonClicked(second);
        EXPECT_EQ(question->isTabletChosen(), c.touchFirst);
        EXPECT_EQ(question->isMouseChosen(), !c.touchFirst);
        step();
        EXPECT_FALSE(question->isVisible());
        EXPECT_EQ(clickToGo(), c.checkedAfter);
        click(page->getOkButton());
        ASSERT_TRUE(backAtHub(page));
    }
}

} // namespace
