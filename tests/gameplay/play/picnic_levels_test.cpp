// The picnic table's seven levels, from the crumbs by the plates to the last course.
#include "tests/gameplay/play/shipped_level_fixture.h"

namespace shipped {
namespace {

const ShippedLevel kPicnicLevels[] = {
    {"table1.xml", "table", 1}, {"table2.xml", "table", 2}, {"table3.xml", "table", 3}, {"table4.xml", "table", 4},
    {"table5.xml", "table", 5}, {"table6.xml", "table", 6}, {"table7.xml", "table", 7}};

} // namespace

INSTANTIATE_TEST_SUITE_P(Picnic, ShippedLevelTest, testing::ValuesIn(kPicnicLevels), shippedLevelName);

// The goo grows from a few centimetres, a little bigger than it left the garden, to
// about sixty across the picnic table.
TEST_F(ShippedWorldTest, ThePicnicSizesClimbFromCentimetresToMostOfAMetre)
{
    expectSizesClimb({std::begin(kPicnicLevels), std::end(kPicnicLevels)}, 0.07, 0.5, 0.8);
}

// The gust of a swat can never be swallowed, and the knife and the hand stay bigger
// than the goo can grow until the last level, where outgrowing them is the point.
TEST_F(ShippedWorldTest, ThePicnicsDangersAreOutgrownOnlyAtTheLastCourse)
{
    const int lastLevel = static_cast<int>(std::size(kPicnicLevels));
    for (const ShippedLevel& shipped : kPicnicLevels) {
        SCOPED_TRACE(shipped.file);
        const Level& read = load(shipped.file, GameMode::Timed);
        ASSERT_TRUE(loaded);
        for (const auto& emitter : emitters) {
            const std::string kind = emitter->getDef()->name;
            if (kind == "table_swat") {
                EXPECT_GT(emitter->getMinArea(), read.getVictorySize()) << "a swat small enough to eat";
            } else if (kind == "table_knife" || kind == "table_hand") {
                EXPECT_GT(emitter->getMinArea(), read.getGooArea()) << kind << " is a danger when it comes";
                if (shipped.number == lastLevel) {
                    EXPECT_LT(emitter->getMaxArea(), read.getVictorySize()) << kind << " can be outgrown";
                } else {
                    EXPECT_GT(emitter->getMinArea(), read.getVictorySize()) << kind << " is never food";
                }
            }
        }
    }
}

} // namespace shipped
