#pragma once
// Going into a level from a menu and coming back out of it: the play screen loads the
// level, the menu music gives way to the level's, and the level's opening comic or
// the play screen itself comes up; on the way back the level music goes and the menu
// loop returns.
#include "gameplay/records/game_mode.h"

#include <string>

class GameWindow;
class Level;

// False, leaving the music and the screens as they were, when the level could not be
// loaded; the play screen then holds an empty, stopped world.
bool startLevel(GameWindow& play, const std::string& levelFile, GameMode mode);
// A red-cat level plays its one song over and over; any other level the jukebox's.
void chooseLevelMusic(const Level& level);
// The level music fades and the jukebox stops; the menu loop plays as at start-up.
void returnToMenuMusic();
