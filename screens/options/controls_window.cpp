/*
 * Builds the controls page and the question it can ask over itself. onShow loads the options into
 * the widgets, and the ok button is what writes them back. In between, update polls the question
 * for an answer and then matches the slider and its caption to the click to go box. The question
 * never calls the page: it raises one of two flags, which it clears when it is shown again.
 */
#include "screens/options/controls_window.h"

#include "framework/data/string_table.h"
#include "framework/ui/label.h"
#include "framework/ui/widgets/check_box.h"
#include "framework/ui/widgets/graphic_group_box.h"
#include "framework/ui/widgets/slider.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/settings/options.h"
#include "screens/dialog_rules.h"
#include "screens/screen_names.h"

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;

constexpr int kLargeFrame = 1;
constexpr int kOkMargin = 30;
constexpr int kBoxMarginX = 30;
constexpr int kBoxMarginY = 210;
constexpr int kFrameTop = 90;
constexpr int kCaptionTop = 74;
constexpr double kCaptionAlpha = 1.0;
constexpr double kCaptionFaintAlpha = 0.35;

constexpr int kAnswerWidth = 420;
constexpr int kAnswerHeight = 30;
constexpr int kAnswerMarginX = 20;
constexpr int kTouchMarginY = 120;
constexpr int kMouseMarginY = 26;
constexpr int kMessageTop = 16;
constexpr int kMessageWidth = 440;
constexpr int kMessageHeight = 180;
constexpr int kMessageLineSpacing = 2;

// Both answers share one size and hang from the bottom edge, so marginY alone sets them apart: 120
// puts touch above mouse at 26. The caller owns the button.
std::unique_ptr<OGUI::TextButton> answerButton(const char* key, int marginY, OGUI::Listener* listener)
{
    auto button = std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal);
    button->setText(StringTable::instance()->get(key));
    placeAbsolute(*button, Anchor::Centre, Anchor::Bottom, kAnswerMarginX, marginY);
    button->setSize(kAnswerWidth, kAnswerHeight);
    button->setListener(listener);
    return button;
}

} // namespace

NotTabletConfirmWindow::NotTabletConfirmWindow()
    : OGUI::FancyWindow(kLargeFrame, false, ""),
      touch_(answerButton("nottablettablet", kTouchMarginY, this)),
      mouse_(answerButton("nottabletmouse", kMouseMarginY, this)),
      message_(std::make_unique<OGUI::TextBox>(Anchor::Centre, Anchor::Centre))
{
    setName("confirmwindow");
    setKeepFocus(false);
    setStaysOnTop(true);
    setRaiseOnClick(false);
    placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);
    setModal(true);

    message_->setText(StringTable::instance()->get("nottabletclicktogo"));
    placeAbsolute(*message_, Anchor::Centre, Anchor::Top, 0, kMessageTop);
    message_->setSize(kMessageWidth, kMessageHeight);
    message_->setLineSpacing(kMessageLineSpacing);
    message_->setBackgroundColour(1, 1, 1, 0);

    addChild(touch_.get());
    addChild(mouse_.get());
    addChild(message_.get());
    // Stays hidden until ControlsWindow::buttonClicked has reason to ask.
    setVisible(false);
}

NotTabletConfirmWindow::~NotTabletConfirmWindow()
{
    // Detached before the unique_ptr members destroy them, in the reverse of the order they were
    // added.
    removeChild(message_.get());
    removeChild(mouse_.get());
    removeChild(touch_.get());
}

void NotTabletConfirmWindow::buttonClicked(OGUI::Window* sender)
{
    // Each answer checks that the other has not been given, so at most one flag is set. If both
    // buttons are clicked before the page polls, the first click counts.
    if (sender == touch_.get() && !mouseChosen_)
        tabletChosen_ = true;
    else if (sender == mouse_.get() && !tabletChosen_)
        mouseChosen_ = true;
}

void NotTabletConfirmWindow::onShow()
{
    OGUI::FancyWindow::onShow();
    // An answer left over from last time would make takeAnswer close the question as soon as it
    // was up again.
    tabletChosen_ = false;
    mouseChosen_ = false;
}

void NotTabletConfirmWindow::draw()
{
    if (!isVisible())
        return;
    // The dimming comes before the panel, or it would darken the panel too.
    dialog_rules::dimScreen(*this, dialog_rules::kDialogDim);
    OGUI::FancyWindow::draw();
}

ControlsWindow::ControlsWindow()
    : OptionsPage(screen_names::kControls, "Controls", kWidth, kHeight),
      ok_(options_page::okButton(kOkMargin, this)),
      clickToGo_(std::make_unique<OGUI::CheckBox>(OGUI::CheckBox::Big)),
      frame_(options_page::sliderFrame(kFrameTop)),
      sensitivity_(options_page::slider(kFrameTop, "Low", "High")),
      caption_(options_page::caption("Mouse Sensitivity", kCaptionTop, kCaptionAlpha)),
      question_(std::make_unique<NotTabletConfirmWindow>())
{
    // question_ is a child like the other widgets, but it hides itself in its constructor, so the
    // page opens without it.
    setAlwaysFullFrame(true);
    clickToGo_->setText("Click to Go");
    clickToGo_->setTooltip(true, StringTable::instance()->get("clicktogocheckboxtip"));
    placeAbsolute(*clickToGo_, Anchor::Left, Anchor::Top, kBoxMarginX, kBoxMarginY);
    clickToGo_->setListener(this);

    addChild(ok_.get());
    addChild(clickToGo_.get());
    addChild(frame_.get());
    addChild(sensitivity_.get());
    addChild(caption_.get());
    addChild(question_.get());
}

ControlsWindow::~ControlsWindow()
{
    removeChild(question_.get());
    removeChild(caption_.get());
    removeChild(sensitivity_.get());
    removeChild(frame_.get());
    removeChild(clickToGo_.get());
    removeChild(ok_.get());
}

// The answer is taken first, so a box it switches back on disables the slider in the same update.
void ControlsWindow::update()
{
    OGUI::Window::update();
    takeAnswer();
    followClickToGo();
}

// By the time the question is up, the box is already off. The touch answer therefore switches it
// back on, while the mouse answer just closes the question. Neither stores anything; that waits
// for ok.
void ControlsWindow::takeAnswer()
{
    if (!question_->isVisible())
        return;
    if (question_->isTabletChosen()) {
        clickToGo_->setToggled(true);
        question_->setVisible(false);
    } else if (question_->isMouseChosen()) {
        question_->setVisible(false);
    }
}

// Click to go steers by itself: the sensitivity is then of no use.
void ControlsWindow::followClickToGo()
{
    // Checked on each update and not just on a click, because onShow and takeAnswer change the box
    // as well.
    const bool clickToGo = clickToGo_->isToggledOn();
    if (clickToGo)
        sensitivity_->disable();
    else
        sensitivity_->enable();
    caption_->setColour(0, 0, 0, clickToGo ? kCaptionFaintAlpha : kCaptionAlpha);
}

void ControlsWindow::onShow()
{
    OptionsPage::onShow();
    const Options* options = Options::instance();
    // Every method other than Touch shows as an unticked box.
    clickToGo_->setToggled(options->getControlMethod() == Options::Touch);
    sensitivity_->setValue(options->getMouseSensitivity());
}

// Ok stores both settings before leaving. Leaving without it drops the changes, since the next
// onShow loads the stored options again.
void ControlsWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender == ok_.get()) {
        Options* options = Options::instance();
        // "No control" is not offered here: confirming makes it steering.
        options->setControlMethod(clickToGo_->isToggledOn() ? Options::Touch : Options::MouseKeyboard);
        options->setMouseSensitivity(sensitivity_->getValue());
        leaveToOptions();
    } else if (sender == clickToGo_.get()) {
        // The box has already flipped when the click arrives, so an unticked box means click to go
        // was just switched off. Ticking it asks nothing.
        if (Options::instance()->isProbablyTablet() && !clickToGo_->isToggledOn())
            question_->setVisible(true);
    }
}
