#pragma once
// Temporary stand-in for the menu music; it plays nothing.
#include "framework/core/singleton.h"

class IntroLoop : public Singleton<IntroLoop> {
public:
    void play() {}
    void update(double seconds) {}
};
