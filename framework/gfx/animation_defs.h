#pragma once
// Temporary stand-in for the animation definitions, which the application manager
// frees at shutdown; replaced by the definitions read from "animationdefs.xml".
#include "framework/core/singleton.h"

class AnimationDefs : public Singleton<AnimationDefs> {};
