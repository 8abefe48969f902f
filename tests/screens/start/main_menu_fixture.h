#pragma once
// The main menu with the real screens its buttons lead to and the exit question, all
// made in the order of the game's set-up, the menu shown and holding the keyboard.
#include "framework/ui/transition.h"
#include "gameplay/records/profile_changes.h"
#include "screens/endurance/endurance_menu.h"
#include "screens/level_select/level_select.h"
#include "screens/options/options_window.h"
#include "screens/players/change_player_window.h"
#include "screens/players/enter_name_window.h"
#include "screens/start/confirm_exit_window.h"
#include "screens/start/main_menu.h"
#include "tests/screens/screen_fixture.h"

#include <string>
#include <vector>

class MainMenuScreens : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        addScreens();
    }

    void addScreens()
    {
        menu = add<MainMenu>();
        levelSelect = add<LevelSelect>();
        options = add<OptionsWindow>();
        endurance = add<EnduranceMenu>();
        nameEntry = add<EnterNameWindow>();
        changePlayer = add<ChangePlayerWindow>();
        question = add<ConfirmExitWindow>();
        showNow(menu);
        // Picture buttons take the size of their art at their first update, and their
        // place from that size at the next.
        step(2);
    }

    static void makePlayer(const std::string& name)
    {
        createPlayer(name);
        choosePlayer(name);
    }

    // The screens beside the menu that are shown or on their way.
    std::vector<std::string> screensUp() const
    {
        std::vector<std::string> up;
        for (const OGUI::Window* screen : neighbours())
            if (screen->isVisible() || screen->getTransition())
                up.push_back(screen->getName());
        return up;
    }

    std::vector<OGUI::Window*> neighbours() const
    {
        return {levelSelect, options, endurance, nameEntry, changePlayer, question};
    }

    // A screen the menu opened has arrived: it is put away and the menu comes back.
    void backToMenu(OGUI::Window* opened)
    {
        ASSERT_TRUE(stepUntil([opened] { return settled(opened); })) << opened->getName() << " never arrived";
        opened->setVisible(false);
        opened->setKeepFocus(false);
        showNow(menu);
        // Picture buttons take the size of their art at their first update, and their
        // place from that size at the next.
        step(2);
    }

    MainMenu* menu = nullptr;
    LevelSelect* levelSelect = nullptr;
    OptionsWindow* options = nullptr;
    EnduranceMenu* endurance = nullptr;
    EnterNameWindow* nameEntry = nullptr;
    ChangePlayerWindow* changePlayer = nullptr;
    ConfirmExitWindow* question = nullptr;
};
