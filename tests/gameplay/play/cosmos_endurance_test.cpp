// The space endurance, the last of the endurance modes: it plays in its own mode, which
// reads only the plain attributes, and a careful player can finish it, since finishing
// it is what the endurance menu records as the space mode complete.
#include "gameplay/records/level_table.h"
#include "tests/gameplay/play/shipped_level_fixture.h"

#include <algorithm>

namespace shipped {
namespace {

const char* const kEnduranceFile = "clusterendurance.xml";
// Long enough for a flight of minutes, short of a level that never ends.
constexpr double kLongestFlight = 300.0;

} // namespace

TEST_F(ShippedWorldTest, TheSpaceEnduranceLoadsCleanlyInItsOwnMode)
{
    const auto& endurance = enduranceLevels();
    ASSERT_NE(std::find(endurance.begin(), endurance.end(), kEnduranceFile), endurance.end())
        << "the menu plays this file";

    LogCapture log;
    const Level& level = load(kEnduranceFile, GameMode::Endurance);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(log.lines().empty()) << "first complaint: " << log.lines().front();
    EXPECT_EQ(level.getArea(), "cosmos");
    EXPECT_FALSE(level.hasTimeLimit()) << "endurance is against the cosmos, not the clock";
    EXPECT_FALSE(level.hasEndComic()) << "the story ends with the main game's last level only";
    EXPECT_GT(level.getVictorySize(), level.getGooArea() * 10) << "a long flight";
    ASSERT_TRUE(level.hasTip());
    EXPECT_NE(level.getTipTitle(), "#####");
    EXPECT_NE(level.getTipText(), "#####");
    EXPECT_NE(ImageMaps::findMap(level.getTipImage()), nullptr) << level.getTipImage();

    ASSERT_FALSE(emitters.empty());
    for (const auto& emitter : emitters)
        EXPECT_TRUE(emitter->canSpawn()) << "every emitter makes a kind the game defines";
    ASSERT_GE(tileLayers->getLayerCount(), 1);
    const TileLayerSize& tiles = tileLayers->getLayer(0)->getSize();
    EXPECT_EQ(tiles.tilesWide * tiles.tileWidth, level.getWidth());
    EXPECT_EQ(tiles.tilesHigh * tiles.tileHeight, level.getHeight());
}

// With nobody playing, the flight keeps food for a fresh goo in reach and never
// crowds the world past what the game means to hold.
TEST_F(ShippedWorldTest, WithNobodyPlayingTheSpaceEnduranceKeepsFoodComingAndStaysBounded)
{
    const Level& level = load(kEnduranceFile, GameMode::Endurance);
    ASSERT_TRUE(loaded);
    GreyGoo probe(defs->findDef("greygoo"), &game);
    probe.setDrawArea(level.getGooArea());
    probe.setArea(level.getGooArea());
    int leastFood = kMostAlive;
    int mostAlive = 0;
    for (double elapsed = 0.0; elapsed < kLongestFlight; elapsed += kFrame) {
        playFrame();
        if (elapsed >= kSettleSeconds)
            leastFood = std::min(leastFood, countFood(probe));
        mostAlive = std::max(mostAlive, entityList->getCount());
    }
    EXPECT_GE(leastFood, kLeastFood);
    EXPECT_LE(mostAlive, kMostAlive);
}

TEST_F(ShippedWorldTest, AnAttentiveGooFinishesTheSpaceEndurance)
{
    settings.controlMethod = WorldSettings::kNoControl;
    Camera camera;
    game.camera = &camera;
    const Level& level = load(kEnduranceFile, GameMode::Endurance);
    ASSERT_TRUE(loaded);
    auto made = std::make_unique<GreyGoo>(defs->findDef("greygoo"), &game);
    made->setPosition({level.getGooX(), level.getGooY()});
    made->setDrawArea(level.getGooArea());
    made->setArea(level.getGooArea());
    GreyGoo* goo = static_cast<GreyGoo*>(entityList->addEntity(std::move(made)));
    game.player = goo;
    Autopilot pilot(*goo, *entityList, level);

    double elapsed = 0.0;
    int mostAlive = 0;
    while (elapsed < kLongestFlight && game.player == goo && !goo->isBeingEaten() &&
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

} // namespace shipped
