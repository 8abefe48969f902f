/*
 * Serves as the hub from which the settings screens, gallery and cheats are opened, and leads back
 * to the main menu or a paused level. buttonClicked() sends ok to backPressed() and the other
 * buttons to openSubScreen(), which hands over the focus and slides the target in. The hub stays
 * in place beneath; a screen can suppress its drawing once it covers the hub and must lift that
 * when it leaves. returnMode_ decides the way out, and it is also passed to the display window.
 */
#include "screens/options/options_window.h"

#include "backend/kmisc_tools.h"
#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/input.h"
#include "framework/ui/label.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/play/game_window.h"
#include "gameplay/records/eaten_entities.h"
#include "gameplay/settings/options.h"
#include "screens/dialog_rules.h"
#include "screens/options/display_window.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;
using OGUI::TransitionType;

constexpr int kLargeFrame = 1;
constexpr int kButtonHeight = 30;
constexpr int kBackWidth = 160;
constexpr int kBackMarginX = 30;
constexpr int kBackMarginY = 20;
constexpr int kButtonWidth = 260;
constexpr int kNearColumn = 30;
constexpr int kFarColumn = 310;
constexpr int kFirstRow = 70;
constexpr int kSecondRow = 170;
constexpr int kThirdRow = 270;
constexpr int kVersionFont = 6;
constexpr int kVersionMargin = 30;
constexpr double kVersionAlpha = 0.5;
constexpr double kUpwards = 90.0;
constexpr double kSlideSeconds = 0.25;
constexpr double kSwitchSeconds = 0.25;
constexpr double kPauseMenuSeconds = 0.5;
const int kVersionNumbers[] = {1, 4, 1, 0};

std::string text(const std::string& key)
{
    return StringTable::instance()->get(key);
}

// Made with plain new; the callers hand the result to setTransition() or chain it to another
// transition with setNext().
OGUI::Transition* makeTransition(int type, int secondType, double angle, double seconds)
{
    auto* made = new OGUI::Transition;
    made->setType(type);
    made->setSecondType(secondType);
    made->setSlideAngle(angle);
    made->setDuration(seconds);
    return made;
}

std::unique_ptr<OGUI::TextButton> makeButton(OGUI::Listener* listener, const std::string& label,
                                             const std::string& tooltip)
{
    auto button = std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal);
    button->setText(label);
    button->setTooltip(true, tooltip);
    button->setListener(listener);
    return button;
}

} // namespace

OptionsWindow::OptionsWindow()
    : OGUI::FancyWindow(kLargeFrame, true, ""),
      back_(makeButton(this, text("ok"), text("previousscreen"))),
      display_(makeButton(this, "Display", "Configure display options (resolution, full screen, quality)")),
      sound_(makeButton(this, "Sound", "Change volume of sound effects and music")),
      controls_(makeButton(this, "Controls", "Change control type and sensitivity")),
      gallery_(makeButton(this, text("gallery"), text("gallerytip"))),
      cheats_(makeButton(this, text("cheats"), text("cheatstip"))),
      version_(std::make_unique<OGUI::Label>())
{
    setName(screen_names::kOptions);
    setTitle(text("options"));
    setKeepFocus(false);
    setRaiseOnClick(false);
    placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);
    setModal(true);
    placeButtons();
    placeVersion();
}

OptionsWindow::~OptionsWindow()
{
    // The casts give the list one element type, which the braces need because the version label is
    // not a button. Each child added by placeButtons() and placeVersion() must be here, since the
    // members owning them are destroyed before the base class.
    for (OGUI::Window* child : {static_cast<OGUI::Window*>(back_.get()), static_cast<OGUI::Window*>(display_.get()),
                                static_cast<OGUI::Window*>(sound_.get()), static_cast<OGUI::Window*>(controls_.get()),
                                static_cast<OGUI::Window*>(gallery_.get()), static_cast<OGUI::Window*>(cheats_.get()),
                                static_cast<OGUI::Window*>(version_.get())})
        removeChild(child);
}

void OptionsWindow::placeButtons()
{
    struct Place {
        OGUI::TextButton* button;
        int horizontal;
        int vertical;
        int marginX, marginY, width;
    };
    // A new button needs a row here to be placed and added as a child, and also an entry in the
    // destructor's list.
    const Place places[] = {
        {back_.get(), Anchor::Right, Anchor::Bottom, kBackMarginX, kBackMarginY, kBackWidth},
        {display_.get(), Anchor::Left, Anchor::Top, kNearColumn, kFirstRow, kButtonWidth},
        {sound_.get(), Anchor::Left, Anchor::Top, kFarColumn, kFirstRow, kButtonWidth},
        {controls_.get(), Anchor::Right, Anchor::Top, kNearColumn, kSecondRow, kButtonWidth},
        {gallery_.get(), Anchor::Right, Anchor::Top, kFarColumn, kSecondRow, kButtonWidth},
        {cheats_.get(), Anchor::Right, Anchor::Top, kFarColumn, kThirdRow, kButtonWidth},
    };
    for (const Place& p : places) {
        placeAbsolute(*p.button, p.horizontal, p.vertical, p.marginX, p.marginY);
        p.button->setSize(p.width, kButtonHeight);
        addChild(p.button);
    }
}

void OptionsWindow::placeVersion()
{
    version_->setFontByIndex(kVersionFont);
    version_->setColour(0, 0, 0, kVersionAlpha);
    placeAbsolute(*version_, Anchor::Left, Anchor::Bottom, kVersionMargin, kVersionMargin);
    version_->setVisible(true);
    version_->setText(versionText());
    addChild(version_.get());
}

// Each number is followed by a dot, the last one too, so 1, 4, 1, 0 gives "1.4.1.0." and the whole
// line reads "1.4.1.0.winsdl_", the renderer's name, then "_r".
std::string OptionsWindow::versionText()
{
    std::string line;
    for (int number : kVersionNumbers)
        line += std::to_string(number) + ".";
    const char* renderer = KMiscTools::rendererName();
    line += "winsdl_";
    // A null name must not reach the string's +=, so a fixed word takes its place.
    line += renderer ? renderer : "RendererNA";
    line += "_r";
    return line;
}

std::string OptionsWindow::getVersionText() const
{
    return version_->getText();
}

void OptionsWindow::update()
{
    if (GuiManager::exists())
        GuiManager::instance()->resetClearColour();
    OGUI::FancyWindow::update();
}

void OptionsWindow::draw()
{
    // Suppression skips the drawing alone; update() still runs, so the hub is ready when the
    // screen above it leaves.
    if (!drawSuppressed_)
        OGUI::FancyWindow::draw();
}

void OptionsWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender == back_.get())
        backPressed();
    else if (sender == display_.get())
        openSubScreen(screen_names::kDisplay);
    else if (sender == sound_.get())
        openSubScreen(screen_names::kSound);
    else if (sender == controls_.get())
        openSubScreen(screen_names::kControls);
    else if (sender == gallery_.get())
        openSubScreen(screen_names::kGallery);
    else if (sender == cheats_.get())
        openSubScreen(screen_names::kCheats);
}

// The options are saved and the controllers opened or closed to match the joystick setting even
// when goBack() finds nowhere to go.
void OptionsWindow::backPressed()
{
    goBack();
    Options* options = Options::instance();
    options->save();
    if (options->isJoystickOn())
        Input::instance()->openControllers();
    else
        Input::instance()->closeControllers();
}

// The hub stays up beneath the screen it opens, which slides in over it and takes
// the keyboard.
void OptionsWindow::openSubScreen(const std::string& name)
{
    // An unknown screen leaves the hub as it is, still holding the focus.
    OGUI::Window* target = findScreen(name);
    if (!target)
        return;
    // The gallery's working copy is refreshed before the screen appears. With no level window, or
    // one without a record, this step is skipped and the gallery still opens.
    if (name == screen_names::kGallery) {
        auto* play = dynamic_cast<GameWindow*>(GuiManager::instance()->findWindow(GameWindow::kName));
        if (play && play->getEatenEntities())
            play->getEatenEntities()->refreshWorkingCopy();
    }
    setKeepFocus(false);
    // Only the display window takes the return mode; for other screens the cast gives null.
    if (auto* display = dynamic_cast<DisplayWindow*>(target))
        display->setReturnMode(returnMode_);
    target->setTransition(makeTransition(TransitionType::SlideIn, TransitionType::AlphaIn, kUpwards, kSlideSeconds));
    // The hub gave up the focus above, so it passes to the target alone.
    target->setKeepFocus(true);
    raiseScreen(name);
}

// An unexpected mode is logged and the hub stays up.
void OptionsWindow::goBack()
{
    if (returnMode_ == ToMainMenu)
        backToMainMenu();
    else if (returnMode_ == ToPauseMenu)
        backToPausedLevel();
    else
        KPTK::logText("Options: no way back for return mode %d", returnMode_);
}

// The dialog fades to black as it slides up; the main menu then fades in from black.
void OptionsWindow::backToMainMenu()
{
    // Checked first, so that without a menu the hub neither fades nor loses the focus.
    OGUI::Window* menu = findScreen(screen_names::kMainMenu);
    if (!menu)
        return;
    auto* leaving = makeTransition(TransitionType::FadeOut, TransitionType::SlideOut, kUpwards, kSwitchSeconds);
    // Waits its turn behind `leaving`, so the whole change takes 0.25 s out plus 0.25 s in.
    auto* arriving = makeTransition(TransitionType::FadeIn, TransitionType::Wait, kUpwards, kSwitchSeconds);
    menu->setKeepFocus(true);
    raiseScreen(screen_names::kMainMenu);
    // The chain is completed before setTransition() starts it: when `leaving` ends, `arriving`
    // plays on the menu and not on this window.
    leaving->setNext(arriving);
    leaving->setNextWindow(menu);
    setTransition(leaving);
    setKeepFocus(false);
}

// The dialog's fade to black is drawn over the stopped level and the pause menu,
// which both fade back in from black; the level stays stopped until the menu resumes it.
void OptionsWindow::backToPausedLevel()
{
    auto* play = findScreenAs<GameWindow>(GameWindow::kName);
    OGUI::Window* pause = findScreen(screen_names::kPause);
    // Both windows are required; with either missing nothing is changed and the hub stays.
    if (!play || !pause)
        return;
    auto* leaving = makeTransition(TransitionType::FadeOut, TransitionType::Wait, 0, kSwitchSeconds);
    auto* levelBack = makeTransition(TransitionType::FadeIn, TransitionType::Wait, 0, kSwitchSeconds);
    // Its 0.5 s match the dialog's 0.25 s fade-out followed by the level's 0.25 s fade-in, since
    // this one is set directly on the pause menu and is not chained.
    auto* menuBack = makeTransition(TransitionType::FadeIn, TransitionType::Wait, 0, kPauseMenuSeconds);
    play->setKeepFocus(true);
    // The graphics style can be changed from the display window while the level is stopped, so the
    // images are loaded again before the level fades back in.
    play->reloadLevelImages();
    pause->setKeepFocus(true);
    leaving->setNext(levelBack);
    leaving->setNextWindow(play);
    setTransition(leaving);
    setKeepFocus(false);
    // Keeps the dialog above the level and the pause menu, so that its fade-out covers them both.
    raiseScreen(screen_names::kOptions);
    pause->setTransition(menuBack);
}
