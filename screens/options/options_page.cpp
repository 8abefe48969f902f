/*
 * Gives settings pages a common frame, a common way in and out, and ready-placed widgets. A page
 * arrives by a transition set from outside; once it has finished, onTransitionFinished() stops the
 * hub from drawing, as draw() now covers the screen in black. leaveToOptions() reverses this: it
 * starts the slide out, returns the focus and lets the hub draw again. The helpers in options_page
 * only build widgets, which the caller owns and must add to its window.
 */
#include "screens/options/options_page.h"

#include "framework/data/string_table.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/ui/label.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/graphic_group_box.h"
#include "framework/ui/widgets/slider.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/settings/options.h"
#include "screens/dialog_rules.h"
#include "screens/options/options_window.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;

constexpr int kLargeFrame = 1;
constexpr int kPanelStyle = 0;
constexpr int kSliderStyle = 1;
constexpr int kCaptionFont = 3;
constexpr int kOkWidth = 200;
constexpr int kSideMargin = 30;
constexpr int kSliderLeft = 36;
constexpr int kSliderInset = 9;
constexpr int kFrameWidth = 340;
constexpr int kFrameHeight = 110;
constexpr int kSliderWidth = 328;

} // namespace

namespace options_page {

std::unique_ptr<OGUI::TextButton> okButton(int marginBottom, OGUI::Listener* listener)
{
    auto button = std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal);
    button->setText(StringTable::instance()->get("ok"));
    button->setTooltip(true, StringTable::instance()->get("returntooptions"));
    placeAbsolute(*button, Anchor::Centre, Anchor::Bottom, kSideMargin, marginBottom);
    button->setWidth(kOkWidth);
    button->setListener(listener);
    return button;
}

// Takes the same marginTop as the slider() that goes with it, so that the two line up.
std::unique_ptr<OGUI::GraphicGroupBox> sliderFrame(int marginTop)
{
    auto frame = std::make_unique<OGUI::GraphicGroupBox>(kPanelStyle);
    placeAbsolute(*frame, Anchor::Centre, Anchor::Top, kSideMargin, marginTop);
    frame->setSize(kFrameWidth, kFrameHeight);
    return frame;
}

std::unique_ptr<OGUI::Slider> slider(int marginTop, const std::string& leftLabel, const std::string& rightLabel)
{
    auto made = std::make_unique<OGUI::Slider>(kSliderStyle);
    made->setLabels(leftLabel, rightLabel);
    // The inset puts the slider inside its frame: with marginTop 100 the frame starts at 100 and
    // the slider at 109. Its width of 328 is 12 less than the frame's 340.
    placeAbsolute(*made, Anchor::Left, Anchor::Top, kSliderLeft, marginTop + kSliderInset);
    made->setWidth(kSliderWidth);
    return made;
}

std::unique_ptr<OGUI::Label> caption(const std::string& text, int marginTop, double alpha)
{
    auto label = std::make_unique<OGUI::Label>();
    label->setText(text);
    label->setFontByIndex(kCaptionFont);
    label->setColour(0, 0, 0, alpha);
    placeAbsolute(*label, Anchor::Centre, Anchor::Top, kSideMargin, marginTop);
    return label;
}

} // namespace options_page

// Begins without keyboard focus, which OptionsWindow::openSubScreen() gives to the screen it
// opens.
OptionsPage::OptionsPage(const std::string& name, const std::string& title, int width, int height)
    : OGUI::FancyWindow(kLargeFrame, false, "")
{
    setName(name);
    setTitle(title);
    setKeepFocus(false);
    setRaiseOnClick(false);
    dialog_rules::placeAbsolute(*this, OGUI::Anchor::Centre, OGUI::Anchor::Centre, 0, 0);
    setSize(width, height);
    setModal(true);
}

OptionsPage::~OptionsPage() = default;

void OptionsPage::onTransitionFinished(bool visibleAtEnd)
{
    OGUI::FancyWindow::onTransitionFinished(visibleAtEnd);
    // A page that has just left must not silence the hub, which leaveToOptions() has set drawing
    // again.
    if (!visibleAtEnd)
        return;
    if (auto* options = findScreenAs<OptionsWindow>(screen_names::kOptions))
        options->setDrawSuppressed(true);
}

void OptionsPage::draw()
{
    if (!isVisible())
        return;
    const Options* options = Options::instance();
    // Painted before the window so the dialog lies on top, and with the page's alpha so the black
    // fades in and out with it.
    ShapeDrawer::instance()->fillRect(0, 0, options->getScreenWidth(), options->getScreenHeight(), 0, 0, 0,
                                      getEffectiveAlpha());
    OGUI::FancyWindow::draw();
}

void OptionsPage::leaveToOptions()
{
    // Looked up before anything changes, so a missing hub leaves the page's focus and transition
    // untouched.
    auto* options = findScreenAs<OptionsWindow>(screen_names::kOptions);
    if (!options)
        return;
    auto* leave = new OGUI::Transition();
    leave->setType(OGUI::TransitionType::SlideOut);
    leave->setSecondType(OGUI::TransitionType::AlphaOut);
    leave->setSlideAngle(kLeaveAngle);
    leave->setDuration(kLeaveSeconds);
    setTransition(leave);
    setKeepFocus(false);
    options->setKeepFocus(true);
    // Lifted as the slide starts rather than at its end, so the hub is already drawn beneath the
    // moving page.
    options->setDrawSuppressed(false);
}
