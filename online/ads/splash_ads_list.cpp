// Reading "splash_release.xml": which advertisement this run shows, and its regions.
#include "online/ads/splash_ads.h"

#include "backend/kptk.h"
#include "framework/data/xml_document.h"
#include "online/ads/splash_addresses.h"

#include <algorithm>

// Walks the list once. The first advertisement that both suits this client and is due goes to
// choose, which moves the state on to FetchingPicture or Failed. The names gathered in passedOver
// go to mergeShownRecords at the end. An entry that does not suit the client leaves no trace if it
// stands before the choice.
void SplashAds::parseSplashList(const std::string& text)
{
    std::vector<std::string> passedOver;
    bool chosen = false;
    XmlDocument document;
    // A text over the limit is never parsed, so the lookup below works on an empty document.
    if (text.size() <= kMaxListBytes)
        document.parse(text);
    XmlElement splashes = document.firstChild("splashes");
    if (!splashes.isValid())
        KPTK::logText("Splash advertisements: the list holds no \"splashes\" element");
    int visited = 0;
    // nextChild remembers its place in the parent, so each call gives the following entry. Without
    // a "splashes" element the loop starts on an invalid element and its body never runs.
    for (XmlElement splash = splashes.isValid() ? splashes.nextChild("splash") : XmlElement(); splash.isValid();
         splash = splashes.nextChild("splash")) {
        // Counted before any test, so unsuitable and overlong entries use up the allowance too:
        // the 65th entry ends the reading even if none was chosen.
        if (++visited > kMaxAdverts) {
            KPTK::logText("Splash advertisements: only the first %d of the list are read", kMaxAdverts);
            break;
        }
        std::string name;
        splash.getString("splashname", name);
        if (name.size() > SplashShownState::kMaxNameLength) {
            KPTK::logText("Splash advertisements: one with a name longer than %zu characters is passed over",
                          SplashShownState::kMaxNameLength);
            continue;
        }
        // The walk goes on after the choice only to gather names; these later entries are not
        // matched against the client.
        if (chosen) {
            passedOver.push_back(name);
            continue;
        }
        if (!suitsThisClient(splash))
            continue;
        // Starting values for an entry that states neither number. With 1 and 1 an advertisement
        // appears once: its record then has timesshown 1, and 1 < 1 fails in isDue.
        int showTimes = 1;
        int showFrequency = 1;
        splash.getInt("showtimes", showTimes);
        splash.getInt("showfrequency", showFrequency);
        if (isDue(name, showTimes, showFrequency)) {
            choose(splash, name);
            chosen = true;
        } else {
            passedOver.push_back(name);
        }
    }
    // After a choice the state is already set by choose and must not be overwritten here.
    if (!chosen)
        state_ = Done;
    // One name may stand in the list several times. The chosen one must not also count as passed
    // over, or its record would age in the very run that picked it.
    passedOver.erase(std::remove(passedOver.begin(), passedOver.end(), currentName_), passedOver.end());
    mergeShownRecords(passedOver);
}

// "showonlywhen" needs every kind it names to match, so a kind left out counts as true;
// "dontshowwhen" rejects on a single match, so a kind left out counts as false. For example, a
// "showonlywhen" with just os "linux" passes a linux client whatever its store, and a
// "dontshowwhen" with device "desktop" still rejects it on a desktop.
bool SplashAds::suitsThisClient(XmlElement& splash)
{
    const XmlElement onlyWhen = splash.firstChild("showonlywhen");
    if (onlyWhen.isValid() &&
        !(matchGame(onlyWhen, true) && matchOs(onlyWhen, true) && matchDevice(onlyWhen, true) &&
          matchVersion(onlyWhen, true) && matchInternet(onlyWhen, true) && matchStore(onlyWhen, true)))
        return false;
    const XmlElement dontWhen = splash.firstChild("dontshowwhen");
    return !(dontWhen.isValid() &&
             (matchGame(dontWhen, false) || matchOs(dontWhen, false) || matchDevice(dontWhen, false) ||
              matchVersion(dontWhen, false) || matchInternet(dontWhen, false) || matchStore(dontWhen, false)));
}

// A name without a record is due at once. With showTimes 3 and showFrequency 2, a record of 1
// showing and 1 run has to wait; the next run finds 2 runs and shows it, and after 3 showings it
// is never due again.
bool SplashAds::isDue(const std::string& name, int showTimes, int showFrequency) const
{
    const SplashShownRecord* record = shown_.find(name);
    return !record || (record->timesshown < showTimes && record->runssincelastshown >= showFrequency);
}

// The chosen advertisement's picture is fetched only from a path that stays under the
// splash server's folder and names one of the known picture formats.
void SplashAds::choose(XmlElement& splash, const std::string& name)
{
    // Set before anything can be refused: readRegions logs this name, and parseSplashList takes it
    // out of the passed-over names even when the picture is refused.
    currentName_ = name;
    splash.getString("url", pictureUrl_);
    // The coordinates are kept as the list gives them, since the picture's size is not known yet;
    // fitRegionsToPicture trims them.
    readRegions(splash.firstChild("buttons"));
    if (!isAcceptablePicturePath(pictureUrl_)) {
        KPTK::logText("Splash advertisement %s: its picture path is refused", name.c_str());
        state_ = Failed;
        return;
    }
    if (pictureTypeFromName(pictureUrl_) < 0) {
        KPTK::logText("Splash advertisement %s: its picture is of no known type", name.c_str());
        state_ = Failed;
        return;
    }
    // The new request replaces, and so destroys, whichever one request_ held before.
    request_ = std::make_unique<WebRequest>();
    request_->start(baseUrl_ + pictureUrl_, WebRequest::Binary, kMaxPictureBytes);
    state_ = FetchingPicture;
}

void SplashAds::readRegions(XmlElement buttons)
{
    regions_.clear();
    if (!buttons.isValid())
        return;
    for (XmlElement button = buttons.nextChild("button"); button.isValid(); button = buttons.nextChild("button")) {
        // Only regions that were kept count toward the limit; dropped ones do not.
        if (static_cast<int>(regions_.size()) == kMaxRegions) {
            KPTK::logText("Splash advertisement %s: only its first %d regions are read", currentName_.c_str(),
                          kMaxRegions);
            break;
        }
        SplashAdButton region;
        button.getInt("x1", region.x1);
        button.getInt("y1", region.y1);
        button.getInt("x2", region.x2);
        button.getInt("y2", region.y2);
        std::string action;
        button.getString("action", action);
        // Any action other than "url", a missing one included, makes a region that continues.
        region.continues = action != "url";
        button.getString("url", region.url);
        // Cleared for continuing regions as well, so no region stores a refused link. Those are
        // kept without one, while a link region left empty is dropped below.
        if (!isAcceptableLink(region.url))
            region.url.clear();
        if (!region.continues && region.url.empty()) {
            KPTK::logText("Splash advertisement %s: a region with a refused link is dropped", currentName_.c_str());
            continue;
        }
        regions_.push_back(region);
    }
}

// Regions lie on the picture, and a region of no area is none.
void SplashAds::fitRegionsToPicture()
{
    // Needs the built picture: without one both sides are 0, and every region would be clamped to
    // nothing and dropped.
    const int width = picture_.width();
    const int height = picture_.height();
    for (SplashAdButton& region : regions_) {
        // On a picture 800 wide, x from 700 to 900 becomes 700 to 800, while 850 to 900 becomes
        // 800 to 800 and is dropped as empty.
        region.x1 = std::clamp(region.x1, 0, width);
        region.x2 = std::clamp(region.x2, 0, width);
        region.y1 = std::clamp(region.y1, 0, height);
        region.y2 = std::clamp(region.y2, 0, height);
    }
    // Corners given in reverse order count as empty too; they are not swapped.
    const auto empty = [](const SplashAdButton& region) { return region.x1 >= region.x2 || region.y1 >= region.y2; };
    const auto dropped = std::count_if(regions_.begin(), regions_.end(), empty);
    if (dropped > 0)
        KPTK::logText("Splash advertisement %s: %d regions without area are dropped", currentName_.c_str(),
                      static_cast<int>(dropped));
    regions_.erase(std::remove_if(regions_.begin(), regions_.end(), empty), regions_.end());
}

// The fallback answers only when the kind is absent. Once the kind is named, one of its values
// must equal the client's exactly, case included, or the answer is false.
bool SplashAds::matchCondition(XmlElement condition, const char* kind, const std::string& clientValue, bool fallback)
{
    if (!condition.firstChild(kind).isValid())
        return fallback;
    // Starts the walk from the first value, wherever an earlier one on this element stopped.
    condition.resetChildIteration();
    for (XmlElement value = condition.nextChild(kind); value.isValid(); value = condition.nextChild(kind)) {
        if (value.getText() == clientValue)
            return true;
    }
    return false;
}

// This matcher and those below differ only in the element name and the client value they hand to
// matchCondition.
bool SplashAds::matchGame(const XmlElement& condition, bool fallback)
{
    return matchCondition(condition, "game", clientGame_, fallback);
}

bool SplashAds::matchOs(const XmlElement& condition, bool fallback)
{
    return matchCondition(condition, "os", clientOs_, fallback);
}

bool SplashAds::matchDevice(const XmlElement& condition, bool fallback)
{
    return matchCondition(condition, "device", clientDevice_, fallback);
}

bool SplashAds::matchVersion(const XmlElement& condition, bool fallback)
{
    return matchCondition(condition, "version", clientVersion_, fallback);
}

// clientInternet_ starts as "unknown", so while it stays so a "showonlywhen" naming only other
// values rejects the advertisement.
bool SplashAds::matchInternet(const XmlElement& condition, bool fallback)
{
    return matchCondition(condition, "internet", clientInternet_, fallback);
}

bool SplashAds::matchStore(const XmlElement& condition, bool fallback)
{
    return matchCondition(condition, "store", clientStore_, fallback);
}
