#pragma once
// The advertisement the feed has ready, over a black backdrop: the picture as large as
// fits, and an invisible button over each of its regions. A region either leads back
// to the main menu or chooses a link, which quits the game and is opened in the
// browser only once the game has closed. For a moment after the picture appears
// clicks and Escape count for nothing, so a click meant for the menu is not taken
// as an answer to the advertisement.
#include "framework/ui/listener.h"
#include "framework/ui/window.h"
#include "screens/online/ad_placement.h"

#include <memory>
#include <string>
#include <vector>

namespace OGUI {
class Button;
}

class SplashAdWindow : public OGUI::Window, public OGUI::Listener {
public:
    // How long the picture must have been up before input counts.
    static constexpr double kInputGuardSeconds = 0.33;

    SplashAdWindow();
    ~SplashAdWindow() override;

    // Takes the feed's picture and regions; called by the main menu before it shows
    // the window.
    void layoutAd();

    void onTransitionFinished(bool visibleAtEnd) override;
    void update() override;
    void draw() override;
    void handleEvent(const OGUI::Event* event) override;
    void buttonClicked(OGUI::Window* sender) override;

    // Read-only views for the tests.
    const AdPlacement& getPlacement() const { return placement_; }
    const std::vector<std::unique_ptr<OGUI::Button>>& getRegionButtons() const { return regions_; }
    double getShownTime() const { return shownTime_; }
    bool isLinkChosen() const { return linkChosen_; }

private:
    bool takesInput() const;
    void continueToMenu();
    void openAdUrl(const std::string& url);
    void drawPicture();
    void drawPressedRegions();
    void addRegion(const AdRegionRect& rect);
    void removeRegions();

    std::vector<std::unique_ptr<OGUI::Button>> regions_;
    float pictureWidth_ = 0;
    float pictureHeight_ = 0;
    AdPlacement placement_;
    double shownTime_ = 0;
    bool linkChosen_ = false;
};
