#pragma once
// The game set-up: starts the services, opens the window through the application
// manager, builds every screen once and hands them to the window tree.
class GameWindow;
class Options;
class Cheats;

namespace OGUI {
struct Event;
class Window;
}

// The screens the set-up built; the application manager's shutdown deletes them.
struct GameScreens {
    GameWindow* gameWindow = nullptr;
    OGUI::Window* welcome = nullptr;
    Options* options = nullptr;
    Cheats* cheats = nullptr;
};

GameScreens& gameScreens();

void setUpGame();
// Deletes the screens in their fixed order and clears each pointer.
void deleteScreens();
void passEventToCheats(const OGUI::Event* event);
void openPendingUrl();
