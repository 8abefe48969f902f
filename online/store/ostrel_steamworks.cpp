#include "online/store/ostrel_steamworks.h"

#include "platform/steam_api.h"

namespace OGUI {

void OstrelSteamworks::update()
{
    SteamAPI_RunCallbacks();
}

} // namespace OGUI
