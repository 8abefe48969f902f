#pragma once
// A fresh user folder, a fake store client that knows the game's two statistics, and
// Ann as the player, with no medal times until a test gives some. Tests set the
// client's knobs, then start() it as the game set-up does and make the wrapper.
#include "framework/data/paths.h"
#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/player_profiles.h"
#include "online/store/ostrel_steamworks.h"
#include "platform/steam_api.h"
#include "tests/online/store/fake_client/fake_store_client.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

class StoreTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    void SetUp() override
    {
        Paths::destroyInstance();
        fakestore::reset();
        fakestore::store().stats = {{"gw_eaten", 0}, {"gw_catseaten", 0}};
        LevelCatalogue::setMedalFile(testFolder() + "nomedaltimes.xml");
    }

    void TearDown() override
    {
        steam.reset();
        SteamAPI_Shutdown();
        EXPECT_EQ(fakestore::registeredCallbacks(), 0u);
        EXPECT_EQ(fakestore::waitingCallResults(), 0u);
        EXPECT_EQ(fakestore::faults(), Names{});
        LevelProgress::destroy();
        PlayerProfiles::destroy();
        LevelCatalogue::destroy();
        LevelCatalogue::setMedalFile("");
        Paths::destroyInstance();
    }

    // The game set-up's start of the client, then the manager's making of the wrapper.
    OGUI::OstrelSteamworks& start()
    {
        SteamAPI_Init();
        return makeWrapper();
    }

    // A new run of the wrapper (the score cache is read again), without restarting
    // the client.
    OGUI::OstrelSteamworks& makeWrapper()
    {
        steam.reset();
        steam = std::make_unique<OGUI::OstrelSteamworks>();
        steam->requestStats();
        return *steam;
    }

    // Starts with the statistics delivered.
    OGUI::OstrelSteamworks& startReady()
    {
        start();
        steam->update();
        EXPECT_TRUE(steam->areStatsReady());
        return *steam;
    }

    void steps(int count)
    {
        for (int i = 0; i < count; ++i)
            steam->update();
    }

    // Enough steps for a full upload queue: every board takes a search and an upload.
    void untilIdle()
    {
        constexpr int stepsPerBoard = 3;
        constexpr int boards = 64;
        steps(stepsPerBoard * boards);
    }

    static LevelProgress* progress()
    {
        if (!LevelProgress::exists()) {
            LevelProgress::instance();
            PlayerProfiles::instance()->setActive("Ann");
            LevelProgress::instance()->selectProfile();
        }
        return LevelProgress::instance();
    }

    static void complete(GameMode mode, const std::string& level, int timecs = 6000)
    {
        progress()->recordResult(mode, level + ".xml", true, timecs);
    }

    static void completeAll(GameMode mode, const Names& levels, int timecs = 6000)
    {
        for (const std::string& level : levels)
            complete(mode, level, timecs);
    }

    // What was asked of the store, without the word of the call.
    static Names argumentsOf(const std::string& word)
    {
        Names arguments;
        for (const std::string& line : fakestore::calls(word))
            arguments.push_back(line.substr(word.size() + 1));
        return arguments;
    }

    static std::set<std::string> unlocked()
    {
        const Names sent = argumentsOf("SetAchievement");
        return {sent.begin(), sent.end()};
    }

    static std::string cacheFile() { return Paths::instance()->userFolder() + "ostrelsteamworks.xml"; }

    std::unique_ptr<OGUI::OstrelSteamworks> steam;
};
