/*
 * Creates and destroys the single manager and what it holds. The first instance() call runs the
 * constructor, which reads the host's display settings, opens the engine window, builds the window
 * tree and asks the host for the particle layer and the store client. If the window will not open,
 * one retry with the default mode follows, and a second failure sets noWindow. The destructor
 * takes things down in a fixed order, during which deleted transitions do not queue their chains
 * again.
 */
#include "framework/manager/gui_manager.h"

#include "backend/kptk.h"
#include "backend/kwindow_sdl.h"
#include "framework/core/frame_timer.h"
#include "framework/core/timed_calls.h"
#include "framework/data/paths.h"
#include "framework/data/string_table.h"
#include "framework/gfx/animation_defs.h"
#include "framework/gfx/fonts.h"
#include "framework/gfx/image_maps.h"
#include "framework/gfx/mouse_cursor.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/manager/game_host.h"
#include "framework/manager/gui_window_host.h"
#include "framework/ui/input.h"
#include "framework/ui/label.h"
#include "framework/ui/tooltip.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/text_box.h"
#include "framework/ui/window.h"

#include <SDL.h>

namespace {
GuiManager* theManager = nullptr;
GameHost emptyGame;
GameHost* theGame = &emptyGame;
} // namespace

void GuiManager::setGameHost(GameHost* game)
{
    // Null puts the empty game back, so game() has an object to refer to.
    theGame = game ? game : &emptyGame;
}

GameHost& GuiManager::game()
{
    return *theGame;
}

KWindowSDL* GuiManager::engineWindow = nullptr;
bool GuiManager::loadingFinished = false;

// theManager is set only once the constructor has returned. Until then exists() is false, and a
// call to instance() from inside the constructor would start a second manager.
GuiManager* GuiManager::instance()
{
    if (!theManager)
        theManager = new GuiManager;
    return theManager;
}

bool GuiManager::exists()
{
    return theManager != nullptr;
}

void GuiManager::destroyInstance()
{
    // The pointer is cleared after the destructor has run, so code called from there that asks for
    // instance() still gets this object and not a new one.
    delete theManager;
    theManager = nullptr;
}

KWindowSDL* GuiManager::createEngineWindow()
{
    engineWindow = KPTK::newWindow(0);
    return engineWindow;
}

GuiManager::GuiManager()
{
    host = std::make_unique<GuiWindowHost>(this);
    OGUI::Window::setHost(host.get());
    // A window made earlier by the set-up is adopted; a manager created directly through
    // instance() makes its own here.
    if (!engineWindow)
        createEngineWindow();
    window = engineWindow;
    // Must come before the opening, which takes its size, depth, vsync and title from the fields
    // filled here.
    readDisplaySettings();
    openEngineWindow();
    window->setFrameRate(60);
    window->setFixedStep(true, 16, 1);
    if (game().isCustomCursor())
        Input::instance()->hideSystemCursor();

    window->resetView();
    ShapeDrawer::instance()->fillRect(0, 0, screenWidth, screenHeight, 0, 0, 0, 1);
    buildRoot();
    gameWindow = nullptr;
    // Events arriving while the constructor still runs are dropped, because onEvent() tests
    // exists().
    window->setEventCallback(&GuiManager::onEvent);

    Input* input = Input::instance();
    // Current and previous values start equal, so a button already held at start-up is not taken
    // for a new press.
    mouseX = prevMouseX = input->getMouseX();
    mouseY = prevMouseY = input->getMouseY();
    leftDown = prevLeftDown = input->isLeftButtonDown();

    tooltip = new OGUI::Tooltip;
    // The layer is given the root window, so this has to follow buildRoot().
    particles = game().createParticleLayer(root, kParticleLayerSize);
    buildOverlays();
    cursor = new MouseCursor;
    steam = game().createStoreClient();
}

void GuiManager::openEngineWindow()
{
    KWindowSDL::vsyncWanted = vsync;
    // The engine takes the size and depth as 16-bit values.
    const bool opened = window->openWindow(static_cast<int16_t>(screenWidth), static_cast<int16_t>(screenHeight),
                                           static_cast<int16_t>(colourDepth), windowed, title.c_str(), 0);
    if (!opened)
        reopenWithDefaultDisplay();
}

// One fallback to the default display mode, saved first so the next start uses it.
void GuiManager::reopenWithDefaultDisplay()
{
    game().chooseDefaultDisplay();
    // The host's answers may have changed with the line above, so the fields are read again before
    // the second attempt.
    readDisplaySettings();

    // Deleting the failed window ends SDL as a whole; bring back what the game had
    // started, or game controllers and events stay dead for the rest of the run.
    const Uint32 started = SDL_WasInit(SDL_INIT_EVERYTHING);
    // The subsystem mask has to be taken before this delete; afterwards it would no longer tell
    // what had been running.
    delete window;
    engineWindow = nullptr;
    if (started != 0 && SDL_Init(started) < 0)
        KPTK::logText("SDL could not be restarted after the failed window: %s\n", SDL_GetError());

    window = engineWindow = KPTK::newWindow(0);
    KWindowSDL::vsyncWanted = vsync;
    if (window->openWindow(static_cast<int16_t>(screenWidth), static_cast<int16_t>(screenHeight),
                           static_cast<int16_t>(colourDepth), windowed, title.c_str(), 0))
        return;

    // The constructor still runs to its end with an unopened window; callers learn of the failure
    // through hasNoWindow().
    noWindow = true;
    KPTK::logText("The game window could not be opened, not even with the default display settings.\n");
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Glomworld",
                             "The game window could not be opened.\n"
                             "Check that a display is available and its drivers are installed.",
                             nullptr);
}

void GuiManager::buildRoot()
{
    root = new OGUI::Window;
    root->setParentSize(screenWidth, screenHeight);
    root->setParentOrigin(0, 0);
    root->setRelativeMargin(0, 0);
    root->setRelativeSize(1.0, 1.0);
    root->setVirtualLeft(0);
    root->setVirtualTop(0);
    // The virtual area takes the screen's own numbers: at 1024 x 768 it runs from 0 to 1024 and
    // from 0 to 768.
    root->setVirtualRight(screenWidth);
    root->setVirtualBottom(screenHeight);
}

// The frame-rate label and the message box stay ahead of every screen.
void GuiManager::buildOverlays()
{
    fpsLabel = new OGUI::Label;
    fpsLabel->setRelativePositionFlags(false, false);
    fpsLabel->setRelativeSizeFlags(false, false);
    fpsLabel->setMargin(10, 10);
    fpsLabel->setColour(1, 0, 0, 1);
    fpsLabel->setAnchors(OGUI::Anchor::Right, OGUI::Anchor::Bottom);
    fpsLabel->setStaysOnTop(true);
    fpsLabel->setText("");
    fpsLabel->setVisible(false);
    messageBox = new OGUI::TextBox(0, 2);
    messageBox->setRelativePositionFlags(true, true);
    messageBox->setRelativeSizeFlags(true, true);
    messageBox->setAnchors(OGUI::Anchor::Centre, OGUI::Anchor::Bottom);
    messageBox->setRelativeMarginY(0.05);
    messageBox->setRelativeSize(0.5, 0.2);
    messageBox->setMargin(10, 10);
    messageBox->setStaysOnTop(true);
    // Hidden until update() finds a text in it.
    messageBox->setVisible(false);
    root->addChild(fpsLabel);
    root->addChild(messageBox);
}

void GuiManager::readDisplaySettings()
{
    const DisplaySettings display = game().displaySettings();
    screenWidth = display.width;
    screenHeight = display.height;
    colourDepth = display.depth;
    vsync = display.vsync;
    windowed = display.windowed;
    title = display.title;
    // Reading the settings also drops a pending quit and, below, a pending clear request.
    quitRequested = false;
    // A windowed run ignores the depth the host gives: 32 becomes -1.
    if (windowed)
        colourDepth = -1;
    clearRequested = false;
    clearColour[0] = clearColour[1] = clearColour[2] = 0.0;
}

GuiManager::~GuiManager()
{
    // Nothing will attach a transition any more: from here a deleted transition takes
    // its chain with it instead of queueing it again, also when the manager is
    // destroyed without the ordered shutdown.
    OGUI::Transition::setTearingDown(true);
    game().destroyStoreClient(steam);
    steam = nullptr;
    freeLoadingBar();
    delete root;
    delete tooltip;
    FrameTimer::destroyInstance();
    game().destroyParticleLayer(particles);
    particles = nullptr;
    delete fpsLabel;
    delete messageBox;
    delete cursor;
    // Follows the deletion of the windows, so that transitions queued during it are freed too.
    freeQueuedTransitions();
    Fonts::destroy();
    ImageMaps::destroy();
    ShapeDrawer::destroyInstance();
    delete window;
    // Keeps the next manager from adopting a deleted window.
    if (engineWindow == window)
        engineWindow = nullptr;
    window = nullptr;
    AnimationDefs::destroy();
    TimedCalls::destroy();
    StringTable::destroyInstance();
    Input::destroy();
    Paths::destroyInstance();
    // The host object is a member and dies only after this body, so the windows' pointer to it is
    // cleared first.
    OGUI::Window::setHost(nullptr);
    // Lets the transitions of a later manager queue their chains again.
    OGUI::Transition::setTearingDown(false);
}

// While tearing down no transition hands its chain over; one that queues something
// from its own destructor all the same is caught by emptying until nothing comes back.
void GuiManager::freeQueuedTransitions()
{
    while (!pendingTransitions.empty()) {
        std::list<OGUI::Transition*> queued;
        // The swap leaves the member list empty. A destructor that queues another transition then
        // adds to that list and not to the one being walked, and the outer loop picks it up.
        queued.swap(pendingTransitions);
        pendingTargets.clear();
        for (OGUI::Transition* transition : queued)
            delete transition;
    }
    pendingTargets.clear();
}
