// The victory window's making, its result, its appearing (the store report and the
// saves) and Continue.
#include "screens/results/victory_window.h"

#include "backend/kptk.h"
#include "framework/core/text_format.h"
#include "framework/data/string_table.h"
#include "framework/gfx/image_maps.h"
#include "framework/manager/gui_manager.h"
#include "gameplay/audio/sound_bank.h"
#include "gameplay/play/game_window.h"
#include "gameplay/records/eaten_entities.h"
#include "gameplay/records/eaten_tally.h"
#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_progress.h"
#include "online/store/ostrel_steamworks.h"
#include "screens/dialog_rules.h"
#include "screens/endurance/endurance_menu.h"
#include "screens/level_select/level_select.h"
#include "screens/results/victory_window_parts.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

#include <algorithm>
#include <initializer_list>

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;

constexpr int kLargeFrame = 1;
constexpr int kCaptionX = 40;
constexpr int kTimeRowY = 66;
constexpr int kEatenRowY = 96;
// The values start this far past the wider caption.
constexpr int kValueGap = 48;
// Where the medal sits until the first result places it after the time.
constexpr int kMedalOffsetX = 55;
constexpr int kMedalY = 62;
// The medal stands a little taller than the time beside it.
constexpr int kMedalRise = 10;
constexpr int kGroupBoxY = 126;
// Leaves 10 pixels around the 320 pixel grid on each side. The drawing code starts the grid at
// 136, which is kGroupBoxY plus that border, so these numbers have to move together.
constexpr int kGroupBoxSize = 340;
constexpr int kContinueBottom = 20;
constexpr int kContinueWidth = 250;
// Used for both the victory's fade out and the menu's fade in, so the two end together.
constexpr double kLeaveSeconds = 0.5;

// What is still to win shows as a faint bronze.
constexpr float kDimShade = 0.5f;
constexpr float kDimAlpha = 0.3f;

constexpr const char* kTimedCaption = "Time Taken:";
constexpr const char* kUntimedCaption = "Time Taken";
constexpr const char* kClickSound = "click";

std::string text(const char* key)
{
    return StringTable::instance()->get(key);
}

const char* cellFor(Medal medal)
{
    // None also lands on bronze; showMedal then dims the picture, so the cell name alone does not
    // tell whether a medal was earned.
    switch (medal) {
    case Medal::Gold:
        return victory_cells::kGold;
    case Medal::Silver:
        return victory_cells::kSilver;
    default:
        return victory_cells::kBronze;
    }
}

// A level missing from the medal file earns nothing rather than a medal by accident.
Medal medalFor(const std::string& levelFile, int timeCs)
{
    const MedalTimes* times = LevelCatalogue::instance()->findTimes(levelFile);
    if (!times) {
        KPTK::logText("Victory: no medal times for %s; no medal is shown", levelFile.c_str());
        return Medal::None;
    }
    return LevelCatalogue::medalForTimes(timeCs, times->goldtime, times->silvertime, times->bronzetime);
}

SoundEffect* findClick()
{
    // The bank may not exist yet, so that is asked before instance() is used. A null result is
    // kept as it is, and playClick tests for it at each step.
    SoundEffect* click = SoundBank::exists() ? SoundBank::instance()->findSound(kClickSound) : nullptr;
    if (!click)
        KPTK::logText("Victory: there is no sound \"%s\"; the count-up is silent", kClickSound);
    return click;
}

} // namespace

// The children live in parts_, which the initialiser list creates before the body runs. showMedal
// and resetCountUp write into those children, so they follow buildChildren. The window starts
// hidden, with a dimmed bronze and a total of zero.
VictoryWindow::VictoryWindow()
    : OGUI::FancyWindow(kLargeFrame, true, ""), parts_(std::make_unique<Parts>()), click_(findClick())
{
    setName(screen_names::kVictory);
    setTitle(text("victorywindowtitle"));
    placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);
    setRaiseOnClick(false);
    buildChildren();
    showMedal(Medal::None);
    resetCountUp();
    setVisible(false);
}

void VictoryWindow::buildChildren()
{
    Parts& p = *parts_;
    p.timeCaption.setText(kTimedCaption);
    p.eatenCaption.setText(text("totaleaten"));
    // The gap is added to the caption's width, not to its right edge. With captions 100 and 90
    // wide the values start at 148, while the wider caption, starting at 40, ends at 140, so 8
    // pixels stay free. The column is measured with the timed caption and is not moved when
    // setResult swaps in the one without a colon.
    const int valueX = std::max(p.timeCaption.getTextWidth(), p.eatenCaption.getTextWidth()) + kValueGap;
    placeAbsolute(p.timeCaption, Anchor::Left, Anchor::Top, kCaptionX, kTimeRowY);
    placeAbsolute(p.eatenCaption, Anchor::Left, Anchor::Top, kCaptionX, kEatenRowY);
    placeAbsolute(p.timeValue, Anchor::Left, Anchor::Top, valueX, kTimeRowY);
    placeAbsolute(p.eatenValue, Anchor::Left, Anchor::Top, valueX, kEatenRowY);
    placeAbsolute(p.medal, Anchor::Left, Anchor::Top, valueX + kMedalOffsetX, kMedalY);
    placeAbsolute(p.groupBox, Anchor::Centre, Anchor::Top, 0, kGroupBoxY);
    p.groupBox.setSize(kGroupBoxSize, kGroupBoxSize);

    OGUI::TextButton& button = p.continueButton;
    button.setText(text("continue"));
    button.setTooltip(true, text("victorycontinuetip"));
    button.setListener(this);
    placeAbsolute(button, Anchor::Centre, Anchor::Bottom, 0, kContinueBottom);
    button.setWidth(kContinueWidth);

    // The children are members of Parts and are added by address, so parts_ keeps owning them and
    // the destructor has to take them out again.
    for (OGUI::Window* child : std::initializer_list<OGUI::Window*>{&p.timeCaption, &p.eatenCaption, &p.timeValue,
                                                                    &p.eatenValue, &p.medal, &p.groupBox, &button})
        addChild(child);
}

// Members are destroyed before the base class destructor runs. Taking the children out here, in
// the reverse of the order they were added, keeps the base from holding pointers into a Parts that
// is already gone.
VictoryWindow::~VictoryWindow()
{
    Parts& p = *parts_;
    for (OGUI::Window* child : std::initializer_list<OGUI::Window*>{
             &p.continueButton, &p.groupBox, &p.medal, &p.eatenValue, &p.timeValue, &p.eatenCaption, &p.timeCaption})
        removeChild(child);
}

void VictoryWindow::setResult(int timeCs, const std::string& levelFile, GameMode mode)
{
    Parts& p = *parts_;
    levelFile_ = levelFile;
    mode_ = mode;
    // A new victory: its records are still to be written.
    saved_ = false;
    // Outside the timed game the medal is hidden and also set to None, so getMedal does not keep
    // the medal of an earlier victory.
    const bool timed = mode == GameMode::Timed;
    p.timeCaption.setText(timed ? kTimedCaption : kUntimedCaption);
    p.timeValue.setText(formatTimeCentis(timeCs));
    p.medal.setVisible(timed);
    showMedal(timed ? medalFor(levelFile, timeCs) : Medal::None);
    // Has to follow the new time text, because the medal's place depends on how wide that text is.
    placeMedalAfterTime();
}

void VictoryWindow::placeMedalAfterTime()
{
    Parts& p = *parts_;
    // The label is shrunk to its text so that its right edge is where the digits end, and laid out
    // before its position is read. A time at x 148, y 66 and 60 wide puts the medal's margins at
    // 208 and 56.
    p.timeValue.setWidth(p.timeValue.getTextWidth());
    p.timeValue.layout();
    p.medal.setMargin(p.timeValue.getX() + p.timeValue.getWidth(), p.timeValue.getY() - kMedalRise);
    p.medal.layout();
}

void VictoryWindow::showMedal(Medal medal)
{
    Parts& p = *parts_;
    medal_ = medal;
    medalCell_ = cellFor(medal);
    medalDimmed_ = medal == Medal::None;
    // Missing art leaves the picture empty; the window works on without it.
    p.medal.setCell(ImageMaps::findCell(medalCell_));
    if (medalDimmed_)
        p.medal.setColour(kDimShade, kDimShade, kDimShade, kDimAlpha);
    else
        p.medal.setColour(1, 1, 1, 1);
}

void VictoryWindow::onFocusGained()
{
    OGUI::FancyWindow::onFocusGained();
    // This also drops the hurried speed of the last showing and leaves counting off;
    // onTransitionFinished is what starts it.
    resetCountUp();
}

// By the time the window is up the play screen has added the level to the records,
// so both files hold this victory even if the game ends before the next save.
void VictoryWindow::onTransitionFinished(bool visibleAtEnd)
{
    OGUI::FancyWindow::onTransitionFinished(visibleAtEnd);
    if (!visibleAtEnd)
        return;
    // The store is optional: without a manager or a store the count-up and the saves still go
    // ahead.
    if (GuiManager::exists())
        if (OGUI::OstrelSteamworks* store = GuiManager::instance()->getSteam())
            store->submitProgress();
    startCountUp();
    saveRecords();
}

void VictoryWindow::saveRecords()
{
    // Set before the writes and whatever their outcome, so it means the saves were attempted.
    // Continue therefore does not repeat a save that failed. The two files are independent:
    // trouble with the eaten records does not keep the level progress from being written.
    saved_ = true;
    auto* play = findScreenAs<GameWindow>(GameWindow::kName);
    if (!play)
        KPTK::logText("Victory: without the play screen what was eaten in the level is not saved");
    else if (!play->getEatenEntities()->save())
        KPTK::logText("Victory: what was eaten in the level could not be saved; it is kept until the next save");
    if (!LevelProgress::instance()->save())
        KPTK::logText("Victory: the level's result could not be saved; it is kept until the next save");
}

void VictoryWindow::continueToMenus()
{
    const bool endurance = mode_ == GameMode::Endurance;
    // The menu is looked up before anything changes, so when it is missing the window keeps its
    // focus, its count-up and its saved flag.
    OGUI::Window* menu = endurance ? static_cast<OGUI::Window*>(findScreenAs<EnduranceMenu>(screen_names::kEndurance))
                                   : findScreenAs<LevelSelect>(screen_names::kLevelSelect);
    if (!menu) {
        KPTK::logText("Victory: no menu to continue to; the victory stays up");
        return;
    }
    // Continue can come before the window has finished appearing; the victory is
    // written all the same.
    if (!saved_)
        saveRecords();
    // Stops the steps, so no clicks or bursts come from a window that is fading out.
    count_.counting = false;
    setTransition(screen_transitions::alphaOut(kLeaveSeconds));
    setKeepFocus(false);
    if (endurance) {
        // The casts below rely on the same endurance flag that chose the menu above; the two
        // choices must stay in step. The refresh comes after saveRecords and before the menu
        // starts to fade in.
        static_cast<EnduranceMenu*>(menu)->refresh();
    } else {
        auto* select = static_cast<LevelSelect*>(menu);
        select->refresh();
        select->selectLevelAfter(levelFile_);
    }
    // Both run together: the menu comes in as the victory goes.
    menu->setTransition(screen_transitions::alphaIn(kLeaveSeconds));
    menu->setKeepFocus(true);
}

void VictoryWindow::buttonClicked(OGUI::Window* sender)
{
    // Clicks from any other sender are ignored.
    if (sender == &parts_->continueButton)
        continueToMenus();
}

OGUI::TextButton* VictoryWindow::getContinueButton() const
{
    // Points into parts_, as the getters below do, so it is valid only while this window lives.
    return &parts_->continueButton;
}

const OGUI::Label* VictoryWindow::getTimeCaption() const
{
    return &parts_->timeCaption;
}

const OGUI::Label* VictoryWindow::getTimeValue() const
{
    return &parts_->timeValue;
}

const OGUI::Label* VictoryWindow::getEatenCaption() const
{
    return &parts_->eatenCaption;
}

const OGUI::Label* VictoryWindow::getEatenValue() const
{
    return &parts_->eatenValue;
}

const OGUI::Graphic* VictoryWindow::getMedalPicture() const
{
    return &parts_->medal;
}

const OGUI::GraphicGroupBox* VictoryWindow::getGroupBox() const
{
    return &parts_->groupBox;
}
