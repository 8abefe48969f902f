// The sea's three levels, from the sunlit shallows to the open deep.
#include "tests/gameplay/play/shipped_level_fixture.h"

namespace shipped {
namespace {

const ShippedLevel kOceanLevels[] = {{"fish1.xml", "ocean", 1}, {"fish2.xml", "ocean", 2}, {"fish3.xml", "ocean", 3}};

} // namespace

INSTANTIATE_TEST_SUITE_P(Ocean, ShippedLevelTest, testing::ValuesIn(kOceanLevels), shippedLevelName);

// The goo grows from a little over half a metre, just bigger than it left the picnic
// table, to about twenty metres across the sea.
TEST_F(ShippedWorldTest, TheOceanSizesClimbFromHalfAMetreToTwentyMetres)
{
    expectSizesClimb({std::begin(kOceanLevels), std::end(kOceanLevels)}, 0.7, 15.0, 25.0);
}

} // namespace shipped
