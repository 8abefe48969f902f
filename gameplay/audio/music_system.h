#pragma once
// Temporary stand-in for the level music; it plays nothing.
#include "framework/core/singleton.h"

class MusicSystem : public Singleton<MusicSystem> {
public:
    void update(double seconds) {}
};
