#pragma once
// Temporary stand-in for the units that sizes are shown in.
#include "framework/core/singleton.h"

class SizeUnits : public Singleton<SizeUnits> {};
