/*
 * Shows a message near the bottom of the screen for a limited time. Calling show attaches the
 * window to the root and starts the fade in; update then counts the time and starts the fade out.
 */
#include "screens/results/load_failed_notice.h"

#include "framework/core/frame_timer.h"
#include "framework/data/string_table.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/widgets/text_box.h"
#include "screens/dialog_rules.h"
#include "screens/screen_transitions.h"

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;

constexpr int kLargeFrame = 1;
constexpr int kBottomMargin = 40;
constexpr int kTextEdge = 20;
constexpr double kFadeSeconds = 0.3;

} // namespace

LoadFailedNotice::LoadFailedNotice()
    : OGUI::FancyWindow(kLargeFrame, false, ""), text_(std::make_unique<OGUI::TextBox>(Anchor::Centre, Anchor::Centre))
{
    placeAbsolute(*this, Anchor::Centre, Anchor::Bottom, 0, kBottomMargin);
    setSize(kWidth, kHeight);
    setRaiseOnClick(false);
    setIgnoreMouse(true);
    setStaysOnTop(true);
    setVisible(false);

    placeAbsolute(*text_, Anchor::Centre, Anchor::Centre, 0, 0);
    text_->setSize(kWidth - 2 * kTextEdge, kHeight - 2 * kTextEdge);
    text_->setBackgroundColour(1, 1, 1, 0);
    text_->setIgnoreMouse(true);
    text_->setText(StringTable::instance()->get("playfailed"));
    addChild(text_.get());
}

LoadFailedNotice::~LoadFailedNotice()
{
    // The text box is destroyed before the base class, so it leaves the child list first.
    removeChild(text_.get());
}

void LoadFailedNotice::show()
{
    if (!GuiManager::exists())
        return;
    OGUI::Window* root = GuiManager::instance()->getRoot();
    // Checked so that showing the notice again does not add it to the root twice.
    if (getParent() != root)
        root->addChild(this);
    shownFor_ = 0.0;
    setTransition(screen_transitions::alphaIn(kFadeSeconds));
}

std::string LoadFailedNotice::getText() const
{
    return text_->getText();
}

void LoadFailedNotice::update()
{
    OGUI::FancyWindow::update();
    // The fade out may have ended in that update; a new one would show it again.
    if (!isVisible() || getTransition())
        return;
    // Time counts only between the fades, so one showing lasts about 0.3 + 3.0 + 0.3 = 3.6
    // seconds.
    shownFor_ += FrameTimer::instance()->delta();
    if (shownFor_ >= kShowSeconds)
        setTransition(screen_transitions::alphaOut(kFadeSeconds));
}
