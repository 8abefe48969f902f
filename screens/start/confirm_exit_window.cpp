/*
 * Builds a modal question with two buttons and turns the answer into transitions. Either button
 * reaches buttonClicked, which starts a fade on this window; leaveTheGame also notes the choice in
 * quitChosen_. The request to quit comes later, from onTransitionFinished, so closing by No and
 * quitting by Yes share that callback and only the flag tells them apart.
 */
#include "screens/start/confirm_exit_window.h"

#include "framework/data/string_table.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/widgets/text_button.h"
#include "screens/dialog_rules.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;

constexpr int kLargeFrame = 1;
constexpr int kQuestionWidth = 390;
constexpr int kQuestionHeight = 96;
constexpr int kQuestionTop = 4;
constexpr int kButtonWidth = 190;
constexpr int kButtonMargin = 26;

std::unique_ptr<OGUI::TextButton> answerButton(const char* key, int horizontalAnchor)
{
    auto button = std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal);
    button->setText(StringTable::instance()->get(key));
    // Both buttons use the same margins from opposite corners: in a window 440 wide, 440 - 2 x 26
    // - 2 x 190 leaves a gap of 8 between them.
    placeAbsolute(*button, horizontalAnchor, Anchor::Bottom, kButtonMargin, kButtonMargin);
    button->setWidth(kButtonWidth);
    return button;
}

} // namespace

ConfirmExitWindow::ConfirmExitWindow()
    : OGUI::FancyWindow(kLargeFrame, false, ""),
      yes_(answerButton("yes", Anchor::Left)),
      no_(answerButton("no", Anchor::Right)),
      question_(std::make_unique<OGUI::TextBox>(Anchor::Centre, Anchor::Centre))
{
    setName(screen_names::kConfirmExit);
    placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);
    setKeepFocus(false);
    setRaiseOnClick(false);
    setModal(true);

    question_->setText(StringTable::instance()->get("confirmexit"));
    placeAbsolute(*question_, Anchor::Centre, Anchor::Top, 0, kQuestionTop);
    question_->setSize(kQuestionWidth, kQuestionHeight);
    question_->setBackgroundColour(1, 1, 1, 0);
    addChild(question_.get());

    yes_->setListener(this);
    no_->setListener(this);
    addChild(yes_.get());
    addChild(no_.get());
}

ConfirmExitWindow::~ConfirmExitWindow()
{
    // The children are taken out of the tree first, because the members are destroyed before the
    // base class, which would otherwise still point at them.
    removeChild(no_.get());
    removeChild(yes_.get());
    removeChild(question_.get());
}

void ConfirmExitWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender == yes_.get())
        leaveTheGame();
    else if (sender == no_.get())
        stay();
}

void ConfirmExitWindow::leaveTheGame()
{
    // Without a menu only its fade is dropped; the quit goes ahead.
    if (OGUI::Window* menu = findScreen(screen_names::kMainMenu)) {
        menu->setTransition(screen_transitions::alphaOut(screen_transitions::kScreenSeconds));
        menu->setKeepFocus(false);
    }
    setTransition(screen_transitions::fadeToBlack(screen_transitions::kScreenSeconds));
    setKeepFocus(false);
    quitChosen_ = true;
}

void ConfirmExitWindow::stay()
{
    setTransition(screen_transitions::dialogOut());
    setKeepFocus(false);
    if (OGUI::Window* menu = findScreen(screen_names::kMainMenu))
        menu->setKeepFocus(true);
}

void ConfirmExitWindow::onTransitionFinished(bool visibleAtEnd)
{
    // The opening transition ends visible and No leaves the flag unset, so neither of them quits.
    if (!visibleAtEnd && quitChosen_ && GuiManager::exists())
        GuiManager::instance()->requestQuit();
}

void ConfirmExitWindow::draw()
{
    // Tested here because the dimming comes before the base class draw.
    if (!isVisible())
        return;
    dialog_rules::dimScreen(*this, dialog_rules::kDialogDim);
    OGUI::FancyWindow::draw();
}
