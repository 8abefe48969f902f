#pragma once
// The level select over the game's real services, with a player of its own whose
// results the tests write, and the typed codes as a player types them.
#include "framework/ui/event.h"
#include "framework/ui/widgets/button.h"
#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/level_table.h"
#include "gameplay/records/profile_changes.h"
#include "gameplay/settings/cheats.h"
#include "screens/level_select/level_select.h"
#include "screens/level_select/level_select_entry.h"
#include "tests/screens/screen_fixture.h"

#include <string>
#include <vector>

class LevelSelectTest : public ScreenTest {
protected:
    static constexpr int kTimed = static_cast<int>(GameMode::Timed);
    static constexpr int kCasual = static_cast<int>(GameMode::Casual);
    static constexpr int kLevelCount = 60;

    void SetUp() override { startOn(1024, 768); }

    void TearDown() override
    {
        LevelCatalogue::setMedalFile("");
        ScreenTest::TearDown();
    }

    void startOn(int width, int height)
    {
        startAt(width, height);
        if (HasFatalFailure())
            return;
        // Made before any test points the medal file elsewhere: the shipped times.
        LevelCatalogue::instance();
        levelSelect = add<LevelSelect>();
        usePlayer("Tester");
    }

    static void usePlayer(const std::string& name)
    {
        createPlayer(name);
        choosePlayer(name);
    }

    static const std::string& file(int index) { return mainLevels().at(static_cast<std::size_t>(index)).file; }

    static int goldTime(int index)
    {
        const MedalTimes* times = LevelCatalogue::instance()->findTimes(file(index));
        if (!times) {
            ADD_FAILURE() << "the shipped medal times lack " << file(index);
            return 1;
        }
        return times->goldtime;
    }

    // Levels first .. first + count - 1 finished in that mode in their gold time.
    static void complete(GameMode mode, int first, int count)
    {
        for (int i = first; i < first + count; ++i)
            LevelProgress::instance()->recordResult(mode, file(i), true, goldTime(i));
    }

    // As the main menu opens the screen.
    void open(int mode)
    {
        levelSelect->setMode(mode);
        levelSelect->refresh();
        levelSelect->selectNextUnplayed();
    }

    std::vector<int> enabledLevels() const
    {
        std::vector<int> enabled;
        for (int i = 0; i < levelSelect->getEntryCount(); ++i)
            if (levelSelect->getEntry(i).button->isEnabled())
                enabled.push_back(i);
        return enabled;
    }

    static std::vector<int> range(int first, int count)
    {
        std::vector<int> indexes;
        for (int i = first; i < first + count; ++i)
            indexes.push_back(i);
        return indexes;
    }

    const LevelSelectEntry& entry(int index) const { return levelSelect->getEntry(index); }

    // The centre of the level's button on the screen.
    int centreX(int index) const
    {
        const auto& button = *entry(index).button;
        return (button.getScreenLeft() + button.getScreenRight()) / 2;
    }
    int centreY(int index) const
    {
        const auto& button = *entry(index).button;
        return (button.getScreenTop() + button.getScreenBottom()) / 2;
    }

    // Characters as the cheats hear them from any screen.
    static void typeCode(const std::string& code)
    {
        for (char c : code) {
            OGUI::Event event(nullptr);
            event.type = OGUI::EventCharacter;
            event.character = c;
            Cheats::instance()->onKeyEvent(event);
        }
    }

    LevelSelect* levelSelect = nullptr;
};
