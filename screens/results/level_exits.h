#pragma once
// What the failure window and the pause menu share on the way back into a level or out
// of it: loading the same level again, the menu a level of each mode was chosen from,
// and the slide upwards off the screen that both use to leave for a menu.
#include "gameplay/records/game_mode.h"

class GameWindow;

namespace OGUI {
class Transition;
}

namespace level_exits {

// The failure window and the pause menu leave for a menu this fast.
constexpr double kSlideOffSeconds = 0.3;

// Loads the play screen's level again, from its file and in the mode it was played
// in, leaving play stopped as it was. False, logged, when there is no level to load or
// it could not be loaded: the play screen then holds an empty world that refuses to
// run, and the caller must lead the player elsewhere.
bool loadLevelAgain(GameWindow& play);
// The endurance menu for an endurance level, the level select for any other.
const char* menuFor(GameMode mode);
// Off the top of the screen while it fades out; hidden at the end.
OGUI::Transition* slideOffUpwards(double seconds = kSlideOffSeconds);

} // namespace level_exits
