#pragma once
// Temporary stand-in for the bank of sound effects; it holds none.
#include "framework/core/singleton.h"

class SoundBank : public Singleton<SoundBank> {};
