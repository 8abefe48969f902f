// The leaderboards: after a victory every completed level's best time, then the eaten
// total, are sent one board at a time, and the score cache remembers what each board
// accepted so that nothing unchanged is sent twice.
#include "online/store/ostrel_steamworks.h"

#include "backend/kptk.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/record_values.h"
#include "platform/steam_interfaces.h"

#include <algorithm>
#include <climits>

namespace OGUI {

namespace {

const char* const eatenBoard = "objectseaten";
// Level boards take the best time in milliseconds.
constexpr long long millisPerCenti = 10;

} // namespace

void OstrelSteamworks::queueLeaderboardUploads()
{
    uploadQueue_ = levels_.all;
    uploadQueue_.insert(uploadQueue_.end(), levels_.endurance.begin(), levels_.endurance.end());
    uploadQueueFilled_ = true;
}

// One board a step at most; the eaten total goes once the levels are done, and the
// cache file is written once nothing is in flight.
void OstrelSteamworks::advanceUploads()
{
    if (searchPending_)
        return;
    if (!uploadQueue_.empty() && board_ == 0) {
        const std::string level = uploadQueue_.back();
        uploadQueue_.pop_back();
        uploadLevelScore(level);
    }
    if (searchPending_)
        return;
    if (board_ == 0 && uploadQueue_.empty() && uploadQueueFilled_) {
        uploadScore(prefix_ + eatenBoard, eatenTotal_);
        uploadQueueFilled_ = false;
    }
    if (!searchPending_ && board_ == 0 && uploadQueue_.empty() && !uploadQueueFilled_ && scoreCache_.hasChanged())
        saveScoreCache();
}

// Only a completed level with a real time has a score.
void OstrelSteamworks::uploadLevelScore(const std::string& level)
{
    const LevelResult* result = LevelProgress::instance()->findResult(levels_.modeOf(level), levelFile(level));
    if (!result || !result->completed)
        return;
    if (result->timecs < records::shortestTimeCs || result->timecs >= records::noTimeCs)
        return;
    const long long millis = std::min<long long>(result->timecs * millisPerCenti, INT_MAX);
    uploadScore(prefix_ + level, static_cast<std::int32_t>(millis));
}

void OstrelSteamworks::uploadScore(const std::string& board, std::int32_t score)
{
    if (scoreCache_.holds(board, score))
        return;
    // Without a client the score has nowhere to go, and nothing waits for it.
    StoreUserStats* stats = storeUserStats();
    if (!stats)
        return;
    pendingBoard_ = board;
    board_ = 0;
    pendingScore_ = score;
    const StoreApiCall call = stats->FindLeaderboard(board.c_str());
    if (call == 0) {
        dropPendingScore("the search could not be started");
        return;
    }
    searchPending_ = true;
    boardFound_.set(call, this, &OstrelSteamworks::onLeaderboardFound);
}

void OstrelSteamworks::onLeaderboardFound(const LeaderboardFindResult_t& result, bool ioFailure)
{
    searchPending_ = false;
    if (!result.found || result.board == 0 || ioFailure) {
        dropPendingScore(ioFailure ? "the search failed" : "no such board");
        return;
    }
    board_ = result.board;
    StoreUserStats* stats = storeUserStats();
    const char* foundName = stats ? stats->GetLeaderboardName(board_) : nullptr;
    if (!foundName || pendingBoard_ != foundName) {
        dropPendingScore("the board found has another name");
        return;
    }
    const StoreApiCall call = stats->UploadLeaderboardScore(board_, storeUploadKeepBest, pendingScore_, nullptr, 0);
    if (call == 0) {
        dropPendingScore("the upload could not be started");
        return;
    }
    scoreUploaded_.set(call, this, &OstrelSteamworks::onScoreUploaded);
}

// The score that was sent is remembered whether or not the board kept it as a new
// best. A failed upload is not: it is sent again after the next victory.
void OstrelSteamworks::onScoreUploaded(const LeaderboardScoreUploaded_t& result, bool ioFailure)
{
    if (result.success && !ioFailure)
        scoreCache_.remember(pendingBoard_, pendingScore_);
    else
        KPTK::logText("Store: the score %d for %s was not uploaded", static_cast<int>(pendingScore_),
                      pendingBoard_.c_str());
    board_ = 0;
}

// This score is given up for the run; the queue goes on with the next board.
void OstrelSteamworks::dropPendingScore(const char* why)
{
    KPTK::logText("Store: the score %d for %s is dropped: %s", static_cast<int>(pendingScore_), pendingBoard_.c_str(),
                  why);
    searchPending_ = false;
    board_ = 0;
}

bool OstrelSteamworks::isBoard(const std::string& name) const
{
    if (name == prefix_ + eatenBoard)
        return true;
    if (name.compare(0, prefix_.size(), prefix_) != 0)
        return false;
    const std::string level = name.substr(prefix_.size());
    const auto listed = [&level](const LevelNames& levels) {
        return std::find(levels.begin(), levels.end(), level) != levels.end();
    };
    return listed(levels_.all) || listed(levels_.endurance);
}

void OstrelSteamworks::loadScoreCache()
{
    scoreCache_.load();
}

void OstrelSteamworks::saveScoreCache()
{
    scoreCache_.save();
}

} // namespace OGUI
