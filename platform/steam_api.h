#pragma once
// The store client's entry points, as the game calls them. Linux builds ship without
// the client, so the program links the absent client (steam_api.cpp), which answers
// as the client does when it is not running: no interface is found, no callback ever
// comes, and every call is harmless. The store tests link a fake client instead.
//
// Answers reach the program only inside SteamAPI_RunCallbacks, on the thread that
// calls it: an event goes to every callback registered for its kind, the answer to an
// API call to the one call result registered for that call, which is then no longer
// registered.
#include "platform/steam_events.h"

#include <cstdint>

class StoreUserStats;
class StoreUtils;

// Names the user whose interfaces are asked for; 0 when there is none.
using StoreUser = std::int32_t;

// What the client calls back: a callback (every event of one kind) or a call result
// (the answer to one API call). See steam_callbacks.h for the typed ones.
class StoreCallbackBase {
public:
    StoreCallbackId callbackId() const { return id_; }
    // data points at the event or result of the kind callbackId names; ioFailure is
    // set when the answer to an API call was lost on its way.
    virtual void run(const void* data, bool ioFailure) = 0;

protected:
    explicit StoreCallbackBase(StoreCallbackId id) : id_(id) {}
    ~StoreCallbackBase() = default;

private:
    StoreCallbackId id_;
};

// The interfaces one part of the program uses, found once per client session:
// SteamInternal_ContextInit calls find the first time and again whenever the client
// was started or shut down since, so a cached interface never outlives the client.
struct StoreContext {
    void (*find)(StoreContext* context) = nullptr;
    std::uint32_t session = 0; // the session the interfaces were found in; 0 for none
    StoreUserStats* userStats = nullptr;
    StoreUtils* utils = nullptr;
};

// Version strings of the two interfaces the game uses.
constexpr const char* storeUserStatsVersion = "STEAMUSERSTATS_INTERFACE_VERSION012";
constexpr const char* storeUtilsVersion = "SteamUtils010";

// False when no client runs.
bool SteamAPI_Init();
void SteamAPI_RunCallbacks();
void SteamAPI_Shutdown();

void SteamAPI_RegisterCallback(StoreCallbackBase* callback);
void SteamAPI_UnregisterCallback(StoreCallbackBase* callback);
// call is never 0: a call that failed at once has no answer to wait for.
void SteamAPI_RegisterCallResult(StoreCallbackBase* result, StoreApiCall call);
void SteamAPI_UnregisterCallResult(StoreCallbackBase* result, StoreApiCall call);

StoreUser SteamAPI_GetHSteamUser();
// The interface of that version for that user, or null.
void* SteamInternal_FindOrCreateUserInterface(StoreUser user, const char* version);
// The context, its interfaces found for the current session.
StoreContext* SteamInternal_ContextInit(StoreContext* context);
