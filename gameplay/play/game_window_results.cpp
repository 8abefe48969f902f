// How play stops and starts again: a pause, a victory (with or without the level's
// end), a failure, and the screens each of them leads to, which the play screen finds
// by name. The result of the level is recorded here too.
#include "gameplay/play/game_window.h"

#include "backend/kptk.h"
#include "framework/core/random.h"
#include "framework/gfx/view_transform.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/input.h"
#include "framework/ui/transition.h"
#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "gameplay/audio/sound_bank.h"
#include "gameplay/play/level.h"
#include "gameplay/records/eaten_entities.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/settings/options.h"
#include "world/camera/camera.h"
#include "world/entities/entity.h"
#include "world/host/world_sounds.h"
#include "world/particles/particle_pool.h"

#include <algorithm>
#include <climits>

namespace {

using OGUI::TransitionType;

constexpr double kCentisPerSecond = 100.0;
// Dialogs come up from below the screen.
constexpr double kRiseAngle = 90.0;
constexpr double kPauseSeconds = 0.3;
constexpr double kEndFadeSeconds = 1.0;
constexpr double kMenuLoopFadeIn = 0.5;
constexpr double kLevelMusicFadeOut = 0.3;

// The victory burst, in the manager's screen-space particles.
constexpr int kBurstParticles = 150;
constexpr int kBurstCell = 2;
constexpr double kFullTurn = 360.0;
constexpr double kBurstSlowest = 400.0;
constexpr double kBurstFastest = 800.0;
constexpr double kBurstDarkest = 0.3;
constexpr double kBurstSmallest = 40.0;
constexpr double kBurstLargest = 50.0;
constexpr double kBurstShortest = 0.5;
constexpr double kBurstLongest = 2.0;

struct Colour {
    double r, g, b;
};
constexpr Colour kWhite{1.0, 1.0, 1.0};
constexpr Colour kBlack{0.0, 0.0, 0.0};

OGUI::Transition* transition(int type, int secondType, double seconds)
{
    auto* made = new OGUI::Transition;
    made->setType(type);
    made->setSecondType(secondType);
    made->setDuration(seconds);
    return made;
}

// A dialog rising into view over the play screen.
OGUI::Transition* riseIn(double seconds)
{
    OGUI::Transition* rise = transition(TransitionType::AlphaIn, TransitionType::SlideIn, seconds);
    rise->setSlideAngle(kRiseAngle);
    return rise;
}

OGUI::Transition* fade(int type, double seconds, const Colour& colour)
{
    OGUI::Transition* made = transition(type, TransitionType::Wait, seconds);
    made->setColour(colour.r, colour.g, colour.b);
    return made;
}

// Starts next on target when first ends; without a target there is nothing to start.
void chain(OGUI::Transition* first, OGUI::Transition* next, OGUI::Window* target)
{
    if (!target) {
        delete next;
        return;
    }
    first->setNext(next);
    first->setNextWindow(target);
}

// The part the play screen asks of a screen; logged when the window lacks it.
template <class Part> Part* partOf(OGUI::Window* screen, const char* name)
{
    if (!screen)
        return nullptr;
    auto* part = dynamic_cast<Part*>(screen);
    if (!part)
        KPTK::logText("Play screen: the window \"%s\" takes nothing the play screen hands it", name);
    return part;
}

int toCentis(double seconds)
{
    return static_cast<int>(std::clamp(seconds * kCentisPerSecond, 0.0, static_cast<double>(INT_MAX)));
}

void stopLoopSounds()
{
    if (SoundBank::exists())
        SoundBank::instance()->stopAllLoops();
}

} // namespace

void GameWindow::setStopped(bool stop)
{
    if (!stop && !levelLoaded_) {
        KPTK::logText("Play screen: no level is loaded; play stays stopped");
        return;
    }
    stopped_ = stop;
    if (stop) {
        setKeepFocus(false);
        stopLoopSounds();
        Input::instance()->setRelativeMouseMode(false);
        return;
    }
    setKeepFocus(true);
    if (tipWaiting_)
        return;
    if (Options::instance()->getControlMethod() == Options::MouseKeyboard)
        Input::instance()->setRelativeMouseMode(true);
    if (player_)
        player_->resetActiveController();
}

void GameWindow::pauseGame()
{
    if (stopped_ || tipWaiting_)
        return;
    // Without a pause menu there would be no way back: play goes on.
    OGUI::Window* pause = findScreen(screen_names::kPause);
    if (!pause || pause->getTransition())
        return;
    pause->setTransition(riseIn(kPauseSeconds));
    pause->setKeepFocus(true);
    if (auto* menu = partOf<PauseScreen>(pause, screen_names::kPause))
        menu->setGameMode(mode_);
    raiseScreen(screen_names::kPause);
    setStopped(true);
}

void GameWindow::showVictory()
{
    const int timeCs = toCentis(elapsed_);
    OGUI::Transition* out = fade(TransitionType::FadeOut, kResultDelay, kBlack);
    OGUI::Window* victory = prepareVictoryScreen(timeCs);
    if (victory)
        victory->setKeepFocus(true);
    chain(out, riseIn(kResultDelay), victory);
    setTransition(out);
    setStopped(true);
    recordVictory(timeCs);
    fadeToMenuMusic();
}

// The level's end comic (or the credits) comes between the level and the victory
// window, which they show themselves.
void GameWindow::showVictoryWithEnd()
{
    const int timeCs = toCentis(elapsed_);
    const bool creditsOnly = level_ && level_->isCreditsOnly();
    setTransition(fade(TransitionType::FadeOut, kEndFadeSeconds, creditsOnly ? kBlack : kWhite));
    setStopped(true);
    if (creditsOnly)
        pendingCredits_ = true;
    else
        pendingEndComic_ = true;
    prepareVictoryScreen(timeCs);
    recordVictory(timeCs);
}

OGUI::Window* GameWindow::prepareVictoryScreen(int timeCs)
{
    OGUI::Window* victory = findScreen(screen_names::kVictory);
    if (auto* result = partOf<VictoryScreen>(victory, screen_names::kVictory)) {
        result->setEatenTally(&eatenTally_);
        result->setResult(timeCs, getLevelFileName(), mode_);
    }
    return victory;
}

void GameWindow::recordVictory(int timeCs)
{
    eatenEntities_->addTally(eatenTally_);
    LevelProgress::instance()->recordResult(mode_, getLevelFileName(), true, timeCs);
}

// What was eaten counts even in a lost level; no result is recorded.
void GameWindow::showFailure()
{
    OGUI::Transition* out = fade(TransitionType::FadeOut, kResultDelay, kBlack);
    setStopped(true);
    OGUI::Window* failure = findScreen(screen_names::kFailure);
    if (failure)
        failure->setKeepFocus(true);
    chain(out, riseIn(kResultDelay), failure);
    setTransition(out);
    eatenEntities_->addTally(eatenTally_);
    fadeToMenuMusic();
}

void GameWindow::tellFailureReason(FailureReason reason)
{
    OGUI::Window* failure = findScreen(screen_names::kFailure);
    if (auto* screen = partOf<FailureScreen>(failure, screen_names::kFailure))
        screen->setReason(reason);
}

// The services that are not running have nothing to fade.
void GameWindow::fadeToMenuMusic()
{
    if (IntroLoop::exists())
        IntroLoop::instance()->fadeIn(kMenuLoopFadeIn);
    if (MusicSystem::exists()) {
        MusicSystem::instance()->fadeOut(kLevelMusicFadeOut);
        MusicSystem::instance()->setJukeboxOn(false);
    }
}

void GameWindow::onTransitionFinished(bool visibleAtEnd)
{
    OGUI::Window::onTransitionFinished(visibleAtEnd);
    if (visibleAtEnd)
        return;
    if (pendingEndComic_) {
        pendingEndComic_ = false;
        OGUI::Window* comic = findScreen(screen_names::kComic);
        if (auto* pages = partOf<ComicScreen>(comic, screen_names::kComic)) {
            pages->setGameWindow(this);
            pages->setEndComic(true);
        }
        if (comic) {
            comic->setKeepFocus(true);
            comic->setTransition(fade(TransitionType::FadeIn, kEndFadeSeconds, kWhite));
        }
    } else if (pendingCredits_) {
        pendingCredits_ = false;
        if (OGUI::Window* credits = findScreen(screen_names::kCredits)) {
            credits->setKeepFocus(true);
            credits->setTransition(fade(TransitionType::FadeIn, kEndFadeSeconds, kBlack));
        }
    }
}

void GameWindow::victoryBurst()
{
    ParticlePool* layer = GuiManager::exists() ? GuiManager::instance()->getParticleLayer() : nullptr;
    if (!layer || !camera_)
        return;
    ViewTransform view;
    view.setup(*camera_, 1.0, 1.0, 0, 0, displayWidth(), displayHeight());
    const double reach = player_ ? player_->getWidth() / 2 : 0.0;
    for (int i = 0; i < kBurstParticles; ++i) {
        Particle* particle = layer->acquire();
        if (!particle)
            continue;
        const double direction = randomRange(0.0, kFullTurn);
        Vector2 from = playerPosition_;
        if (player_) {
            Vector2 out;
            out.setPolar(randomRange(0.0, reach), direction);
            from += out;
        }
        particle->cell = kBurstCell;
        particle->position = Vector2(view.worldToScreenX(from.x), view.worldToScreenY(from.y));
        particle->velocity.setPolar(randomRange(kBurstSlowest, kBurstFastest), direction);
        particle->rotation = static_cast<float>(randomRange(0.0, kFullTurn));
        particle->colour.r = static_cast<float>(randomRange(kBurstDarkest, 1.0));
        particle->colour.g = static_cast<float>(randomRange(kBurstDarkest, 1.0));
        particle->colour.b = static_cast<float>(randomRange(kBurstDarkest, 1.0));
        particle->colour.a = 1.0f;
        particle->size = static_cast<float>(randomRange(kBurstSmallest, kBurstLargest));
        particle->life = static_cast<float>(randomRange(kBurstShortest, kBurstLongest));
        particle->additive = true;
        layer->activate(particle);
    }
}

void GameWindow::playEffect(const char* name)
{
    if (WorldSound* sound = WorldSounds::current()->findSound(name))
        sound->play(1.0f, 0.0f);
}
