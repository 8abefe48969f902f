// The fake client's entry points, its queue of answers and its registrations.
#include "tests/online/store/fake_client/fake_store_state.h"

#include <algorithm>
#include <cstring>

namespace fakestore {

namespace {

// The user that the started client is signed in as.
constexpr StoreUser signedInUser = 1;

// Reads the id from the type that the payload holds at the moment, so an answer and its id cannot
// disagree. The decay is needed because the deduced type is a reference, which has no members to
// name.
StoreCallbackId kindOf(const Payload& payload)
{
    return std::visit([](const auto& answer) { return std::decay_t<decltype(answer)>::callbackId; }, payload);
}

// The pointer leads into the payload itself and is good only as long as the answer lives. The
// return type is spelled out because the visitor must return the same type for every alternative.
const void* dataOf(const Payload& payload)
{
    return std::visit([](const auto& answer) -> const void* { return &answer; }, payload);
}

bool isRegistered(StoreCallbackBase* callback)
{
    const auto& callbacks = state().callbacks;
    return std::find(callbacks.begin(), callbacks.end(), callback) != callbacks.end();
}

// A callback removed by an earlier one while the event is handed round hears nothing.
void broadcast(const Answer& answer)
{
    // A copy, because a callback may register or remove others while it runs, which would upset a
    // loop over the live list.
    const std::vector<StoreCallbackBase*> listening = state().callbacks;
    for (StoreCallbackBase* callback : listening) {
        // The registration is checked first, since a callback that was removed may no longer exist
        // and must not be asked for its id.
        if (isRegistered(callback) && callback->callbackId() == kindOf(answer.payload))
            callback->run(dataOf(answer.payload), false);
    }
}

// An answer whose call nobody waits for any more is dropped, as the client drops it.
void answerCall(const Answer& answer)
{
    auto& waiting = state().callResults;
    const auto found = waiting.find(answer.call);
    if (found == waiting.end())
        return;
    StoreCallbackBase* result = found->second;
    // The entry goes before the result runs, so its handler can wait for a new call without that
    // being erased afterwards.
    waiting.erase(found);
    // Passing the data on would make the result read it as another type, so a fault is recorded
    // instead. The call is over all the same, as its entry is already gone.
    if (result->callbackId() != kindOf(answer.payload)) {
        state().fault("the answer to call " + std::to_string(answer.call) + " reached a call result of another kind");
        return;
    }
    result->run(dataOf(answer.payload), answer.ioFailure);
}

// Call 0 marks an event for every listener, and it waits in the queue until the next
// SteamAPI_RunCallbacks.
void post(Payload payload)
{
    state().queue.push_back(Answer{0, false, std::move(payload)});
}

} // namespace

// One state for the whole process, made on first use, which both the test controls and the
// client's entry points work on.
ClientState& state()
{
    static ClientState client;
    return client;
}

StoreBoardHandle ClientState::handleOf(const std::string& board)
{
    const auto found = boardHandles.find(board);
    if (found != boardHandles.end())
        return found->second;
    // Handles count from 1 in the order in which boards are first asked for, so the third board
    // gets 3 and 0 is never given out. This stays unique because single boards are not removed.
    const StoreBoardHandle handle = boardHandles.size() + 1;
    boardHandles[board] = handle;
    return handle;
}

// Searches by value, as the map is keyed by name. A handle that was never given out yields an
// empty name.
std::string ClientState::boardOf(StoreBoardHandle handle) const
{
    for (const auto& [board, known] : boardHandles) {
        if (known == handle)
            return board;
    }
    return "";
}

void reset()
{
    // The session number has to outlive the wipe and move on. If it began again, a context filled
    // before the reset could match it and keep its old interfaces.
    const std::uint32_t session = state().session;
    state() = ClientState();
    state().session = session + 1;
}

Knobs& knobs()
{
    return state().knobs;
}

StoreContents& store()
{
    return state().store;
}

std::uint64_t gameId()
{
    return knobs().appId;
}

// The game id is a parameter so that a test can also post statistics meant for another game.
void postUserStatsReceived(std::uint64_t gameId, int result)
{
    UserStatsReceived_t event;
    event.gameId = gameId;
    event.result = result;
    post(event);
}

void postOverlayActivated(bool active)
{
    GameOverlayActivated_t event;
    event.active = active ? 1 : 0;
    post(event);
}

void postTextInputDismissed()
{
    post(FloatingGamepadTextInputDismissed_t{});
}

const std::vector<std::string>& journal()
{
    return state().journal;
}

std::vector<std::string> calls(const std::string& word)
{
    std::vector<std::string> found;
    for (const std::string& line : state().journal) {
        // A line matches if it is the word alone or the word and a space at its start. "SetStat"
        // thus finds "SetStat gw_eaten" but not a longer call name that begins the same way.
        if (line == word || line.rfind(word + " ", 0) == 0)
            found.push_back(line);
    }
    return found;
}

void clearJournal()
{
    state().journal.clear();
}

std::size_t queuedAnswers()
{
    return state().queue.size();
}

std::size_t registeredCallbacks()
{
    return state().callbacks.size();
}

std::size_t waitingCallResults()
{
    return state().callResults.size();
}

const std::vector<std::string>& faults()
{
    return state().faults;
}

} // namespace fakestore

using fakestore::state;

// A refused start changes nothing. A successful one opens a new session, so contexts look up their
// interfaces again.
bool SteamAPI_Init()
{
    if (!state().knobs.running)
        return false;
    state().started = true;
    ++state().session;
    return true;
}

// Only what was queued when the pump began is delivered now.
void SteamAPI_RunCallbacks()
{
    if (!state().started)
        return;
    std::deque<fakestore::Answer> due;
    // Handlers may post new answers while this loop runs. They go into the emptied queue and wait
    // for the next pump, so the loop always ends and its own deque is not changed.
    due.swap(state().queue);
    for (const fakestore::Answer& answer : due) {
        if (answer.call == 0)
            fakestore::broadcast(answer);
        else
            fakestore::answerCall(answer);
    }
}

// Undelivered answers are lost, but registrations stay until their owners remove them. The new
// session number makes contexts drop the interfaces they hold.
void SteamAPI_Shutdown()
{
    state().started = false;
    state().queue.clear();
    ++state().session;
}

void SteamAPI_RegisterCallback(StoreCallbackBase* callback)
{
    // Registered twice, a callback would get each event twice, so the second attempt is recorded
    // and ignored.
    if (fakestore::isRegistered(callback)) {
        state().fault("a callback was registered twice");
        return;
    }
    state().callbacks.push_back(callback);
}

void SteamAPI_UnregisterCallback(StoreCallbackBase* callback)
{
    auto& callbacks = state().callbacks;
    const auto found = std::find(callbacks.begin(), callbacks.end(), callback);
    if (found == callbacks.end()) {
        state().fault("a callback that was not registered was removed");
        return;
    }
    callbacks.erase(found);
}

void SteamAPI_RegisterCallResult(StoreCallbackBase* result, StoreApiCall call)
{
    // Call 0 is what marks a broadcast in the queue, so a result waiting for it could never be
    // answered.
    if (call == 0) {
        state().fault("a call result waits for call 0");
        return;
    }
    state().callResults[call] = result;
}

void SteamAPI_UnregisterCallResult(StoreCallbackBase* result, StoreApiCall call)
{
    auto& waiting = state().callResults;
    const auto found = waiting.find(call);
    // The call and the object must both match, so one result cannot end the wait of another.
    if (found == waiting.end() || found->second != result) {
        state().fault("a call result stopped waiting for a call it did not wait for");
        return;
    }
    waiting.erase(found);
}

// User 0 means that nobody is signed in, and the lookup of the statistics interface then gives
// null.
StoreUser SteamAPI_GetHSteamUser()
{
    return state().started ? fakestore::signedInUser : 0;
}

void* SteamInternal_FindOrCreateUserInterface(StoreUser user, const char* version)
{
    if (!state().started || !version)
        return nullptr;
    // The statistics belong to a user, so they need the signed-in one, while the utilities are
    // given for whatever user is passed.
    if (std::strcmp(version, storeUserStatsVersion) == 0)
        return user == fakestore::signedInUser ? fakestore::fakeUserStats() : nullptr;
    if (std::strcmp(version, storeUtilsVersion) == 0)
        return fakestore::fakeUtils();
    return nullptr;
}

StoreContext* SteamInternal_ContextInit(StoreContext* context)
{
    // The lookup runs once per session. After a start, a shutdown or a reset the numbers differ,
    // and the context is filled anew.
    if (context->session != state().session) {
        context->session = state().session;
        // Both pointers are cleared before the lookup, so if it finds nothing, or there is no find
        // function, the context holds null and not an interface of an earlier session.
        context->userStats = nullptr;
        context->utils = nullptr;
        if (context->find)
            context->find(context);
    }
    return context;
}
