// Orbit's ten levels, from the junk round the Earth to the planets in the Sun's glare.
#include "tests/gameplay/play/shipped_level_fixture.h"

namespace shipped {
namespace {

const ShippedLevel kOrbitLevels[] = {
    {"space1.xml", "orbit", 1}, {"space2.xml", "orbit", 2},  {"space3.xml", "orbit", 3}, {"space4.xml", "orbit", 4},
    {"space5.xml", "orbit", 5}, {"space6.xml", "orbit", 6},  {"space7.xml", "orbit", 7}, {"space8.xml", "orbit", 8},
    {"space9.xml", "orbit", 9}, {"space10.xml", "orbit", 10}};

} // namespace

INSTANTIATE_TEST_SUITE_P(Orbit, ShippedLevelTest, testing::ValuesIn(kOrbitLevels), shippedLevelName);

// The goo grows from a few hundred kilometres, a little past the sky's end, to five
// times the Earth's distance from the Sun, where the cosmos begins.
TEST_F(ShippedWorldTest, OrbitSizesClimbFromHundredsOfKilometresToFiveAstronomicalUnits)
{
    constexpr double kSkyEnd = 3e5;
    constexpr double kAstronomicalUnit = 1.496e11;
    expectSizesClimb({std::begin(kOrbitLevels), std::end(kOrbitLevels)}, kSkyEnd * 1.5, 4 * kAstronomicalUnit,
                     6 * kAstronomicalUnit);
}

} // namespace shipped
