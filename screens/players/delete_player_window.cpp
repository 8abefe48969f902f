/*
 * Asks whether to delete one player and carries out the answer. setPlayerName() has to be called
 * before the window is opened, since it supplies both the wording and the name that Yes deletes.
 * Either answer starts the closing transition and gives the keyboard back to the player list; Yes
 * also deletes the profile and has the list rebuilt in between. The object outlives its closing
 * and is reused for the next question.
 */
#include "screens/players/delete_player_window.h"

#include "framework/data/string_table.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/records/profile_changes.h"
#include "screens/dialog_rules.h"
#include "screens/players/change_player_window.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

namespace {

using dialog_rules::placeAbsolute;
using OGUI::Anchor;

constexpr int kLargeFrame = 1;
constexpr int kButtonWidth = 240;
constexpr int kButtonMarginX = 96;
constexpr int kButtonMarginY = 20;
constexpr int kQuestionWidth = 640;
constexpr int kQuestionHeight = 100;
constexpr int kQuestionMarginX = 30;
constexpr int kQuestionTop = 46;

std::string text(const char* key, const std::string& name = std::string())
{
    return StringTable::instance()->get(key, name);
}

std::unique_ptr<OGUI::TextButton> answerButton(const char* key, int horizontalAnchor)
{
    auto button = std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal);
    button->setText(text(key));
    // Both answers use the same margin, measured from opposite sides, so they sit symmetrically.
    placeAbsolute(*button, horizontalAnchor, Anchor::Bottom, kButtonMarginX, kButtonMarginY);
    button->setWidth(kButtonWidth);
    return button;
}

} // namespace

DeletePlayerWindow::DeletePlayerWindow()
    : OGUI::FancyWindow(kLargeFrame, false, ""),
      yesButton_(answerButton("yes", Anchor::Left)),
      noButton_(answerButton("no", Anchor::Right)),
      questionText_(std::make_unique<OGUI::TextBox>(Anchor::Centre, Anchor::Centre))
{
    setName(screen_names::kDeletePlayer);
    setTitle(text("deleteplayer"));
    placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);
    setKeepFocus(false);
    setRaiseOnClick(false);
    setModal(true);

    yesButton_->setListener(this);
    addChild(yesButton_.get());
    // This tip names no player and can be set once; the one for Yes contains the name and is set
    // in setPlayerName().
    noButton_->setTooltip(true, text("deleteplayernotip"));
    noButton_->setListener(this);
    addChild(noButton_.get());

    placeAbsolute(*questionText_, Anchor::Centre, Anchor::Top, kQuestionMarginX, kQuestionTop);
    questionText_->setSize(kQuestionWidth, kQuestionHeight);
    questionText_->setBackgroundColour(1, 1, 1, 0);
    // The text is there to be read, so the mouse passes it by.
    questionText_->setIgnoreMouse(true);
    addChild(questionText_.get());
}

DeletePlayerWindow::~DeletePlayerWindow()
{
    // Detached ahead of the unique_ptr members being destroyed, so the base class is not left with
    // children that are gone.
    removeChild(questionText_.get());
    removeChild(noButton_.get());
    removeChild(yesButton_.get());
}

void DeletePlayerWindow::setPlayerName(std::string name)
{
    playerName_ = std::move(name);
    // Built from playerName_, because the parameter has been moved from by this point.
    questionText_->setText(text("deleteplayerlabel", playerName_));
    yesButton_->setTooltip(true, text("deleteplayeryestip", playerName_));
}

std::string DeletePlayerWindow::getQuestion() const
{
    return questionText_->getText();
}

void DeletePlayerWindow::deleteProfile(const std::string& name)
{
    // Nothing is saved here; savePlayers() is called by the player list when its OK is clicked.
    deletePlayer(name);
}

void DeletePlayerWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender == yesButton_.get())
        deleteAndClose();
    else if (sender == noButton_.get())
        keepAndClose();
}

void DeletePlayerWindow::deleteAndClose()
{
    // This starts the fade and gives up the keyboard but destroys nothing, so playerName_ can
    // still be read on the next line.
    close();
    deleteProfile(playerName_);
    if (auto* players = findScreenAs<ChangePlayerWindow>(screen_names::kChangePlayer)) {
        // The rebuild has to follow the deletion, or the deleted name would be listed again. If
        // the list window is not found, the deletion still stands.
        players->refreshList();
        players->setKeepFocus(true);
    }
}

void DeletePlayerWindow::keepAndClose()
{
    close();
    // The names are unchanged, so the list needs the keyboard back but no rebuild.
    if (OGUI::Window* players = findScreen(screen_names::kChangePlayer))
        players->setKeepFocus(true);
}

void DeletePlayerWindow::close()
{
    setTransition(screen_transitions::dialogOut());
    setKeepFocus(false);
}

void DeletePlayerWindow::draw()
{
    // Both conditions must hold: a window that is visible now but was not at the start of the
    // frame draws neither the dimming nor itself.
    if (!isVisible() || !visibleAtFrameStart_)
        return;
    dialog_rules::dimScreen(*this, dialog_rules::kDialogDim);
    OGUI::FancyWindow::draw();
}
