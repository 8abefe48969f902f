#pragma once
// The two interfaces of the store client the game uses, and where to find them.
// Either may be missing (always, when the client is absent): callers test for null
// before every use.
#include "platform/steam_events.h"

#include <cstdint>

// Upload methods of UploadLeaderboardScore.
constexpr int storeUploadKeepBest = 1;

// The current user's statistics, achievements and leaderboards for this game.
class StoreUserStats {
public:
    // Answered later by UserStatsReceived_t.
    virtual bool RequestCurrentStats() = 0;
    virtual bool GetStat(const char* name, std::int32_t* value) = 0;
    virtual bool SetStat(const char* name, std::int32_t value) = 0;
    virtual bool GetAchievement(const char* name, bool* achieved) = 0;
    virtual bool SetAchievement(const char* name) = 0;
    // Commits the statistics and achievements set since the last commit.
    virtual bool StoreStats() = 0;
    // Answered by LeaderboardFindResult_t.
    virtual StoreApiCall FindLeaderboard(const char* name) = 0;
    // Never null; "" for a board the client does not know.
    virtual const char* GetLeaderboardName(StoreBoardHandle board) = 0;
    // Answered by LeaderboardScoreUploaded_t.
    virtual StoreApiCall UploadLeaderboardScore(StoreBoardHandle board, int method, std::int32_t score,
                                                const std::int32_t* details, int detailCount) = 0;

protected:
    ~StoreUserStats() = default;
};

// The client's utilities: this game's id and the floating gamepad keyboard.
class StoreUtils {
public:
    virtual std::uint32_t GetAppID() = 0;
    virtual bool IsSteamRunningOnSteamDeck() = 0;
    // Modes of ShowFloatingGamepadTextInput.
    static constexpr int singleLine = 0;
    // The rectangle of the text field in screen pixels; true when the keyboard shows.
    virtual bool ShowFloatingGamepadTextInput(int mode, int x, int y, int width, int height) = 0;

protected:
    ~StoreUtils() = default;
};

// The interfaces of the running client, or null.
StoreUserStats* storeUserStats();
StoreUtils* storeUtils();
