#pragma once
// An in-process store client for the store tests, linked into their program in place
// of the absent client (platform/steam_api.cpp); never part of the game.
//
// Like a real client it answers only inside SteamAPI_RunCallbacks: every event and
// every answer to an API call waits in a queue until then, and calls made while
// answers are delivered are answered at the next pump. Knobs make it absent or make
// single calls fail; every interface call is written to a journal; and every breach
// of the client's rules by the program (a call result waiting for call 0, a callback
// registered twice or removed when it was not there, an answer that reaches an
// object of the wrong kind) is noted as a fault.
#include "platform/steam_events.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fakestore {

// Read when each call is made; the interfaces are found at SteamAPI_Init, so the
// first three take effect from there.
struct Knobs {
    bool running = true; // SteamAPI_Init succeeds
    bool hasUserStats = true;
    bool hasUtils = true;
    std::uint32_t appId = 4242;

    // The answer to RequestCurrentStats, when there is one.
    bool answersStatsRequest = true;
    std::uint64_t statsGameId = 0; // 0: this app's game id
    int statsResult = storeResultOk;

    bool onSteamDeck = false;
    bool keyboardShows = true;

    // Leaderboards, by board name. Every board exists unless it is missing.
    std::set<std::string> missingBoards;
    std::map<std::string, std::string> renamedBoards; // the name GetLeaderboardName gives
    std::set<std::string> failingSearchCalls;         // FindLeaderboard answers 0
    std::set<std::string> lostSearches;               // its answer comes with an I/O failure
    std::set<std::string> failingUploadCalls;         // UploadLeaderboardScore answers 0
    std::set<std::string> refusedUploads;             // its answer has no success flag
    std::set<std::string> lostUploads;                // its answer comes with an I/O failure
};

// What the store holds for the user. Only statistics and achievements listed here
// exist: the others cannot be read or set.
struct StoreContents {
    std::map<std::string, std::int32_t> stats;
    std::map<std::string, bool> achievements;
    std::map<std::string, std::int32_t> lastUploads; // by board
};

// A client that is not started, with the default knobs, an empty store, no queued
// answers, no registrations, an empty journal and no faults.
void reset();
Knobs& knobs();
StoreContents& store();
// The game id of knobs().appId, as the client reports it.
std::uint64_t gameId();

// Events, delivered at the next pump.
void postUserStatsReceived(std::uint64_t gameId, int result);
void postOverlayActivated(bool active);
void postTextInputDismissed();

// One line per interface call: its name and arguments, board handles given by the
// board's name ("SetStat gw_eaten 12", "UploadLeaderboardScore gw_soil 1 12340").
const std::vector<std::string>& journal();
// The journal's lines that start with the word, in order.
std::vector<std::string> calls(const std::string& word);
void clearJournal();

std::size_t queuedAnswers();
std::size_t registeredCallbacks();
std::size_t waitingCallResults();
const std::vector<std::string>& faults();

} // namespace fakestore
