// The garden's five levels, from the leaf litter by the door to the whole flower bed.
#include "tests/gameplay/play/shipped_level_fixture.h"

namespace shipped {
namespace {

const ShippedLevel kOutsideLevels[] = {{"bugs1.xml", "outside", 1},
                                       {"bugs2.xml", "outside", 2},
                                       {"bugs3.xml", "outside", 3},
                                       {"bugs4.xml", "outside", 4},
                                       {"bugs5.xml", "outside", 5}};

} // namespace

INSTANTIATE_TEST_SUITE_P(Outside, ShippedLevelTest, testing::ValuesIn(kOutsideLevels), shippedLevelName);

// The goo grows from a couple of millimetres to about five centimetres in the garden.
TEST_F(ShippedWorldTest, TheGardenSizesClimbFromMillimetresToCentimetres)
{
    expectSizesClimb({std::begin(kOutsideLevels), std::end(kOutsideLevels)}, 2.5e-3, 4e-2, 7e-2);
}

} // namespace shipped
