// The absent store client: what the game meets when no client runs. Nothing is ever
// found, registered or delivered. Every entry point of steam_api.h is here, and only
// those, so that a test program can link another client in place of this one whole.
#include "platform/steam_api.h"

namespace {

// The absent client never starts or stops, so its one session never ends.
constexpr std::uint32_t absentSession = 1;

} // namespace

bool SteamAPI_Init()
{
    return false;
}

void SteamAPI_RunCallbacks()
{
}

void SteamAPI_Shutdown()
{
}

void SteamAPI_RegisterCallback(StoreCallbackBase*)
{
}

void SteamAPI_UnregisterCallback(StoreCallbackBase*)
{
}

void SteamAPI_RegisterCallResult(StoreCallbackBase*, StoreApiCall)
{
}

void SteamAPI_UnregisterCallResult(StoreCallbackBase*, StoreApiCall)
{
}

StoreUser SteamAPI_GetHSteamUser()
{
    return 0;
}

void* SteamInternal_FindOrCreateUserInterface(StoreUser, const char*)
{
    return nullptr;
}

StoreContext* SteamInternal_ContextInit(StoreContext* context)
{
    if (context->session != absentSession) {
        context->session = absentSession;
        context->userStats = nullptr;
        context->utils = nullptr;
        if (context->find)
            context->find(context);
    }
    return context;
}
