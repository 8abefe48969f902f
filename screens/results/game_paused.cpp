#include "screens/results/game_paused.h"

#include "framework/data/string_table.h"
#include "framework/ui/event.h"
#include "framework/ui/input.h"
#include "framework/ui/key_index.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/play/game_window.h"
#include "screens/dialog_rules.h"
#include "screens/results/back_to_menus.h"
#include "screens/screen_lookup.h"
#include "screens/screen_transitions.h"

#include <algorithm>
#include <iterator>

namespace {

// The keys that pause the level also end the pause.
const int kResumeKeys[] = {keyIndex(KeySpace), keyIndex(KeyEscape), keyIndex(engineLetterKey('P'))};
const int kPads[] = {0, 1};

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
    const Input* input = Input::instance();
    return std::any_of(std::begin(kPads), std::end(kPads), [input](int pad) { return input->isPadStartPressed(pad); });
}

} // namespace

GamePaused::GamePaused() : StandInDialog(screen_names::kPause, text("gamepausedtitle"))
{
    setMessage(text("pausestandin"));
    addButton(text("continue"));
    addButton(text("pauselevelselect"));
}

GamePaused::~GamePaused() = default;

void GamePaused::resume()
{
    close(screen_transitions::slideAway(screen_transitions::kDialogSeconds));
    if (auto* play = findScreenAs<GameWindow>(GameWindow::kName)) {
        play->setKeepFocus(true);
        // Stopping took the goo's controls away; resuming hands them back afresh.
        play->setStopped(false);
    }
}

void GamePaused::quitLevel()
{
    if (backToMenus(mode_))
        close(screen_transitions::slideAway(screen_transitions::kDialogSeconds));
}

void GamePaused::update()
{
    StandInDialog::update();
    if (isSettled() && isPadStartPressed())
        resume();
}

void GamePaused::draw()
{
    if (!isVisible())
        return;
    dialog_rules::dimScreen(*this, dialog_rules::kPanelDim);
    StandInDialog::draw();
}

void GamePaused::handleEvent(const OGUI::Event* event)
{
    if (event && event->type == OGUI::EventKeyDown && isResumeKey(event->key) && isSettled())
        resume();
    StandInDialog::handleEvent(event);
}

void GamePaused::buttonClicked(OGUI::Window* sender)
{
    if (!isSettled())
        return;
    if (sender == getContinueButton())
        resume();
    else if (sender == getQuitButton())
        quitLevel();
}
