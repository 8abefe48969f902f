#pragma once
// The fake client's insides, shared by its entry points and its interfaces.
#include "platform/steam_api.h"
#include "tests/online/store/fake_client/fake_store_client.h"

#include <deque>
#include <string>
#include <variant>
#include <vector>

namespace fakestore {

using Payload = std::variant<UserStatsReceived_t, GameOverlayActivated_t, FloatingGamepadTextInputDismissed_t,
                             LeaderboardFindResult_t, LeaderboardScoreUploaded_t>;

// An event for every callback of its kind (call 0), or the answer to one call.
struct Answer {
    StoreApiCall call = 0;
    bool ioFailure = false;
    Payload payload;
};

struct ClientState {
    Knobs knobs;
    StoreContents store;
    bool started = false;
    // Moves on at every start, shutdown and reset, so cached interfaces are found again.
    std::uint32_t session = 1;
    std::deque<Answer> queue;
    std::vector<StoreCallbackBase*> callbacks;
    std::map<StoreApiCall, StoreCallbackBase*> callResults;
    StoreApiCall lastCall = 0;
    std::map<std::string, StoreBoardHandle> boardHandles;
    std::vector<std::string> journal;
    std::vector<std::string> faults;

    StoreApiCall nextCall() { return ++lastCall; }
    StoreBoardHandle handleOf(const std::string& board);
    // "" for a handle no search gave out.
    std::string boardOf(StoreBoardHandle handle) const;
    void log(std::string line) { journal.push_back(std::move(line)); }
    void fault(std::string what) { faults.push_back(std::move(what)); }
};

ClientState& state();

// The interfaces of the started client.
StoreUserStats* fakeUserStats();
StoreUtils* fakeUtils();

} // namespace fakestore
