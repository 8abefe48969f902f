// Loading a level: the old world goes whole, a new one is read from the level file,
// the displays, the goo, the tip and the camera are set up for it, and every picture
// it can need is loaded now so that none loads during play.
#include "gameplay/play/game_window.h"

#include "backend/kptk.h"
#include "framework/core/math_helpers.h"
#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"
#include "gameplay/play/eaten_display.h"
#include "gameplay/play/level.h"
#include "gameplay/play/level_status.h"
#include "gameplay/play/timer_display.h"
#include "gameplay/play/tip_window.h"
#include "gameplay/settings/cheats.h"
#include "gameplay/settings/options.h"
#include "world/camera/camera.h"
#include "world/emitters/entity_emitter.h"
#include "world/entities/entity_defs.h"
#include "world/entity_list/entity_list.h"
#include "world/goo/grey_goo.h"
#include "world/particles/particle_pool.h"
#include "world/tiles/tile_layers.h"

#include <algorithm>

namespace {

constexpr double kCentisPerSecond = 100.0;
// The tip's picture is drawn large; load it at a size that covers that.
constexpr int kTipPictureSize = 10000;

// The zoom follows the display: on a display narrower than 4:3 the width rules, on a
// wider one the height; a larger display shows a little more of the level.
constexpr double kWidthRuledAspect = 0.75;
constexpr double kBaseWidth = 800.0;
constexpr double kWidthGrowthSpan = 1760.0;
constexpr double kBaseHeight = 600.0;
constexpr double kHeightGrowthSpan = 1000.0;
constexpr double kLargeDisplayZoom = 0.15;
constexpr double kMostZoomScale = 100.0;
constexpr double kZoomMinShare = 0.9;
constexpr double kZoomMaxShare = 1.1;

} // namespace

bool GameWindow::loadLevel(const std::string& fileName, GameMode mode)
{
    entityList_.reset();
    player_ = nullptr;
    tileLayers_.reset();
    Cheats::instance()->clearCheated();
    resetLevelState(mode);
    replaceWorld();
    levelLoaded_ = readLevel(fileName);
    if (!levelLoaded_) {
        emptyWorld();
        return false;
    }

    levelWidth_ = level_->getWidth();
    levelHeight_ = level_->getHeight();
    tileLayers_->setBounds(roundToInt(-levelWidth_ / 2), roundToInt(-levelHeight_ / 2), roundToInt(levelWidth_ / 2),
                           roundToInt(levelHeight_ / 2));
    showLevelDisplays();
    makePlayer();
    showTip();
    chooseZoomBounds();
    placeCamera();
    updateCamera();
    tipFirstFrameDone_ = false;
    preloadLevelImages();
    return true;
}

void GameWindow::resetLevelState(GameMode mode)
{
    mode_ = mode;
    specialsEaten_ = 0;
    elapsed_ = 0.0;
    timeLeft_ = 0.0;
    won_ = false;
    timeSincePlayerGone_ = 0.0;
    timeSinceWin_ = 0.0;
    failed_ = false;
    timeSinceFailure_ = 0.0;
    nothingSmallerTimer_ = 0.0;
    tipFirstFrameDone_ = false;
    playerPosition_ = Vector2();
    // A tip still up from the level before would hold this one.
    if (tipWaiting_ || tipWindow_->isVisible()) {
        tipWindow_->setKeepFocus(false);
        tipWindow_->setVisible(false);
    }
    tipWaiting_ = false;

    eatenTally_.clear();
    particles_->clear();
    levelStatus_->reset();
    eatenDisplay_->setVisible(false);
}

void GameWindow::replaceWorld()
{
    entityList_ = std::make_unique<EntityList>(this);
    tileLayers_ = std::make_unique<TileLayers>();
    emitters_.clear();
}

bool GameWindow::readLevel(const std::string& fileName)
{
    LevelWorld world;
    world.game = this;
    world.tileLayers = tileLayers_.get();
    world.entityList = entityList_.get();
    world.entityDefs = entityDefs_.get();
    world.parser = &typeParser_;
    world.emitters = &emitters_;
    level_.reset();
    level_ = std::make_unique<Level>(world, mode_);
    level_->setLevelsFolder(levelsFolder_);
    // Without the goo's definition there is no one to play the level with.
    if (!entityDefs_->findDef(EntityDefs::kGooName)) {
        KPTK::logText("Play screen: the entity definitions have no \"%s\"; %s cannot be played", EntityDefs::kGooName,
                      fileName.c_str());
        return false;
    }
    return level_->load(fileName);
}

// What a level that cannot be played leaves: nothing in the world, nothing to run.
void GameWindow::emptyWorld()
{
    KPTK::logText("Play screen: the level could not be loaded; the screen stays empty and stopped");
    entityList_.reset();
    player_ = nullptr;
    emitters_.clear();
    entityList_ = std::make_unique<EntityList>(this);
    levelWidth_ = 0.0;
    levelHeight_ = 0.0;
    timerDisplay_->setShown(false);
    chooseZoomBounds();
    placeCamera();
    setStopped(true);
}

void GameWindow::showLevelDisplays()
{
    if (level_->hasTimeLimit()) {
        timerDisplay_->setShown(true);
        timerDisplay_->setTime(level_->getTimeLimitCs() / kCentisPerSecond);
    } else {
        timerDisplay_->setShown(false);
    }
    levelStatus_->setUnitMultiplier(level_->getUnitMultiplier());
    levelStatus_->setVictorySize(level_->hasVictorySize(), level_->getVictorySize());
    levelStatus_->setSpecials(level_->hasSpecials(), level_->getNumSpecialEntities());
    levelStatus_->setGrowth(level_->getGooArea());
}

void GameWindow::makePlayer()
{
    auto goo = std::make_unique<GreyGoo>(entityDefs_->findDef(EntityDefs::kGooName), this);
    const Vector2 start(level_->getGooX(), level_->getGooY());
    goo->setPosition(start);
    goo->setDrawArea(level_->getGooArea());
    goo->setArea(level_->getGooArea());
    const int shadowX = level_->getGooShadowX();
    const int shadowY = level_->getGooShadowY();
    const bool shadow = shadowX != 0 || shadowY != 0;
    goo->setShadow(shadow, shadow ? shadowX : 0, shadow ? shadowY : 0);
    goo->updateShapes();
    player_ = entityList_->addEntity(std::move(goo));
    playerPosition_ = start;
}

void GameWindow::showTip()
{
    if (!level_->hasTip())
        return;
    tipWindow_->setTitle(level_->getTipTitle());
    tipWindow_->setText(level_->getTipText());
    tipWindow_->setImage(level_->getTipImage());
    tipWindow_->setVisible(true);
    tipWindow_->setKeepFocus(true);
    tipWaiting_ = true;
}

void GameWindow::chooseZoomBounds()
{
    const double width = displayWidth();
    const double height = displayHeight();
    if (width <= 0 || height <= 0) {
        KPTK::logText("Play screen: the display is %g x %g; the zoom is left at 1", width, height);
        zoomMin_ = zoomMax_ = 1.0;
        return;
    }
    double growth = 0.0;
    double share = 1.0;
    if (height / width > kWidthRuledAspect) {
        growth = std::clamp((width - kBaseWidth) / kWidthGrowthSpan, 0.0, 1.0);
        share = std::clamp(kBaseWidth / width, 0.0, 1.0);
    } else {
        growth = std::clamp((height - kBaseHeight) / kHeightGrowthSpan, 0.0, 1.0);
        share = std::clamp(kBaseHeight / height, 0.0, 1.0);
    }
    const double scale = std::clamp(1.0 + kLargeDisplayZoom * growth, 1.0, kMostZoomScale);
    zoomMin_ = kZoomMinShare * share * scale;
    zoomMax_ = kZoomMaxShare * share * scale;
}

// The camera starts on the goo at the closest zoom, then settles once so that the
// first frame already shows the goo inside the level.
void GameWindow::placeCamera()
{
    camera_ = std::make_unique<Camera>();
    camera_->setZoomMode(Camera::kGentleZoom);
    camera_->setZoom(zoomMin_);
    camera_->setTargetZoom(zoomMin_);
    camera_->setZoomVelocity(0.0);
    camera_->setPosition(player_ ? player_->getPosition() : Vector2());
    if (!player_)
        return;
    camera_->update(displayWidth(), displayHeight(), levelRect(), playerBox());
    camera_->setZoom(camera_->getTargetZoom());
}

void GameWindow::preloadLevelImages()
{
    ImageMaps::markAllNeeded(0);
    for (const std::unique_ptr<EntityEmitter>& emitter : emitters_)
        emitter->preloadGraphics();
    if (tileLayers_)
        tileLayers_->preloadGraphics();
    const std::string tipImage = level_ ? level_->getTipImage() : std::string();
    if (!tipImage.empty()) {
        if (ImageMap* picture = ImageMaps::findMap(tipImage)) {
            picture->markNeeded(kTipPictureSize);
            picture->ensureLoaded();
        }
    }
    ImageMaps::loadNeeded();
}

std::string GameWindow::getLevelFileName() const
{
    return level_ ? level_->getFileName() : std::string();
}

int GameWindow::displayWidth()
{
    return Options::instance()->getScreenWidth();
}

int GameWindow::displayHeight()
{
    return Options::instance()->getScreenHeight();
}
