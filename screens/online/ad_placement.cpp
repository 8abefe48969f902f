/*
 * Fits a picture to the screen and carries rectangles given in the picture's own pixels through
 * the same scale and offset, so placeRegion needs an AdPlacement that placeAd has filled.
 */
#include "screens/online/ad_placement.h"

#include <cmath>

namespace {

constexpr float kHalf = 0.5f;

int roundHalfUp(float value)
{
    // Halves go up for negative values too: -2.5 gives -2, where std::round would give -3.
    return static_cast<int>(std::floor(value + kHalf));
}

} // namespace

bool placeAd(float pictureWidth, float pictureHeight, float screenWidth, float screenHeight, AdPlacement& placed)
{
    // Negating the whole test makes a NaN size fail as well.
    if (!(pictureWidth >= 1 && pictureHeight >= 1 && screenWidth >= 1 && screenHeight >= 1))
        return false;
    // The side that is relatively longer than the screen's decides the scale.
    const bool taller = pictureHeight / pictureWidth > screenHeight / screenWidth;
    // An 800 x 600 picture on 1920 x 1080 is taller (0.75 against 0.5625): scale 1080 / 600 * 0.98
    // = 1.764, left 254.4, top 10.8.
    placed.scale = (taller ? screenHeight / pictureHeight : screenWidth / pictureWidth) * kAdScreenShare;
    placed.left = (screenWidth - placed.scale * pictureWidth) * kHalf;
    placed.top = (screenHeight - placed.scale * pictureHeight) * kHalf;
    placed.right = placed.left + placed.scale * pictureWidth;
    placed.bottom = placed.top + placed.scale * pictureHeight;
    return true;
}

AdRegionRect placeRegion(const SplashAdButton& region, const AdPlacement& placed)
{
    const float s = placed.scale;
    const float x = static_cast<float>(region.x1) * s + placed.left;
    const float y = static_cast<float>(region.y1) * s + placed.top;
    const float width = (static_cast<float>(region.x2) * s + placed.left) - x;
    const float height = (static_cast<float>(region.y2) * s + placed.top) - y;
    return {roundHalfUp(x), roundHalfUp(y), roundHalfUp(width), roundHalfUp(height)};
}
