#pragma once
// The way out of a level when the window that would lead out is missing: the level
// stops and fades if it still shows, the menu music comes back, and the menu the level
// was chosen from comes up refreshed, in front and holding the keyboard. When that
// menu is missing nothing changes, so the caller can leave the player where they are.
#include "gameplay/records/game_mode.h"

#include <string>

// levelWon: after a won level the level after it glows as the next to play.
bool backToLevelSelect(const std::string& levelWon = "");
bool backToEnduranceMenu();
// The endurance menu after an endurance level, the level select after any other.
bool backToMenus(GameMode mode, const std::string& levelWon = "");
