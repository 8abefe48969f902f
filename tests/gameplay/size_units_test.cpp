/*
 * Checks how a length in metres is turned into a short text with a number and a unit name. The key
 * table, the size table and the Unit numbers share one index, from the picometre up, so expected
 * texts can be put together from a number and a unit. The names come from the string table, as
 * they do for the class under test. The switch to a larger unit is expected at 0.9995 of it, where
 * three digits would round up to 1. The last test replaces the shared string table and therefore
 * has to clean up after itself.
 */
#include "gameplay/size_units.h"

#include "framework/data/string_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

const char* const unitKeys[SizeUnits::unitCount] = {
    "picometers_full",  "nanometers_full",       "micrometers_full",          "millimeters_full",
    "centimeters_full", "meters_full",           "kilometers_full",           "megameters_full",
    "gigameters_full",  "astronomicalunit_full", "kiloastronomicalunit_full", "parsec_full",
    "kiloparsec_full",  "megaparsec_full",       "gigaparsec_full",           "teraparsec_full",
    "pentaparsec_full", "exaparsec_full",
};
// The sizes are written out here rather than taken from the class, so a changed size there shows
// up as a moved boundary.
const double unitMetres[SizeUnits::unitCount] = {
    1e-12,    1e-9,     1e-6,     0.001,    0.01,     1.0,      1000.0,   1e6,      1e9,
    1.496e11, 1.496e14, 3.086e16, 3.086e19, 3.086e22, 3.086e25, 3.086e28, 3.086e31, 3.086e34,
};

std::string unitName(int index)
{
    return StringTable::instance()->get(unitKeys[index]);
}

// The text a value gives in one unit.
std::string in(const char* number, int unit)
{
    return std::string(number) + " " + unitName(unit);
}

// The numbers are indexes into the tables above. Exa is set to 17, the last entry; the units
// between are not named because no case needs them.
enum Unit { Pico, Nano, Micro, Milli, Centi, Metre, Kilo, Mega, Giga, Au, KiloAu, Parsec, Exa = 17 };

TEST(SizeUnits, EveryUnitHasAName)
{
    for (int i = 0; i < SizeUnits::unitCount; ++i) {
        EXPECT_NE(unitName(i), "#####") << unitKeys[i];
        // The other tests tell units apart by name, so two equal names would let a wrong unit
        // pass.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(unitName(i), unitName(j)) << unitKeys[i] << " and " << unitKeys[j];
    }
}

TEST(SizeUnits, FormatsLengthsInTheLargestUnitThatFits)
{
    struct Case {
        double metres;
        std::string text;
    };
    // 0.0099949 m is 9.9949 mm and shows as 9.99, while 0.009995 m is 0.9995 cm and already shows
    // as 1. 1.49e11 m is about 0.996 of the astronomical unit, too little, so it stays at 149 of
    // the unit below. Past the last unit there is nothing to switch to, and the number grows an
    // exponent.
    const Case cases[] = {
        {1e-12, in("1", Pico)},         {0.00427, in("4.27", Milli)},
        {0.0099949, in("9.99", Milli)}, {0.009995, in("1", Centi)},
        {999.4, in("999", Metre)},      {999.5, in("1", Kilo)},
        {1.5e11, in("1", Au)},          {1.49e11, in("149", Giga)},
        {3.08e16, in("206", KiloAu)},   {3.086e16, in("1", Parsec)},
        {1.0, in("1", Metre)},          {123456.0, in("123", Kilo)},
        {5e40, in("1.62e+06", Exa)},    {std::numeric_limits<double>::max(), in("5.83e+273", Exa)},
    };
    const SizeUnits* units = SizeUnits::instance();
    for (const Case& c : cases)
        EXPECT_EQ(units->format(c.metres), c.text) << c.metres;
}

TEST(SizeUnits, ShowsZeroBelowThePicometreAndForWhatIsNoLength)
{
    // 9.99e-13 is 0.999 of a picometre, just short of the 0.9995 switch only if compared in metres
    // with 1e-12 itself, so the smallest unit has no rounding up. min() is the smallest normal
    // positive double, not a negative one. The result is a bare "0" with no unit.
    const double values[] = {
        9.99e-13,
        0.0,
        -0.0,
        -1.0,
        -1e30,
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::min(),
        -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
    };
    for (double metres : values)
        EXPECT_EQ(SizeUnits::instance()->format(metres), "0") << metres;
}

// Just below each switch a value still shows in the smaller unit, without ever
// reaching 1000 of it; at the switch, rounding of the product and the quotient
// included, it shows as 1 of the larger one.
TEST(SizeUnits, SwitchesUnitsAtEveryBoundaryBeforeAThousand)
{
    // Far larger than the rounding error of a double, yet too small to matter in three digits. For
    // the kilometre the boundary is 999.5 m: just below it shows 999 of the metre, at it 1 of the
    // kilometre.
    const double justBelow = 1e-7;
    const SizeUnits* units = SizeUnits::instance();
    for (int i = 1; i < SizeUnits::unitCount; ++i) {
        const double boundary = 0.9995 * unitMetres[i];
        const std::string below = units->format(boundary * (1.0 - justBelow));
        const std::string at = units->format(boundary);
        SCOPED_TRACE(unitKeys[i]);

        // The leading space makes the whole name count, so a unit whose name merely ends in the
        // same letters does not match.
        const std::string smaller = " " + unitName(i - 1);
        // Stops the test here if the text is too short, for example a bare "0"; the subtraction
        // below would otherwise wrap around.
        ASSERT_GT(below.size(), smaller.size());
        EXPECT_EQ(below.substr(below.size() - smaller.size()), smaller) << below;
        const std::string number = below.substr(0, below.find(' '));
        EXPECT_LT(std::stod(number), 1000.0) << below;
        // In three digits 1000 would be written with an exponent, so this catches a number that
        // was rounded up to it.
        EXPECT_EQ(number.find('e'), std::string::npos) << below;

        EXPECT_EQ(at, "1 " + unitName(i));
        // Within a few rounding steps of the switch: either unit, but always a number
        // from 1 to 999.
        double near = boundary;
        for (int step = 0; step < 4; ++step)
            near = std::nextafter(near, 0.0);
        for (int step = 0; step < 8; ++step, near = std::nextafter(near, 1.0)) {
            const std::string text = units->format(near);
            const double shown = std::stod(text.substr(0, text.find(' ')));
            EXPECT_GE(shown, 1.0) << text;
            EXPECT_LT(shown, 1000.0) << text;
        }
    }
}

TEST(SizeUnits, KeepsTheNamesItWasMadeWith)
{
    // Makes sure the object exists, with its names taken, before the table is replaced.
    const std::string before = SizeUnits::instance()->format(1.0);
    StringTable::destroy();
    StringTable::instance()->load("/nonexistent/strings.xml");
    EXPECT_EQ(SizeUnits::instance()->format(1.0), before);
    SizeUnits::destroy();
    // After destroy() a new object is made, and it takes its names from the table as it is now,
    // which has none.
    EXPECT_EQ(SizeUnits::instance()->format(1.0), "1 #####") << "a missing name shows as missing";
    // Both are dropped so that neither the empty table nor the names taken from it reach a later
    // test.
    SizeUnits::destroy();
    StringTable::destroy();
}

} // namespace
