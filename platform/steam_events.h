#pragma once
// What the store client tells the program: events that any registered callback hears,
// and the answers to single API calls.
#include <cstdint>

// Names one asynchronous API call; 0 means the call failed at once and nothing will
// answer it.
using StoreApiCall = std::uint64_t;
// Names one leaderboard; 0 for none.
using StoreBoardHandle = std::uint64_t;

enum class StoreCallbackId {
    UserStatsReceived,
    GameOverlayActivated,
    FloatingGamepadTextInputDismissed,
    LeaderboardFindResult,
    LeaderboardScoreUploaded,
};

// The result code of a successful request.
constexpr int storeResultOk = 1;

// The statistics and achievements of a user for a game have arrived (or failed to).
struct UserStatsReceived_t {
    static constexpr StoreCallbackId callbackId = StoreCallbackId::UserStatsReceived;
    std::uint64_t gameId = 0;
    int result = 0;
};

// The client's overlay opened or closed over the game.
struct GameOverlayActivated_t {
    static constexpr StoreCallbackId callbackId = StoreCallbackId::GameOverlayActivated;
    std::uint8_t active = 0;
};

// The floating gamepad keyboard went away.
struct FloatingGamepadTextInputDismissed_t {
    static constexpr StoreCallbackId callbackId = StoreCallbackId::FloatingGamepadTextInputDismissed;
};

// The answer to FindLeaderboard.
struct LeaderboardFindResult_t {
    static constexpr StoreCallbackId callbackId = StoreCallbackId::LeaderboardFindResult;
    StoreBoardHandle board = 0;
    std::uint8_t found = 0;
};

// The answer to UploadLeaderboardScore.
struct LeaderboardScoreUploaded_t {
    static constexpr StoreCallbackId callbackId = StoreCallbackId::LeaderboardScoreUploaded;
    std::uint8_t success = 0;
    StoreBoardHandle board = 0;
    std::int32_t score = 0;
};
