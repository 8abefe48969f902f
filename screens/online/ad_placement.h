#pragma once
// Where an advertisement picture lies on the screen: as large as fits into 98 % of it,
// centred, and where each of its regions lands once scaled with it. Single precision
// throughout, so a region lands on the same pixel on every machine.
#include "online/ads/splash_ad_button.h"

struct AdPlacement {
    float scale = 0;
    float left = 0, top = 0, right = 0, bottom = 0;
};

// A region's button in screen pixels, relative to the picture's window.
struct AdRegionRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The screen's share the picture may fill, so a rim of the backdrop stays in view.
constexpr float kAdScreenShare = 0.98f;

// False for a picture or screen without area, which has no placement.
bool placeAd(float pictureWidth, float pictureHeight, float screenWidth, float screenHeight, AdPlacement& placed);
AdRegionRect placeRegion(const SplashAdButton& region, const AdPlacement& placed);
