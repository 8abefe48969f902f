#pragma once
// Temporary stand-in for the cheat flags: every cheat is off.
#include "framework/core/singleton.h"

class Cheats : public Singleton<Cheats> {};
