#pragma once
// A fresh user folder with no records service alive; start() is a new run of the game
// as far as the records go: it loads what the last run left on disk.
#include "framework/data/paths.h"
#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/player_profiles.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class RecordsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder is the test's own only when the paths are found afresh.
        Paths::destroyInstance();
    }

    void TearDown() override
    {
        LevelProgress::destroy();
        PlayerProfiles::destroy();
        LevelCatalogue::destroy();
        LevelCatalogue::setMedalFile("");
        Paths::destroyInstance();
    }

    static std::string userFile(const std::string& name) { return Paths::instance()->userFolder() + name; }

    static std::string readText(const std::string& path)
    {
        const Bytes bytes = readFile(path);
        return std::string(bytes.begin(), bytes.end());
    }

    static bool isThere(const std::string& path) { return std::filesystem::exists(path); }

    // The records of a new run; the level progress loads the profiles first.
    static LevelProgress* start()
    {
        LevelProgress::destroy();
        PlayerProfiles::destroy();
        return LevelProgress::instance();
    }

    static PlayerProfiles* profiles() { return PlayerProfiles::instance(); }
};
