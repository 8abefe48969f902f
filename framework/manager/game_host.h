#pragma once
// The one way the framework calls up into the game. The application manager lies
// below the game's settings, services and screens, so whatever it needs of them it
// asks of the game host that the application installs (GuiManager::setGameHost)
// before start-up. The base class is an empty game: a 1024 x 768 window, no screens
// and no services, which is what the framework's own tests run.
#include <string>

class ParticlePool;

namespace OGUI {
struct Event;
class OstrelSteamworks;
class Window;
} // namespace OGUI

// The display mode a run opens its window with.
struct DisplaySettings {
    int width = 1024;
    int height = 768;
    int depth = -1; // -1 when windowed, else bits per pixel
    bool vsync = true;
    bool windowed = true;
    std::string title;
};

class GameHost {
public:
    virtual ~GameHost() = default;

    // Start-up and shutdown, each once: the set-up makes the manager (through
    // GuiManager::instance) and the screens; the teardown saves, deletes the screens
    // and the services and destroys the manager.
    virtual void setUpGame();
    virtual void tearDownGame();

    // Settings.
    virtual DisplaySettings displaySettings() const { return {}; }
    // Replaces the display mode by the default one, saved for the next start.
    virtual void chooseDefaultDisplay() {}
    virtual bool isCustomCursor() const { return false; }
    virtual bool isJoystickOn() const { return true; }
    virtual bool isUsingNewGraphics() const { return true; }

    // The parts the manager owns but the game makes.
    virtual ParticlePool* createParticleLayer(OGUI::Window* layer, int capacity) { return nullptr; }
    virtual void destroyParticleLayer(ParticlePool* particles) {}
    virtual void updateParticleLayer(ParticlePool* particles) {}
    virtual void drawParticleLayer(ParticlePool* particles) {}
    virtual OGUI::OstrelSteamworks* createStoreClient() { return nullptr; }
    virtual void destroyStoreClient(OGUI::OstrelSteamworks* store) {}
    virtual bool isGamepadTextInputShown(OGUI::OstrelSteamworks* store) const { return false; }
    virtual void showGamepadTextInput(OGUI::OstrelSteamworks* store, int x, int y, int width, int height) {}

    // The game's share of one step, in the order the manager calls them.
    virtual void updateOnlineServices(OGUI::OstrelSteamworks* store) {} // before input
    virtual void updateWebRequests() {}                                 // after input
    virtual void addPlayTime() {}                                       // after transitions
    virtual void updateMusic(double seconds) {}                         // after the window tree

    // Every event, after the window tree has had it.
    virtual void passEvent(const OGUI::Event* event) {}

    // The start-up text over the loading bar, and its end.
    virtual void drawLoadingText(float r, float g, float b) {}
    virtual void endLoading() {}
};
