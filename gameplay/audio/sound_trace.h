#pragma once
// The sound code's extra trace lines, written only under "-verbose".
#include "backend/kptk.h"
#include "framework/core/app_flags.h"

#include <string>

inline void soundTrace(const std::string& line)
{
    if (verboseTrace)
        KPTK::logText("%s", line.c_str());
}
