/*
 * Takes an advertisement from the list request to the finished picture as a chain of states. The
 * constructor loads the record of what was shown and starts the list request only with a usable
 * address and from the second counted run on. After that update() has to be called repeatedly: it
 * polls the request that belongs to the current state and moves on, or ends in Failed. From Ready,
 * markShown() records the name, and releaseAd() gives up the picture.
 */
#include "online/ads/splash_ads.h"

#include "backend/kptk.h"
#include "framework/data/paths.h"
#include "gameplay/settings/options.h"
#include "online/web/loopback_http.h"
#include "online/web/url_policy.h"

#include <utility>

// The splash server is chosen when the game is built (an https address ending in
// "/"); a build that names none shows no advertisements and never fetches anything.
#ifndef GLOM_SPLASH_BASE_URL
#define GLOM_SPLASH_BASE_URL ""
#endif

// A test program that serves advertisements on 127.0.0.1 names its server here, at
// run time; the game defines none, so this weak reference stays null there.
extern "C" const char* glomSplashLoopbackBaseUrl() __attribute__((weak));

namespace {

bool isUsableBaseUrl(const std::string& url)
{
    // File names are appended directly to the address, hence the required slash. The test for
    // empty must come first, since back() needs a character.
    return !url.empty() && url.back() == '/' && checkFetchUrl(url, loopbackHttpAllowed()).allowed;
}

} // namespace

std::string SplashAds::buildBaseUrl()
{
    // The function's own address is tested before the call, as it is null where no program defines
    // it. A null or empty answer falls through to the built-in address.
    if (glomSplashLoopbackBaseUrl != nullptr && loopbackHttpAllowed()) {
        const char* loopback = glomSplashLoopbackBaseUrl();
        if (loopback && *loopback)
            return loopback;
    }
    return GLOM_SPLASH_BASE_URL;
}

SplashAds::SplashAds() : SplashAds(buildBaseUrl())
{
}

SplashAds::SplashAds(std::string baseUrl)
    : baseUrl_(std::move(baseUrl)), shownStatePath_(Paths::instance()->userFolder() + "splashads.xml")
{
    // Read even when advertisements are off, because mergeShownRecords() can still add to the
    // records and save them.
    loadShownState();
    if (baseUrl_.empty())
        return;
    if (!isUsableBaseUrl(baseUrl_)) {
        KPTK::logText("Splash advertisements are off: the server address is not an https address ending in /");
        return;
    }
    // The settings have already counted this start, so the very first run has 1 here and fetches
    // nothing.
    if (Options::instance()->getNumRuns() > 1)
        startListRequest();
}

SplashAds::~SplashAds() = default;

void SplashAds::startListRequest()
{
    request_ = std::make_unique<WebRequest>();
    request_->start(baseUrl_ + listFileName_, WebRequest::Text, kMaxListBytes);
    // Set last: updateList() uses the request without a null test and relies on this state to mean
    // that one exists.
    state_ = FetchingList;
}

void SplashAds::update()
{
    // One step for each call: when the list leads on to a picture, that request is first polled by
    // the next update().
    if (state_ == FetchingList)
        updateList();
    else if (state_ == FetchingPicture)
        updatePicture();
}

void SplashAds::updateList()
{
    switch (request_->status()) {
    case WebRequestStatus::Failed:
        state_ = Failed;
        break;
    case WebRequestStatus::Done:
        parseSplashList(request_->getText());
        break;
    case WebRequestStatus::Pending:
        break;
    }
}

void SplashAds::updatePicture()
{
    switch (request_->status()) {
    case WebRequestStatus::Failed:
        state_ = Failed;
        break;
    case WebRequestStatus::Done:
        if (picture_.build(request_->takeData(), currentName_)) {
            // Comes after the picture is built and before Ready is set, so whoever waits for Ready
            // finds the regions already fitted.
            fitRegionsToPicture();
            state_ = Ready;
        } else {
            state_ = Failed;
        }
        break;
    case WebRequestStatus::Pending:
        break;
    }
}

void SplashAds::markShown()
{
    // Leaving Ready makes a repeated call do nothing, so one showing is recorded and written once.
    if (state_ != Ready)
        return;
    state_ = Shown;
    shown_.markShown(currentName_);
    saveShownState();
}

void SplashAds::releaseAd()
{
    picture_.release();
    // Set whatever the state was, so update() no longer polls a request that was still running.
    state_ = Done;
}

const SplashAdButton* SplashAds::getButton(int index) const
{
    if (index < 0 || index >= getButtonCount())
        return nullptr;
    // The pointer leads into the region list itself and must not be kept across a change to that
    // list.
    return &regions_[static_cast<size_t>(index)];
}

void SplashAds::loadShownState()
{
    shown_.load(shownStatePath_);
}

void SplashAds::saveShownState()
{
    shown_.save(shownStatePath_);
}

void SplashAds::mergeShownRecords(const std::vector<std::string>& names)
{
    shown_.passOver(names);
    // Written at once and in any state, so the merged names do not depend on an advertisement
    // being shown in this run.
    saveShownState();
}
