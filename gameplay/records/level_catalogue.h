#pragma once
// Temporary stand-in for the catalogue of levels and their medal times.
#include "framework/core/singleton.h"

class LevelCatalogue : public Singleton<LevelCatalogue> {};
