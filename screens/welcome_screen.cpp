/*
 * Puts up a centred panel with two lines of text, a notice and two buttons, and trades places with
 * the game window. The play button leads through play(), which hides this screen only once the
 * first level has started, while returnFromLevel() stops the game and fades the panel back in.
 * Keyboard focus moves along with that: given up when a level starts, taken back on return. Escape
 * and the quit button end in the same quit request.
 */
#include "screens/welcome_screen.h"

#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/event.h"
#include "framework/ui/key_index.h"
#include "framework/ui/label.h"
#include "framework/ui/widgets/fancy_window.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/play/game_window.h"
#include "gameplay/records/level_table.h"
#include "gameplay/records/player_profiles.h"
#include "gameplay/records/profile_changes.h"
#include "screens/level_start.h"
#include "screens/screen_lookup.h"
#include "screens/screen_transitions.h"

namespace {

// The rows must not overlap inside 320 pixels: the notice ends at 150 + 30 = 180, the buttons
// start at 195 and end at 295, which leaves 25 below them.
constexpr int kPanelWidth = 520;
constexpr int kPanelHeight = 320;
constexpr int kTextLeft = 40;
constexpr int kLineHeight = 30;
constexpr int kLine1Top = 70;
constexpr int kLine2Top = 110;
constexpr int kNoticeTop = 150;
constexpr int kButtonTop = 195;
constexpr int kButtonWidth = 180;
constexpr int kButtonHeight = 100;
constexpr int kButtonGap = 40;
constexpr double kNoticeRed = 0.7;

std::string text(const char* key)
{
    return StringTable::instance()->get(key);
}

// A child laid out in pixels from its parent's top-left corner.
void placeChild(OGUI::Window& parent, OGUI::Window& child, int x, int y, int width, int height)
{
    child.setRelativePositionFlags(false, false);
    child.setRelativeSizeFlags(false, false);
    child.setAnchors(OGUI::Anchor::Left, OGUI::Anchor::Top);
    child.setMargin(x, y);
    child.setSize(width, height);
    // The tree is handed a plain pointer; the child still belongs to the screen's unique_ptr, so
    // the destructor has to take it out again.
    parent.addChild(&child);
}

// Until there is a menu that asks for a name, a first run plays as the default
// player, whose name is saved at once, so a won level is kept under a player the
// next run knows.
void ensurePlayer()
{
    PlayerProfiles* profiles = PlayerProfiles::instance();
    // A player chosen earlier is kept as is, and nothing is created or saved.
    if (profiles->hasActive())
        return;
    const std::string name = PlayerProfiles::defaultName();
    createPlayer(name);
    choosePlayer(name);
    profiles->save();
}

} // namespace

WelcomeScreen::WelcomeScreen()
    : panel_(std::make_unique<OGUI::FancyWindow>(1, true, text("welcometitle"))),
      line1_(std::make_unique<OGUI::Label>()),
      line2_(std::make_unique<OGUI::Label>()),
      notice_(std::make_unique<OGUI::Label>()),
      play_(std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal)),
      quit_(std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal))
{
    setName(kName);
    // The screen itself is sized as a share of its parent, margin 0 and size 1.0, so it covers all
    // of it; the panel below is measured in pixels and keeps its size.
    setRelativePositionFlags(true, true);
    setRelativeSizeFlags(true, true);
    setAnchors(OGUI::Anchor::Left, OGUI::Anchor::Top);
    setRelativeMargin(0, 0);
    setRelativeSize(1.0, 1.0);
    // The screen hears the keyboard (Escape) wherever the pointer is.
    setKeepFocus(true);

    panel_->setRelativePositionFlags(false, false);
    panel_->setRelativeSizeFlags(false, false);
    panel_->setAnchors(OGUI::Anchor::Centre, OGUI::Anchor::Centre);
    panel_->setSize(kPanelWidth, kPanelHeight);
    addChild(panel_.get());

    line1_->setText(text("welcomeline1"));
    line2_->setText(text("welcomeplayline"));
    // The notice has a colour but no text yet; only a failed play() fills it.
    notice_->setColour(kNoticeRed, 0, 0, 1);
    placeChild(*panel_, *line1_, kTextLeft, kLine1Top, kPanelWidth - 2 * kTextLeft, kLineHeight);
    placeChild(*panel_, *line2_, kTextLeft, kLine2Top, kPanelWidth - 2 * kTextLeft, kLineHeight);
    placeChild(*panel_, *notice_, kTextLeft, kNoticeTop, kPanelWidth - 2 * kTextLeft, kLineHeight);

    // Centres the pair with its gap: (520 - 2 * 180 - 40) / 2 = 60, so the buttons span 60 to 240
    // and 280 to 460, with 60 left on the right.
    const int buttonsLeft = (kPanelWidth - 2 * kButtonWidth - kButtonGap) / 2;
    play_->setText(text("play"));
    play_->setListener(this);
    placeChild(*panel_, *play_, buttonsLeft, kButtonTop, kButtonWidth, kButtonHeight);
    quit_->setText(text("quit"));
    quit_->setListener(this);
    placeChild(*panel_, *quit_, buttonsLeft + kButtonWidth + kButtonGap, kButtonTop, kButtonWidth, kButtonHeight);
}

// The widgets are unlinked before the unique_ptrs destroy them, since the tree holds plain
// pointers that would otherwise be left dangling.
WelcomeScreen::~WelcomeScreen()
{
    panel_->removeChild(quit_.get());
    panel_->removeChild(play_.get());
    panel_->removeChild(notice_.get());
    panel_->removeChild(line2_.get());
    panel_->removeChild(line1_.get());
    removeChild(panel_.get());
}

const std::string& WelcomeScreen::getNotice() const
{
    // The label's own text is the only record of a notice; there is no separate flag to keep in
    // step.
    return notice_->getText();
}

// Everything that changes the screen or the profiles waits until the level has started, so a
// failed start leaves the panel visible, in focus and without a new player. The level table must
// hold at least one level, because front() is taken unchecked.
void WelcomeScreen::play()
{
    notice_->setText("");
    const std::string& file = mainLevels().front().file;
    auto* game = findScreenAs<GameWindow>(GameWindow::kName);
    // A missing game window and a level that does not start are handled alike; the first test
    // keeps the second from dereferencing null.
    if (!game || !startLevel(*game, file, GameMode::Timed)) {
        KPTK::logText("Welcome: the level \"%s\" could not be started; the panel stays", file.c_str());
        notice_->setText(text("playfailed"));
        return;
    }
    ensurePlayer();
    // Escape now belongs to the level, which pauses on it.
    setTransition(nullptr);
    setVisible(false);
    setKeepFocus(false);
}

void WelcomeScreen::returnFromLevel()
{
    notice_->setText("");
    // Without a game window only the stop is skipped; the music and the panel still come back.
    if (auto* game = findScreenAs<GameWindow>(GameWindow::kName))
        game->setStopped(true);
    returnToMenuMusic();
    setTransition(screen_transitions::alphaIn(screen_transitions::kScreenSeconds));
    setKeepFocus(true);
    raiseScreen(kName);
}

void WelcomeScreen::update()
{
    // A calm deep-blue backdrop behind the panel, asked for every step.
    GuiManager::instance()->setClearColour(0.13, 0.19, 0.28);
    OGUI::Window::update();
}

void WelcomeScreen::handleEvent(const OGUI::Event* event)
{
    // Escape is used up here and does not reach the base class. While the screen is hidden the key
    // is passed on like other events, so it cannot quit from under a running level.
    if (event && event->type == OGUI::EventKeyDown && event->key == keyIndex(KeyEscape) && isVisible()) {
        GuiManager::instance()->requestQuit();
        return;
    }
    OGUI::Window::handleEvent(event);
}

void WelcomeScreen::buttonClicked(OGUI::Window* sender)
{
    if (sender == play_.get())
        play();
    else if (sender == quit_.get())
        GuiManager::instance()->requestQuit();
}
