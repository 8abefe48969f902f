/*
 * Rolls a column of text up the screen and then hands over to the victory window. The constructor
 * builds the text once; gaining focus rewinds it, each update lifts it by the frame time, and
 * drawing only reads the resulting position. The end of the roll and the Skip button share one
 * exit, whose fade is also passed to the victory step. The finished flag, cleared on focus, keeps
 * the per-frame check from starting that exit again while the window fades.
 */
#include "screens/results/credits_window.h"

#include "framework/core/frame_timer.h"
#include "framework/data/string_table.h"
#include "framework/gfx/fonts.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/settings/options.h"
#include "screens/dialog_rules.h"
#include "screens/results/after_the_end.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

#include <cmath>

namespace {

using OGUI::Anchor;

constexpr int kCreditsFont = 3;
constexpr int kSkipWidth = 200;
constexpr int kSkipHeight = 20;
constexpr int kSkipMargin = 20;
// Room enough for every line; the text is measured, not clipped.
constexpr int kTextBoxHeight = 10000;
constexpr const char* kKeyPrefix = "credits";

} // namespace

CreditsWindow::CreditsWindow() : skip_(std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal))
{
    const Options& options = *Options::instance();
    setName(screen_names::kCredits);
    setKeepFocus(false);
    setRaiseOnClick(false);
    dialog_rules::placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(options.getScreenWidth(), options.getScreenHeight());
    setFont(Fonts::get(kCreditsFont));

    skip_->setText("Skip");
    dialog_rules::placeAbsolute(*skip_, Anchor::Right, Anchor::Bottom, kSkipMargin, kSkipMargin);
    skip_->setSize(kSkipWidth, kSkipHeight);
    skip_->setListener(this);
    addChild(skip_.get());

    text_.setText(creditsText());
    text_.setWidth(kColumnWidth);
    text_.setHeight(kTextBoxHeight);
    text_.setHorizontalAlignment(TextLine::Centre);
    text_.setVerticalAlignment(TextLine::Top);
    text_.setFont(getFont());
    text_.setColour(1, 1, 1, 1);
}

CreditsWindow::~CreditsWindow()
{
    // The button is owned here and destroyed before the base class, so it leaves the child list
    // while it still exists.
    removeChild(skip_.get());
}

// "credits1" to "credits35", one after another; a missing key shows as the table's
// missing-key text and the rest still roll.
std::string CreditsWindow::creditsText()
{
    std::string text;
    for (int i = 1; i <= kLineCount; ++i)
        text += StringTable::instance()->get(kKeyPrefix + std::to_string(i)) + "\n";
    return text;
}

void CreditsWindow::onFocusGained()
{
    OGUI::Window::onFocusGained();
    finished_ = false;
    // The text starts just below the bottom edge.
    scroll_ = GuiManager::exists() ? GuiManager::instance()->getScreenHeight() : getHeight();
}

void CreditsWindow::update()
{
    if (GuiManager::exists())
        GuiManager::instance()->resetClearColour();
    OGUI::Window::update();
    // The position stays a double so that small steps add up: a frame of 0.01 s moves it by half a
    // pixel.
    scroll_ -= FrameTimer::instance()->delta() * kScrollSpeed;
    // The position is the top of the text, so the last line is gone only once it is below minus
    // the text height. A text 1000 pixels high on a 768 pixel screen travels 1768 pixels, about 35
    // seconds.
    if (!finished_ && scroll_ < -text_.getTextHeight())
        finish();
}

void CreditsWindow::draw()
{
    text_.setAlpha(1);
    const int left = getScreenLeft() + getWidth() / 2 - kColumnWidth / 2;
    // Adding a half and taking the floor rounds to the nearest pixel above and below zero alike:
    // -10.7 becomes -11, where a bare cast would give -10.
    text_.draw(left, static_cast<int>(std::floor(getScreenTop() + scroll_ + 0.5)));
    OGUI::Window::draw();
}

void CreditsWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender == skip_.get())
        finish();
}

void CreditsWindow::finish()
{
    OGUI::Transition* fade = screen_transitions::fadeToBlack(kFadeSeconds);
    setTransition(fade);
    setKeepFocus(false);
    after_the_end::showVictory(*fade);
    finished_ = true;
}
