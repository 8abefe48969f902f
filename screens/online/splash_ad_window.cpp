#include "screens/online/splash_ad_window.h"

#include "online/ads/splash_ads.h"
#include "screens/screen_names.h"

SplashAdWindow::SplashAdWindow() : PlaceholderScreen(screen_names::kSplashAd, "splashadtitle", screen_names::kMainMenu)
{
}

// The notice shows no picture and offers no regions.
void SplashAdWindow::layoutAd()
{
}

void SplashAdWindow::onTransitionFinished(bool visibleAtEnd)
{
    PlaceholderScreen::onTransitionFinished(visibleAtEnd);
    if (!visibleAtEnd && SplashAds::exists())
        SplashAds::instance()->releaseAd();
}
