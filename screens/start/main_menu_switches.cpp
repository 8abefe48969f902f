// Where the main menu's buttons lead, and the advertisement it shows once one is
// ready. Every switch looks its screen up first: a screen that is missing leaves the
// player on the menu instead of fading into nothing.
#include "screens/start/main_menu.h"

#include "backend/kptk.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/input.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/graphic_button.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/records/game_mode.h"
#include "gameplay/records/player_profiles.h"
#include "online/ads/splash_ads.h"
#include "screens/endurance/endurance_menu.h"
#include "screens/level_select/level_select.h"
#include "screens/online/splash_ad_window.h"
#include "screens/options/options_window.h"
#include "screens/players/change_player_window.h"
#include "screens/players/enter_name_window.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

namespace {

namespace names = screen_names;
using namespace screen_transitions;

constexpr double kUpwards = 90.0;

// A look that neither logs nor asks for a kind: only whether the window is busy.
OGUI::Window* existingWindow(const char* name)
{
    return GuiManager::exists() ? GuiManager::instance()->findWindow(name) : nullptr;
}

bool isMoving(const char* name)
{
    const OGUI::Window* window = existingWindow(name);
    return window && window->getTransition();
}

bool isUp(const char* name)
{
    const OGUI::Window* window = existingWindow(name);
    return window && (window->isVisible() || window->getTransition());
}

// Full-screen panels come out of black as they slide up into place.
OGUI::Transition* fadeAndRiseIn(double seconds)
{
    auto* made = new OGUI::Transition;
    made->setType(OGUI::TransitionType::FadeIn);
    made->setSecondType(OGUI::TransitionType::SlideIn);
    made->setSlideAngle(kUpwards);
    made->setDuration(seconds);
    return made;
}

// The screen's own calls are made only on the screen of the right kind; a window of
// another kind under the name still gets its transition.
template <class T> T* asKind(OGUI::Window* screen, const char* name)
{
    auto* typed = dynamic_cast<T*>(screen);
    if (!typed)
        logWrongKind(name);
    return typed;
}

} // namespace

void MainMenu::buttonClicked(OGUI::Window* sender)
{
    // Two dialogs must never open at once.
    if (isMoving(names::kEnterName))
        return;
    const bool playerChosen = PlayerProfiles::instance()->hasActive();
    if (sender == getPlayButton()) {
        if (playerChosen)
            openLevelSelect(static_cast<int>(GameMode::Timed));
        else
            askForName(EnterNameWindow::ForTimedGame);
    } else if (sender == casual_.get()) {
        if (playerChosen)
            openLevelSelect(static_cast<int>(GameMode::Casual));
        else
            askForName(EnterNameWindow::ForCasualGame);
    } else if (sender == endurance_.get()) {
        if (playerChosen)
            openEndurance();
        else
            askForName(EnterNameWindow::ForEndurance);
    } else if (sender == options_.get()) {
        if (playerChosen)
            openOptions();
        else
            askForName(EnterNameWindow::ForOptions);
    } else if (sender == exit_.get()) {
        openExitQuestion();
    } else if (sender == changePlayer_.get()) {
        openChangePlayer();
    }
}

void MainMenu::openLevelSelect(int mode)
{
    OGUI::Window* next = findScreen(names::kLevelSelect);
    if (!next)
        return;
    OGUI::Transition* leaving = fadeThroughBlack(next, kSwitchSeconds);
    raiseScreen(names::kMainMenu);
    if (auto* select = asKind<LevelSelect>(next, names::kLevelSelect)) {
        select->setMode(mode);
        select->refresh();
        select->selectNextUnplayed();
    }
    next->setKeepFocus(true);
    setTransition(leaving);
    setKeepFocus(false);
}

// The menu fades away while the endurance menu comes out of black beside it.
void MainMenu::openEndurance()
{
    OGUI::Window* next = findScreen(names::kEndurance);
    if (!next)
        return;
    setTransition(alphaOut(kScreenSeconds));
    setKeepFocus(false);
    raiseScreen(names::kMainMenu);
    if (auto* menu = asKind<EnduranceMenu>(next, names::kEndurance))
        menu->refresh();
    next->setTransition(fadeFromBlack(kScreenSeconds));
    next->setKeepFocus(true);
}

void MainMenu::openOptions()
{
    OGUI::Window* next = findScreen(names::kOptions);
    if (!next)
        return;
    OGUI::Transition* leaving = fadeToBlack(kSwitchSeconds);
    leaving->setNext(fadeAndRiseIn(kSwitchSeconds));
    raiseScreen(names::kMainMenu);
    if (auto* options = asKind<OptionsWindow>(next, names::kOptions))
        options->setReturnMode(OptionsWindow::ToMainMenu);
    next->setKeepFocus(true);
    leaving->setNextWindow(next);
    setTransition(leaving);
    setKeepFocus(false);
}

void MainMenu::openChangePlayer()
{
    OGUI::Window* next = findScreen(names::kChangePlayer);
    if (!next)
        return;
    OGUI::Transition* leaving = fadeToBlack(kSwitchSeconds);
    leaving->setNext(fadeAndRiseIn(kSwitchSeconds));
    raiseScreen(names::kMainMenu);
    next->setKeepFocus(true);
    if (auto* players = asKind<ChangePlayerWindow>(next, names::kChangePlayer)) {
        players->refreshList();
        players->selectActiveProfile();
    }
    leaving->setNextWindow(next);
    setTransition(leaving);
    setKeepFocus(false);
}

// The question comes up over the menu, which stays shown beneath it.
void MainMenu::openExitQuestion()
{
    OGUI::Window* question = findScreen(names::kConfirmExit);
    if (!question)
        return;
    setKeepFocus(false);
    GuiManager::instance()->queueRaise(question);
    question->setTransition(dialogIn());
    question->setKeepFocus(true);
}

// Before the first player exists: the name entry comes up over the menu and goes on
// to the screen asked for once a name is given.
void MainMenu::askForName(int purpose)
{
    OGUI::Window* dialog = findScreen(names::kEnterName);
    if (!dialog)
        return;
    setKeepFocus(false);
    GuiManager::instance()->queueRaise(dialog);
    auto* entry = asKind<EnterNameWindow>(dialog, names::kEnterName);
    if (entry)
        entry->setNextScreenMode(purpose);
    dialog->setTransition(dialogIn());
    if (entry)
        entry->setText("");
    dialog->setKeepFocus(true);
}

// Shown once per download, and never over a question, during a switch or while the
// player holds the button down.
void MainMenu::showReadyAdvert()
{
    if (!SplashAds::exists())
        return;
    SplashAds* ads = SplashAds::instance();
    if (ads->isDisabled() || !ads->isReady() || Input::instance()->isLeftButtonDown())
        return;
    if (!isVisible() || getTransition() || isUp(names::kConfirmExit) || isUp(names::kEnterName))
        return;
    auto* advert = dynamic_cast<SplashAdWindow*>(existingWindow(names::kSplashAd));
    if (!advert) {
        if (!advertWindowMissingLogged_)
            KPTK::logText("Main menu: an advertisement is ready but there is no window \"%s\" to show it",
                          names::kSplashAd);
        advertWindowMissingLogged_ = true;
        return;
    }
    setTransition(fadeThroughBlack(advert, kSwitchSeconds));
    setKeepFocus(false);
    advert->layoutAd();
    advert->setKeepFocus(true);
    ads->markShown();
}
