/*
 * Keeps the level map's state and turns clicks, presses and frame steps into changes of it; the
 * children and values sit in Parts, which the building and drawing code works on too. The
 * constructor builds the controls first, since the level buttons go into a layer made there, and
 * both they and the frame read the window size set there. A click on a level button hands the
 * button's name, which is its level file, to the play-level panel. Each update moves the glow
 * level that the drawing multiplies into the glow's opacity.
 */
#include "screens/level_select/level_select.h"

#include "backend/kptk.h"
#include "framework/core/frame_timer.h"
#include "framework/data/string_table.h"
#include "framework/ui/transition.h"
#include "gameplay/records/game_mode.h"
#include "screens/level_select/level_select_parts.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

#include <algorithm>

namespace {

// The panel comes and goes faster than a dialog.
constexpr double kPanelSeconds = 0.2;
// Glow strength per second: up and down again in half a second.
constexpr double kGlowRate = 4.0;

} // namespace

LevelSelect::LevelSelect() : parts_(std::make_unique<Parts>())
{
    parts_->casualTitle = StringTable::instance()->get("levelselectcasual");
    parts_->timedTitle = StringTable::instance()->get("levelselectnormal");
    buildControls();
    buildLevelButtons();
    buildBackdrop();
}

LevelSelect::~LevelSelect()
{
    // The buttons before the layer they sit in, the layer before the screen.
    parts_->entries.clear();
    parts_.reset();
}

void LevelSelect::setMode(int mode)
{
    parts_->mode = mode;
    if (mode == static_cast<int>(GameMode::Casual))
        parts_->titleLabel->setText(parts_->casualTitle);
    else if (mode == static_cast<int>(GameMode::Timed))
        parts_->titleLabel->setText(parts_->timedTitle);
    else
        parts_->titleLabel->setText("");
}

int LevelSelect::getMode() const
{
    return parts_->mode;
}

int LevelSelect::getSelected() const
{
    return parts_->selected;
}

PlayLevelWindow* LevelSelect::getPlayLevelPanel() const
{
    return parts_->playLevelPanel.get();
}

void LevelSelect::setLevelsFolder(std::string folder)
{
    parts_->levelsFolder = std::move(folder);
}

int LevelSelect::getEntryCount() const
{
    return static_cast<int>(parts_->entries.size());
}

const LevelSelectEntry& LevelSelect::getEntry(int index) const
{
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and is
    // caught the same way.
    return *parts_->entries.at(static_cast<std::size_t>(index));
}

// Index -1, which stands for no selection, gives false, so drawGlow can index the entries after
// this test.
bool LevelSelect::isEntry(int index) const
{
    return index >= 0 && index < getEntryCount();
}

int LevelSelect::getNextUnplayed() const
{
    return parts_->nextUnplayed;
}

double LevelSelect::getGlowLevel() const
{
    return parts_->glowLevel;
}

OGUI::Button* LevelSelect::getMainMenuButton() const
{
    return parts_->mainMenuButton.get();
}

const OGUI::Label* LevelSelect::getTitleLabel() const
{
    return parts_->titleLabel.get();
}

OGUI::FancyWindow* LevelSelect::getBackdrop() const
{
    return parts_->backdrop.get();
}

void LevelSelect::buttonClicked(OGUI::Window* sender)
{
    if (!sender)
        return;
    if (sender == parts_->mainMenuButton.get()) {
        goToMainMenu();
        return;
    }
    const auto& entries = parts_->entries;
    const bool isLevelButton = std::any_of(entries.begin(), entries.end(),
                                           [sender](const auto& entry) { return entry->button.get() == sender; });
    if (isLevelButton)
        openPanel(sender->getName());
}

void LevelSelect::goToMainMenu()
{
    // The target is looked up before anything is changed, so a missing main menu leaves this
    // screen's focus and transition untouched.
    OGUI::Window* mainMenu = findScreen(screen_names::kMainMenu);
    if (!mainMenu) {
        KPTK::logText("Level select: there is no main menu to go back to; the level select stays");
        return;
    }
    mainMenu->setKeepFocus(true);
    raiseScreen(screen_names::kMainMenu);
    setTransition(screen_transitions::fadeThroughBlack(mainMenu));
    setKeepFocus(false);
}

void LevelSelect::openPanel(const std::string& file)
{
    PlayLevelWindow& panel = *parts_->playLevelPanel;
    panel.setMode(parts_->mode);
    panel.setLevelFile(file);
    panel.setVisible(true);
    panel.setKeepFocus(true);
    panel.setTransition(screen_transitions::alphaIn(kPanelSeconds));
}

void LevelSelect::mouseDown(int x, int y, int button)
{
    PlayLevelWindow& panel = *parts_->playLevelPanel;
    const int localX = parentToLocalX(x);
    const int localY = parentToLocalY(y);
    // A panel with a transition running, such as the fade openPanel gives it, is left alone. The
    // point is in this window's coordinates by now, the ones its child's test is given.
    if (panel.isVisible() && !panel.getTransition() && !panel.containsPoint(localX, localY))
        panel.close();
    OGUI::Window::mouseDown(x, y, button);
}

void LevelSelect::onShow()
{
    // A panel left up when a level started (it went with the screen) must not come
    // back with it, nor keep the keyboard while hidden.
    PlayLevelWindow& panel = *parts_->playLevelPanel;
    panel.setTransition(nullptr);
    panel.setVisible(false);
    panel.setKeepFocus(false);
    OGUI::Window::onShow();
}

void LevelSelect::update()
{
    Parts& p = *parts_;
    if (const OGUI::Transition* transition = getTransition()) {
        // A hiding transition keeps the glow falling: at 0 the code below turns it upward, but the
        // next update turns it down again before stepping, so it stays at 0. A showing one
        // restarts it from 0 on each update, so until it ends the level is just one step.
        if (transition->hidesAtEnd()) {
            p.glowRising = false;
        } else {
            p.glowLevel = 0;
            p.glowRising = true;
        }
    }
    // The step follows elapsed time, not frames: at 1/60 s it is 4/60, about 0.067, so 0 to 1
    // takes about 15 updates. The clamps below keep a long frame from leaving 0..1.
    const double step = FrameTimer::instance()->delta() * kGlowRate;
    if (p.glowRising) {
        p.glowLevel += step;
        if (p.glowLevel >= 1) {
            p.glowLevel = 1;
            p.glowRising = false;
        }
    } else {
        p.glowLevel -= step;
        if (p.glowLevel <= 0) {
            p.glowLevel = 0;
            p.glowRising = true;
        }
    }
    OGUI::Window::update();
}
