/*
 * Provides a modal dialog with a title, a message and a row of buttons along the bottom. Buttons
 * are added one at a time after construction, and each addition places the whole row afresh. The
 * dialog owns its buttons and is the listener for their clicks.
 */
#include "screens/results/stand_in_dialog.h"

#include "framework/manager/gui_manager.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/widgets/text_button.h"
#include "screens/dialog_rules.h"

namespace {

constexpr int kLargeFrame = 1;
constexpr int kEdge = 20;
constexpr int kMessageTop = 60;
constexpr int kMessageHeight = 90;
constexpr int kButtonWidth = 220;
constexpr int kMessageFont = 3;

} // namespace

using dialog_rules::placeAbsolute;

StandInDialog::StandInDialog(const std::string& name, const std::string& title)
    : OGUI::FancyWindow(kLargeFrame, true, title),
      message_(std::make_unique<OGUI::TextBox>(OGUI::Anchor::Centre, OGUI::Anchor::Top))
{
    setName(name);
    placeAbsolute(*this, OGUI::Anchor::Centre, OGUI::Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);
    setRaiseOnClick(false);
    setModal(true);
    setTitle(title);

    placeAbsolute(*message_, OGUI::Anchor::Centre, OGUI::Anchor::Top, 0, kMessageTop);
    message_->setSize(kWidth - 2 * kEdge, kMessageHeight);
    message_->setFontByIndex(kMessageFont);
    message_->setBackgroundColour(1, 1, 1, 0);
    message_->setIgnoreMouse(true);
    addChild(message_.get());
}

StandInDialog::~StandInDialog()
{
    // Buttons and message are destroyed before the base class, so they leave the child list while
    // they still exist.
    for (auto& button : buttons_)
        removeChild(button.get());
    removeChild(message_.get());
}

void StandInDialog::setMessage(const std::string& text)
{
    message_->setText(text);
}

std::string StandInDialog::getMessage() const
{
    return message_->getText();
}

OGUI::TextButton* StandInDialog::getButton(size_t index) const
{
    // An index past the last button gives null, so callers can ask for a button that was not
    // added.
    return index < buttons_.size() ? buttons_[index].get() : nullptr;
}

OGUI::TextButton* StandInDialog::addButton(const std::string& caption)
{
    // Each button has its own allocation, so the returned pointer stays valid when the list grows.
    // The dialog keeps ownership.
    buttons_.push_back(std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal));
    OGUI::TextButton* button = buttons_.back().get();
    button->setText(caption);
    button->setListener(this);
    addChild(button);
    layOutButtons();
    return button;
}

// One button sits in the middle; two stand at either side.
void StandInDialog::layOutButtons()
{
    const int count = static_cast<int>(buttons_.size());
    // The space left between the edges is shared out among the gaps; a single button has none,
    // which also avoids dividing by zero. If the width were 520, two buttons would get a gap of
    // 520 - 40 - 440 = 40 and start at 20 and 280, while one alone would start at 150.
    const int gap = count > 1 ? (kWidth - 2 * kEdge - count * kButtonWidth) / (count - 1) : 0;
    const int first = count > 1 ? kEdge : (kWidth - kButtonWidth) / 2;
    for (int i = 0; i < count; ++i) {
        placeAbsolute(*buttons_[i], OGUI::Anchor::Left, OGUI::Anchor::Bottom, first + i * (kButtonWidth + gap), kEdge);
        buttons_[i]->setWidth(kButtonWidth);
    }
}

void StandInDialog::close(OGUI::Transition* leaving)
{
    setTransition(leaving);
    setKeepFocus(false);
}

void StandInDialog::clearBehind()
{
    if (GuiManager::exists())
        GuiManager::instance()->resetClearColour();
}
