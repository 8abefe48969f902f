#pragma once
// Sizes shown in real units that climb with the levels from picometres to exaparsecs:
// a length in metres becomes at most three significant digits, a blank and the unit's
// name from the string table ("4.27 millimetres").
#include "framework/core/singleton.h"

#include <array>
#include <string>

class SizeUnits : public Singleton<SizeUnits> {
public:
    static constexpr int unitCount = 18;

    // The unit names are looked up now; later changes of the string table do not
    // reach them.
    SizeUnits();

    // "0" without a unit below the smallest unit, and for a value that is not a
    // finite number.
    std::string format(double metres) const;

private:
    std::array<std::string, unitCount> names_;
};
