// The three endurance runs, the amoeba dish, the ocean and the space flight, each played
// in endurance mode, which reads only the plain attributes and keeps no clock. Winning
// one opens the next mode, and winning the last completes the space mode, so each
// victory must be one a player can reach.
#include "gameplay/records/level_table.h"
#include "tests/gameplay/play/shipped_level_fixture.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace shipped {
namespace {

// An endurance level and what is its own: the area it is drawn in, whether a tip opens
// it, how long food is watched with nobody playing, and how long an attentive player
// may take over it, far longer than one needs since the run has no time limit.
struct EnduranceLevel {
    const char* file;
    const char* area;
    bool hasTip;
    double watchSeconds;
    double longestRun;
};

void PrintTo(const EnduranceLevel& level, std::ostream* out)
{
    *out << level.file;
}

std::string enduranceLevelName(const testing::TestParamInfo<EnduranceLevel>& info)
{
    const std::string file = info.param.file;
    return file.substr(0, file.find('.'));
}

const EnduranceLevel kEnduranceLevels[] = {
    {"amoebaendurance.xml", "amoebaendurance", false, 180.0, 600.0},
    {"fishendurance.xml", "ocean", true, 240.0, 240.0},
    {"clusterendurance.xml", "cosmos", true, 300.0, 300.0},
};

// An endurance run is long: the goo ends it at least this many times its start area.
constexpr double kLongRunGrowth = 10.0;

} // namespace

class EnduranceLevelTest : public ShippedWorldTest, public testing::WithParamInterface<EnduranceLevel> {
protected:
    Level& load() { return ShippedWorldTest::load(GetParam().file, GameMode::Endurance); }
};

TEST_P(EnduranceLevelTest, LoadsCleanlyInEnduranceMode)
{
    const auto& endurance = enduranceLevels();
    ASSERT_NE(std::find(endurance.begin(), endurance.end(), GetParam().file), endurance.end())
        << "the menu plays this file";

    LogCapture log;
    const Level& level = load();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(log.lines().empty()) << "first complaint: " << log.lines().front();
    EXPECT_NE(level.getName(), "#####");
    EXPECT_EQ(level.getArea(), GetParam().area);
    EXPECT_FALSE(level.hasTimeLimit()) << "endurance is played without a clock";
    EXPECT_FALSE(level.hasComic());
    EXPECT_FALSE(level.hasEndComic()) << "the story ends with the main game's last level only";
    ASSERT_TRUE(level.hasVictorySize()) << "completing the run opens the next mode";
    EXPECT_GT(level.getVictorySize(), level.getGooArea() * kLongRunGrowth) << "a long run";
    EXPECT_GT(level.getGrowthRate(), 0.0);

    EXPECT_EQ(level.hasTip(), GetParam().hasTip);
    expectPlayable(level);
}

// With nobody playing, the run keeps food for a fresh goo in reach and never crowds the
// world past what the game means to hold.
TEST_P(EnduranceLevelTest, WithNobodyPlayingFoodKeepsComingAndNumbersStayBounded)
{
    const Level& level = load();
    ASSERT_TRUE(loaded);
    // A goo of the start area, outside the world, to ask what it would eat.
    std::unique_ptr<Entity> probe = defs->findDef("greygoo")->createEntity(&game);
    probe->setArea(level.getGooArea());
    int leastFood = kMostAlive;
    int mostAlive = 0;
    for (int frame = 0; frame * kFrame < GetParam().watchSeconds; ++frame) {
        playFrame();
        if (frame * kFrame >= kSettleSeconds)
            leastFood = std::min(leastFood, countFood(*probe));
        mostAlive = std::max(mostAlive, entityList->getCount());
    }
    EXPECT_GE(leastFood, kLeastFood) << "a fresh goo always finds food";
    EXPECT_LE(mostAlive, kMostAlive);
}

TEST_P(EnduranceLevelTest, AnAttentiveGooReachesTheVictory)
{
    settings.controlMethod = WorldSettings::kNoControl;
    Camera camera;
    game.camera = &camera;
    const Level& level = load();
    ASSERT_TRUE(loaded);
    GreyGoo* goo = addPlayerGoo(level);
    Autopilot pilot(*goo, *entityList, level);

    double elapsed = 0.0;
    int mostAlive = 0;
    while (elapsed < GetParam().longestRun && game.player == goo && !goo->isBeingEaten() &&
           goo->getArea() < level.getVictorySize()) {
        pilot.steer(kFrame);
        playFrame();
        elapsed += kFrame;
        mostAlive = std::max(mostAlive, entityList->getCount());
    }
    ASSERT_EQ(game.player, goo) << "eaten after " << elapsed << " s";
    ASSERT_FALSE(goo->isBeingEaten()) << "eaten after " << elapsed << " s";
    EXPECT_GE(goo->getArea(), level.getVictorySize()) << "only " << goo->getArea() << " after " << elapsed << " s";
    EXPECT_LE(mostAlive, kMostAlive);
}

INSTANTIATE_TEST_SUITE_P(Endurance, EnduranceLevelTest, testing::ValuesIn(kEnduranceLevels), enduranceLevelName);

} // namespace shipped
