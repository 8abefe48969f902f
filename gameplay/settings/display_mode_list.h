#pragma once
// Temporary stand-in for the list of the desktop's display modes.
#include "framework/core/singleton.h"

class DisplayModeList : public Singleton<DisplayModeList> {};
