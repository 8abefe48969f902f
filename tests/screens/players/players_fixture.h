#pragma once
// The change-player window with the two dialogs it opens, the play screen that owns
// the eaten records and a stand-in main menu to return to.
#include "framework/data/paths.h"
#include "framework/ui/widgets/menu_button.h"
#include "framework/ui/widgets/text_button.h"
#include "framework/ui/widgets/toggle_button_group.h"
#include "gameplay/play/game_window.h"
#include "gameplay/records/eaten_entities.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/player_profiles.h"
#include "gameplay/records/profile_changes.h"
#include "screens/players/change_player_window.h"
#include "screens/players/delete_player_window.h"
#include "screens/players/enter_name_window.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/test_folder.h"

#include <string>
#include <vector>

using Names = std::vector<std::string>;

class PlayersTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        play = add<GameWindow>();
        menu = add<OGUI::Window>();
        menu->setName(screen_names::kMainMenu);
        players = add<ChangePlayerWindow>();
        entry = add<EnterNameWindow>();
        question = add<DeletePlayerWindow>();
    }

    void makePlayers(const Names& names)
    {
        for (const std::string& name : names)
            createPlayer(name);
    }

    // As the main menu leaves it: up, holding the keyboard, on the active player.
    void open()
    {
        showNow(players);
        players->refreshList();
        players->selectActiveProfile();
        step();
    }

    // Clicks a button that opens a dialog and waits until the dialog is up.
    void openDialogWith(OGUI::Window* button, OGUI::Window* dialog)
    {
        click(button);
        ASSERT_TRUE(stepUntil([dialog] { return settled(dialog); }));
        // Keys reach windows that held the focus when the step began.
        step();
    }

    bool closed(const OGUI::Window* dialog)
    {
        return stepUntil([dialog] { return !dialog->isVisible(); });
    }

    Names rows() const
    {
        Names names;
        OGUI::ToggleButtonGroup* list = players->getPlayerList();
        for (int i = 0; i < list->getButtonCount(); ++i)
            names.push_back(dynamic_cast<OGUI::MenuButton*>(list->getButton(i))->getText());
        return names;
    }

    int selected() const { return players->getPlayerList()->getSelectedIndex(); }
    OGUI::Window* row(int i) const { return players->getPlayerList()->getButton(i); }

    // The record of no one, current while no player is chosen, is never written.
    template <class Record> static Names namesOf(const std::vector<Record>& records)
    {
        Names names;
        for (const Record& record : records)
            if (!record.name.empty())
                names.push_back(record.name);
        return names;
    }

    static void expectPlayers(const Names& names)
    {
        EXPECT_EQ(PlayerProfiles::instance()->getNames(), names);
        EXPECT_EQ(namesOf(LevelProgress::instance()->getRecords()), names);
        EXPECT_EQ(namesOf(EatenEntities::installed()->getRecords()), names);
    }

    static std::string userFile(const char* name) { return Paths::instance()->userFolder() + name; }

    static std::string fileText(const char* name)
    {
        const Bytes saved = readFile(userFile(name));
        return std::string(saved.begin(), saved.end());
    }

    static constexpr const char* kPlayerFiles[] = {"profiles.xml", "levelprogress.xml", "eatenentities.xml"};

    GameWindow* play = nullptr;
    OGUI::Window* menu = nullptr;
    ChangePlayerWindow* players = nullptr;
    EnterNameWindow* entry = nullptr;
    DeletePlayerWindow* question = nullptr;
};
