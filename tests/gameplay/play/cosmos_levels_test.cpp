// The cosmos's ten levels, from the stars beyond the planets to the last level, where
// the goo outgrows the superclusters and the story ends.
#include "tests/gameplay/play/shipped_level_fixture.h"

namespace shipped {
namespace {

const ShippedLevel kCosmosLevels[] = {{"space11.xml", "cosmos", 1}, {"space12.xml", "cosmos", 2},
                                      {"space13.xml", "cosmos", 3}, {"space14.xml", "cosmos", 4},
                                      {"space15.xml", "cosmos", 5}, {"space16.xml", "cosmos", 6},
                                      {"space17.xml", "cosmos", 7}, {"space18.xml", "cosmos", 8},
                                      {"space19.xml", "cosmos", 9}, {"end.xml", "cosmos", 10}};

} // namespace

INSTANTIATE_TEST_SUITE_P(Cosmos, ShippedLevelTest, testing::ValuesIn(kCosmosLevels), shippedLevelName);

// The goo grows from a little past the planets' orbits, where orbit ends, to a
// gigaparsec, bigger than the superclusters of galaxies.
TEST_F(ShippedWorldTest, CosmosSizesClimbFromTheOuterPlanetsToAGigaparsec)
{
    constexpr double kAstronomicalUnit = 1.496e11;
    constexpr double kGigaparsec = 3.0857e25;
    expectSizesClimb({std::begin(kCosmosLevels), std::end(kCosmosLevels)}, 5 * kAstronomicalUnit * 1.5,
                     0.5 * kGigaparsec, 2 * kGigaparsec);
}

// Only the last level ends the story: the end comic, the credits and the victory follow
// it, in every mode it can be played in.
TEST_F(ShippedWorldTest, OnlyTheLastCosmosLevelLeadsToTheEndComic)
{
    for (const ShippedLevel& shipped : kCosmosLevels) {
        SCOPED_TRACE(shipped.file);
        for (const GameMode mode : {GameMode::Casual, GameMode::Timed}) {
            const Level& level = load(shipped.file, mode);
            const bool last = std::string(shipped.file) == "end.xml";
            EXPECT_EQ(level.hasEndComic(), last);
            EXPECT_FALSE(level.isCreditsOnly()) << "the story's end is told, not skipped to the credits";
        }
    }
}

} // namespace shipped
