// The wrapper's life, the statistics, and the client's overlay and keyboard events.
#include "online/store/ostrel_steamworks.h"

#include "backend/kptk.h"
#include "framework/data/paths.h"
#include "platform/steam_api.h"
#include "platform/steam_interfaces.h"

#include <algorithm>
#include <climits>

namespace OGUI {

namespace {

const char* const cacheFileName = "ostrelsteamworks.xml";
const char* const eatenStat = "eaten";
const char* const catsEatenStat = "catseaten";

// A total never wraps round, however much is eaten or however absurd the store's value.
int saturatingSum(int a, int b)
{
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

} // namespace

OstrelSteamworks::OstrelSteamworks()
    : levels_(buildLevelLists()),
      scoreCache_(Paths::instance()->userFolder() + cacheFileName,
                  [this](const std::string& name) { return isBoard(name); }),
      statsReceived_(this, &OstrelSteamworks::onUserStatsReceived),
      overlayActivated_(this, &OstrelSteamworks::onOverlayActivated),
      textInputDismissed_(this, &OstrelSteamworks::onTextInputDismissed)
{
    if (StoreUtils* utils = storeUtils())
        ownGameId_ = utils->GetAppID();
    loadScoreCache();
}

// The members' own destructors detach the call results and unregister the callbacks
// first; the score cache is not saved here, so an upload still in flight is forgotten.
OstrelSteamworks::~OstrelSteamworks() = default;

void OstrelSteamworks::requestStats()
{
    if (StoreUserStats* stats = storeUserStats())
        stats->RequestCurrentStats();
}

void OstrelSteamworks::update()
{
    SteamAPI_RunCallbacks();
    advanceUploads();
}

void OstrelSteamworks::onUserStatsReceived(const UserStatsReceived_t& event)
{
    if (event.gameId == ownGameId_ && event.result == storeResultOk)
        statsReady_ = true;
    if (!statsReady_)
        return;
    readTotal(eatenStat, eatenTotal_, unsentEaten_);
    readTotal(catsEatenStat, catsEatenTotal_, unsentCatsEaten_);
    fetchAllAchievements();
}

// The store's value replaces the total, with what was eaten while the store could not
// be told added to it; the store is then told the sum.
void OstrelSteamworks::readTotal(const char* stat, int& total, int& unsent)
{
    int stored = 0;
    if (!getStat(prefix_ + stat, stored))
        return;
    total = saturatingSum(stored, unsent);
    if (unsent != 0 && setStat(prefix_ + stat, total))
        unsent = 0;
}

void OstrelSteamworks::addEaten(int count)
{
    addToTotal(eatenStat, count, eatenTotal_, unsentEaten_);
}

void OstrelSteamworks::addCatsEaten(int count)
{
    addToTotal(catsEatenStat, count, catsEatenTotal_, unsentCatsEaten_);
}

void OstrelSteamworks::addToTotal(const char* stat, int count, int& total, int& unsent)
{
    if (count < 0) {
        KPTK::logText("Store: %d %s cannot be eaten; nothing added", count, stat);
        return;
    }
    total = saturatingSum(total, count);
    if (!setStat(prefix_ + stat, total))
        unsent = saturatingSum(unsent, count);
}

bool OstrelSteamworks::getStat(const std::string& stat, int& destination)
{
    StoreUserStats* stats = storeUserStats();
    if (!statsReady_ || !stats)
        return false;
    std::int32_t value = 0;
    if (!stats->GetStat(stat.c_str(), &value))
        return false;
    destination = value;
    return true;
}

bool OstrelSteamworks::setStat(const std::string& stat, int value)
{
    StoreUserStats* stats = storeUserStats();
    return statsReady_ && stats && stats->SetStat(stat.c_str(), value);
}

void OstrelSteamworks::onOverlayActivated(const GameOverlayActivated_t& event)
{
    overlayActive_ = event.active != 0;
}

void OstrelSteamworks::showTextInput(int x, int y, int width, int height)
{
    StoreUtils* utils = storeUtils();
    if (textInputShown_ || !utils || !utils->IsSteamRunningOnSteamDeck())
        return;
    if (utils->ShowFloatingGamepadTextInput(StoreUtils::singleLine, x, y, width, height))
        textInputShown_ = true;
}

void OstrelSteamworks::onTextInputDismissed(const FloatingGamepadTextInputDismissed_t&)
{
    textInputShown_ = false;
}

} // namespace OGUI
