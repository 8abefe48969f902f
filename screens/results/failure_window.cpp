/*
 * Tells the player why a level was lost and passes control to the next screen. The reason arrives
 * as an enum value and becomes text through a string table key, while the two buttons report to
 * this window as their listener. Retry reloads the level first and brings the play screen forward
 * only if that worked. A failed reload and the Level Select button share one way out, which swaps
 * this dialog for a menu.
 */
#include "screens/results/failure_window.h"

#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "gameplay/play/game_window.h"
#include "screens/dialog_rules.h"
#include "screens/results/level_exits.h"
#include "screens/results/load_failed_notice.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;

constexpr int kLargeFrame = 1;
constexpr int kReasonTop = 60;
constexpr int kReasonWidth = 480;
constexpr int kReasonHeight = 280;
// The bottom row is exactly full: 20 + 280 + 200 + 20 is the window's width of 520. The buttons
// meet at 300, so widening either one makes them overlap.
constexpr int kButtonEdge = 20;
constexpr int kRetryWidth = 200;
constexpr int kLevelSelectWidth = 280;
constexpr double kFadeSeconds = 0.5;
constexpr double kMenuLoopFadeOut = 0.3;
constexpr const char* kLevelSelectCaption = "Level Select";

std::string text(const char* key)
{
    return StringTable::instance()->get(key);
}

// Gives null for a value outside the three cases, which setReason takes as the sign to keep the
// present text. A new reason needs a case here and its key in the string table.
const char* reasonKey(FailureReason reason)
{
    switch (reason) {
    case FailureReason::Eaten:
        return "failureeaten";
    case FailureReason::TimeOut:
        return "failuretimeout";
    case FailureReason::NothingSmaller:
        return "failurenothingsmaller";
    }
    return nullptr;
}

// Anchors the button to a lower corner, with the same distance to the side and to the bottom. The
// caller owns the result and must still set a listener and add it as a child.
std::unique_ptr<OGUI::TextButton> cornerButton(const std::string& caption, int horizontalAnchor, int width)
{
    auto button = std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal);
    button->setText(caption);
    placeAbsolute(*button, horizontalAnchor, Anchor::Bottom, kButtonEdge, kButtonEdge);
    button->setWidth(width);
    return button;
}

} // namespace

FailureWindow::FailureWindow()
    : OGUI::FancyWindow(kLargeFrame, true, ""),
      reason_(std::make_unique<OGUI::TextBox>(Anchor::Left, Anchor::Top)),
      retry_(cornerButton(text("retry"), Anchor::Right, kRetryWidth)),
      levelSelect_(cornerButton(kLevelSelectCaption, Anchor::Left, kLevelSelectWidth)),
      notice_(std::make_unique<LoadFailedNotice>())
{
    setName(screen_names::kFailure);
    placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);
    setRaiseOnClick(false);
    setKeepFocus(false);
    setTitle(text("failurewindowtitle"));

    // Taller than the room under the title, but the reasons are short and the box
    // draws no background.
    placeAbsolute(*reason_, Anchor::Centre, Anchor::Top, 0, kReasonTop);
    reason_->setSize(kReasonWidth, kReasonHeight);
    reason_->setBackgroundColour(1, 1, 1, 0);
    addChild(reason_.get());

    retry_->setTooltip(true, text("retrytip"));
    retry_->setStaysOnTop(true);
    retry_->setListener(this);
    addChild(retry_.get());
    levelSelect_->setListener(this);
    addChild(levelSelect_.get());
}

FailureWindow::~FailureWindow()
{
    // The members are destroyed before the base class, so the buttons and the text box are taken
    // out of the child list while they still exist.
    removeChild(levelSelect_.get());
    removeChild(retry_.get());
    removeChild(reason_.get());
}

void FailureWindow::setReason(FailureReason reason)
{
    if (const char* key = reasonKey(reason))
        reason_->setText(text(key));
}

std::string FailureWindow::getReasonText() const
{
    return reason_->getText();
}

void FailureWindow::update()
{
    // Tied to visibility so that this window, while hidden, does not keep resetting a colour that
    // another screen has set.
    if (isVisible() && GuiManager::exists())
        GuiManager::instance()->resetClearColour();
    OGUI::FancyWindow::update();
}

void FailureWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender == retry_.get())
        retry();
    else if (sender == levelSelect_.get())
        toLevelSelect();
}

// The level is loaded before anything moves, so a level that will not load never
// leaves the player in an empty world.
void FailureWindow::retry()
{
    auto* play = findScreenAs<GameWindow>(GameWindow::kName);
    if (!play) {
        KPTK::logText("Failure: there is no play screen to retry the level in; the window stays");
        return;
    }
    // After a failed load the mode comes from the play screen, and it picks the menu to leave for.
    // The notice is shown even when that menu is not found.
    if (!level_exits::loadLevelAgain(*play)) {
        OGUI::Window* menu = findScreen(level_exits::menuFor(play->getMode()));
        if (menu)
            leaveFor(*menu);
        notice_->show();
        return;
    }
    // The reload leaves the play screen stopped, so nothing runs until setStopped(false) at the
    // end. Before that the dialog gives up the focus, the menu loop fades out and the jukebox is
    // switched on again.
    setTransition(screen_transitions::alphaOut(kFadeSeconds));
    setKeepFocus(false);
    IntroLoop::instance()->fadeOut(kMenuLoopFadeOut);
    MusicSystem::instance()->setJukeboxOn(true);
    play->setTransition(screen_transitions::fadeFromBlack(kFadeSeconds));
    play->setKeepFocus(true);
    play->setStopped(false);
}

void FailureWindow::toLevelSelect()
{
    if (OGUI::Window* levels = findScreen(screen_names::kLevelSelect))
        leaveFor(*levels);
}

// The menu is not refreshed and the music is left alone: a lost level changes no
// result, and the menu loop came back with the failure.
void FailureWindow::leaveFor(OGUI::Window& menu)
{
    setTransition(level_exits::slideOffUpwards());
    setKeepFocus(false);
    raiseScreen(menu.getName());
    // The menu has just been raised, so this window asks to be raised after it; otherwise the menu
    // would cover the dialog while it slides away.
    if (GuiManager::exists())
        GuiManager::instance()->queueRaise(this);
    menu.setTransition(screen_transitions::fadeFromBlack(kFadeSeconds));
    menu.setKeepFocus(true);
}
