// The sky's seven levels, from the dawn over the city to the edge of space.
#include "tests/gameplay/play/shipped_level_fixture.h"

namespace shipped {
namespace {

// How long a fighter that has just sighted the goo may take to turn on it and fire.
constexpr double kFirstFlareWithin = 4.0;

Entity* firstAlive(const EntityList& list, const std::string& kind)
{
    for (const auto& entity : list.getEntities())
        if (entity->getDef() && entity->getDef()->name == kind && !entity->isDead() && !entity->isBeingEaten())
            return entity.get();
    return nullptr;
}

const ShippedLevel kSkyLevels[] = {{"sky1.xml", "sky", 1}, {"sky2.xml", "sky", 2}, {"sky3.xml", "sky", 3},
                                   {"sky4.xml", "sky", 4}, {"sky5.xml", "sky", 5}, {"sky6.xml", "sky", 6},
                                   {"sky7.xml", "sky", 7}};

} // namespace

INSTANTIATE_TEST_SUITE_P(Sky, ShippedLevelTest, testing::ValuesIn(kSkyLevels), shippedLevelName);

// The goo grows from a little more than the city's tallest towers to the height where
// orbit begins.
TEST_F(ShippedWorldTest, TheSkySizesClimbFromUnderAKilometreToThreeHundredKilometres)
{
    expectSizesClimb({std::begin(kSkyLevels), std::end(kSkyLevels)}, 1000.0, 225e3, 450e3);
}

// The flares are the fighters' own: in every level they hunt in, a fighter that sights
// a goo smaller than itself turns on it and fires them.
TEST_F(ShippedWorldTest, AFighterFiresItsFlaresAtASmallerGoo)
{
    settings.controlMethod = WorldSettings::kNoControl;
    Camera camera;
    game.camera = &camera;
    for (const char* file : {"sky5.xml", "sky6.xml", "sky7.xml"}) {
        SCOPED_TRACE(file);
        addPlayerGoo(load(file, GameMode::Timed));
        for (const auto& emitter : emitters)
            if (emitter->getDef()->name == "sky_fighter" && emitter->hasRandomEmit())
                emitter->emit();
        Entity* fighter = firstAlive(*entityList, "sky_fighter");
        ASSERT_NE(fighter, nullptr);
        fighter->setPosition({-250.0, 0.0});
        bool fired = false;
        for (double t = 0.0; t < kFirstFlareWithin && !fired; t += kFrame) {
            playFrame();
            fired = firstAlive(*entityList, "sky_flare") != nullptr;
        }
        EXPECT_TRUE(fired);
        game.player = nullptr;
    }
}

} // namespace shipped
