// Every manager test runs the game as the program runs it.
#include "app/game_binding.h"

namespace {
const bool gameInstalled = (installGame(), true);
}
