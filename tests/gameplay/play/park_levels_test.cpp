// The park's six levels, from the lawn to the whole park at once.
#include "tests/gameplay/play/shipped_level_fixture.h"

namespace shipped {
namespace {

const ShippedLevel kParkLevels[] = {
    {"grass1.xml", "park", 1}, {"grass2.xml", "park", 2}, {"grass3.xml", "park", 3},
    {"grass4.xml", "park", 4}, {"grass5.xml", "park", 5}, {"grass6.xml", "park", 6},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Park, ShippedLevelTest, testing::ValuesIn(kParkLevels), shippedLevelName);

// The goo grows from a couple of metres to some forty across the park.
TEST_F(ShippedWorldTest, TheParkSizesClimbFromMetresToTensOfMetres)
{
    expectSizesClimb({std::begin(kParkLevels), std::end(kParkLevels)}, 2.5, 30, 45);
}

// The red-cat level plays only the red cat's tune, and nothing lives on its lawn but
// red cats; no other park level asks for that tune.
TEST_F(ShippedWorldTest, OnlyTheRedCatLevelIsAllRedCatsWithItsOwnTune)
{
    for (const ShippedLevel& shipped : kParkLevels) {
        SCOPED_TRACE(shipped.file);
        const bool redCats = std::string(shipped.file) == "grass2.xml";
        for (GameMode mode : {GameMode::Casual, GameMode::Timed}) {
            const Level& read = load(shipped.file, mode);
            EXPECT_EQ(read.isRedCatOnly(), redCats);
            if (!redCats)
                continue;
            for (const auto& emitter : emitters) {
                ASSERT_NE(emitter->getDef(), nullptr);
                EXPECT_EQ(emitter->getDef()->name, "cat");
            }
        }
    }
}

} // namespace shipped
