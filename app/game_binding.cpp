/*
 * Implements the GameHost interface by forwarding the manager's questions and per-step calls to
 * the game's singletons and free functions. installGame() registers one static instance, which has
 * no data members of its own: settings, music, progress and loading text live in their singletons.
 * Particle layers and the store client are made here with new and handed to the caller, who passes
 * them back in later calls and finally to the matching destroy method.
 */
#include "app/game_binding.h"

#include "framework/manager/game_host.h"
#include "framework/manager/gui_manager.h"
#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "gameplay/loading_text.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/settings/options.h"
#include "online/ads/splash_ads.h"
#include "online/store/ostrel_steamworks.h"
#include "online/web/http_requests.h"
#include "screens/game_setup.h"
#include "world/particles/particle_pool.h"

// A test program that plays levels by itself steps its player here, before the step's
// input is read; the game defines none, so this weak reference stays null there.
extern "C" void glomBotStep() __attribute__((weak));

namespace {

class Glomworld : public GameHost {
public:
    // The leading :: picks the free function; without it the member would call itself without end.
    void setUpGame() override { ::setUpGame(); }
    void tearDownGame() override { ::tearDownGame(); }

    DisplaySettings displaySettings() const override
    {
        const Options* options = Options::instance();
        DisplaySettings display;
        display.width = options->getScreenWidth();
        display.height = options->getScreenHeight();
        display.depth = options->getWindowDepth();
        display.vsync = options->isVsync();
        display.windowed = options->isWindowed();
        display.title = options->getWindowTitle();
        return display;
    }
    void chooseDefaultDisplay() override
    {
        Options::instance()->chooseDefaultDisplay();
        // Saved after the choice is made, so the stored settings hold the new mode.
        Options::instance()->save();
    }
    bool isCustomCursor() const override { return Options::instance()->isCustomCursor(); }
    bool isJoystickOn() const override { return Options::instance()->isJoystickOn(); }
    bool isUsingNewGraphics() const override { return Options::instance()->isUsingNewGraphics(); }

    ParticlePool* createParticleLayer(OGUI::Window* layer, int capacity) override
    {
        return new ParticlePool(layer, capacity);
    }
    void destroyParticleLayer(ParticlePool* particles) override { delete particles; }
    void updateParticleLayer(ParticlePool* particles) override
    {
        // A null layer is skipped here and in drawParticleLayer(), so a caller without particles
        // needs no check of its own.
        if (particles)
            particles->updateAll();
    }
    void drawParticleLayer(ParticlePool* particles) override
    {
        if (particles)
            particles->drawAll(nullptr);
    }

    OGUI::OstrelSteamworks* createStoreClient() override
    {
        auto* store = new OGUI::OstrelSteamworks;
        // The request goes out before the caller gets the client, so nobody else has to remember
        // to start it.
        store->requestStats();
        return store;
    }
    void destroyStoreClient(OGUI::OstrelSteamworks* store) override { delete store; }
    bool isGamepadTextInputShown(OGUI::OstrelSteamworks* store) const override
    {
        // No store client reads as "not shown".
        return store && store->isTextInputShown();
    }
    void showGamepadTextInput(OGUI::OstrelSteamworks* store, int x, int y, int width, int height) override
    {
        if (store)
            store->showTextInput(x, y, width, height);
    }

    void updateOnlineServices(OGUI::OstrelSteamworks* store) override
    {
        // Only the store's own update depends on the client; the ads and the test program's step
        // run without one too.
        if (store)
            store->update();
        SplashAds::instance()->update();
        if (glomBotStep != nullptr)
            glomBotStep();
    }
    void updateWebRequests() override { HttpRequests::instance()->update(); }
    void addPlayTime() override { LevelProgress::instance()->addPlayTime(); }
    void updateMusic(double seconds) override
    {
        IntroLoop::instance()->update(seconds);
        MusicSystem::instance()->update(seconds);
    }
    void passEvent(const OGUI::Event* event) override { passEventToCheats(event); }

    void drawLoadingText(float r, float g, float b) override { LoadingText::instance()->draw(r, g, b); }
    void endLoading() override { LoadingText::destroy(); }
};

} // namespace

void installGame()
{
    // Being static, the object outlives this call, so the pointer the manager receives stays good
    // until the program's exit. A second call would hand over the same object.
    static Glomworld game;
    GuiManager::setGameHost(&game);
}
