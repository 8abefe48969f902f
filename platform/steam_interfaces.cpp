/*
 * Finds the store client's two interfaces through one shared context and hands out the pointers
 * cached there, which may be null.
 */
#include "platform/steam_interfaces.h"

#include "platform/steam_api.h"

namespace {

// The utilities belong to no user.
constexpr StoreUser noUser = 0;

void findInterfaces(StoreContext* context)
{
    context->userStats = static_cast<StoreUserStats*>(
        SteamInternal_FindOrCreateUserInterface(SteamAPI_GetHSteamUser(), storeUserStatsVersion));
    context->utils = static_cast<StoreUtils*>(SteamInternal_FindOrCreateUserInterface(noUser, storeUtilsVersion));
}

StoreContext* gameContext()
{
    // Static, so both getters share it; it starts at session 0, meaning nothing has been found
    // yet.
    static StoreContext context{&findInterfaces};
    return SteamInternal_ContextInit(&context);
}

} // namespace

StoreUserStats* storeUserStats()
{
    return gameContext()->userStats;
}

StoreUtils* storeUtils()
{
    return gameContext()->utils;
}
