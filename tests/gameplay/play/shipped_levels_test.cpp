// Every shipped level's checks, run on the levels each area lists: it loads cleanly in
// both modes with everything a level needs and the medal times the medal file ships;
// with nobody playing, its emitters keep food for a newly started goo flowing and their
// numbers bounded for a whole time limit; and a goo steered the way an attentive player
// steers it grows to the victory size well inside the time limit.
#include "tests/gameplay/play/shipped_level_fixture.h"

namespace shipped {

TEST_P(ShippedLevelTest, LoadsCleanlyWithEverythingALevelNeeds)
{
    for (GameMode mode : {GameMode::Casual, GameMode::Timed}) {
        SCOPED_TRACE(mode == GameMode::Timed ? "timed" : "casual");
        LogCapture log;
        const Level& lab = load(mode);
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(log.lines().empty()) << "first complaint: " << log.lines().front();

        EXPECT_EQ(lab.getArea(), GetParam().area);
        EXPECT_EQ(lab.getLevelNum(), GetParam().number);
        EXPECT_EQ(lab.getName(), LevelCatalogue::instance()->getDisplayName(GetParam().file));
        EXPECT_GT(lab.getGooArea(), 0.0);
        EXPECT_GT(lab.getVictorySize(), lab.getGooArea());
        EXPECT_GT(lab.getGrowthRate(), 0.0);
        // The game's story opens before its very first level.
        EXPECT_EQ(lab.hasComic(), std::string(GetParam().file) == "soil.xml");

        // Tips come only where a new idea does; whatever a level names must exist.
        expectPlayable(lab);
    }
}

TEST_P(ShippedLevelTest, TheTimedGameHasMedalTimesThatTheMedalFileShips)
{
    const Level& lab = load(GameMode::Timed);
    ASSERT_TRUE(lab.hasTimeLimit());
    EXPECT_GT(lab.getGoldCs(), 0);
    EXPECT_LT(lab.getGoldCs(), lab.getSilverCs());
    EXPECT_LT(lab.getSilverCs(), lab.getBronzeCs());
    EXPECT_LT(lab.getBronzeCs(), lab.getTimeLimitCs());

    const MedalTimes* shipped = LevelCatalogue::instance()->findTimes(GetParam().file);
    ASSERT_NE(shipped, nullptr) << "medaltimes.xml lists the level";
    EXPECT_EQ(shipped->timelimit, lab.getTimeLimitCs());
    EXPECT_EQ(shipped->goldtime, lab.getGoldCs());
    EXPECT_EQ(shipped->silvertime, lab.getSilverCs());
    EXPECT_EQ(shipped->bronzetime, lab.getBronzeCs());
}

TEST_P(ShippedLevelTest, WithNobodyPlayingFoodKeepsComingAndNumbersStayBounded)
{
    const Level& lab = load(GameMode::Timed);
    ASSERT_TRUE(loaded);
    // A goo of the start area, outside the world, to ask what it would eat.
    std::unique_ptr<Entity> probe = defs->findDef("greygoo")->createEntity(&game);
    probe->setArea(lab.getGooArea());

    std::vector<int> firstScheduled;
    for (const auto& emitter : emitters)
        firstScheduled.push_back(emitter->getScheduledCount());
    int leastFood = kMostAlive;
    int mostAlive = 0;
    const int frames = static_cast<int>(seconds(lab.getTimeLimitCs()) / kFrame);
    for (int frame = 0; frame < frames; ++frame) {
        playFrame();
        if (frame * kFrame >= kSettleSeconds)
            leastFood = std::min(leastFood, countFood(*probe));
        mostAlive = std::max(mostAlive, entityList->getCount());
        for (size_t i = 0; i < emitters.size(); ++i) {
            const EntityEmitter& emitter = *emitters[i];
            ASSERT_LE(emitter.getLiveCount(), emitter.getMaxLive() + firstScheduled[i])
                << emitter.getDef()->name << " at " << frame * kFrame << " s";
        }
    }
    EXPECT_GE(leastFood, kLeastFood) << "a fresh goo always finds food";
    EXPECT_LE(mostAlive, kMostAlive);
    for (const auto& emitter : emitters)
        EXPECT_EQ(emitter->getScheduledCount(), 0) << emitter->getDef()->name << ": every wave comes in time";
}

TEST_P(ShippedLevelTest, AnAttentiveGooGrowsToTheVictorySizeWellInsideTheTimeLimit)
{
    settings.controlMethod = WorldSettings::kNoControl;
    Camera camera;
    game.camera = &camera;
    const Level& lab = load(GameMode::Timed);
    ASSERT_TRUE(loaded);
    GreyGoo* goo = addPlayerGoo(lab);
    Autopilot pilot(*goo, *entityList, lab);

    const double limit = seconds(lab.getTimeLimitCs());
    double elapsed = 0.0;
    while (elapsed < limit && game.player == goo && !goo->isBeingEaten() && goo->getArea() < lab.getVictorySize()) {
        pilot.steer(kFrame);
        playFrame();
        elapsed += kFrame;
    }
    ASSERT_EQ(game.player, goo) << "eaten after " << elapsed << " s";
    ASSERT_FALSE(goo->isBeingEaten()) << "eaten after " << elapsed << " s";
    EXPECT_GE(goo->getArea(), lab.getVictorySize()) << "only " << goo->getArea() << " after " << elapsed << " s";
    EXPECT_LE(elapsed, limit * kWellInside) << "the victory took " << elapsed << " s of " << limit;
}

} // namespace shipped

namespace shipped {

// Every level of the level table and each endurance level is shipped and loads without
// a complaint in the mode it is played in, and the medal file lists exactly the sixty
// levels of the timed game.
TEST_F(ShippedWorldTest, EveryLevelOfTheGameIsShippedAndLoadsCleanly)
{
    std::vector<std::pair<std::string, GameMode>> levels;
    for (const LevelEntry& entry : mainLevels())
        levels.emplace_back(entry.file, GameMode::Timed);
    for (const std::string& file : enduranceLevels())
        levels.emplace_back(file, GameMode::Endurance);
    for (const auto& [file, mode] : levels) {
        SCOPED_TRACE(file);
        LogCapture log;
        load(file.c_str(), mode);
        EXPECT_TRUE(loaded);
        EXPECT_TRUE(log.lines().empty()) << "first complaint: " << log.lines().front();
    }
    for (const LevelEntry& entry : mainLevels())
        EXPECT_NE(LevelCatalogue::instance()->findTimes(entry.file), nullptr) << entry.file;
    for (const std::string& file : enduranceLevels())
        EXPECT_EQ(LevelCatalogue::instance()->findTimes(file), nullptr) << file << " has no medals";
}

} // namespace shipped
