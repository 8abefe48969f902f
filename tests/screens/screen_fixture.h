#pragma once
// One or a few screens run headless over the game's real services, data and art, in
// a root of their own: the test makes the screens it needs and adds them; every step
// lasts exactly kStep seconds. Clicks and keys go through the application manager as
// the player's would.
#include "backend/engine_event.h"
#include "backend/engine_key.h"
#include "backend/kwindow_sdl.h"
#include "framework/core/frame_timer.h"
#include "framework/data/string_table.h"
#include "framework/manager/game_host.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/window.h"
#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "gameplay/settings/options.h"
#include "screens/game_services.h"
#include "world/particles/particle_pool.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The services of the game without its screens, on a display of the test's size.
class ScreensOnlyGame : public GameHost {
public:
    int width = 1024;
    int height = 768;

    void setUpGame() override
    {
        startServicesBeforeManager();
        Options::instance()->setRunningDisplay(width, height, true);
        GuiManager::instance();
        startServicesAfterManager();
    }
    void tearDownGame() override
    {
        if (beforeStop)
            beforeStop();
        stopServices();
    }
    DisplaySettings displaySettings() const override
    {
        DisplaySettings display;
        display.width = width;
        display.height = height;
        return display;
    }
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

    // Run at the teardown before the services go: the test's screens are deleted here.
    std::function<void()> beforeStop;
};

class ScreenTest : public testing::Test {
protected:
    static constexpr double kStep = 0.01;

    // Starts the game at the display size; call from SetUp (the default is 1024 x 768).
    void startAt(int width, int height)
    {
        game.width = width;
        game.height = height;
        game.beforeStop = [this] { deleteScreens(); };
        GuiManager::setGameHost(&host());
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        window = GuiManager::init("");
        ASSERT_NE(window, nullptr);
        FrameTimer::instance()->setFixedStep(kStep);
    }

    void SetUp() override { startAt(1024, 768); }

    // The game the manager starts: by default the services alone.
    virtual GameHost& host() { return game; }

    void TearDown() override
    {
        if (GuiManager::exists())
            GuiManager::shutdown();
        GuiManager::setGameHost(nullptr);
    }

    // Makes a screen, hides it and adds it to the root in front of those added before.
    template <class T, class... Args> T* add(Args&&... args)
    {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = made.get();
        raw->setVisible(false);
        GuiManager::instance()->addWindow(raw);
        screens.push_back(std::move(made));
        return raw;
    }

    // The screen shown at once, holding the keyboard.
    static void showNow(OGUI::Window* screen)
    {
        screen->setVisible(true);
        screen->setKeepFocus(true);
    }

    // One pass of the main loop: events, one step, one frame.
    void step(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            window->pumpEvents();
            GuiManager::updateFrame();
            GuiManager::renderFrame();
        }
    }

    // Steps for that long.
    void stepFor(double seconds) { step(static_cast<int>(seconds / kStep + 0.5)); }

    // Steps until the condition holds, at most `seconds`; false when it never did.
    bool stepUntil(const std::function<bool()>& done, double seconds = 5.0)
    {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (done())
                return true;
            step();
        }
        return done();
    }

    static bool settled(const OGUI::Window* w) { return w->isVisible() && !w->getTransition(); }

    // The pointer to (x, y) on the screen, one step there.
    void moveTo(int x, int y)
    {
        SDL_WarpMouseInWindow(window->getSDLWindow(), x, y);
        SDL_PumpEvents();
        step();
    }

    void button(bool down, int x, int y)
    {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
        step();
    }

    // A press and release at (x, y), each in a step of its own.
    void clickAt(int x, int y)
    {
        moveTo(x, y);
        button(true, x, y);
        button(false, x, y);
    }

    // A click in the middle of the window as it lies on the screen now.
    void click(const OGUI::Window* w)
    {
        clickAt((w->getScreenLeft() + w->getScreenRight()) / 2, (w->getScreenTop() + w->getScreenBottom()) / 2);
    }

    // A key pressed and released, straight to the manager's event handling.
    static void pressKey(EngineKey key)
    {
        EngineEvent event;
        event.type = EngineEvent::KeyDown;
        event.key = key;
        GuiManager::onEvent(&event);
        event.type = EngineEvent::KeyUp;
        GuiManager::onEvent(&event);
    }

    // Characters as typed, each one a character event.
    static void type(const std::string& text)
    {
        for (char c : text) {
            EngineEvent event;
            event.type = EngineEvent::Character;
            event.character = c;
            GuiManager::onEvent(&event);
        }
    }

    static std::string text(const char* key) { return StringTable::instance()->get(key); }

    void deleteScreens()
    {
        while (!screens.empty()) {
            GuiManager::instance()->getRoot()->removeChild(screens.back().get());
            screens.pop_back();
        }
    }

    ScreensOnlyGame game;
    KWindowSDL* window = nullptr;
    std::vector<std::unique_ptr<OGUI::Window>> screens;
};
