// The laboratory's four levels, from the soil dish to the amoeba's slide.
#include "tests/gameplay/play/shipped_level_fixture.h"

namespace shipped {
namespace {

const ShippedLevel kLabLevels[] = {
    {"soil.xml", "lab", 1}, {"bacteria.xml", "lab", 2}, {"blood.xml", "lab", 3}, {"amoeba.xml", "lab", 4}};

} // namespace

INSTANTIATE_TEST_SUITE_P(Laboratory, ShippedLevelTest, testing::ValuesIn(kLabLevels), shippedLevelName);

// The goo grows from a few micrometres to a couple of millimetres across the laboratory.
TEST_F(ShippedWorldTest, TheLaboratorySizesClimbFromMicrometresToMillimetres)
{
    expectSizesClimb({std::begin(kLabLevels), std::end(kLabLevels)}, 1e-5, 1.5e-3, 3e-3);
}

} // namespace shipped
