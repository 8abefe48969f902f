// The name entry over the screens that open it: what the field takes, the taken-name
// notice, and what OK changes in the three player records, what it saves and where it
// leads, for a first player, a new player and a new name.
#include "screens/players/enter_name_window.h"

#include "framework/data/paths.h"
#include "framework/ui/widgets/text_button.h"
#include "framework/ui/widgets/text_input.h"
#include "gameplay/play/game_window.h"
#include "gameplay/records/eaten_entities.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/player_profiles.h"
#include "gameplay/records/profile_changes.h"
#include "gameplay/records/record_values.h"
#include "screens/endurance/endurance_menu.h"
#include "screens/level_select/level_select.h"
#include "screens/options/options_window.h"
#include "screens/players/change_player_window.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Enters names in the dialog by typing or setting the text, ends with OK, Return or Cancel, and
// compares the dialog, the player records and the files on disk. openFromMenu opens it for the
// timed, casual, endurance and options purposes, openFromChangePlayer for a new player or a
// rename; the purpose decides where OK leads and whether it saves. Both wait until the dialog is
// up, as earlier keys would miss it. expectPlayers checks that the three record sets agree, and
// anyPlayerFileWritten tells a change in memory from a saved one.
const char* const kPlayerFiles[] = {"profiles.xml", "levelprogress.xml", "eatenentities.xml"};
constexpr char kBackspace = '\b';

// The record of no one, current while no player is chosen, is never written.
template <class Record> Names namesOf(const std::vector<Record>& records)
{
    Names names;
    for (const Record& record : records)
        if (!record.name.empty())
            names.push_back(record.name);
    return names;
}

std::string userFile(const char* name)
{
    return Paths::instance()->userFolder() + name;
}

// One existing file is enough for true, so false means that none of the three was written.
bool anyPlayerFileWritten()
{
    for (const char* file : kPlayerFiles)
        if (std::filesystem::exists(userFile(file)))
            return true;
    return false;
}

class EnterName : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // No test here uses the play screen itself. It is added because it owns the eaten records
        // that EatenEntities::installed() hands out.
        play = add<GameWindow>();
        levels = add<LevelSelect>();
        endurance = add<EnduranceMenu>();
        options = add<OptionsWindow>();
        menu = add<OGUI::Window>();
        // A plain window can stand in for the main menu, as it is looked up by this name.
        menu->setName(screen_names::kMainMenu);
        players = add<ChangePlayerWindow>();
        dialog = add<EnterNameWindow>();
    }

    // As the main menu opens it for a game button while no one is playing.
    void openFromMenu(int purpose)
    {
        showNow(menu);
        // The menu gives up the keyboard but stays visible beneath the dialog, so a cancel has
        // something to return to.
        menu->setKeepFocus(false);
        GuiManager::instance()->queueRaise(dialog);
        dialog->setNextScreenMode(purpose);
        dialog->setTransition(screen_transitions::dialogIn());
        // One dialog serves all the cases of a test, so the text of the previous case has to be
        // cleared.
        dialog->setText("");
        dialog->setKeepFocus(true);
        waitUntilUp();
    }

    // As the change-player window opens it for a new player ("") or a new name.
    void openFromChangePlayer(int purpose, const std::string& name)
    {
        showNow(players);
        players->setKeepFocus(false);
        GuiManager::instance()->queueRaise(dialog);
        dialog->setNextScreenMode(purpose);
        // The original name lets OK tell a player's own name from one that is taken. The text
        // starts out equal to it but may change.
        dialog->setOriginalName(name);
        dialog->setText(name);
        dialog->setTransition(screen_transitions::dialogIn());
        dialog->setKeepFocus(true);
        waitUntilUp();
    }

    void waitUntilUp()
    {
        ASSERT_TRUE(stepUntil([this] { return settled(dialog); }));
        // Keys reach windows that held the focus when the step began.
        step();
    }

    // Adds to whatever the field already holds, so a caller that reuses an open dialog clears it
    // first. The last step lets Return take effect, but the dialog may still be on its way out
    // afterwards; callers wait with closed().
    void enter(const std::string& name)
    {
        type(name);
        step();
        pressKey(KeyReturn);
        step();
    }

    // False means that the dialog never went away in the time stepUntil allows, so callers assert
    // the result.
    bool closed()
    {
        return stepUntil([this] { return !dialog->isVisible(); });
    }

    // The dialog still up, holding the keyboard, over its opener.
    void expectStillOpen() const
    {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->keepsFocus());
        // No transition means that the dialog is not already leaving, which its visibility alone
        // would not show.
        EXPECT_EQ(dialog->getTransition(), nullptr);
    }

    static void expectPlayers(const Names& names)
    {
        EXPECT_EQ(PlayerProfiles::instance()->getNames(), names);
        EXPECT_EQ(namesOf(LevelProgress::instance()->getRecords()), names);
        EXPECT_EQ(namesOf(EatenEntities::installed()->getRecords()), names);
    }

    OGUI::TextInput& input() const { return *dialog->getNameInput(); }

    GameWindow* play = nullptr;
    LevelSelect* levels = nullptr;
    EnduranceMenu* endurance = nullptr;
    OptionsWindow* options = nullptr;
    OGUI::Window* menu = nullptr;
    ChangePlayerWindow* players = nullptr;
    EnterNameWindow* dialog = nullptr;
};

TEST_F(EnterName, OkIsThereOnlyWithTextAndReturnWithoutTextDoesNothing)
{
    openFromMenu(EnterNameWindow::ForTimedGame);
    EXPECT_EQ(dialog->getText(), "");
    EXPECT_FALSE(dialog->getOkButton()->isVisible());
    EXPECT_TRUE(dialog->getCancelButton()->isVisible());

    type("A");
    step();
    EXPECT_TRUE(dialog->getOkButton()->isVisible());
    type(std::string(1, kBackspace));
    step();
    EXPECT_FALSE(dialog->getOkButton()->isVisible());

    pressKey(KeyReturn);
    // Twice the length of a dialog transition: a close or a change of screen set off by Return
    // would be over by then and show up in the checks.
    stepFor(screen_transitions::kDialogSeconds * 2);
    expectStillOpen();
    expectPlayers({});
    EXPECT_FALSE(levels->isVisible());
}

TEST_F(EnterName, TheFieldTakesLettersDigitsAndBlanksOnly)
{
    openFromMenu(EnterNameWindow::ForTimedGame);
    // The letters, the blank, 1, 9 and z stay; the punctuation, the tab and the two bytes of the
    // accented letter are dropped, which leaves "Ab 19z". The slash also ends the hex escape,
    // which would otherwise take in the 9.
    type("Ab 1!?_-.\t\xc3\xa9/9z");
    step();
    EXPECT_EQ(dialog->getText(), "Ab 19z");
}

TEST_F(EnterName, TheFieldStopsAtItsWidth)
{
    openFromMenu(EnterNameWindow::ForTimedGame);
    // W is a wide letter, so this name keeps to the byte limit and still overruns the field.
    const std::string wide(records::maxNameBytes, 'W');
    ASSERT_FALSE(input().fits(wide)) << "the width must be what stops this name";

    type(wide);
    step();
    const std::string typed = dialog->getText();
    EXPECT_FALSE(typed.empty());
    EXPECT_TRUE(input().fits(typed));
    // The typed text fits and one more W would not, so the field stopped at the last possible
    // letter and no earlier.
    EXPECT_FALSE(input().fits(typed + "W"));

    // Setting a text cuts it at the same place as typing it, and leaves the caret behind the last
    // character kept.
    dialog->setText(wide);
    EXPECT_EQ(dialog->getText(), typed);
    EXPECT_EQ(input().getCaret(), static_cast<int>(typed.size()));
}

// The records cut a longer name when they read it back, which would leave the player
// under another name at the next start.
TEST_F(EnterName, NamesStopAtTheLengthTheRecordsKeep)
{
    openFromMenu(EnterNameWindow::ForTimedGame);
    // The narrow i makes the opposite case: even one letter beyond the byte limit still fits the
    // width.
    const std::string longest(records::maxNameBytes, 'i');
    ASSERT_TRUE(input().fits(longest + "i")) << "the length, not the width, must be what stops this name";

    type(longest + "iiii");
    step();
    EXPECT_EQ(dialog->getText(), longest);

    struct Case {
        const char* what;
        std::string given;
        std::string kept;
    };
    // The accented letter takes two bytes. With a limit of n, the second case has n - 1 + 2 = n +
    // 1 bytes; a cut at n would split the letter, so it goes whole and n - 1 bytes stay. The third
    // has n - 2 + 2 = n and is kept. Unlike typing, setText lets this letter through.
    const Case cases[] = {
        {"too long", longest + "ii", longest},
        {"a character across the limit", longest.substr(1) + "\xc3\xa9", longest.substr(1)},
        {"a character just inside", longest.substr(2) + "\xc3\xa9", longest.substr(2) + "\xc3\xa9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog->setText(c.given);
        EXPECT_EQ(dialog->getText(), c.kept);
    }

    // The field still holds the last case, and enter would add to it.
    dialog->setText("");
    enter(longest);
    ASSERT_TRUE(closed());
    // Loading replaces the names in memory with those in the file, so the comparison covers both
    // the writing and the cut made on reading.
    PlayerProfiles::instance()->load();
    EXPECT_EQ(PlayerProfiles::instance()->getNames(), Names{longest});
    EXPECT_EQ(PlayerProfiles::instance()->getActive(), longest);
}

TEST_F(EnterName, ATakenNameShowsTheNoticeAndChangesNothing)
{
    createPlayer("Anna");
    choosePlayer("Anna");
    openFromMenu(EnterNameWindow::ForTimedGame);
    EXPECT_FALSE(dialog->isNameTakenShown());

    type("Anna");
    step();
    click(dialog->getOkButton());
    EXPECT_TRUE(dialog->isNameTakenShown());
    expectStillOpen();
    EXPECT_EQ(dialog->getText(), "Anna");

    // "Annax" is a different text and hides the notice. The backspace restores "Anna", so the
    // Return that follows is refused again.
    type("x");
    step();
    EXPECT_FALSE(dialog->isNameTakenShown()) << "a changed text hides it";
    type(std::string(1, kBackspace));
    pressKey(KeyReturn);
    step();
    EXPECT_TRUE(dialog->isNameTakenShown()) << "Return is OK";
    // Even setting the same text again counts as new and hides the notice.
    dialog->setText("Anna");
    EXPECT_FALSE(dialog->isNameTakenShown()) << "a new text hides it";

    // Brings the notice up once more, so that Cancel is tried while it shows.
    pressKey(KeyReturn);
    step();
    click(dialog->getCancelButton());
    ASSERT_TRUE(closed());
    EXPECT_TRUE(menu->keepsFocus());
    EXPECT_FALSE(levels->isVisible());
    expectPlayers({"Anna"});
    EXPECT_EQ(PlayerProfiles::instance()->getActive(), "Anna");
    EXPECT_FALSE(anyPlayerFileWritten());
}

TEST_F(EnterName, CancelReturnsToTheOpenerAndMakesNoOne)
{
    struct Case {
        const char* what;
        int purpose;
        const char* name;
    };
    const Case cases[] = {
        {"first player", EnterNameWindow::ForEndurance, ""},
        {"new player", EnterNameWindow::NewPlayer, ""},
        {"new name", EnterNameWindow::Rename, "Anna"},
    };
    createPlayer("Anna");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Relies on the order of the purposes: those opened from the menu have values below
        // NewPlayer. A purpose added on the wrong side would be tested with the wrong opener.
        const bool fromMenu = c.purpose < EnterNameWindow::NewPlayer;
        OGUI::Window* opener = fromMenu ? menu : players;
        if (fromMenu)
            openFromMenu(c.purpose);
        else
            openFromChangePlayer(c.purpose, c.name);
        // For the rename this adds to the name already there and gives "AnnaZoe", so Cancel has a
        // real change to throw away.
        type("Zoe");
        step();
        click(dialog->getCancelButton());
        ASSERT_TRUE(closed());
        EXPECT_TRUE(opener->keepsFocus());
        expectPlayers({"Anna"});
        // The opener is put away, or it would still be up under the next case, which may use the
        // other one.
        opener->setKeepFocus(false);
        opener->setVisible(false);
    }
}

TEST_F(EnterName, AFirstNameMakesThePlayerSavesTheFilesAndGoesOn)
{
    struct Case {
        const char* name;
        int purpose;
        OGUI::Window* next;
    };
    const Case cases[] = {
        {"Tim", EnterNameWindow::ForTimedGame, levels},
        {"Cas", EnterNameWindow::ForCasualGame, levels},
        {"Endo", EnterNameWindow::ForEndurance, endurance},
        {"Opal", EnterNameWindow::ForOptions, options},
    };
    Names made;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OGUI::Window* next = c.next;
        // The count runs on through all the cases, so each case compares with its own starting
        // value: one more for endurance, unchanged for the others.
        const int refreshes = endurance->getRefreshCount();
        // The return mode and the level mode are first set to the wrong value, so the right one
        // afterwards must come from the dialog. A timed game expects mode 1 and starts from 0; a
        // casual game expects 0 and starts from 1.
        options->setReturnMode(OptionsWindow::ToPauseMenu);
        const int levelMode = c.purpose == EnterNameWindow::ForTimedGame ? 1 : 0;
        levels->setMode(1 - levelMode);

        openFromMenu(c.purpose);
        enter(c.name);
        // The players of earlier cases stay, so the expected list grows with each round, in the
        // order of entry.
        made.push_back(c.name);
        EXPECT_EQ(PlayerProfiles::instance()->getActive(), c.name);
        expectPlayers(made);
        for (const char* file : kPlayerFiles) {
            const Bytes saved = readFile(userFile(file));
            EXPECT_NE(std::string(saved.begin(), saved.end()).find(c.name), std::string::npos) << file;
        }

        // The next screen may settle while the other two are still fading, so all three are waited
        // for.
        ASSERT_TRUE(stepUntil([&] { return settled(next) && !menu->isVisible() && !dialog->isVisible(); }));
        EXPECT_TRUE(next->keepsFocus());
        EXPECT_FALSE(menu->keepsFocus());
        if (next == levels) {
            EXPECT_EQ(levels->getMode(), levelMode);
        }
        EXPECT_EQ(endurance->getRefreshCount(), refreshes + (next == endurance ? 1 : 0));
        if (next == options) {
            EXPECT_EQ(options->getReturnMode(), OptionsWindow::ToMainMenu);
        }

        next->setKeepFocus(false);
        next->setVisible(false);
    }
}

TEST_F(EnterName, WithoutTheScreenToGoToNoPlayerIsMade)
{
    // Hides the endurance screen from the lookup by name. OK must find its destination before it
    // makes the player, or a refused entry would leave Zoe in the records.
    endurance->setName("notendurance");
    openFromMenu(EnterNameWindow::ForEndurance);
    enter("Zoe");
    stepFor(screen_transitions::kDialogSeconds * 2);
    expectStillOpen();
    expectPlayers({});
    EXPECT_FALSE(anyPlayerFileWritten());
}

// Case counts and blanks are letters like any other.
TEST_F(EnterName, ANewPlayerIsMadeInEveryRecordInMemoryOnly)
{
    createPlayer("Anna");
    choosePlayer("Anna");
    Names expected{"Anna"};
    for (const char* name : {"anna", "   ", "ANNA 2"}) {
        SCOPED_TRACE(name);
        openFromChangePlayer(EnterNameWindow::NewPlayer, "");
        enter(name);
        EXPECT_FALSE(dialog->isNameTakenShown());
        ASSERT_TRUE(closed());
        expected.push_back(name);
        expectPlayers(expected);
        EXPECT_TRUE(players->keepsFocus());
        // Making a player from the list does not choose them; that is left to the list's own OK.
        EXPECT_EQ(PlayerProfiles::instance()->getActive(), "Anna");
        players->setKeepFocus(false);
    }
    EXPECT_FALSE(anyPlayerFileWritten());
}

TEST_F(EnterName, ARenameStartsFromTheNameAndRenamesEveryRecord)
{
    createPlayer("Anna");
    createPlayer("Bob");
    choosePlayer("Anna");

    openFromChangePlayer(EnterNameWindow::Rename, "Anna");
    EXPECT_EQ(dialog->getText(), "Anna");
    EXPECT_EQ(input().getCaret(), 4);
    EXPECT_TRUE(dialog->getOkButton()->isVisible());
    // Return on the unchanged name closes the dialog like any rename and leaves the records as
    // they were.
    pressKey(KeyReturn);
    step();
    EXPECT_FALSE(dialog->isNameTakenShown()) << "its own name is not taken";
    ASSERT_TRUE(closed());
    EXPECT_TRUE(players->keepsFocus());
    expectPlayers({"Anna", "Bob"});

    openFromChangePlayer(EnterNameWindow::Rename, "Anna");
    dialog->setText("Bob");
    pressKey(KeyReturn);
    step();
    EXPECT_TRUE(dialog->isNameTakenShown());
    expectStillOpen();
    expectPlayers({"Anna", "Bob"});

    // The refused try left the dialog open, so the next name goes straight in after clearing
    // "Bob".
    dialog->setText("");
    enter("Cleo");
    ASSERT_TRUE(closed());
    // Cleo stands where Anna stood, in front of Bob, so the record was renamed in place and not
    // removed and added at the end. The active name and the current progress record follow.
    expectPlayers({"Cleo", "Bob"});
    EXPECT_EQ(PlayerProfiles::instance()->getActive(), "Cleo");
    EXPECT_EQ(LevelProgress::instance()->getCurrent()->name, "Cleo");
    EXPECT_FALSE(anyPlayerFileWritten());
}

// A hand-edited file can hold progress or eaten counts of a name no profile has; a
// rename onto it would join those to the player. A new player of that name takes them.
TEST_F(EnterName, ARenameOntoANameThatStillHasRecordsIsRefused)
{
    createPlayer("Anna");
    choosePlayer("Anna");
    // Each name goes into one record set alone, Ghost into progress and Spook into eaten counts,
    // so a rename that looked at just one of them would fail in one of the rounds.
    LevelProgress::instance()->addProfile("Ghost");
    EatenEntities::installed()->addProfile("Spook");
    for (const char* name : {"Ghost", "Spook"}) {
        SCOPED_TRACE(name);
        openFromChangePlayer(EnterNameWindow::Rename, "Anna");
        dialog->setText(name);
        pressKey(KeyReturn);
        step();
        EXPECT_TRUE(dialog->isNameTakenShown());
        expectStillOpen();
        // expectPlayers cannot be used here, because the other two sets hold a name that no
        // profile has.
        EXPECT_EQ(PlayerProfiles::instance()->getNames(), Names{"Anna"});
        click(dialog->getCancelButton());
        ASSERT_TRUE(closed());
        players->setKeepFocus(false);
    }

    // The same leftover name is accepted for a new player, so the refusal above belongs to
    // renaming and not to the name.
    openFromChangePlayer(EnterNameWindow::NewPlayer, "");
    enter("Ghost");
    EXPECT_FALSE(dialog->isNameTakenShown());
    ASSERT_TRUE(closed());
    EXPECT_EQ(PlayerProfiles::instance()->getNames(), (Names{"Anna", "Ghost"}));
}

} // namespace
