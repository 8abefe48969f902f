#pragma once
// The main loop: passes of events, an update when a step is due and a frame after it,
// until the window reports that quitting was requested.
#include <functional>

class KWindowSDL;

// What a pass does besides the window's own event pump and quit flag. The program
// runs the application manager's step and frame; tests wrap them to watch the order.
struct MainLoopSteps {
    std::function<void()> update;
    std::function<void()> render;
    std::function<void()> present;
};

// The manager's update and render, presented on the window.
MainLoopSteps managerSteps(KWindowSDL& window);

// Runs passes on the window until it reports that quitting was requested. A quit
// asked for during a pass still lets that pass finish, its frame presented.
void runMainLoop(KWindowSDL* window);
void runMainLoop(KWindowSDL* window, const MainLoopSteps& steps);
