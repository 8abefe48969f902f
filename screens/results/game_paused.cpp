/*
 * Builds the pause menu as a column of five buttons and turns clicks, key presses and a
 * controller's Start into calls to its actions. Those actions, defined in game_paused_exits.cpp,
 * close the menu or lead to another screen. Keys arrive as events, whereas the pads are polled
 * once per update, so the two paths have different conditions for resuming.
 */
#include "screens/results/game_paused.h"

#include "framework/data/string_table.h"
#include "framework/ui/event.h"
#include "framework/ui/input.h"
#include "framework/ui/key_index.h"
#include "framework/ui/widgets/text_button.h"
#include "screens/dialog_rules.h"
#include "screens/results/load_failed_notice.h"
#include "screens/screen_names.h"

#include <algorithm>
#include <iterator>

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;

constexpr int kLargeFrame = 1;
constexpr int kButtonWidth = 300;
constexpr int kFirstButtonTop = 60;
// The style fixes the buttons' height at this.
constexpr int kButtonPitch = OGUI::TextButton::NormalHeight;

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

// True as soon as either of the two pads reports Start, so a second player's controller can end
// the pause as well.
bool isPadStartPressed()
{
    const Input* input = Input::instance();
    return std::any_of(std::begin(kPads), std::end(kPads), [input](int pad) { return input->isPadStartPressed(pad); });
}

// Row counts down from the top; no tooltip key means no tooltip.
std::unique_ptr<OGUI::TextButton> menuButton(int row, const char* textKey, const char* tooltipKey)
{
    auto button = std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal);
    button->setText(text(textKey));
    if (tooltipKey)
        button->setTooltip(true, text(tooltipKey));
    // Rows touch, since the pitch equals the button height: row 0 starts at 60 and row 4 at 60
    // plus four button heights. Another row needs room within the window's fixed height.
    placeAbsolute(*button, Anchor::Centre, Anchor::Top, 0, kFirstButtonTop + row * kButtonPitch);
    button->setWidth(kButtonWidth);
    return button;
}

} // namespace

GamePaused::GamePaused()
    : OGUI::FancyWindow(kLargeFrame, true, ""),
      resume_(menuButton(0, "resume", "resumetip")),
      restart_(menuButton(1, "restart", "restarttip")),
      options_(menuButton(2, "options", nullptr)),
      levelSelect_(menuButton(3, "pauselevelselect", "pauselevelselecttip")),
      mainMenu_(menuButton(4, "mainmenu", "mainmenutip")),
      notice_(std::make_unique<LoadFailedNotice>())
{
    setName(screen_names::kPause);
    placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);
    setRaiseOnClick(false);
    setKeepFocus(false);
    // While it is up no click reaches the level behind.
    setModal(true);
    setTitle(text("gamepausedtitle"));
    for (OGUI::TextButton* button :
         {resume_.get(), restart_.get(), options_.get(), levelSelect_.get(), mainMenu_.get()}) {
        button->setListener(this);
        addChild(button);
    }
}

GamePaused::~GamePaused()
{
    // The buttons are destroyed before the base class, so they are taken out of the child list
    // first, in the reverse of the order they were added.
    for (OGUI::TextButton* button :
         {mainMenu_.get(), levelSelect_.get(), options_.get(), restart_.get(), resume_.get()})
        removeChild(button);
}

void GamePaused::update()
{
    // Runs first so that the check below sees the transition as this frame's update left it.
    OGUI::FancyWindow::update();
    // Held down, Start counts once; while the menu still slides in it would close it
    // under the press that opened it.
    if (isVisible() && !getTransition() && isPadStartPressed())
        resume();
}

void GamePaused::draw()
{
    if (!isVisible())
        return;
    // Painted before the window itself so that the dimming lies behind the menu. The early return
    // also keeps a hidden menu from darkening the level.
    dialog_rules::dimScreen(*this, dialog_rules::kPanelDim);
    OGUI::FancyWindow::draw();
}

void GamePaused::handleEvent(const OGUI::Event* event)
{
    // The event goes on to the base class even after it has resumed the level, and a null event
    // skips only the key check.
    if (event && event->type == OGUI::EventKeyDown && isResumeKey(event->key))
        resume();
    OGUI::FancyWindow::handleEvent(event);
}

void GamePaused::buttonClicked(OGUI::Window* sender)
{
    if (sender == resume_.get())
        resume();
    else if (sender == restart_.get())
        restart();
    else if (sender == options_.get())
        openOptions();
    else if (sender == levelSelect_.get())
        toLevelSelect();
    else if (sender == mainMenu_.get())
        toMainMenu();
}
