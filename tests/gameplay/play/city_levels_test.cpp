// The city's eight levels, from the high street to the skyline.
#include "tests/gameplay/play/shipped_level_fixture.h"

namespace shipped {
namespace {

const ShippedLevel kCityLevels[] = {{"city1.xml", "city", 1}, {"city2.xml", "city", 2}, {"city3.xml", "city", 3},
                                    {"city4.xml", "city", 4}, {"city5.xml", "city", 5}, {"city6.xml", "city", 6},
                                    {"city7.xml", "city", 7}, {"city8.xml", "city", 8}};

} // namespace

INSTANTIATE_TEST_SUITE_P(City, ShippedLevelTest, testing::ValuesIn(kCityLevels), shippedLevelName);

// The goo comes out of the park a little over 40 metres across and leaves the city for
// the sky at several hundred.
TEST_F(ShippedWorldTest, TheCitySizesClimbFromTensToHundredsOfMetres)
{
    expectSizesClimb({std::begin(kCityLevels), std::end(kCityLevels)}, 50.0, 600.0, 800.0);
}

} // namespace shipped
