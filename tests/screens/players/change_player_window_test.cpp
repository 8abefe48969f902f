// The list of players: which buttons it offers, which row it keeps selected, the new
// player and the new name through the name entry, and OK, which chooses, saves the
// three player files and goes back to the main menu.
#include "tests/screens/players/players_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Puts the player list through its states with simulated clicks and keys and compares its rows,
// selection and buttons with the player records behind it. Tests fill the records with makePlayers
// or createPlayer and then open or refresh the window. Where a test changes the records itself
// while the list is up, it calls refreshList before looking; the name entry brings the list up to
// date on its own. The last two tests click OK with and without a main menu to return to.
class ChangePlayer : public PlayersTest {};

TEST_F(ChangePlayer, TheButtonsFollowTheNumberOfPlayers)
{
    struct Case {
        int players;
        bool edit, remove, add, ok;
    };
    // The counts sit on both sides of each change: with 0 there is nobody to edit, delete or
    // choose, with 1 there is; 6 still leaves room for a new player, 7 does not.
    const Case cases[] = {
        {0, false, false, true, false},
        {1, true, true, true, true},
        {6, true, true, true, true},
        {7, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        // Players are only added, so the cases must stay in rising order. The current count makes
        // each name new: going from 1 to 6 adds P1 to P5.
        while (static_cast<int>(PlayerProfiles::instance()->getNames().size()) < c.players)
            createPlayer("P" + std::to_string(PlayerProfiles::instance()->getNames().size()));
        players->refreshList();
        EXPECT_EQ(static_cast<int>(rows().size()), c.players);
        EXPECT_EQ(players->getEditButton()->isVisible(), c.edit);
        EXPECT_EQ(players->getDeleteButton()->isVisible(), c.remove);
        EXPECT_EQ(players->getNewButton()->isVisible(), c.add);
        EXPECT_EQ(players->getOkButton()->isVisible(), c.ok);
    }
}

TEST_F(ChangePlayer, OpeningSelectsTheActivePlayerOrKeepsTheRowItHad)
{
    makePlayers({"Anna", "Bob", "Cleo"});
    choosePlayer("Bob");
    open();
    EXPECT_EQ(rows(), (Names{"Anna", "Bob", "Cleo"}));
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(players->getSelectedName(), "Bob");

    click(row(2));
    EXPECT_EQ(players->getSelectedName(), "Cleo");
    // The search for the active name now finds no row, and Cleo's row 2 must survive it instead of
    // falling to 0 or -1.
    PlayerProfiles::instance()->setActive("Nobody");
    players->refreshList();
    players->selectActiveProfile();
    EXPECT_EQ(selected(), 2) << "no row has the active name";
}

TEST_F(ChangePlayer, ARefreshKeepsTheIndexOrFallsBackToTheLastRow)
{
    makePlayers({"Anna", "Bob", "Cleo"});
    open();
    // The selection goes by position, not by name. With Bob gone from row 1, Cleo moves up from 2
    // to 1 and is selected; with Cleo gone too, index 1 no longer exists and 0 is the last row.
    click(row(1));
    deletePlayer("Bob");
    players->refreshList();
    EXPECT_EQ(rows(), (Names{"Anna", "Cleo"}));
    EXPECT_EQ(selected(), 1);
    deletePlayer("Cleo");
    players->refreshList();
    EXPECT_EQ(selected(), 0) << "the index is gone: the last row";
    deletePlayer("Anna");
    players->refreshList();
    // With no rows left, -1 means no selection, and the selected name is empty.
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(players->getSelectedName(), "");
}

TEST_F(ChangePlayer, NewPlayerIsAddedAsTheSelectedLastRow)
{
    makePlayers({"Anna"});
    open();
    openDialogWith(players->getNewButton(), entry);
    EXPECT_EQ(entry->getNextScreenMode(), EnterNameWindow::NewPlayer);
    EXPECT_EQ(entry->getText(), "");
    EXPECT_FALSE(players->keepsFocus());
    EXPECT_TRUE(players->isVisible()) << "it stays up beneath the dialog";

    type("Dora");
    step();
    pressKey(KeyReturn);
    ASSERT_TRUE(closed(entry));
    EXPECT_TRUE(players->keepsFocus());
    EXPECT_EQ(rows(), (Names{"Anna", "Dora"}));
    EXPECT_EQ(players->getSelectedName(), "Dora");
    expectPlayers({"Anna", "Dora"});
}

TEST_F(ChangePlayer, ANewNameKeepsItsRowSelected)
{
    makePlayers({"Anna", "Bob"});
    open();
    click(row(1));
    openDialogWith(players->getEditButton(), entry);
    EXPECT_EQ(entry->getNextScreenMode(), EnterNameWindow::Rename);
    EXPECT_EQ(entry->getText(), "Bob");

    // The field already holds the old name, so the text is replaced as a whole; typing would add
    // to it.
    entry->setText("Bert");
    pressKey(KeyReturn);
    ASSERT_TRUE(closed(entry));
    EXPECT_TRUE(players->keepsFocus());
    EXPECT_EQ(rows(), (Names{"Anna", "Bert"}));
    EXPECT_EQ(selected(), 1);
    expectPlayers({"Anna", "Bert"});
}

TEST_F(ChangePlayer, OkChoosesTheSelectedPlayerSavesAndReturnsToTheMenu)
{
    makePlayers({"Anna", "Bob"});
    choosePlayer("Anna");
    open();
    click(row(1));
    click(players->getOkButton());
    EXPECT_EQ(PlayerProfiles::instance()->getActive(), "Bob");
    // A missing current record ends the test here, before the next line would read a name through
    // a null pointer.
    ASSERT_NE(LevelProgress::instance()->getCurrent(), nullptr);
    EXPECT_EQ(LevelProgress::instance()->getCurrent()->name, "Bob");
    ASSERT_NE(EatenEntities::installed()->getCurrent(), nullptr);
    EXPECT_EQ(EatenEntities::installed()->getCurrent()->name, "Bob");
    for (const char* file : kPlayerFiles)
        EXPECT_NE(fileText(file).find("Bob"), std::string::npos) << file;

    // The keyboard changes hands at once, while the list takes some steps to disappear, so only
    // the visibility is waited for.
    EXPECT_FALSE(players->keepsFocus());
    EXPECT_TRUE(menu->keepsFocus());
    EXPECT_TRUE(stepUntil([this] { return !players->isVisible() && settled(menu); }));
}

TEST_F(ChangePlayer, OkStaysWithoutTheMainMenuAndSavesNothing)
{
    makePlayers({"Anna"});
    // Under another name the menu is not found as the place to return to. OK must notice this
    // before it writes, or the player would be saved while the window stays up.
    menu->setName("elsewhere");
    open();
    click(players->getOkButton());
    EXPECT_TRUE(players->keepsFocus());
    EXPECT_EQ(players->getTransition(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(userFile("profiles.xml")));
}

} // namespace
