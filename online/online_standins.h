#pragma once
// Temporary stand-ins for the online services the application's life cycle calls:
// the Steam wrapper, the splash advertisements and the web requests. They do
// nothing, as the real ones do when Steam and the network are absent.
#include "framework/core/singleton.h"

namespace OGUI {

class OstrelSteamworks {
public:
    void requestStats() {}
    void update();
    bool isTextInputShown() const { return false; }
    void showTextInput(int x, int y, int width, int height) {}
};

} // namespace OGUI

class SplashAds : public Singleton<SplashAds> {
public:
    void update() {}
};

class HttpRequests : public Singleton<HttpRequests> {
public:
    void update() {}
};
