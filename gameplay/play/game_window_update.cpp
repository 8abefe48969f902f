// One step of play: the world runs, the displays follow, the level's time counts, the
// victory and failure tests run, their screens follow half a second later, and the
// camera follows the goo.
#include "gameplay/play/game_window.h"

#include "framework/core/frame_timer.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/input.h"
#include "framework/ui/label.h"
#include "gameplay/play/level.h"
#include "gameplay/play/level_status.h"
#include "gameplay/play/timer_display.h"
#include "gameplay/settings/cheats.h"
#include "world/camera/camera.h"
#include "world/emitters/entity_emitter.h"
#include "world/entities/entity.h"
#include "world/entity_list/entity_list.h"
#include "world/goo/grey_goo.h"
#include "world/host/world_sounds.h"
#include "world/particles/particle_pool.h"
#include "world/tiles/tile_layers.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr double kCentisPerSecond = 100.0;
// The camera closes this share of its distance to the goo per second.
constexpr double kCameraFollowRate = 8.0;
constexpr double kShortestFollowOffset = 0.001;
// Each 500 units per second of the goo's speed zoom the view out by one.
constexpr double kZoomPerSpeed = 1.0 / 500.0;
const int kPads[] = {0, 1};

} // namespace

void GameWindow::update()
{
    OGUI::Window::update();
    if (!isVisible())
        return;
    // A level narrower than the screen leaves a margin the world never paints; it is
    // cleared each frame instead of keeping whatever the last screen drew there.
    if (GuiManager::exists())
        GuiManager::instance()->resetClearColour();
    const bool uncheated = Cheats::instance()->progressCanBeSaved();
    cheatLabel_->setVisible(!uncheated);
    cheatLabelShadow_->setVisible(!uncheated);
    runTipFirstFrame();
    if (stopped_ || tipWaiting_)
        return;

    const double dt = FrameTimer::instance()->delta();
    if (!won_)
        elapsed_ += dt;
    stepWorld(dt);
    levelStatus_->setGrowth(player_ ? player_->getArea() : 0.0);
    levelStatus_->setSpecialsEaten(specialsEaten_);
    countDown();
    particles_->updateAll();
    if (!won_ && player_ && elapsed_ >= kEarliestVictory && isVictory())
        win();
    judge(dt);
    showResultWhenDue();
    checkPauseTriggers();
    updateCamera();
}

// The level's first things appear behind the tip, and the view shows the goo.
void GameWindow::runTipFirstFrame()
{
    if (!tipWaiting_ || tipFirstFrameDone_)
        return;
    for (const std::unique_ptr<EntityEmitter>& emitter : emitters_)
        emitter->update();
    centreViewOnPlayer();
    tipFirstFrameDone_ = true;
}

void GameWindow::stepWorld(double dt)
{
    if (tileLayers_)
        tileLayers_->updateAnimations();
    for (const std::unique_ptr<EntityEmitter>& emitter : emitters_)
        emitter->update();
    if (entityList_)
        entityList_->updateAll();
    centreViewOnPlayer();
    if (!player_)
        timeSincePlayerGone_ += dt;
}

void GameWindow::centreViewOnPlayer()
{
    if (player_ && !player_->isBeingEaten())
        player_->centerViewOn();
}

void GameWindow::countDown()
{
    if (!level_ || !level_->hasTimeLimit())
        return;
    const double before = timeLeft_;
    timeLeft_ = std::max(0.0, level_->getTimeLimitCs() / kCentisPerSecond - elapsed_);
    playClockSounds(timeLeft_, before);
    timerDisplay_->setTime(timeLeft_);
}

void GameWindow::playClockSounds(double now, double before)
{
    if (won_ || failed_)
        return;
    for (int second = kTickingSeconds; second >= 1; --second) {
        if (now <= second && second < before)
            playEffect("clock");
    }
    if (now <= 0 && 0 < before)
        playEffect("buzz");
}

bool GameWindow::isVictory()
{
    if (!level_)
        return false;
    if (level_->hasVictorySize() && levelStatus_->isVictorySizeReached())
        return true;
    if (level_->hasSpecials() && specialsEaten_ >= level_->getNumSpecialEntities())
        return true;
    return level_->isVictoryEatEverything() && entityList_ && entityList_->getCount() == 1;
}

void GameWindow::win()
{
    won_ = true;
    failed_ = false;
    timeSinceFailure_ = 0.0;
    stopPlayerSounds();
    victoryBurst();
    playEffect("levelcomplete");
}

// The goo's "yumyum" and its hurt sound would talk over the fanfare.
void GameWindow::stopPlayerSounds()
{
    if (!player_)
        return;
    if (auto* goo = dynamic_cast<GreyGoo*>(player_)) {
        if (WorldSound* yumYum = goo->getYumYumSound())
            yumYum->stopAllSamples();
    }
    const EntityDef* def = player_->getDef();
    if (def && def->damageSound)
        def->damageSound->stopAllSamples();
}

void GameWindow::judge(double dt)
{
    if (won_) {
        timeSinceWin_ += dt;
        return;
    }
    if (!failed_)
        failed_ = checkFailure();
    if (failed_)
        timeSinceFailure_ += dt;
}

void GameWindow::showResultWhenDue()
{
    if (!getTransition() && timeSinceWin_ > kResultDelay) {
        if (level_ && level_->hasEndComic())
            showVictoryWithEnd();
        else
            showVictory();
    }
    if (!getTransition() && timeSinceFailure_ > kResultDelay)
        showFailure();
}

void GameWindow::checkPauseTriggers()
{
    if (isPadStartPressed())
        pauseGame();
    if (!stopped_ && !tipWaiting_ && overlayQuery_ && overlayQuery_())
        pauseGame();
}

bool GameWindow::isPadStartPressed()
{
    const Input* input = Input::instance();
    return std::any_of(std::begin(kPads), std::end(kPads), [input](int pad) { return input->isPadStartPressed(pad); });
}

bool GameWindow::checkFailure()
{
    if (!level_)
        return false;
    if (level_->hasTimeLimit() && elapsed_ > level_->getTimeLimitCs() / kCentisPerSecond) {
        tellFailureReason(FailureReason::TimeOut);
        return true;
    }
    if (timeSincePlayerGone_ > kPlayerGoneDelay) {
        tellFailureReason(FailureReason::Eaten);
        return true;
    }
    if (!level_->isSmallerEntityCheck())
        return false;
    nothingSmallerTimer_ += FrameTimer::instance()->delta();
    if (nothingSmallerTimer_ < kNothingSmallerInterval)
        return false;
    nothingSmallerTimer_ = 0.0;
    if (!isNothingSmallerLeft())
        return false;
    tellFailureReason(FailureReason::NothingSmaller);
    return true;
}

// The goo is stuck: nothing it could eat is left, and no emitter will ever make any.
bool GameWindow::isNothingSmallerLeft() const
{
    if (!player_ || !entityList_)
        return false;
    const double area = player_->getArea();
    if (area >= level_->getSmallestEmittedArea() || entityList_->hasSmallerThan(player_))
        return false;
    return std::any_of(emitters_.begin(), emitters_.end(), [area](const std::unique_ptr<EntityEmitter>& emitter) {
        return emitter->getScheduledCount() <= 0 || emitter->getMinArea() > area;
    });
}

void GameWindow::updateCamera()
{
    if (!player_ || !camera_)
        return;
    const Vector2 offset = player_->getPosition() - camera_->getPosition();
    const double distance = offset.length();
    // Far off, the camera closes in at a rate; within a hair it all but stops.
    const Vector2 velocity = distance > kShortestFollowOffset ? offset / distance * (kCameraFollowRate * distance)
                                                              : offset * (kCameraFollowRate * distance);
    const double zoom = player_->getVelocity().length() * kZoomPerSpeed + zoomMin_;
    camera_->setTargetZoom(std::clamp(zoom, zoomMin_, zoomMax_));
    camera_->setVelocity(velocity);
    camera_->update(displayWidth(), displayHeight(), levelRect(), playerBox());
    if (camera_->hasBraked())
        camera_->restoreZoomAcceleration();
}
