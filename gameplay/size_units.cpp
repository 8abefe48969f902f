#include "gameplay/size_units.h"

#include "framework/data/string_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct Unit {
    double metres;
    const char* key;
};

// Smallest first. Not evenly spaced: astronomical units sit between gigametres and
// parsecs, and nothing lies between a thousand astronomical units and a parsec.
constexpr Unit units[SizeUnits::unitCount] = {
    {1e-12, "picometers_full"},
    {1e-9, "nanometers_full"},
    {1e-6, "micrometers_full"},
    {0.001, "millimeters_full"},
    {0.01, "centimeters_full"},
    {1.0, "meters_full"},
    {1000.0, "kilometers_full"},
    {1e6, "megameters_full"},
    {1e9, "gigameters_full"},
    {1.496e11, "astronomicalunit_full"},
    {1.496e14, "kiloastronomicalunit_full"},
    {3.086e16, "parsec_full"},
    {3.086e19, "kiloparsec_full"},
    {3.086e22, "megaparsec_full"},
    {3.086e25, "gigaparsec_full"},
    {3.086e28, "teraparsec_full"},
    {3.086e31, "pentaparsec_full"},
    {3.086e34, "exaparsec_full"},
};

// A value that three significant digits would print as 1000 of a unit already shows
// as 1 of the next one ("999.5 m" is "1 km", never "1e+03 m").
constexpr double switchFactor = 0.9995;

// The smallest number that three significant digits print as 1000.
constexpr double thousandFromRounding = 999.5;

// Room for "%.3g" of any finite double.
constexpr int numberBufferSize = 32;

} // namespace

SizeUnits::SizeUnits()
{
    const StringTable* strings = StringTable::instance();
    for (int i = 0; i < unitCount; ++i)
        names_[i] = strings->get(units[i].key);
}

std::string SizeUnits::format(double metres) const
{
    if (!std::isfinite(metres))
        return "0";
    int unit = unitCount - 1;
    while (unit >= 0 && metres < switchFactor * units[unit].metres)
        --unit;
    if (unit < 0)
        return "0";

    double number = metres / units[unit].metres;
    // Within a rounding error of a switch the division can still give what prints as
    // 1000 of this unit, or a hair below 1 of the next; either way it is 1 of the next.
    if (number >= thousandFromRounding && unit + 1 < unitCount)
        number = metres / units[++unit].metres;
    number = std::max(number, 1.0);

    char text[numberBufferSize];
    std::snprintf(text, sizeof text, "%.3g", number);
    return std::string(text) + " " + names_[unit];
}
