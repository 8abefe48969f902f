#pragma once
// Temporary stand-in for the player profiles; saves nothing.
#include "framework/core/singleton.h"

class PlayerProfiles : public Singleton<PlayerProfiles> {
public:
    void save() {}
};
