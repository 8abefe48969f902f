#pragma once
// The program-wide services the screens stand on, started and stopped in their fixed
// order around the application manager. The set-up and the screens' tests share it,
// so a screen is tested over the same services the game gives it.
#include <functional>

// The store client, the engine window, the display modes, the options, the cheats and
// the advertisement feed: everything the application manager's start reads.
void startServicesBeforeManager();
// After the manager: the level progress (with the profiles), the menu music, the
// sound bank and, when the options ask for one, game controller 0.
void startServicesAfterManager();
// The options, the play screen's eaten records, the level progress and the profiles.
void saveTheGame();
// Every service in its order, the application manager last. (The store client is
// shut down after the advertisement's page is opened, by the teardown.)
void stopServices();

// Called with each service's name as it is made or destroyed ("make Options",
// "destroy Options"), for the tests that check the order; empty to stop.
void setServiceTrace(std::function<void(const char*)> trace);
// Tells the trace of one more step.
void traceServiceStep(const char* what);
