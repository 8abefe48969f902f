// Without a client, or without its statistics, the wrapper does nothing and the game
// plays on.
#include "tests/online/store/store_fixture.h"

#include <filesystem>

namespace {

// Starts the wrapper against a fake client that is not running or has no statistics interface,
// gives it work, and checks that no store call follows while its own count of eaten objects still
// grows.
class AbsentClientTest : public StoreTest {};

TEST_F(AbsentClientTest, EverythingStaysIdle)
{
    struct Case {
        const char* what;
        // Takes away the one thing that the case is about, after the knobs have been reset.
        void (*absent)(fakestore::Knobs& knobs);
    };
    const Case cases[] = {
        {"no client", [](fakestore::Knobs& k) { k.running = false; }},
        {"no statistics interface", [](fakestore::Knobs& k) { k.hasUserStats = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset also puts the knobs back, so it has to come before they are set for this case.
        fakestore::reset();
        fakestore::knobs().onSteamDeck = true;
        c.absent(fakestore::knobs());
        complete(GameMode::Timed, "soil", 1234);
        start();
        steam->addEaten(12);
        steam->submitProgress();
        untilIdle();
        // The second submission, after the first has settled, would reveal a late or repeated
        // attempt.
        steam->submitProgress();
        untilIdle();

        EXPECT_FALSE(steam->areStatsReady());
        EXPECT_EQ(steam->getEatenTotal(), 12);
        for (const char* word : {"RequestCurrentStats", "SetStat", "GetAchievement", "StoreStats", "FindLeaderboard"})
            EXPECT_EQ(fakestore::calls(word), Names{}) << word;
        EXPECT_FALSE(std::filesystem::exists(cacheFile()));
        EXPECT_FALSE(steam->isOverlayActive());
        // The wrapper goes while the fake still stands, before the shutdown and the next pass's
        // reset.
        steam.reset();
        SteamAPI_Shutdown();
    }
}

TEST_F(AbsentClientTest, WithoutAClientNoKeyboardIsShown)
{
    fakestore::knobs().running = false;
    fakestore::knobs().onSteamDeck = true;
    start();
    steam->showTextInput(1, 2, 3, 4);
    EXPECT_FALSE(steam->isTextInputShown());
    EXPECT_EQ(fakestore::journal(), Names{});
}

} // namespace
