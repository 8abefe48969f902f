#pragma once
// The application manager: owns the engine window, the root of the window tree and
// the screen-wide services, and runs one fixed step (update) and one frame (render)
// at a time for the main loop.
#include <list>
#include <memory>
#include <string>

class GameHost;
class GuiWindowHost;
class KWindowSDL;
class KGraphicSDL;
class MouseCursor;
class ParticlePool;
struct EngineEvent;

namespace OGUI {
class Window;
class Label;
class TextBox;
class Tooltip;
class Transition;
class OstrelSteamworks;
} // namespace OGUI

class GuiManager {
public:
    // Reads the switches of the joined command line, runs the game set-up and
    // returns the engine window the main loop runs on.
    static KWindowSDL* init(const char* joinedArguments);
    // The game the manager runs; installed before init. Without one it runs an
    // empty game (GameHost's defaults).
    static void setGameHost(GameHost* game);
    static GameHost& game();
    static GuiManager* instance();
    static bool exists();
    static void updateFrame();
    static void renderFrame();
    static void shutdown();
    static void destroyInstance();

    // The engine window made by the set-up before the manager exists.
    static KWindowSDL* engineWindow;
    static KWindowSDL* createEngineWindow();
    static bool loadingFinished;

    void readDisplaySettings();

    // Both window openings failed: there is nothing to show.
    bool hasNoWindow() const { return noWindow; }

    // Screens and transitions.
    OGUI::Window* findWindow(const std::string& name) const;
    void addWindow(OGUI::Window* window);
    void raiseWindow(const std::string& name);
    void queueRaise(OGUI::Window* window);
    void queueTransition(OGUI::Transition* transition, OGUI::Window* target);
    void cacheSpecialWindows();

    static void drawLoadingBar();
    void requestQuit();
    static bool onEvent(const EngineEvent* event);
    static bool isWindowActive();

    // Shows a message at the bottom of the screen until it is set to "" again.
    void setMessage(const std::string& text);

    void setClearColour(double r, double g, double b);
    void resetClearColour();
    static double getDefaultClearRed() { return 0.0; }
    static double getDefaultClearGreen() { return 0.0; }
    static double getDefaultClearBlue() { return 0.0; }
    static bool isDirectX() { return false; }

    double screenToVirtualX(double x) const;
    double screenToVirtualY(double y) const;
    int getScreenWidth() const { return screenWidth; }
    int getScreenHeight() const { return screenHeight; }
    int getMouseX() const { return mouseX; }
    int getMouseY() const { return mouseY; }
    OGUI::Window* getRoot() const { return root; }
    OGUI::Window* getGameWindow() const { return gameWindow; }
    MouseCursor* getMouseCursor() const { return cursor; }
    OGUI::Tooltip* getTooltip() const { return tooltip; }
    ParticlePool* getParticleLayer() const { return particles; }
    OGUI::OstrelSteamworks* getSteam() const { return steam; }
    KWindowSDL* getWindow() const { return window; }
    bool isClearRequested() const { return clearRequested; }
    OGUI::Label* getFpsLabel() const { return fpsLabel; }
    OGUI::TextBox* getMessageBox() const { return messageBox; }

private:
    // Screen-space particles drawn over the whole window tree.
    static constexpr int kParticleLayerSize = 150;

    GuiManager();
    ~GuiManager();
    GuiManager(const GuiManager&) = delete;
    GuiManager& operator=(const GuiManager&) = delete;

    void openEngineWindow();
    void reopenWithDefaultDisplay();
    void buildRoot();
    void buildOverlays();
    void update();
    void render();
    void dispatchMouse();
    void attachQueuedTransitions();
    void freeQueuedTransitions();
    void routeEvent(const EngineEvent& event);
    static void freeLoadingBar();

    KWindowSDL* window = nullptr;
    OGUI::Window* root = nullptr;
    OGUI::Window* gameWindow = nullptr;
    int prevMouseX = 0, prevMouseY = 0;
    int mouseX = 0, mouseY = 0;
    bool prevLeftDown = false, leftDown = false;
    int screenWidth = 0, screenHeight = 0;
    int colourDepth = -1;
    bool vsync = false;
    bool windowed = true;
    std::string title;
    bool clearRequested = false;
    double clearColour[3] = {0, 0, 0};
    bool quitRequested = false;
    OGUI::Label* fpsLabel = nullptr;
    OGUI::TextBox* messageBox = nullptr;
    MouseCursor* cursor = nullptr;
    OGUI::OstrelSteamworks* steam = nullptr;
    OGUI::Tooltip* tooltip = nullptr;
    ParticlePool* particles = nullptr;
    int firstUpdateDone = 0;
    std::list<OGUI::Transition*> pendingTransitions;
    std::list<OGUI::Window*> pendingTargets;
    bool noWindow = false;
    std::unique_ptr<GuiWindowHost> host;
};
