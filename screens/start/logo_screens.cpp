/*
 * Steps through a list of logos and then hands the screen over to the main menu. onShow starts the
 * first logo, update moves the current one on, and when the last is done or a click was noted,
 * finish sets the hiding transition. That transition carries the menu's fade-in as its next, so
 * the menu follows without this window having to act again. onHide stops the current logo, which
 * releases its picture.
 */
#include "screens/start/logo_screens.h"

#include "backend/kptk.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/transition.h"
#include "gameplay/audio/intro_loop.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

namespace {

// The window's own area; the logos themselves are centred on the whole screen.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

constexpr int kLogoCell = 0;
constexpr double kFadeInSeconds = 0.5;
// With the two fades of 0.5 seconds the logo lasts 4 seconds.
constexpr double kHoldSeconds = 3.0;
constexpr double kFadeOutSeconds = 0.5;

LogoItem makerLogo(const std::string& map)
{
    LogoItem logo;
    logo.setImage(map, kLogoCell);
    logo.setFadeInTime(kFadeInSeconds);
    logo.setHoldTime(kHoldSeconds);
    logo.setFadeOutTime(kFadeOutSeconds);
    logo.setRestartsIntroLoop(true);
    return logo;
}

} // namespace

LogoScreens::LogoScreens() : LogoScreens(kLogoMap)
{
}

LogoScreens::LogoScreens(const std::string& logoMap)
{
    setName(screen_names::kLogo);
    setKeepFocus(false);
    setRaiseOnClick(false);
    setRelativePositionFlags(false, false);
    setRelativeSizeFlags(false, false);
    setSize(kWidth, kHeight);
    setAnchors(OGUI::Anchor::Centre, OGUI::Anchor::Centre);
    setVirtualLeft(-kWidth / 2);
    setVirtualRight(kWidth / 2);
    setVirtualTop(-kHeight / 2);
    setVirtualBottom(kHeight / 2);
    logos_.push_back(makerLogo(logoMap));
    setModal(true);
}

LogoScreens::~LogoScreens() = default;

LogoItem* LogoScreens::currentLogo()
{
    return current_ < logos_.size() ? &logos_[current_] : nullptr;
}

void LogoScreens::moveToNextLogo()
{
    // The caller has checked that a next logo exists. Stopping first releases the old picture
    // before the next is loaded.
    logos_[current_].stop();
    ++current_;
    logos_[current_].start();
}

void LogoScreens::finish()
{
    IntroLoop::instance()->play();
    OGUI::Transition* hide = screen_transitions::hideAtOnce();
    OGUI::Window* menu = GuiManager::exists() ? GuiManager::instance()->findWindow(screen_names::kMainMenu) : nullptr;
    if (menu) {
        // The menu's fade is linked only when there is a menu, but the logo window hides either
        // way.
        hide->setNext(screen_transitions::fadeFromBlack(screen_transitions::kScreenSeconds));
        hide->setNextWindow(menu);
        // The screen coming in holds the keyboard, as after every other switch.
        menu->setKeepFocus(true);
    } else {
        KPTK::logText("Logo screens: there is no window \"%s\" to hand over to; the logo only hides",
                      screen_names::kMainMenu);
    }
    setTransition(hide);
    setKeepFocus(false);
}

void LogoScreens::update()
{
    // A click waits until no transition runs: the one that shows the logo ends
    // first, and a hand-over already under way is not started a second time.
    if (skipRequested_ && !getTransition())
        finish();
    if (LogoItem* logo = currentLogo()) {
        logo->update();
        // After a skip the logo still runs on during the transition, so its natural end must test
        // for one too.
        if (logo->isDone()) {
            if (current_ + 1 < logos_.size())
                moveToNextLogo();
            else if (!getTransition())
                finish();
        }
    }
    // Last, so a transition set above is already in place for the base class.
    OGUI::Window::update();
}

void LogoScreens::draw()
{
    if (LogoItem* logo = currentLogo())
        logo->draw();
    OGUI::Window::draw();
}

void LogoScreens::mouseUp(int x, int y, int button)
{
    skipRequested_ = true;
    OGUI::Window::mouseUp(x, y, button);
}

void LogoScreens::onShow()
{
    current_ = 0;
    if (LogoItem* logo = currentLogo())
        logo->start();
    OGUI::Window::onShow();
}

void LogoScreens::onHide()
{
    if (LogoItem* logo = currentLogo())
        logo->stop();
    OGUI::Window::onHide();
}

bool LogoScreens::containsPoint(int px, int py) const
{
    // The coordinates are ignored because the logo is centred on the whole screen and not confined
    // to this 800 x 600 window.
    return !ignoreMouse_ && isVisible();
}

bool LogoScreens::containsRelativePoint(double rx, double ry) const
{
    return !ignoreMouse_ && isVisible();
}
