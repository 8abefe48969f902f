#pragma once
// The game's one contact with the store client: the statistics of things eaten, the
// achievements earned by level progress and those statistics, the level times and the
// eaten total on the leaderboards, the client's overlay (the play screen pauses under
// it) and its floating gamepad keyboard.
//
// The application manager makes the one wrapper, asks for the statistics at once,
// updates it every step and deletes it first. Without a client every operation does
// nothing: the statistics never arrive, so nothing is checked, set or sent.
//
// Answers of the client arrive only inside update (SteamAPI_RunCallbacks). Until the
// statistics have arrived, things eaten are counted here and added to the store's
// totals when they come; achievements wait for them too.
#include "online/store/score_cache.h"
#include "online/store/store_level_lists.h"
#include "platform/steam_callbacks.h"
#include "platform/steam_events.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace OGUI {

class OstrelSteamworks {
public:
    OstrelSteamworks();
    ~OstrelSteamworks();

    OstrelSteamworks(const OstrelSteamworks&) = delete;
    OstrelSteamworks& operator=(const OstrelSteamworks&) = delete;

    void requestStats();
    // Delivers the client's answers, then moves the leaderboard uploads on by one step
    // and writes the score cache once they are all done.
    void update();

    // Things eaten in the level just ended, all of them and the cats among them.
    void addEaten(int count);
    void addCatsEaten(int count);
    // After a victory: unlocks what the progress has earned, queues the leaderboard
    // uploads and commits the statistics.
    void submitProgress();

    bool isOverlayActive() const { return overlayActive_; }

    // Asks for the floating gamepad keyboard over the text field at that screen
    // rectangle; only on a handheld that has one, and not while it is up.
    void showTextInput(int x, int y, int width, int height);
    bool isTextInputShown() const { return textInputShown_; }

    bool areStatsReady() const { return statsReady_; }
    int getEatenTotal() const { return eatenTotal_; }
    int getCatsEatenTotal() const { return catsEatenTotal_; }

private:
    // Statistics and the client's events (ostrel_steamworks.cpp).
    void onUserStatsReceived(const UserStatsReceived_t& event);
    void onOverlayActivated(const GameOverlayActivated_t& event);
    void onTextInputDismissed(const FloatingGamepadTextInputDismissed_t& event);
    void readTotal(const char* stat, int& total, int& unsent);
    void addToTotal(const char* stat, int count, int& total, int& unsent);
    bool getStat(const std::string& stat, int& destination);
    bool setStat(const std::string& stat, int value);

    // Achievements (ostrel_steamworks_achievements.cpp).
    void fetchAllAchievements();
    void fetchAchievement(const std::string& achievement);
    void checkAchievements();
    void checkMedals();
    void checkCounts();
    void checkLevelsComplete(const std::string& achievement, const LevelNames& levels);
    void unlockIfComplete(const std::string& achievement, int percent);
    void setAchievement(const std::string& achievement, bool on);
    bool isAchievementCached(const std::string& achievement);
    void cacheAchievement(const std::string& achievement, bool unlocked);

    // Leaderboards (ostrel_steamworks_leaderboards.cpp).
    void queueLeaderboardUploads();
    void advanceUploads();
    void uploadLevelScore(const std::string& level);
    void uploadScore(const std::string& board, std::int32_t score);
    void onLeaderboardFound(const LeaderboardFindResult_t& result, bool ioFailure);
    void onScoreUploaded(const LeaderboardScoreUploaded_t& result, bool ioFailure);
    void dropPendingScore(const char* why);
    bool isBoard(const std::string& name) const;
    void loadScoreCache();
    void saveScoreCache();

    std::uint64_t ownGameId_ = 0;
    bool statsReady_ = false;
    int eatenTotal_ = 0;
    int catsEatenTotal_ = 0;
    // Eaten while the store could not be told; added to its totals when it can.
    int unsentEaten_ = 0;
    int unsentCatsEaten_ = 0;
    std::string prefix_ = "gw_";
    StoreLevelLists levels_;
    std::map<std::string, bool> achievements_;

    bool searchPending_ = false;
    std::string pendingBoard_;
    StoreBoardHandle board_ = 0;
    std::int32_t pendingScore_ = 0;
    bool uploadQueueFilled_ = false;
    // Worked from the back.
    std::vector<std::string> uploadQueue_;
    ScoreCache scoreCache_;

    bool overlayActive_ = false;
    bool textInputShown_ = false;

    StoreCallback<OstrelSteamworks, UserStatsReceived_t> statsReceived_;
    StoreCallback<OstrelSteamworks, GameOverlayActivated_t> overlayActivated_;
    StoreCallback<OstrelSteamworks, FloatingGamepadTextInputDismissed_t> textInputDismissed_;
    StoreCallResult<OstrelSteamworks, LeaderboardFindResult_t> boardFound_;
    StoreCallResult<OstrelSteamworks, LeaderboardScoreUploaded_t> scoreUploaded_;
};

} // namespace OGUI
