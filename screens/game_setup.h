#pragma once
// The game's side of start-up and shutdown: starts the services in their fixed
// order, opens the window through the application manager, builds every screen
// once and hands them to the window tree; at exit saves the player's files, deletes
// the screens and the services and closes the manager.
#include <string>

namespace OGUI {
struct Event;
}

void setUpGame();
void tearDownGame();
// Deletes the screens in their fixed order.
void deleteScreens();
void passEventToCheats(const OGUI::Event* event);
// The page an advertisement asked for, opened in the browser when the game exits.
// Only an http or https address is kept; false (and a log line) for any other.
bool setPendingUrl(const std::string& url);
void openPendingUrl();
