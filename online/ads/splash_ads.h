#pragma once
// The splash-advertisement feed. From the second run on it fetches the list of
// advertisements from the splash server, picks the first that suits this client and
// is due, fetches its picture and makes it a texture for the advertisement window.
// "splashads.xml" in the user folder counts how often, and how many runs ago, each
// advertisement was shown.
//
// The server's base address is a setting of the build; a build without one fetches
// nothing at all. Everything the list names comes from the network and is checked
// before use: its size, its counts, the picture's path and size, the regions and
// their links.
#include "framework/core/singleton.h"
#include "online/ads/splash_ad_button.h"
#include "online/ads/splash_picture.h"
#include "online/ads/splash_shown_state.h"
#include "online/web/web_request.h"

#include <memory>
#include <string>
#include <vector>

class KGraphicSDL;
class XmlElement;

class SplashAds : public Singleton<SplashAds> {
public:
    enum State { Idle = 0, FetchingList = 1, FetchingPicture = 2, Ready = 3, Shown = 4, Done = 6, Failed = 7 };

    static constexpr size_t kMaxListBytes = 256 * 1024;
    static constexpr size_t kMaxPictureBytes = 8 * 1024 * 1024;
    static constexpr int kMaxAdverts = 64;
    static constexpr int kMaxRegions = 32;

    // The build's splash server: empty unless the build names one.
    static std::string buildBaseUrl();

    SplashAds();
    // A feed on another server, for the tests' own.
    explicit SplashAds(std::string baseUrl);
    ~SplashAds();

    void update();

    bool isReady() const { return state_ == Ready; }
    bool isDisabled() const { return disabled_; }
    // The window has opened with the picture.
    void markShown();
    // The window has finished hiding.
    void releaseAd();

    KGraphicSDL* getPicture() const { return picture_.graphic(); }
    int getButtonCount() const { return static_cast<int>(regions_.size()); }
    // Null when the index is out of range.
    const SplashAdButton* getButton(int index) const;

    int getState() const { return state_; }
    const std::string& getCurrentName() const { return currentName_; }
    const std::vector<SplashShownRecord>& getShownRecords() const { return shown_.records(); }

private:
    void startListRequest();
    void updateList();
    void updatePicture();

    void loadShownState();
    void saveShownState();
    void parseSplashList(const std::string& text);
    bool suitsThisClient(XmlElement& splash);
    bool isDue(const std::string& name, int showTimes, int showFrequency) const;
    void choose(XmlElement& splash, const std::string& name);
    void readRegions(XmlElement buttons);
    void fitRegionsToPicture();
    void mergeShownRecords(const std::vector<std::string>& names);

    bool matchCondition(XmlElement condition, const char* kind, const std::string& clientValue, bool fallback);
    bool matchGame(const XmlElement& condition, bool fallback);
    bool matchOs(const XmlElement& condition, bool fallback);
    bool matchDevice(const XmlElement& condition, bool fallback);
    bool matchVersion(const XmlElement& condition, bool fallback);
    bool matchInternet(const XmlElement& condition, bool fallback);
    bool matchStore(const XmlElement& condition, bool fallback);

    bool disabled_ = false;
    std::string clientGame_ = "glomworld";
    std::string clientOs_ = "linux";
    std::string clientDevice_ = "desktop";
    std::string clientVersion_ = "full";
    std::string clientInternet_ = "unknown";
    std::string clientStore_ = "steam";
    std::string baseUrl_;
    std::string listFileName_ = "splash_release.xml";
    std::string shownStatePath_;
    int state_ = Idle;
    std::unique_ptr<WebRequest> request_;
    std::string pictureUrl_;
    SplashPicture picture_;
    std::string currentName_;
    std::vector<SplashAdButton> regions_;
    SplashShownState shown_;
};
