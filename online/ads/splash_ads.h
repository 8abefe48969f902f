#pragma once
// Temporary stand-in for the advertisement feed: it fetches nothing.
#include "framework/core/singleton.h"

class SplashAds : public Singleton<SplashAds> {
public:
    void update() {}
};
