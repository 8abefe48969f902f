#pragma once
// The store client's entry points. Linux builds ship without the client, so these
// answer as the client does when it is not running.

bool SteamAPI_Init();
void SteamAPI_RunCallbacks();
void SteamAPI_Shutdown();
