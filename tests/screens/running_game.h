#pragma once
// The game set up headless as the program sets it up, with its real screens, levels
// and art, stepped one application update at a time and shut down at the end.
#include "backend/engine_event.h"
#include "backend/engine_key.h"
#include "backend/kwindow_sdl.h"
#include "framework/data/string_table.h"
#include "framework/manager/game_host.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "gameplay/play/game_window.h"
#include "gameplay/play/tip_window.h"
#include "screens/failure_stand_in.h"
#include "screens/game_setup.h"
#include "screens/pause_stand_in.h"
#include "screens/victory_stand_in.h"
#include "screens/welcome_screen.h"
#include "world/particles/particle_pool.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

// The game's part of each step that the screens rely on: its set-up and teardown,
// the screen particles and the two music players.
class ScreensGame : public GameHost {
public:
    void setUpGame() override { ::setUpGame(); }
    void tearDownGame() override { ::tearDownGame(); }
    ParticlePool* createParticleLayer(OGUI::Window* layer, int capacity) override
    {
        return new ParticlePool(layer, capacity);
    }
    void destroyParticleLayer(ParticlePool* particles) override { delete particles; }
    void updateMusic(double seconds) override
    {
        IntroLoop::instance()->update(seconds);
        MusicSystem::instance()->update(seconds);
    }
    void passEvent(const OGUI::Event* event) override { passEventToCheats(event); }
};

class RunningGameTest : public testing::Test {
protected:
    // Far longer than any screen switch takes.
    static constexpr Uint32 kLongestWaitMs = 8000;
    static constexpr Uint32 kStepMs = 10;

    void SetUp() override
    {
        GuiManager::setGameHost(&game);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        window = GuiManager::init("");
        ASSERT_NE(window, nullptr);
        welcome = screen<WelcomeScreen>(WelcomeScreen::kName);
        play = screen<GameWindow>(GameWindow::kName);
        pause = screen<PauseStandIn>(screen_names::kPause);
        victory = screen<VictoryStandIn>(screen_names::kVictory);
        failure = screen<FailureStandIn>(screen_names::kFailure);
        ASSERT_TRUE(welcome && play && pause && victory && failure);
        step();
    }

    void TearDown() override
    {
        if (GuiManager::exists())
            GuiManager::shutdown();
        GuiManager::setGameHost(nullptr);
    }

    template <class T> static T* screen(const char* name)
    {
        return dynamic_cast<T*>(GuiManager::instance()->findWindow(name));
    }

    static void step()
    {
        GuiManager::updateFrame();
        GuiManager::renderFrame();
    }

    // Steps until the condition holds; false when it never did.
    static bool stepUntil(const std::function<bool()>& done)
    {
        const Uint32 start = SDL_GetTicks();
        while (!done()) {
            if (SDL_GetTicks() - start > kLongestWaitMs)
                return false;
            SDL_Delay(kStepMs);
            step();
        }
        return true;
    }

    static bool settled(const OGUI::Window* w) { return w->isVisible() && !w->getTransition(); }
    static bool gone(const OGUI::Window* w) { return !w->isVisible(); }

    static void pressKey(EngineKey key)
    {
        EngineEvent event;
        event.type = EngineEvent::KeyDown;
        event.key = key;
        GuiManager::onEvent(&event);
        event.type = EngineEvent::KeyUp;
        GuiManager::onEvent(&event);
    }

    static std::string text(const char* key) { return StringTable::instance()->get(key); }

    // Play pressed, and the level's tip read and closed.
    void playFirstLevel()
    {
        welcome->buttonClicked(welcome->getPlayButton());
        ASSERT_TRUE(play->isLevelLoaded());
        step();
        if (play->isTipWaiting())
            play->getTipWindow().dismiss();
        ASSERT_TRUE(stepUntil([this] { return !play->isTipWaiting() && play->getElapsed() > 0; }));
    }

    // The panel is back where the player left it, holding the keyboard.
    void expectPanelBack()
    {
        ASSERT_TRUE(stepUntil([this] { return settled(welcome) && gone(play); }));
        EXPECT_TRUE(welcome->keepsFocus());
        EXPECT_TRUE(play->isStopped());
        EXPECT_FALSE(play->keepsFocus());
        EXPECT_TRUE(IntroLoop::instance()->isPlaying());
        EXPECT_FALSE(IntroLoop::instance()->isFadingOut());
        pressKey(KeyEscape);
        EXPECT_TRUE(window->isQuitRequested()) << "Escape quits from the panel again";
    }

    ScreensGame game;
    KWindowSDL* window = nullptr;
    WelcomeScreen* welcome = nullptr;
    GameWindow* play = nullptr;
    PauseStandIn* pause = nullptr;
    VictoryStandIn* victory = nullptr;
    FailureStandIn* failure = nullptr;
};
