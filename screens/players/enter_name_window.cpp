/*
 * Asks for a player name and, on OK, makes or renames a player and moves on to the screen that
 * belongs to the purpose. The OK button and Return both end in accept(), which turns away empty
 * and taken names and then branches by purpose to startWithNewPlayer(), addPlayer() or
 * renamePlayerTo(). Those look up the screen they lead to first, so a missing one leaves the
 * dialog open and the players as they were. Purpose and old name stay in Parts from one showing to
 * the next, so the opener must set them before the player answers.
 */
#include "screens/players/enter_name_window.h"

#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/ui/event.h"
#include "framework/ui/key_index.h"
#include "framework/ui/label.h"
#include "framework/ui/widgets/text_button.h"
#include "framework/ui/widgets/text_input.h"
#include "gameplay/records/eaten_entities.h"
#include "gameplay/records/game_mode.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/player_profiles.h"
#include "gameplay/records/profile_changes.h"
#include "gameplay/records/record_values.h"
#include "screens/dialog_rules.h"
#include "screens/endurance/endurance_menu.h"
#include "screens/level_select/level_select.h"
#include "screens/options/options_window.h"
#include "screens/players/change_player_window.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

#include <vector>

namespace {

using OGUI::Anchor;
using screen_transitions::kScreenSeconds;

constexpr int kLargeFrame = 1;
constexpr int kWidth = 450;
constexpr int kHeight = 230;
// The two buttons share one row: 450 - 2 * 26 - 200 - 194 leaves 4 pixels between them, so a wider
// button or margin makes them overlap.
constexpr int kOkWidth = 200;
constexpr int kCancelWidth = 194;
constexpr int kButtonMargin = 26;
constexpr int kInputWidth = 400;
constexpr int kInputTop = 56;
constexpr int kPromptTop = 30;
constexpr int kNoticeTop = 86;

std::string text(const char* key)
{
    return StringTable::instance()->get(key);
}

// Decides who gets the keyboard back on Cancel. Any number but these two, even an unknown one,
// counts as opened from the main menu.
bool opensFromChangePlayer(int purpose)
{
    return purpose == EnterNameWindow::NewPlayer || purpose == EnterNameWindow::Rename;
}

// ForOptions belongs here although it starts no level: it needs the same steps, a player made,
// chosen and saved and the main menu left. A number outside the enum, such as 3, gives false and
// ends at the log line in accept().
bool startsAGame(int purpose)
{
    switch (purpose) {
    case EnterNameWindow::ForTimedGame:
    case EnterNameWindow::ForCasualGame:
    case EnterNameWindow::ForEndurance:
    case EnterNameWindow::ForOptions:
        return true;
    default:
        return false;
    }
}

// The screen a first name leads to, looked up before anything changes; null (logged)
// when it is missing.
OGUI::Window* gameScreenFor(int purpose)
{
    switch (purpose) {
    case EnterNameWindow::ForTimedGame:
    // Both modes share one screen; prepareGameScreen() tells them apart by the purpose.
    case EnterNameWindow::ForCasualGame:
        return findScreenAs<LevelSelect>(screen_names::kLevelSelect);
    case EnterNameWindow::ForEndurance:
        return findScreenAs<EnduranceMenu>(screen_names::kEndurance);
    case EnterNameWindow::ForOptions:
        return findScreenAs<OptionsWindow>(screen_names::kOptions);
    default:
        return nullptr;
    }
}

// Brings the screen up to date for the player who was just made.
void prepareGameScreen(OGUI::Window* next, int purpose)
{
    // The type of the screen picks the branch. The purpose matters only for the level select,
    // where 0 gives Timed and 1 gives Casual.
    if (auto* levels = dynamic_cast<LevelSelect*>(next)) {
        const GameMode mode = purpose == EnterNameWindow::ForTimedGame ? GameMode::Timed : GameMode::Casual;
        levels->setMode(static_cast<int>(mode));
        levels->refresh();
        levels->selectNextUnplayed();
    } else if (auto* endurance = dynamic_cast<EnduranceMenu*>(next)) {
        endurance->refresh();
    } else if (auto* options = dynamic_cast<OptionsWindow*>(next)) {
        // Opened from the main menu: Back must not lead to a pause menu of an earlier level.
        options->setReturnMode(OptionsWindow::ToMainMenu);
    }
}

template <class Record> bool anyNamed(const std::vector<Record>& records, const std::string& name)
{
    for (const Record& record : records)
        if (record.name == name)
            return true;
    return false;
}

// A rename joins the old name's results to records the new name already has, so a
// name whose progress or eaten records outlived its profile (a hand-edited file) is as
// taken as a listed one. A new player under such a name rightly gets them back.
bool isTaken(const std::string& name, int purpose)
{
    // For a new player this is the whole test; a rename goes on to the records below.
    if (PlayerProfiles::instance()->exists(name))
        return true;
    if (purpose != EnterNameWindow::Rename)
        return false;
    // Without installed eaten records the pointer is null and the progress records alone decide.
    const EatenEntities* eaten = EatenEntities::installed();
    return anyNamed(LevelProgress::instance()->getRecords(), name) || (eaten && anyNamed(eaten->getRecords(), name));
}

void leaveMainMenu()
{
    if (OGUI::Window* menu = findScreen(screen_names::kMainMenu)) {
        menu->setTransition(screen_transitions::alphaOut(kScreenSeconds));
        menu->setKeepFocus(false);
    }
    // The menu is raised first and the dialog after it, so the dialog stays above the menu while
    // both leave.
    raiseScreen(screen_names::kMainMenu);
    raiseScreen(screen_names::kEnterName);
}

} // namespace

// The child widgets are held by value, and the window's child list points into this struct. It
// must therefore stay in place for as long as they are attached.
struct EnterNameWindow::Parts {
    OGUI::TextButton okButton{OGUI::TextButton::Normal};
    OGUI::TextButton cancelButton{OGUI::TextButton::Normal};
    OGUI::TextInput nameInput;
    OGUI::Label promptLabel;
    OGUI::Label existsLabel;
    int purpose = ForTimedGame;
    std::string oldName;
};

EnterNameWindow::EnterNameWindow()
    : OGUI::FancyWindow(kLargeFrame, false, std::string()), parts_(std::make_unique<Parts>())
{
    setName(screen_names::kEnterName);
    dialog_rules::placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);
    setKeepFocus(false);
    setRaiseOnClick(false);
    setModal(true);

    OGUI::TextButton& ok = parts_->okButton;
    ok.setText(text("ok"));
    dialog_rules::placeAbsolute(ok, Anchor::Left, Anchor::Bottom, kButtonMargin, kButtonMargin);
    ok.setWidth(kOkWidth);
    // The input starts empty, so OK starts hidden; update() shows it once there is text.
    ok.setVisible(false);
    ok.setListener(this);
    addChild(&ok);

    OGUI::TextButton& cancelButton = parts_->cancelButton;
    cancelButton.setText(text("cancel"));
    dialog_rules::placeAbsolute(cancelButton, Anchor::Right, Anchor::Bottom, kButtonMargin, kButtonMargin);
    cancelButton.setWidth(kCancelWidth);
    cancelButton.setListener(this);
    addChild(&cancelButton);

    OGUI::TextInput& input = parts_->nameInput;
    dialog_rules::placeAbsolute(input, Anchor::Centre, Anchor::Top, 0, kInputTop);
    input.setWidth(kInputWidth);
    input.setKeepFocus(true);
    input.setAlphanumericOnly(true);
    // The records cut longer names when they read them back, so the player would find
    // another name at the next start.
    input.setMaxBytes(records::maxNameBytes);
    input.setListener(this);
    addChild(&input);

    OGUI::Label& prompt = parts_->promptLabel;
    prompt.setText(text("enternamelabel"));
    dialog_rules::placeAbsolute(prompt, Anchor::Centre, Anchor::Top, 0, kPromptTop);
    addChild(&prompt);

    OGUI::Label& notice = parts_->existsLabel;
    notice.setText(text("namealreadyexists"));
    dialog_rules::placeAbsolute(notice, Anchor::Centre, Anchor::Top, 0, kNoticeTop);
    // Shown by accept() when the name is taken, and hidden again by the next edit or setText().
    notice.setVisible(false);
    addChild(&notice);
}

// parts_ is destroyed before the FancyWindow base, so children still attached would leave the base
// with dangling pointers while it is torn down.
EnterNameWindow::~EnterNameWindow()
{
    removeChild(&parts_->okButton);
    removeChild(&parts_->cancelButton);
    removeChild(&parts_->nameInput);
    removeChild(&parts_->promptLabel);
    removeChild(&parts_->existsLabel);
}

void EnterNameWindow::setNextScreenMode(int purpose)
{
    parts_->purpose = purpose;
}

int EnterNameWindow::getNextScreenMode() const
{
    return parts_->purpose;
}

// Matters only for Rename: accept() compares the typed name with it, and renamePlayerTo() passes
// it on as the name to replace.
void EnterNameWindow::setOriginalName(const std::string& name)
{
    parts_->oldName = name;
}

void EnterNameWindow::setText(const std::string& text)
{
    parts_->nameInput.setText(text);
    parts_->nameInput.moveCaretToEnd();
    // The notice spoke of the text that was just replaced.
    parts_->existsLabel.setVisible(false);
}

std::string EnterNameWindow::getText() const
{
    return parts_->nameInput.getText();
}

bool EnterNameWindow::hasText() const
{
    return !getText().empty();
}

OGUI::TextButton* EnterNameWindow::getOkButton() const
{
    return &parts_->okButton;
}

OGUI::TextButton* EnterNameWindow::getCancelButton() const
{
    return &parts_->cancelButton;
}

OGUI::TextInput* EnterNameWindow::getNameInput() const
{
    return &parts_->nameInput;
}

bool EnterNameWindow::isNameTakenShown() const
{
    return parts_->existsLabel.isVisible();
}

// Leaves the dialog open whenever the name cannot be used, so the player can correct it or cancel.
void EnterNameWindow::accept()
{
    const std::string name = getText();
    if (name.empty())
        return;
    const int purpose = parts_->purpose;
    // A rename that keeps its name would find itself among the profiles. With the old name "Ann"
    // and "Ann" typed, isTaken() gives true, yet the dialog goes on and closes as after any other
    // rename.
    const bool unchanged = purpose == Rename && name == parts_->oldName;
    if (isTaken(name, purpose) && !unchanged) {
        parts_->existsLabel.setVisible(true);
        return;
    }
    if (startsAGame(purpose))
        startWithNewPlayer(name);
    else if (purpose == NewPlayer)
        addPlayer(name);
    else if (purpose == Rename)
        renamePlayerTo(name);
    else
        KPTK::logText("Name entry: no screen follows purpose %d; the name is not taken", purpose);
}

// Runs in three stages: look up the next screen, make the player, then change screens. A failure
// in the first two returns with the dialog still open.
void EnterNameWindow::startWithNewPlayer(const std::string& name)
{
    const int purpose = parts_->purpose;
    OGUI::Window* next = gameScreenFor(purpose);
    if (!next)
        return;
    if (!createPlayer(name)) {
        KPTK::logText("Name entry: the player \"%s\" could not be made", name.c_str());
        return;
    }
    // The new player becomes the current one and is saved before play goes on, steps that
    // addPlayer() does not take.
    choosePlayer(name);
    savePlayers();

    // The dialog and the main menu give up the keyboard before the next screen takes it in the
    // last step. That screen is prepared after the player was chosen, so it is refreshed for the
    // new player.
    close();
    leaveMainMenu();
    prepareGameScreen(next, purpose);
    next->setTransition(screen_transitions::fadeFromBlack(kScreenSeconds));
    next->setKeepFocus(true);
}

void EnterNameWindow::addPlayer(const std::string& name)
{
    auto* players = findScreenAs<ChangePlayerWindow>(screen_names::kChangePlayer);
    if (!players)
        return;
    if (!createPlayer(name)) {
        KPTK::logText("Name entry: the player \"%s\" could not be made", name.c_str());
        return;
    }
    close();
    // The list is refreshed first, so the new profile is in it when the last one is selected.
    players->refreshList();
    players->selectLastProfile();
    players->setKeepFocus(true);
}

void EnterNameWindow::renamePlayerTo(const std::string& name)
{
    auto* players = findScreenAs<ChangePlayerWindow>(screen_names::kChangePlayer);
    if (!players)
        return;
    close();
    renamePlayer(parts_->oldName, name);
    // The list still holds the old name until it is refreshed, so this has to follow the rename.
    players->refreshList();
    players->setKeepFocus(true);
}

// Changes no player. If the opener cannot be found, the dialog still closes and nobody is handed
// the keyboard.
void EnterNameWindow::cancel()
{
    close();
    const char* opener = opensFromChangePlayer(parts_->purpose) ? screen_names::kChangePlayer : screen_names::kMainMenu;
    if (OGUI::Window* back = findScreen(opener))
        back->setKeepFocus(true);
}

// Text, purpose and old name are left as they are, which lets renamePlayerTo() read the old name
// after closing.
void EnterNameWindow::close()
{
    setTransition(screen_transitions::dialogOut());
    setKeepFocus(false);
}

void EnterNameWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender == &parts_->okButton)
        accept();
    else if (sender == &parts_->cancelButton)
        cancel();
}

// An edited name has not been checked yet, so the notice goes; accept() checks again.
void EnterNameWindow::textChanged(OGUI::TextInput* sender)
{
    if (sender == &parts_->nameInput)
        parts_->existsLabel.setVisible(false);
}

void EnterNameWindow::onTransitionFinished(bool visibleAtEnd)
{
    OGUI::FancyWindow::onTransitionFinished(visibleAtEnd);
    // A dialog that has just slid away also ends a transition, but hidden, and must not call up
    // the keyboard.
    if (visibleAtEnd)
        parts_->nameInput.showGamepadKeyboard();
}

void EnterNameWindow::update()
{
    // Following the text here covers typing and setText() alike, so neither has to touch the
    // button.
    parts_->okButton.setVisible(hasText());
    OGUI::FancyWindow::update();
}

void EnterNameWindow::draw()
{
    if (!isVisible() || !visibleAtFrameStart_)
        return;
    // Dimming comes before the base draws, so the shade lies behind the dialog and not over it.
    dialog_rules::dimScreen(*this, dialog_rules::kDialogDim);
    OGUI::FancyWindow::draw();
}

void EnterNameWindow::handleEvent(const OGUI::Event* e)
{
    // Return stands in for OK and, like the button, works only while there is text. The event
    // still goes on to the base afterwards.
    if (e && e->type == OGUI::EventKeyDown && e->key == keyIndex(KeyReturn) && hasText())
        accept();
    OGUI::FancyWindow::handleEvent(e);
}
