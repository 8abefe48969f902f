/*
 * Runs the cheats page from one table: row i of kRows describes the cheat behind boxes_[i]. onShow
 * decides from progress or the unlock flag which boxes can be used, then copies the cheats into
 * them. Clicks change only the boxes, and onHide writes every box back to the cheats. loaded_ ties
 * the two together, so that a hide without a show before it writes nothing.
 */
#include "screens/options/cheats_window.h"

#include "framework/data/string_table.h"
#include "framework/ui/widgets/check_box.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/settings/cheats.h"
#include "screens/dialog_rules.h"
#include "screens/screen_names.h"

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;

constexpr int kMargin = 20;
constexpr int kOkWidth = 200;
constexpr int kOkHeight = 30;
constexpr int kDescriptionTop = 60;
constexpr int kDescriptionWidth = 410;
constexpr int kDescriptionHeight = 100;
constexpr int kDescriptionFont = 3;

// The member pointers let the same loops read, write and test every cheat. earned is the progress
// test that makes the box usable, and a null tooltipKey means no tooltip.
struct CheatRow {
    const char* key;
    int marginY;
    bool (Cheats::*isOn)();
    void (Cheats::*setOn)(bool);
    bool (LevelProgress::*earned)() const;
    const char* tooltipKey;
};

// The order must match the one documented at getCheatBox. kCheatCount has to equal the number of
// rows: too many rows do not compile, but too few leave null member pointers at the end, which the
// loops would call.
const std::array<CheatRow, CheatsWindow::kCheatCount> kRows = {{
    {"cheatwideeyes", 100, &Cheats::isWideEyes, &Cheats::setWideEyes, &LevelProgress::allCasualCompleted, nullptr},
    {"cheatsmalleyes", 130, &Cheats::isSmallEyes, &Cheats::setSmallEyes, &LevelProgress::allCasualCompleted, nullptr},
    {"cheatbigeyes", 160, &Cheats::isBigEyes, &Cheats::setBigEyes, &LevelProgress::allCasualCompleted, nullptr},
    {"cheatcyclops", 190, &Cheats::isCyclops, &Cheats::setCyclops, &LevelProgress::allCasualCompleted, nullptr},
    {"cheatpersonify", 220, &Cheats::isPersonify, &Cheats::setPersonify, &LevelProgress::allTimedCompleted, nullptr},
    {"cheatfelinify", 250, &Cheats::isFelinify, &Cheats::setFelinify, &LevelProgress::allTimedCompleted, nullptr},
    {"cheatrainbowgoo", 280, &Cheats::isRainbowGoo, &Cheats::setRainbowGoo, &LevelProgress::allTimedCompleted, nullptr},
    {"cheatsuperfast", 310, &Cheats::isSuperFast, &Cheats::setSuperFast, &LevelProgress::allTimedBronze, nullptr},
    {"cheatgothroughwalls", 340, &Cheats::isGoThroughWalls, &Cheats::setGoThroughWalls, &LevelProgress::allTimedSilver,
     nullptr},
    {"cheatinvinsible", 370, &Cheats::isInvincible, &Cheats::setInvincible, &LevelProgress::allTimedGold, nullptr},
    {"cheatgravitywell", 400, &Cheats::isGravityWell, &Cheats::setGravityWell, &LevelProgress::allEnduranceCompleted,
     "cheatgravitywelltip"},
}};

// The caller owns the box and still has to add it to the window.
std::unique_ptr<OGUI::CheckBox> cheatBox(const CheatRow& row, OGUI::Listener* listener)
{
    auto box = std::make_unique<OGUI::CheckBox>(OGUI::CheckBox::Small);
    box->setText(StringTable::instance()->get(row.key));
    if (row.tooltipKey)
        box->setTooltip(true, StringTable::instance()->get(row.tooltipKey));
    placeAbsolute(*box, Anchor::Left, Anchor::Top, kMargin, row.marginY);
    box->setListener(listener);
    return box;
}

} // namespace

CheatsWindow::CheatsWindow()
    : OptionsPage(screen_names::kCheats, StringTable::instance()->get("cheats"), kWidth, kHeight),
      ok_(std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal)),
      description_(std::make_unique<OGUI::TextBox>(Anchor::Left, Anchor::Top))
{
    ok_->setText(StringTable::instance()->get("ok"));
    ok_->setTooltip(true, StringTable::instance()->get("returntooptions"));
    placeAbsolute(*ok_, Anchor::Right, Anchor::Bottom, kMargin, kMargin);
    ok_->setSize(kOkWidth, kOkHeight);
    ok_->setListener(this);
    addChild(ok_.get());

    description_->setText(StringTable::instance()->get("cheatsdescription"));
    placeAbsolute(*description_, Anchor::Left, Anchor::Top, kMargin, kDescriptionTop);
    description_->setSize(kDescriptionWidth, kDescriptionHeight);
    description_->setFontByIndex(kDescriptionFont);
    description_->setBackgroundColour(1, 1, 1, 0);
    addChild(description_.get());

    for (int i = 0; i < kCheatCount; ++i) {
        boxes_[i] = cheatBox(kRows[i], this);
        addChild(boxes_[i].get());
    }
}

CheatsWindow::~CheatsWindow()
{
    // The members are destroyed after this body has run, so the children are detached here while
    // they still exist, in the reverse of the order they were added.
    for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it)
        removeChild(it->get());
    removeChild(description_.get());
    removeChild(ok_.get());
}

// Null for an index outside 0 to 10.
OGUI::CheckBox* CheatsWindow::getCheatBox(int index) const
{
    if (index < 0 || index >= kCheatCount)
        return nullptr;
    return boxes_[index].get();
}

// Makes the boxes usable without ticking them. The next onShow starts from progress again, and the
// unlock flag decides there whether this is repeated.
void CheatsWindow::enableAll()
{
    for (auto& box : boxes_)
        box->enable();
}

void CheatsWindow::enableByProgress()
{
    LevelProgress* progress = LevelProgress::instance();
    // Recounted before the tests below are asked.
    progress->recountCompletions();
    for (int i = 0; i < kCheatCount; ++i) {
        // This switches boxes off as well as on, so onShow has to call enableAll after it; in the
        // other order the boxes not yet earned would be disabled again.
        if ((progress->*kRows[i].earned)())
            boxes_[i]->enable();
        else
            boxes_[i]->disable();
    }
}

void CheatsWindow::onShow()
{
    OptionsPage::onShow();
    loaded_ = true;
    enableByProgress();
    Cheats* cheats = Cheats::instance();
    if (cheats->areAllCheatsUnlocked())
        enableAll();
    // A cheat this player cannot use shows off, and goes off when the page has gone.
    for (int i = 0; i < kCheatCount; ++i)
        boxes_[i]->setToggled((cheats->*kRows[i].isOn)() && boxes_[i]->isEnabled());
}

void CheatsWindow::onHide()
{
    OptionsPage::onHide();
    // Hidden as it is set up, before the boxes ever held the cheats: nothing to write.
    if (!loaded_)
        return;
    // Cleared so that a second hide without a new show does not write the boxes again.
    loaded_ = false;
    Cheats* cheats = Cheats::instance();
    // All eleven are written, changed or not, including the disabled boxes.
    for (int i = 0; i < kCheatCount; ++i)
        (cheats->*kRows[i].setOn)(boxes_[i]->isToggledOn());
}

void CheatsWindow::buttonClicked(OGUI::Window* sender)
{
    // A cheat box only flips itself.
    if (sender == ok_.get())
        leaveToOptions();
}
