// The amoeba endurance run: the laboratory's kinds in one great dish, played in
// endurance mode, which reads only the plain attributes and keeps no clock. Winning it
// opens the next endurance mode, so its victory must be one a player can reach.
#include "tests/gameplay/play/shipped_level_fixture.h"

namespace shipped {
namespace {

constexpr const char* kAmoebaEndurance = "amoebaendurance.xml";
// Far longer than an attentive player needs; the run itself has no time limit.
constexpr double kLongestRun = 600.0;
// With nobody playing, the food for a fresh goo is watched this long.
constexpr double kWatchSeconds = 180.0;

} // namespace

TEST_F(ShippedWorldTest, TheAmoebaEnduranceLoadsCleanlyInEnduranceMode)
{
    LogCapture log;
    const Level& level = load(kAmoebaEndurance, GameMode::Endurance);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(log.lines().empty()) << "first complaint: " << log.lines().front();
    EXPECT_NE(level.getName(), "#####");
    EXPECT_FALSE(level.hasTimeLimit()) << "endurance is played without a clock";
    EXPECT_FALSE(level.hasComic());
    ASSERT_TRUE(level.hasVictorySize()) << "completing the run opens the next mode";
    EXPECT_GT(level.getVictorySize(), level.getGooArea());
    EXPECT_GT(level.getGrowthRate(), 0.0);

    ASSERT_FALSE(emitters.empty());
    for (const auto& emitter : emitters)
        EXPECT_TRUE(emitter->canSpawn()) << "every emitter makes a kind the game defines";
    ASSERT_GE(tileLayers->getLayerCount(), 1);
    const TileLayerSize& tiles = tileLayers->getLayer(0)->getSize();
    EXPECT_EQ(tiles.tilesWide * tiles.tileWidth, level.getWidth());
    EXPECT_EQ(tiles.tilesHigh * tiles.tileHeight, level.getHeight());
}

TEST_F(ShippedWorldTest, WithNobodyPlayingTheAmoebaEnduranceKeepsFoodComingAndStaysBounded)
{
    const Level& level = load(kAmoebaEndurance, GameMode::Endurance);
    ASSERT_TRUE(loaded);
    std::unique_ptr<Entity> probe = defs->findDef("greygoo")->createEntity(&game);
    probe->setArea(level.getGooArea());
    int leastFood = kMostAlive;
    int mostAlive = 0;
    for (int frame = 0; frame * kFrame < kWatchSeconds; ++frame) {
        playFrame();
        if (frame * kFrame >= kSettleSeconds)
            leastFood = std::min(leastFood, countFood(*probe));
        mostAlive = std::max(mostAlive, entityList->getCount());
    }
    EXPECT_GE(leastFood, kLeastFood) << "a fresh goo always finds food";
    EXPECT_LE(mostAlive, kMostAlive);
}

TEST_F(ShippedWorldTest, AnAttentiveGooReachesTheAmoebaEnduranceVictory)
{
    settings.controlMethod = WorldSettings::kNoControl;
    Camera camera;
    game.camera = &camera;
    const Level& level = load(kAmoebaEndurance, GameMode::Endurance);
    ASSERT_TRUE(loaded);
    auto made = std::make_unique<GreyGoo>(defs->findDef("greygoo"), &game);
    made->setPosition({level.getGooX(), level.getGooY()});
    made->setDrawArea(level.getGooArea());
    made->setArea(level.getGooArea());
    GreyGoo* goo = static_cast<GreyGoo*>(entityList->addEntity(std::move(made)));
    game.player = goo;
    Autopilot pilot(*goo, *entityList, level);

    double elapsed = 0.0;
    while (elapsed < kLongestRun && game.player == goo && !goo->isBeingEaten() &&
           goo->getArea() < level.getVictorySize()) {
        pilot.steer(kFrame);
        playFrame();
        elapsed += kFrame;
    }
    ASSERT_EQ(game.player, goo) << "eaten after " << elapsed << " s";
    ASSERT_FALSE(goo->isBeingEaten()) << "eaten after " << elapsed << " s";
    EXPECT_GE(goo->getArea(), level.getVictorySize()) << "only " << goo->getArea() << " after " << elapsed << " s";
    game.camera = nullptr;
}

} // namespace shipped
