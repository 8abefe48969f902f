// The fake client's two interfaces: a store of statistics and achievements, boards
// that answer searches and uploads, and the utilities with the gamepad keyboard.
#include "platform/steam_interfaces.h"
#include "tests/online/store/fake_client/fake_store_state.h"

namespace fakestore {

namespace {

// Turns interface calls into journal lines, reads or changes of the shared ClientState and, where
// the caller waits for a result, an Answer at the back of its queue. The knobs are read during the
// call, so the outcome is fixed before the answer is queued, and changing a knob afterwards does
// not alter an answer already waiting. The two interface objects are static and keep nothing but
// the last reported board name; the rest lives in state().
bool isIn(const std::set<std::string>& names, const std::string& name)
{
    return names.count(name) != 0;
}

// A std::string cannot be built from a null pointer, so null becomes a printable word, which is
// then looked up like a name.
std::string text(const char* name)
{
    return name ? name : "(null)";
}

class FakeUserStats final : public StoreUserStats {
public:
    bool RequestCurrentStats() override
    {
        ClientState& client = state();
        client.log("RequestCurrentStats");
        if (client.knobs.answersStatsRequest) {
            UserStatsReceived_t event;
            // 0 is resolved here, when the request is made, so a later change of the app id does
            // not reach the queued event.
            event.gameId = client.knobs.statsGameId != 0 ? client.knobs.statsGameId : gameId();
            event.result = client.knobs.statsResult;
            client.queue.push_back(Answer{0, false, event});
        }
        // True even when no answer is queued: the request is then accepted but stays unanswered.
        return true;
    }

    bool GetStat(const char* name, std::int32_t* value) override
    {
        state().log("GetStat " + text(name));
        const auto& stats = state().store.stats;
        const auto found = stats.find(text(name));
        // An unknown name and a null target both give false, and nothing is written.
        if (found == stats.end() || !value)
            return false;
        *value = found->second;
        return true;
    }

    bool SetStat(const char* name, std::int32_t value) override
    {
        state().log("SetStat " + text(name) + " " + std::to_string(value));
        auto& stats = state().store.stats;
        // find() rather than [], which would insert the name and so make an unlisted statistic
        // exist from then on.
        const auto found = stats.find(text(name));
        if (found == stats.end())
            return false;
        found->second = value;
        return true;
    }

    bool GetAchievement(const char* name, bool* achieved) override
    {
        state().log("GetAchievement " + text(name));
        const auto& achievements = state().store.achievements;
        const auto found = achievements.find(text(name));
        if (found == achievements.end() || !achieved)
            return false;
        *achieved = found->second;
        return true;
    }

    bool SetAchievement(const char* name) override
    {
        state().log("SetAchievement " + text(name));
        auto& achievements = state().store.achievements;
        const auto found = achievements.find(text(name));
        if (found == achievements.end())
            return false;
        found->second = true;
        return true;
    }

    // Has nothing to write, since SetStat and SetAchievement change the store at once; only the
    // journal line shows the call.
    bool StoreStats() override
    {
        state().log("StoreStats");
        return true;
    }

    StoreApiCall FindLeaderboard(const char* name) override
    {
        ClientState& client = state();
        const std::string board = text(name);
        client.log("FindLeaderboard " + board);
        // Checked before nextCall(), so a search that fails to start uses up no call number and
        // leaves no answer behind.
        if (isIn(client.knobs.failingSearchCalls, board))
            return 0;
        LeaderboardFindResult_t result;
        result.found = isIn(client.knobs.missingBoards, board) ? 0 : 1;
        // A missing board still gets a call number and an answer without I/O failure; only found 0
        // and handle 0 tell the caller.
        result.board = result.found ? client.handleOf(board) : 0;
        const StoreApiCall call = client.nextCall();
        // A lost search carries the same filled result as a good one, so the receiver has to look
        // at the failure flag first.
        client.queue.push_back(Answer{call, isIn(client.knobs.lostSearches, board), result});
        return call;
    }

    const char* GetLeaderboardName(StoreBoardHandle handle) override
    {
        ClientState& client = state();
        const std::string board = client.boardOf(handle);
        const auto renamed = client.knobs.renamedBoards.find(board);
        // Kept in a member so that the returned pointer outlives the call; the next
        // GetLeaderboardName overwrites it.
        reportedName_ = renamed == client.knobs.renamedBoards.end() ? board : renamed->second;
        return reportedName_.c_str();
    }

    StoreApiCall UploadLeaderboardScore(StoreBoardHandle handle, int method, std::int32_t score,
                                        const std::int32_t* details, int detailCount) override
    {
        ClientState& client = state();
        const std::string board = client.boardOf(handle);
        // Logged before the checks below, so uploads that fail to start are in the journal too.
        client.log("UploadLeaderboardScore " + (board.empty() ? "(unknown)" : board) + " " + std::to_string(method) +
                   " " + std::to_string(score));
        if (details || detailCount != 0)
            client.fault("an upload came with details");
        if (board.empty() || isIn(client.knobs.failingUploadCalls, board))
            return 0;
        LeaderboardScoreUploaded_t result;
        result.success = isIn(client.knobs.refusedUploads, board) ? 0 : 1;
        result.board = handle;
        result.score = score;
        const bool lost = isIn(client.knobs.lostUploads, board);
        // The score is stored at the call, not when its answer is delivered. A refused or lost
        // upload leaves the board's earlier entry as it was.
        if (result.success && !lost)
            client.store.lastUploads[board] = score;
        const StoreApiCall call = client.nextCall();
        client.queue.push_back(Answer{call, lost, result});
        return call;
    }

private:
    std::string reportedName_;
};

class FakeUtils final : public StoreUtils {
public:
    std::uint32_t GetAppID() override { return state().knobs.appId; }

    bool IsSteamRunningOnSteamDeck() override { return state().knobs.onSteamDeck; }

    bool ShowFloatingGamepadTextInput(int mode, int x, int y, int width, int height) override
    {
        state().log("ShowFloatingGamepadTextInput " + std::to_string(mode) + " " + std::to_string(x) + " " +
                    std::to_string(y) + " " + std::to_string(width) + " " + std::to_string(height));
        // The journal line is written whatever the answer, so refused requests can be counted.
        return state().knobs.keyboardShows;
    }
};

} // namespace

StoreUserStats* fakeUserStats()
{
    static FakeUserStats stats;
    // The same object serves every start of the client; the knob only decides whether the caller
    // gets it or null.
    return state().knobs.hasUserStats ? &stats : nullptr;
}

StoreUtils* fakeUtils()
{
    static FakeUtils utils;
    return state().knobs.hasUtils ? &utils : nullptr;
}

} // namespace fakestore
