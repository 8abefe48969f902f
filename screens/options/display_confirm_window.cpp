/*
 * Shows a fixed notice over a dimmed screen with a single ok button. Pressing it sends the panel
 * out with a fade and a slide, and tells the options hub to go back at the same time, so one click
 * leaves both.
 */
#include "screens/options/display_confirm_window.h"

#include "framework/data/string_table.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/widgets/text_button.h"
#include "screens/dialog_rules.h"
#include "screens/options/options_window.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;
using OGUI::TransitionType;

constexpr int kLargeFrame = 1;
constexpr int kMargin = 20;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 30;
constexpr int kMessageWidth = 200;
constexpr int kMessageHeight = 60;
constexpr double kLeaveSeconds = 0.5;
constexpr double kSlideAngle = 90;

// Fixed text, not looked up in the StringTable as the button's label is; getText returns the same
// words.
const char* const kMessage = "Display changes will not take effect until you restart the game.";

} // namespace

DisplayConfirmWindow::DisplayConfirmWindow()
    : OGUI::FancyWindow(kLargeFrame, false, ""),
      ok_(std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal)),
      message_(std::make_unique<OGUI::TextBox>(Anchor::Left, Anchor::Top))
{
    setName(screen_names::kDisplayConfirm);
    setKeepFocus(false);
    setRaiseOnClick(false);
    placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);
    setModal(true);

    ok_->setText(StringTable::instance()->get("ok"));
    placeAbsolute(*ok_, Anchor::Right, Anchor::Bottom, kMargin, kMargin);
    ok_->setSize(kButtonWidth, kButtonHeight);
    ok_->setListener(this);

    placeAbsolute(*message_, Anchor::Centre, Anchor::Top, kMargin, kMargin);
    message_->setSize(kMessageWidth, kMessageHeight);
    message_->setBackgroundColour(1, 1, 1, 0);
    message_->setText(kMessage);

    addChild(message_.get());
    addChild(ok_.get());
}

DisplayConfirmWindow::~DisplayConfirmWindow()
{
    // The window holds plain pointers to children that the unique_ptr members own, so they are
    // detached before those members are destroyed.
    removeChild(ok_.get());
    removeChild(message_.get());
}

std::string DisplayConfirmWindow::getText() const
{
    return kMessage;
}

void DisplayConfirmWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender == ok_.get())
        goBack();
}

// Public, so it can also be called without a click.
void DisplayConfirmWindow::goBack()
{
    auto* leaving = new OGUI::Transition();
    leaving->setType(TransitionType::AlphaOut);
    // Both effects run within the same half second: the panel fades while it slides.
    leaving->setSecondType(TransitionType::SlideOut);
    leaving->setSlideAngle(kSlideAngle);
    leaving->setDuration(kLeaveSeconds);
    setTransition(leaving);
    setKeepFocus(false);
    // The hub is looked up by name each time. If it is not found, the panel still leaves, but
    // nothing behind it changes.
    if (auto* hub = findScreenAs<OptionsWindow>(screen_names::kOptions))
        hub->goBack();
}

void DisplayConfirmWindow::draw()
{
    if (!isVisible())
        return;
    // Dimmed first, so that the panel is drawn on top at full brightness.
    dialog_rules::dimScreen(*this, dialog_rules::kPanelDim);
    OGUI::FancyWindow::draw();
}
