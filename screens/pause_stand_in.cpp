/*
 * Runs the dialog shown over a stopped level and turns clicks, keys and the pad's Start button
 * into one of two outcomes. resume() closes the dialog and sets the level going again; quitLevel()
 * closes it, fades the level to black and returns to the panel. Each kind of input is ignored
 * until isSettled() holds. Both outcomes look the game window up by name and still close the
 * dialog when it is not found.
 */
#include "screens/pause_stand_in.h"

#include "framework/data/string_table.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/ui/event.h"
#include "framework/ui/input.h"
#include "framework/ui/key_index.h"
#include "framework/ui/widgets/text_button.h"
#include "framework/ui/window_host.h"
#include "gameplay/play/game_window.h"
#include "screens/screen_lookup.h"
#include "screens/screen_transitions.h"

#include <algorithm>
#include <iterator>

namespace {

// The keys that pause the level also end the pause.
const int kResumeKeys[] = {keyIndex(KeySpace), keyIndex(KeyEscape), keyIndex(engineLetterKey('P'))};
const int kPads[] = {0, 1};
constexpr double kBackdropShare = 0.5;

std::string text(const char* key)
{
    return StringTable::instance()->get(key);
}

bool isResumeKey(int key)
{
    return std::find(std::begin(kResumeKeys), std::end(kResumeKeys), key) != std::end(kResumeKeys);
}

bool isPadStartPressed()
{
    // Start on either of the two pads is enough.
    const Input* input = Input::instance();
    return std::any_of(std::begin(kPads), std::end(kPads), [input](int pad) { return input->isPadStartPressed(pad); });
}

} // namespace

PauseStandIn::PauseStandIn() : StandInDialog(screen_names::kPause, text("gamepausedtitle"))
{
    setMessage(text("pausestandin"));
    addButton(text("continue"));
    addButton(text("backtopanel"));
}

PauseStandIn::~PauseStandIn() = default;

void PauseStandIn::resume()
{
    close(screen_transitions::slideAway(screen_transitions::kDialogSeconds));
    if (auto* play = findScreenAs<GameWindow>(GameWindow::kName)) {
        play->setKeepFocus(true);
        // Stopping took the goo's controls away; resuming hands them back afresh.
        play->setStopped(false);
    }
}

void PauseStandIn::quitLevel()
{
    close(screen_transitions::slideAway(screen_transitions::kDialogSeconds));
    if (auto* play = findScreenAs<GameWindow>(GameWindow::kName)) {
        play->setTransition(screen_transitions::fadeToBlack(screen_transitions::kScreenSeconds));
        // Unlike resume(), this takes the keyboard from the level and does not lift the stop, so
        // play does not run on during the fade.
        play->setKeepFocus(false);
    }
    returnToPanel();
}

void PauseStandIn::update()
{
    StandInDialog::update();
    // The pad is polled on each update, whereas keys arrive through handleEvent().
    if (isSettled() && isPadStartPressed())
        resume();
}

void PauseStandIn::draw()
{
    if (!isVisible())
        return;
    const OGUI::WindowHost* screen = host();
    // Black at half the dialog's own alpha, so it fades along with it: at alpha 0.4 the backdrop
    // has 0.2. It is drawn first to lie beneath the dialog.
    ShapeDrawer::instance()->fillRect(0, 0, screen->screenWidth(), screen->screenHeight(), 0, 0, 0,
                                      kBackdropShare * getEffectiveAlpha());
    StandInDialog::draw();
}

void PauseStandIn::handleEvent(const OGUI::Event* event)
{
    if (event && event->type == OGUI::EventKeyDown && isResumeKey(event->key) && isSettled())
        resume();
    // The base class gets the event in every case, also when it has just ended the pause.
    StandInDialog::handleEvent(event);
}

void PauseStandIn::buttonClicked(OGUI::Window* sender)
{
    if (!isSettled())
        return;
    if (sender == getContinueButton())
        resume();
    else if (sender == getQuitButton())
        quitLevel();
}
