// The question whether to delete a player: what it asks, what Yes removes and No
// keeps, and that a deleted player is gone from every file once OK saves.
#include "tests/screens/players/players_fixture.h"

#include "framework/data/string_table.h"
#include "gameplay/records/game_mode.h"

#include <gtest/gtest.h>

namespace {

// Asks the delete question about a row, answers it and compares the list, the player records and
// the saved files with what should be left. askAbout selects the row and opens the dialog, and
// answer clicks a button, waits for the dialog to go and expects the list to have the keyboard
// again, so the two are called in turn.
class DeletePlayer : public PlayersTest {
protected:
    void askAbout(int i)
    {
        click(row(i));
        openDialogWith(players->getDeleteButton(), question);
        EXPECT_FALSE(players->keepsFocus());
    }

    void answer(OGUI::Window* button)
    {
        click(button);
        ASSERT_TRUE(closed(question));
        EXPECT_TRUE(players->keepsFocus());
    }
};

TEST_F(DeletePlayer, TheQuestionNamesTheSelectedPlayer)
{
    makePlayers({"Anna", "Bob"});
    open();
    askAbout(1);
    EXPECT_EQ(question->getPlayerName(), "Bob");
    EXPECT_EQ(question->getQuestion(), StringTable::instance()->get("deleteplayerlabel", "Bob"));
}

TEST_F(DeletePlayer, NoKeepsEveryRecord)
{
    makePlayers({"Anna", "Bob"});
    open();
    askAbout(0);
    answer(question->getNoButton());
    expectPlayers({"Anna", "Bob"});
    EXPECT_EQ(rows(), (Names{"Anna", "Bob"}));
}

TEST_F(DeletePlayer, YesRemovesThePlayerFromEveryRecordAndTheList)
{
    makePlayers({"Anna", "Bob", "Cleo"});
    choosePlayer("Cleo");
    open();
    askAbout(2);
    answer(question->getYesButton());
    expectPlayers({"Anna", "Bob"});
    EXPECT_EQ(rows(), (Names{"Anna", "Bob"}));
    EXPECT_EQ(selected(), 1) << "the last row";
    // Cleo was the active player. Deleting her leaves no one active; the row that becomes selected
    // is not chosen by that alone.
    EXPECT_FALSE(PlayerProfiles::instance()->hasActive());

    // Row 0 is asked about twice because Bob moves up from row 1 once Anna is gone.
    askAbout(0);
    answer(question->getYesButton());
    askAbout(0);
    answer(question->getYesButton());
    expectPlayers({});
    EXPECT_FALSE(players->getOkButton()->isVisible());
    EXPECT_TRUE(players->getNewButton()->isVisible());
}

TEST_F(DeletePlayer, AfterOkNoFileKeepsTheDeletedPlayer)
{
    makePlayers({"Anna", "Bob"});
    choosePlayer("Anna");
    LevelProgress::instance()->recordResult(GameMode::Timed, "level1.xml", true, 1234);
    savePlayers();
    // Anna must be in each file first, or her absence after OK would prove nothing.
    for (const char* file : kPlayerFiles)
        ASSERT_NE(fileText(file).find("Anna"), std::string::npos) << file;

    open();
    askAbout(0);
    answer(question->getYesButton());
    // Bob has taken over row 0 and with it the selection, so OK chooses him without a click on his
    // row.
    click(players->getOkButton());
    EXPECT_EQ(PlayerProfiles::instance()->getActive(), "Bob");
    for (const char* file : kPlayerFiles) {
        SCOPED_TRACE(file);
        const std::string saved = fileText(file);
        EXPECT_EQ(saved.find("Anna"), std::string::npos);
        EXPECT_NE(saved.find("Bob"), std::string::npos);
    }
}

} // namespace
