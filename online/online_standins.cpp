/*
 * Each update delivers the Steam callbacks waiting at that moment.
 */
#include "online/online_standins.h"

#include "platform/steam_api.h"

namespace OGUI {

void OstrelSteamworks::update()
{
    SteamAPI_RunCallbacks();
}

} // namespace OGUI
