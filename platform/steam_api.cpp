#include "platform/steam_api.h"

bool SteamAPI_Init()
{
    return false;
}

void SteamAPI_RunCallbacks() {}

void SteamAPI_Shutdown() {}
