/*
 * Shows the feed's picture with a button for each region, and turns a click or Escape into a fade
 * back to the main menu or a fade to black that ends the game. layoutAd fills the placement, the
 * picture size and the buttons, which drawing and clicks then read; a button's index in regions_
 * is also its index in the feed. Both ways out pass takesInput, which depends on the time that
 * update adds up. The feed is looked up afresh at each use, and its advertisement is released once
 * the window has faded out.
 */
#include "screens/online/splash_ad_window.h"

#include "backend/engine_key.h"
#include "backend/kgraphic_sdl.h"
#include "backend/kptk.h"
#include "framework/core/frame_timer.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/event.h"
#include "framework/ui/key_index.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/button.h"
#include "gameplay/settings/options.h"
#include "online/ads/splash_ads.h"
#include "screens/dialog_rules.h"
#include "screens/game_setup.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "screens/screen_transitions.h"

namespace {

using OGUI::Anchor;

// A pressed region darkens and a highlighted one lightens, most at its centre: ten
// faint layers, each a little smaller than the one below.
constexpr int kShadeLayers = 10;
constexpr double kShadeShrink = 0.03;
constexpr double kShadeAlpha = 0.015;
constexpr double kHalf = 0.5;
// The backdrop is as opaque as the window itself.
constexpr double kBackdropDim = 1.0;

// Null when there is no feed, so callers have to check the result.
SplashAds* feed()
{
    return SplashAds::exists() ? SplashAds::instance() : nullptr;
}

} // namespace

SplashAdWindow::SplashAdWindow()
{
    setName(screen_names::kSplashAd);
    setKeepFocus(false);
    setRaiseOnClick(false);
    // While up it takes every click, so the menu beneath gets none.
    setModal(true);
    // This size is provisional: layoutAd sets it again from the GuiManager.
    const Options* options = Options::instance();
    dialog_rules::placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(options->getScreenWidth(), options->getScreenHeight());
}

SplashAdWindow::~SplashAdWindow()
{
    removeRegions();
}

// The window takes the screen's size as it is now, so the picture's place on the
// screen and on the window are the same even after a change of display.
void SplashAdWindow::layoutAd()
{
    // The old buttons and the old placement go first, so a second call cannot mix two
    // advertisements, and an early return leaves no regions behind.
    removeRegions();
    shownTime_ = 0;
    placement_ = AdPlacement();
    pictureWidth_ = pictureHeight_ = 0;
    const GuiManager* manager = GuiManager::instance();
    const auto screenWidth = static_cast<float>(manager->getScreenWidth());
    const auto screenHeight = static_cast<float>(manager->getScreenHeight());
    setSize(manager->getScreenWidth(), manager->getScreenHeight());

    SplashAds* ads = feed();
    KGraphicSDL* picture = ads ? ads->getPicture() : nullptr;
    if (picture) {
        pictureWidth_ = picture->getWidth();
        pictureHeight_ = picture->getHeight();
    }
    // Without a feed or a picture both sizes are still 0, which placeAd refuses. The sizes stay 0
    // afterwards, and drawPicture takes that as nothing to draw.
    if (!placeAd(pictureWidth_, pictureHeight_, screenWidth, screenHeight, placement_)) {
        KPTK::logText("Splash advertisement: no picture to show; only Escape leaves it");
        pictureWidth_ = pictureHeight_ = 0;
        return;
    }
    // ads needs no null check here: placeAd succeeds only with a picture, and the picture came
    // from the feed. Adding the buttons in feed order is what lets buttonClicked find a region by
    // its index.
    for (int i = 0; i < ads->getButtonCount(); ++i)
        addRegion(placeRegion(*ads->getButton(i), placement_));
}

void SplashAdWindow::addRegion(const AdRegionRect& rect)
{
    auto button = std::make_unique<OGUI::Button>();
    dialog_rules::placeAbsolute(*button, Anchor::Left, Anchor::Top, rect.x, rect.y);
    button->setSize(rect.width, rect.height);
    button->setListener(this);
    // The window gets a plain pointer while regions_ owns the button. Moving the unique_ptr, or a
    // growing vector, leaves the button itself where it is, so that pointer stays good.
    addChild(button.get());
    regions_.push_back(std::move(button));
}

// Each button is detached before clear() destroys it; the other way round the window would hold
// pointers to dead children.
void SplashAdWindow::removeRegions()
{
    for (const auto& button : regions_)
        removeChild(button.get());
    regions_.clear();
}

void SplashAdWindow::update()
{
    OGUI::Window::update();
    shownTime_ += FrameTimer::instance()->delta();
}

void SplashAdWindow::draw()
{
    if (!isVisible() || !visibleAtFrameStart_)
        return;
    // Painted from back to front: backdrop, picture, the shading of the regions, then whatever the
    // base window draws.
    dialog_rules::dimScreen(*this, kBackdropDim);
    drawPicture();
    drawPressedRegions();
    OGUI::Window::draw();
}

void SplashAdWindow::drawPicture()
{
    SplashAds* ads = feed();
    KGraphicSDL* picture = ads ? ads->getPicture() : nullptr;
    if (!picture || pictureWidth_ <= 0)
        return;
    const auto x = static_cast<float>(getScreenLeft());
    const auto y = static_cast<float>(getScreenTop());
    const float w = pictureWidth_, h = pictureHeight_;
    const AdPlacement& p = placement_;
    // The picture's four corners, clockwise from the top left, followed by the screen points they
    // land on. placement_ is relative to the window, hence the added window position.
    picture->blitArbitraryQuad(0, 0, w, 0, w, h, 0, h, x + p.left, y + p.top, x + p.right, y + p.top, x + p.right,
                               y + p.bottom, x + p.left, y + p.bottom);
}

void SplashAdWindow::drawPressedRegions()
{
    for (const auto& button : regions_) {
        const int state = button->getState();
        if (state != OGUI::Button::Down && state != OGUI::Button::Highlighted)
            continue;
        // White lightens a highlighted region, black darkens a pressed one.
        const double colour = state == OGUI::Button::Highlighted ? 1.0 : 0.0;
        const double left = button->getScreenLeft(), right = button->getScreenRight();
        const double top = button->getScreenTop(), bottom = button->getScreenBottom();
        const double cx = (left + right) * kHalf, cy = (top + bottom) * kHalf;
        for (int j = 0; j < kShadeLayers; ++j) {
            // Layer 0 covers the whole region and layer 9 is 1 - 9 * 0.03 = 0.73 of its size. With
            // ordinary blending the ten layers of 1.5 % add up to about 14 % at the centre of an
            // opaque window, and to a single 1.5 % at the rim.
            const double k = 1.0 - j * kShadeShrink;
            const double hw = k * (right - left) * kHalf, hh = k * (bottom - top) * kHalf;
            ShapeDrawer::instance()->fillRect(cx - hw, cy - hh, cx + hw, cy + hh, colour, colour, colour,
                                              getEffectiveAlpha() * kShadeAlpha);
        }
    }
}

void SplashAdWindow::handleEvent(const OGUI::Event* event)
{
    // Escape is held to the same guard as a click, because continueToMenu asks takesInput. The
    // event still goes on to the base window.
    if (event && event->type == OGUI::EventKeyDown && event->key == keyIndex(KeyEscape))
        continueToMenu();
    OGUI::Window::handleEvent(event);
}

void SplashAdWindow::buttonClicked(OGUI::Window* sender)
{
    SplashAds* ads = feed();
    for (size_t i = 0; i < regions_.size(); ++i) {
        if (regions_[i].get() != sender)
            continue;
        const SplashAdButton* region = ads ? ads->getButton(static_cast<int>(i)) : nullptr;
        // If the feed or the region is gone by now, the click leads to the menu, so the player is
        // not stuck.
        if (!region || region->continues)
            continueToMenu();
        else
            openAdUrl(region->url);
        return;
    }
}

// A running transition blocks input too, so a second click during the fade cannot start another
// way out or change the one chosen.
bool SplashAdWindow::takesInput() const
{
    return isVisible() && !getTransition() && shownTime_ > kInputGuardSeconds;
}

void SplashAdWindow::continueToMenu()
{
    if (!takesInput())
        return;
    OGUI::Window* menu = findScreen(screen_names::kMainMenu);
    if (!menu) {
        // Leaving would strand the player on a black screen.
        KPTK::logText("Splash advertisement: no main menu to return to; the advertisement stays");
        return;
    }
    // The menu gets its focus back and is raised before the fade that reveals it is set up.
    menu->setKeepFocus(true);
    raiseScreen(screen_names::kMainMenu);
    setTransition(screen_transitions::fadeThroughBlack(menu, screen_transitions::kSwitchSeconds));
    setKeepFocus(false);
}

// The link is opened only after the game has closed; one the game will not open
// leaves the player on the advertisement instead of quitting for nothing.
void SplashAdWindow::openAdUrl(const std::string& url)
{
    if (!takesInput())
        return;
    if (!setPendingUrl(url))
        return;
    // Set before the fade starts, since onTransitionFinished reads it to tell quitting from
    // returning to the menu.
    linkChosen_ = true;
    setTransition(screen_transitions::fadeToBlack(screen_transitions::kSwitchSeconds));
    setKeepFocus(false);
}

void SplashAdWindow::onTransitionFinished(bool visibleAtEnd)
{
    OGUI::Window::onTransitionFinished(visibleAtEnd);
    if (visibleAtEnd) {
        // The wait starts again when the window has finished appearing, so time spent fading in
        // does not count towards the 0.33 seconds.
        shownTime_ = 0;
        return;
    }
    // drawPicture fetches the picture from the feed on every draw, so releasing it before the fade
    // had ended would take it off the screen too early.
    if (SplashAds* ads = feed())
        ads->releaseAd();
    if (linkChosen_ && GuiManager::exists())
        GuiManager::instance()->requestQuit();
}
