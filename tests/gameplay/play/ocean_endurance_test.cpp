// The ocean endurance, the second of the endurance modes: it plays in its own mode,
// which reads only the plain attributes, and a careful player can finish it, since
// finishing it is what opens the space endurance.
#include "gameplay/records/level_table.h"
#include "tests/gameplay/play/shipped_level_fixture.h"

#include <algorithm>

namespace shipped {
namespace {

// One test loads the level in endurance mode and checks its values, emitters and tiles against
// each other; the other puts a goo into the loaded level and lets an Autopilot steer it frame by
// frame. Both read state that load fills, so load comes first and its success is asserted before
// anything else is checked.
const char* const kOceanEndurance = "fishendurance.xml";
// Long enough for a swim of minutes, short of a level that never ends.
constexpr double kLongestSwim = 240.0;

} // namespace

TEST_F(ShippedWorldTest, TheOceanEnduranceLoadsCleanlyInItsOwnMode)
{
    const auto& endurance = enduranceLevels();
    ASSERT_NE(std::find(endurance.begin(), endurance.end(), kOceanEndurance), endurance.end())
        << "the menu plays this file";

    // Capturing starts before the load so that its complaints are caught. The failure message
    // below is evaluated only when there are lines, so front() has one to return.
    LogCapture log;
    const Level& level = load(kOceanEndurance, GameMode::Endurance);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(log.lines().empty()) << "first complaint: " << log.lines().front();
    EXPECT_EQ(level.getArea(), "ocean");
    EXPECT_FALSE(level.hasTimeLimit()) << "endurance is against the sea, not the clock";
    // Ten times the area is only about 3.2 times the width, as width goes with the square root.
    EXPECT_GT(level.getVictorySize(), level.getGooArea() * 10) << "a long swim";
    ASSERT_TRUE(level.hasTip());
    EXPECT_NE(level.getTipTitle(), "#####");
    EXPECT_NE(level.getTipText(), "#####");
    EXPECT_NE(ImageMaps::findMap(level.getTipImage()), nullptr) << level.getTipImage();

    // Without this check an empty list would pass the loop below untested.
    ASSERT_FALSE(emitters.empty());
    for (const auto& emitter : emitters)
        EXPECT_TRUE(emitter->canSpawn()) << "every emitter makes a kind the game defines";
    ASSERT_GE(tileLayers->getLayerCount(), 1);
    const TileLayerSize& tiles = tileLayers->getLayer(0)->getSize();
    EXPECT_EQ(tiles.tilesWide * tiles.tileWidth, level.getWidth());
    EXPECT_EQ(tiles.tilesHigh * tiles.tileHeight, level.getHeight());
}

TEST_F(ShippedWorldTest, AnAttentiveGooFinishesTheOceanEndurance)
{
    settings.controlMethod = WorldSettings::kNoControl;
    Camera camera;
    game.camera = &camera;
    const Level& level = load(kOceanEndurance, GameMode::Endurance);
    ASSERT_TRUE(loaded);
    auto made = std::make_unique<GreyGoo>(defs->findDef("greygoo"), &game);
    made->setPosition({level.getGooX(), level.getGooY()});
    made->setDrawArea(level.getGooArea());
    made->setArea(level.getGooArea());
    // The list takes ownership and made is left null, so the goo is reached through the returned
    // pointer from here on.
    GreyGoo* goo = static_cast<GreyGoo*>(entityList->addEntity(std::move(made)));
    game.player = goo;
    Autopilot pilot(*goo, *entityList, level);

    double elapsed = 0.0;
    int mostAlive = 0;
    // The player pointer is compared before goo is dereferenced, so a goo that is no longer the
    // player isn't touched. The limit counts simulated seconds, not real ones.
    while (elapsed < kLongestSwim && game.player == goo && !goo->isBeingEaten() &&
           goo->getArea() < level.getVictorySize()) {
        pilot.steer(kFrame);
        playFrame();
        elapsed += kFrame;
        mostAlive = std::max(mostAlive, entityList->getCount());
    }
    // The same order holds here: this assertion ends the test before the next lines use goo.
    ASSERT_EQ(game.player, goo) << "eaten after " << elapsed << " s";
    ASSERT_FALSE(goo->isBeingEaten()) << "eaten after " << elapsed << " s";
    EXPECT_GE(goo->getArea(), level.getVictorySize()) << "only " << goo->getArea() << " after " << elapsed << " s";
    EXPECT_LE(mostAlive, kMostAlive);
}

} // namespace shipped
