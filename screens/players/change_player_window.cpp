/*
 * Lists the player profiles as rows of a toggle group and acts on the selected one. The rows are a
 * copy of the names in PlayerProfiles, so refreshList() has to run after those names change, and
 * it also decides which buttons are shown. Edit, Delete and New prepare another window and hand it
 * the keyboard through openDialog(); this list stays up beneath. OK activates and saves the
 * selected player, then chains a slide-out here to a fade-in of the main menu. The selected row is
 * the only record of the current pick, and getSelectedName() reads it afresh for each action.
 */
#include "screens/players/change_player_window.h"

#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/menu_button.h"
#include "framework/ui/widgets/text_button.h"
#include "framework/ui/widgets/toggle_button_group.h"
#include "gameplay/records/player_profiles.h"
#include "gameplay/records/profile_changes.h"
#include "screens/dialog_rules.h"
#include "screens/players/delete_player_window.h"
#include "screens/players/enter_name_window.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;
using OGUI::TransitionType;

constexpr int kLargeFrame = 1;
constexpr int kButtonWidth = 250;
constexpr int kButtonMargin = 26;
constexpr int kUpperRowMargin = 116;
constexpr int kRowWidth = 400;
constexpr int kRowHeight = 30;
constexpr int kFirstRowTop = 65;
constexpr double kLeaveSeconds = 0.3;
constexpr double kUpwards = 90.0;

std::string text(const char* key)
{
    return StringTable::instance()->get(key);
}

std::unique_ptr<OGUI::TextButton> listButton(const char* key, const char* tipKey, int horizontalAnchor, int marginY)
{
    auto button = std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal);
    button->setText(text(key));
    button->setTooltip(true, text(tipKey));
    placeAbsolute(*button, horizontalAnchor, Anchor::Bottom, kButtonMargin, marginY);
    button->setWidth(kButtonWidth);
    // The player list covers the whole window and is added after the buttons, so they are marked
    // to stay above it.
    button->setStaysOnTop(true);
    return button;
}

void colourRow(OGUI::MenuButton& row)
{
    // The text is black in all three states, so fill and border alone tell them apart: nothing for
    // up, a dark blue border for over, and that border around solid white for down.
    row.setUpTextColour(0, 0, 0, 1);
    row.setDownTextColour(0, 0, 0, 1);
    row.setOverTextColour(0, 0, 0, 1);
    row.setUpFillColour(0, 0, 0, 0);
    row.setDownFillColour(1, 1, 1, 1);
    row.setOverFillColour(0, 0, 0, 0);
    row.setUpBorderColour(0, 0, 0, 0);
    row.setDownBorderColour(0, 0, 0.3f, 1);
    row.setOverBorderColour(0, 0, 0.3f, 1);
}

// Slides away towards the black the main menu then fades in from.
OGUI::Transition* leaveForMenu(OGUI::Window* menu)
{
    auto* leaving = new OGUI::Transition;
    leaving->setType(TransitionType::SlideOut);
    leaving->setSecondType(TransitionType::FadeOut);
    leaving->setSlideAngle(kUpwards);
    leaving->setDuration(kLeaveSeconds);
    // The second step is meant for the menu rather than this window, which is why the menu is
    // named as the next window. Each step takes 0.3 seconds, so the change takes 0.6 in all.
    leaving->setNext(screen_transitions::fadeFromBlack(kLeaveSeconds));
    leaving->setNextWindow(menu);
    return leaving;
}

} // namespace

ChangePlayerWindow::ChangePlayerWindow()
    : OGUI::FancyWindow(kLargeFrame, false, ""),
      editButton_(listButton("editname", "editnametip", Anchor::Left, kUpperRowMargin)),
      deleteButton_(listButton("deleteplayer", "deleteplayertip", Anchor::Right, kUpperRowMargin)),
      newButton_(listButton("newplayer", "newplayertip", Anchor::Left, kButtonMargin)),
      okButton_(listButton("ok", "mainmenutip", Anchor::Right, kButtonMargin)),
      playerList_(std::make_unique<OGUI::ToggleButtonGroup>())
{
    setName(screen_names::kChangePlayer);
    setTitle(text("changeplayertitle"));
    placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);
    setKeepFocus(false);
    setRaiseOnClick(false);
    setModal(true);

    for (OGUI::TextButton* button : {editButton_.get(), deleteButton_.get(), newButton_.get(), okButton_.get()}) {
        button->setListener(this);
        addChild(button);
    }
    // Placed at the window's top left corner with the window's full size, so a row's position in
    // the list is also its position in the window.
    placeAbsolute(*playerList_, Anchor::Left, Anchor::Top, 0, 0);
    playerList_->setSize(kWidth, kHeight);
    addChild(playerList_.get());
    // No rows exist yet, so New is the only button showing until refreshList() runs.
    showButtonsFor(0);
}

ChangePlayerWindow::~ChangePlayerWindow()
{
    // The widgets are detached in the reverse of the order they were added, while the members that
    // own them are still alive.
    removeChild(playerList_.get());
    removeChild(okButton_.get());
    removeChild(newButton_.get());
    removeChild(deleteButton_.get());
    removeChild(editButton_.get());
}

void ChangePlayerWindow::refreshList()
{
    // Has to be read before clear() removes the rows it refers to.
    const int kept = playerList_->getSelectedIndex();
    playerList_->clear();
    for (const std::string& name : PlayerProfiles::instance()->getNames())
        addPlayerButton(name);
    const int rows = playerList_->getButtonCount();
    // The position is kept, not the name. Deleting index 1 of 5 selects the player who moves up
    // into index 1; deleting index 4 of 5 leaves 4 rows, so the selection drops to index 3. With
    // nothing selected before, or no rows left, no selection is made.
    if (kept >= 0 && rows > 0)
        playerList_->setSelectedIndex(kept < rows ? kept : rows - 1);
    showButtonsFor(rows);
}

void ChangePlayerWindow::addPlayerButton(const std::string& name)
{
    auto* row = new OGUI::MenuButton;
    row->setText(name);
    row->setAutoSize(false);
    row->setLeftAligned(false);
    // The count is taken before this row is added, so it equals the new row's index: the rows
    // start at 65, 95, 125 and so on.
    placeAbsolute(*row, Anchor::Centre, Anchor::Top, 0, kFirstRowTop + kRowHeight * playerList_->getButtonCount());
    row->setSize(kRowWidth, kRowHeight);
    colourRow(*row);
    // The group receives the row as a raw pointer, and this window keeps no pointer of its own to
    // it.
    playerList_->addButton(row);
}

// Without a row there is no one to edit, delete or choose; past the last row that
// fits above the buttons there is no room for another player.
void ChangePlayerWindow::showButtonsFor(int rows)
{
    const bool any = rows > 0;
    editButton_->setVisible(any);
    deleteButton_->setVisible(any);
    okButton_->setVisible(any);
    // With 6 rows a seventh player can still be added; at 7 the button disappears until one is
    // deleted.
    newButton_->setVisible(rows <= kMostRowsWithNew);
}

void ChangePlayerWindow::selectActiveProfile()
{
    // The first row with the active name is selected. When no row matches, the selection stays as
    // it was.
    const std::string& active = PlayerProfiles::instance()->getActive();
    for (int i = 0; i < playerList_->getButtonCount(); ++i) {
        const auto* row = dynamic_cast<const OGUI::MenuButton*>(playerList_->getButton(i));
        if (row && row->getText() == active) {
            playerList_->setSelectedIndex(i);
            return;
        }
    }
}

void ChangePlayerWindow::selectLastProfile()
{
    if (playerList_->getButtonCount() > 0)
        playerList_->setSelectedIndex(playerList_->getButtonCount() - 1);
}

std::string ChangePlayerWindow::getSelectedName() const
{
    // Casting a null pointer gives null, so no selection and a button of another type both end in
    // an empty name, which the callers treat as nothing to act on.
    const auto* row = dynamic_cast<const OGUI::MenuButton*>(playerList_->getSelectedButton());
    return row ? row->getText() : std::string();
}

void ChangePlayerWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender == editButton_.get())
        editName();
    else if (sender == deleteButton_.get())
        askToDelete();
    else if (sender == newButton_.get())
        addPlayer();
    else if (sender == okButton_.get())
        chooseAndLeave();
}

void ChangePlayerWindow::editName()
{
    const std::string name = getSelectedName();
    auto* entry = findScreenAs<EnterNameWindow>(screen_names::kEnterName);
    if (!entry || name.empty())
        return;
    // Mode, old name and text are all set before the dialog opens; the entry starts out with the
    // current name, ready to be changed.
    entry->setNextScreenMode(EnterNameWindow::Rename);
    entry->setOriginalName(name);
    entry->setText(name);
    openDialog(entry);
}

void ChangePlayerWindow::askToDelete()
{
    const std::string name = getSelectedName();
    auto* question = findScreenAs<DeletePlayerWindow>(screen_names::kDeletePlayer);
    if (!question || name.empty())
        return;
    question->setPlayerName(name);
    openDialog(question);
}

void ChangePlayerWindow::addPlayer()
{
    auto* entry = findScreenAs<EnterNameWindow>(screen_names::kEnterName);
    if (!entry)
        return;
    // Renaming and adding share one EnterNameWindow, so the mode and text are set on each opening
    // and nothing is carried over from the last use.
    entry->setNextScreenMode(EnterNameWindow::NewPlayer);
    entry->setText("");
    openDialog(entry);
}

void ChangePlayerWindow::openDialog(OGUI::Window* dialog)
{
    // The list lets go of the keyboard before the dialog takes it. It does not take it back by
    // itself: the dialog has to call setKeepFocus(true) on this window when it closes, as
    // DeletePlayerWindow does.
    setKeepFocus(false);
    GuiManager::instance()->queueRaise(dialog);
    dialog->setTransition(screen_transitions::dialogIn());
    dialog->setKeepFocus(true);
}

void ChangePlayerWindow::chooseAndLeave()
{
    const std::string name = getSelectedName();
    if (name.empty()) {
        KPTK::logText("Change player: no player is selected; staying on the list");
        return;
    }
    // Looked up first: without the menu the player would be left with no screen.
    OGUI::Window* menu = findScreen(screen_names::kMainMenu);
    if (!menu)
        return;
    // Nothing has been changed up to here, so both early returns leave the records alone. The
    // choice comes before the save so that the files include it.
    choosePlayer(name);
    savePlayers();
    menu->setKeepFocus(true);
    raiseScreen(screen_names::kMainMenu);
    // Besides moving this window out, this transition carries the menu's fade-in as its next step,
    // so replacing it with a plain one would lose that fade.
    setTransition(leaveForMenu(menu));
    setKeepFocus(false);
}

void ChangePlayerWindow::update()
{
    if (isVisible() && GuiManager::exists())
        GuiManager::instance()->resetClearColour();
    OGUI::FancyWindow::update();
}
