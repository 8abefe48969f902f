/*
 * Shows a message and records that ok was clicked, without closing itself. The owner sets the text
 * and makes the window visible, onShow() clears the flag, and a click raises it. The owner then
 * reads wasOkClicked() and hides the window.
 */
#include "screens/options/notify_ok_window.h"

#include "framework/data/string_table.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/widgets/text_button.h"
#include "screens/dialog_rules.h"

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;

constexpr int kLargeFrame = 1;
constexpr int kButtonMargin = 12;
constexpr int kButtonWidth = 200;
constexpr int kMessageTop = 10;
constexpr int kMessageWidth = 400;
constexpr int kMessageHeight = 120;
const char* const kNoText = "no text";

} // namespace

NotifyOkWindow::NotifyOkWindow()
    : OGUI::FancyWindow(kLargeFrame, false, ""),
      ok_(std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal)),
      message_(std::make_unique<OGUI::TextBox>(Anchor::Centre, Anchor::Centre))
{
    setName("notifyokwindow");
    setKeepFocus(false);
    setStaysOnTop(true);
    setRaiseOnClick(false);
    placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);
    setVisible(false);
    setModal(true);

    ok_->setText(StringTable::instance()->get("ok"));
    placeAbsolute(*ok_, Anchor::Right, Anchor::Bottom, kButtonMargin, kButtonMargin);
    ok_->setWidth(kButtonWidth);
    ok_->setStaysOnTop(true);
    ok_->setListener(this);

    placeAbsolute(*message_, Anchor::Centre, Anchor::Top, 0, kMessageTop);
    message_->setSize(kMessageWidth, kMessageHeight);
    message_->setBackgroundColour(1, 1, 1, 0);
    // Needs message_ to exist already, since setText() passes the text on to it.
    setText(kNoText);

    addChild(message_.get());
    addChild(ok_.get());
}

// Detaches both children before their owning members are destroyed, so the base class is not left
// with dead pointers.
NotifyOkWindow::~NotifyOkWindow()
{
    removeChild(ok_.get());
    removeChild(message_.get());
}

void NotifyOkWindow::setText(const std::string& text)
{
    text_ = text;
    message_->setText(text);
}

void NotifyOkWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender == ok_.get())
        okClicked_ = true;
}

void NotifyOkWindow::onShow()
{
    OGUI::FancyWindow::onShow();
    // Without this, a click from the previous showing would make DisplayWindow::update() dismiss
    // the new notice at once.
    okClicked_ = false;
}

void NotifyOkWindow::draw()
{
    if (!isVisible())
        return;
    // Dims first, so the dialog itself is drawn over the darkened screen.
    dialog_rules::dimScreen(*this, dialog_rules::kDialogDim);
    OGUI::FancyWindow::draw();
}
