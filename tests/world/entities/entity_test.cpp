/*
 * Exercises a single entity through the shared world fixture: its sizes, meals, ageing, leaving
 * the level, sounds, view and drawing. The tests take their definitions from SetUp or add their
 * own, then either call the entity directly or let step() run the world. One step is 0.05 s of
 * game time, so time limits are tested by counting frames on both sides of them. Once a step may
 * have removed an entity, its pointer is only handed to alive() until that confirms it is still
 * there.
 */
#include "world/entities/entity.h"

#include "framework/gfx/sprite.h"
#include "framework/gfx/view_transform.h"
#include "framework/ui/window.h"
#include "tests/world/world_fixture.h"
#include "world/emitters/entity_emitter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class EntityTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Apart from blob, each definition sets a single attribute, so a changed result can be put
        // down to it. Only blob has a picture and a collision circle, which the sprite and drawing
        // tests rely on.
        useDefs(R"(<entitydef name="blob" imagemap="things"><intersectionshapes><circle/></intersectionshapes>
            </entitydef>
            <entitydef name="long" aspectratio="4"/>
            <entitydef name="sparse" areacoverage="0.5"/>
            <entitydef name="glutton" groweat="true"/>
            <entitydef name="mayfly" lifelength="1"/>)");
    }

    // Frames until the entity is gone, at most limit.
    int framesUntilGone(const Entity* entity, int limit)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            step();
            if (!alive(entity))
                return frame;
        }
        return -1;
    }
};

} // namespace

TEST_F(EntityTest, TheFirstAreaEverSetIsTheStartArea)
{
    // This entity belongs to the test and never enters the world, so no frame can touch its areas
    // between the checks.
    std::unique_ptr<Entity> entity = def("blob")->createEntity(&game);
    // -1 marks a start area not yet set, which keeps it distinct from a real area of 0.
    EXPECT_DOUBLE_EQ(entity->getStartArea(), -1.0);
    EXPECT_DOUBLE_EQ(entity->getArea(), 0.0);
    entity->setArea(50.0);
    entity->setArea(80.0);
    EXPECT_DOUBLE_EQ(entity->getStartArea(), 50.0);
    EXPECT_DOUBLE_EQ(entity->getArea(), 80.0);
}

TEST_F(EntityTest, SizesFollowTheDrawnAreaAspectAndCoverage)
{
    struct Case {
        const char* def;
        double width, height, diagonal;
    };
    // Width is sqrt(area * aspect / coverage) and height is width / aspect. For a drawn area of
    // 100, aspect 4 gives sqrt(400) = 20 by 5, and coverage 0.5 needs a box of 200, so both sides
    // are sqrt(200) and the diagonal is 20.
    const Case cases[] = {
        {"blob", 10.0, 10.0, std::sqrt(200.0)},
        {"long", 20.0, 5.0, std::sqrt(425.0)},
        {"sparse", std::sqrt(200.0), std::sqrt(200.0), 20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def);
        // The real area stays 0 while the drawn area is set to 100, so a size computed from the
        // wrong one of the two would come out as 0.
        Entity* entity = spawn(c.def, {}, 0.0);
        entity->setDrawArea(100.0);
        EXPECT_NEAR(entity->getWidth(), c.width, 1e-9);
        EXPECT_NEAR(entity->getHeight(), c.height, 1e-9);
        EXPECT_NEAR(entity->getMaxDimension(), std::max(c.width, c.height), 1e-9);
        EXPECT_NEAR(entity->getDiagonal(), c.diagonal, 1e-9);
        EXPECT_NEAR(entity->getRadius(), c.diagonal / 2, 1e-9);
    }
    // The indices count on entities keeping the order of the spawns above: 0 is blob, 1 is long.
    ASSERT_NE(entities[0]->getSprite(), nullptr);
    EXPECT_DOUBLE_EQ(entities[0]->getSprite()->getSize(), 10.0) << "the picture is drawn as wide as the entity";
    EXPECT_EQ(entities[1]->getSprite(), nullptr) << "no picture and no animation: no sprite";
}

TEST_F(EntityTest, AfterAMealTheDrawnAreaSwellsPastTheAreaThenSettles)
{
    Entity* eater = spawn("glutton", {}, 100.0);
    Entity* victim = spawn("blob", {5, 0}, 40.0);
    eater->eatEntity(victim);
    EXPECT_DOUBLE_EQ(eater->getArea(), 140.0);
    // The swell goes past the new area by half the meal: 140 + 40 / 2 = 160.
    EXPECT_DOUBLE_EQ(eater->getSwellArea(), 160.0);
    EXPECT_DOUBLE_EQ(eater->getMealTime(), 0.0);
    double largest = 0.0;
    // Sixty frames are 3 s, enough to swell and settle again. The peak is passed on the way, so
    // the largest value has to be collected frame by frame; the lower bound shows that the eater
    // is never drawn smaller than before the meal.
    for (int frame = 0; frame < 60; ++frame) {
        step();
        largest = std::max(largest, eater->getDrawArea());
        EXPECT_GE(eater->getDrawArea(), 100.0);
    }
    EXPECT_DOUBLE_EQ(largest, 160.0) << "drawn up to the area plus half the meal, never beyond";
    EXPECT_NEAR(eater->getDrawArea(), 140.0, 1e-6) << "then back to the area";
    EXPECT_FALSE(alive(victim));
}

TEST_F(EntityTest, AnEntityOutlivingItsLifeLengthLeavesTheWorld)
{
    EntityEmitter emitter;
    // The count starts at 2 so that a second notice would show: one takes it to 1, two would take
    // it to 0.
    emitter.setLiveCount(2);
    Entity* mayfly = spawn("mayfly", {}, 10.0);
    Entity* blob = spawn("blob", {}, 10.0);
    mayfly->setEmitter(&emitter);
    // The life length is 1 s, so the two checks fall just before and well after it. The blob gets
    // no emitter and no life length, and later runs for another 100 s.
    step(18); // 0.9 s
    EXPECT_TRUE(alive(mayfly));
    step(12); // 1.5 s
    EXPECT_FALSE(alive(mayfly));
    EXPECT_EQ(emitter.getLiveCount(), 1) << "its emitter is told once";
    step(2000);
    EXPECT_TRUE(alive(blob)) << "without a life length nothing ages out";
}

TEST_F(EntityTest, MoreThanASecondOutsideTheLevelRemovesTheEntity)
{
    // The level is 1000 wide; the blob's radius is about 7.07.
    Entity* wanderer = spawn("blob", {520, 0}, 100.0);
    step(15);
    EXPECT_TRUE(alive(wanderer));
    EXPECT_NEAR(wanderer->getOutsideTime(), 0.75, 1e-9);
    // The centre is beyond the edge at about 506.07, but the circle still reaches 1 unit into the
    // level. Being outside is therefore a matter of the whole circle, not of the centre.
    wanderer->setPosition({500.0 + wanderer->getRadius() - 1.0, 0});
    step();
    EXPECT_DOUBLE_EQ(wanderer->getOutsideTime(), 0.0) << "back inside, the timer starts again";
    // Here the circle meets the left edge exactly, at a distance of one radius, which is half the
    // diagonal.
    wanderer->setPosition({-500.0 - wanderer->getDiagonal() / 2, 0});
    step();
    EXPECT_DOUBLE_EQ(wanderer->getOutsideTime(), 0.0) << "touching the edge counts as inside";
    wanderer->setPosition({0, 400});
    // The timer was at 0 after the last step, so 19 frames make 0.95 s and the entity stays; 3
    // more make 1.1 s and it goes. Had the earlier 0.75 s been kept, it would be gone before the
    // first check.
    step(19);
    EXPECT_TRUE(alive(wanderer));
    step(3);
    EXPECT_FALSE(alive(wanderer));
}

TEST_F(EntityTest, VolumeFallsWithDistanceAndSizeAndPanFollowsTheSide)
{
    struct Case {
        Vector2 position;
        double area;
        float volume, pan;
    };
    // In these rows pan is the sideways offset from the player over 500, held within -1 and 1: 250
    // gives 0.5 and 600 gives 1, not 1.2. The same small blob drops from 0.4 at the player to four
    // fifths of that at 250 and a third at 600, while larger areas are louder.
    const Case cases[] = {
        {{0, 0}, 100.0, 0.4f, 0.0f},           {{600, 0}, 100.0, 0.4f / 3, 1.0f},
        {{-600, 0}, 100.0, 0.4f / 3, -1.0f},   {{250, 0}, 100.0, 0.4f * 0.8f, 0.5f},
        {{0, 150}, 125.0 * 125.0, 1.0f, 0.0f}, {{0, 0}, 72.5 * 72.5, 0.7f, 0.0f},
    };
    game.playerPosition = {0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.y << " area " << c.area);
        Entity* entity = spawn("blob", c.position, c.area);
        // Both start outside the range of expected results, so an output that is left unwritten
        // fails the check.
        float volume = -1.0f, pan = -2.0f;
        entity->getVolumePan(volume, pan);
        EXPECT_NEAR(volume, c.volume, 1e-5);
        EXPECT_NEAR(pan, c.pan, 1e-6);
    }
}

TEST_F(EntityTest, EatenThingsScreamMewOrPlayTheirOwnSound)
{
    sounds.addSound("scream");
    sounds.addSound("womanscream");
    sounds.addSound("cat");
    sounds.addSound("squeak");
    cheats.scream = sounds.findSound("scream");
    cheats.womanScream = sounds.findSound("womanscream");
    cheats.cat = sounds.findSound("cat");
    useDefs(R"(<entitydef name="mouse" eatensound="squeak"/><entitydef name="mute"/>)");
    Entity* mouse = spawn("mouse", {}, 10.0);
    Entity* mute = spawn("mute", {}, 10.0);

    mouse->playEatenSound();
    mute->playEatenSound();
    // Both were asked to play but only one sound is logged: without a sound of its own and without
    // cheats, mute stays silent.
    ASSERT_EQ(sounds.plays.size(), 1u);
    EXPECT_EQ(sounds.plays[0].name, "squeak");

    cheats.felinify = true;
    mute->playEatenSound();
    EXPECT_EQ(sounds.plays.back().name, "cat");

    // felinify is still on here, so these plays show which cheat wins, even for the mouse with its
    // own sound.
    cheats.personify = true;
    for (int i = 0; i < 4; ++i) {
        // The choice of scream hangs on the parity of one random draw. The test draws it first to
        // learn the answer, then seeds again so that playEatenSound gets the same number; any
        // further draw ahead of that choice would break the match.
        Random::srand(kSeed + i);
        const bool even = Random::rand() % 2 == 0;
        Random::srand(kSeed + i);
        mouse->playEatenSound();
        EXPECT_EQ(sounds.plays.back().name, even ? "womanscream" : "scream") << "personify comes before felinify";
    }
}

TEST_F(EntityTest, TheViewFollowsTheEntityInsideTheLevel)
{
    game.window = std::make_unique<OGUI::Window>();
    OGUI::Window& view = *game.window;
    // The stand-alone window host has a 1024 x 768 screen.
    game.levelWidth = 4000;
    game.levelHeight = 3000;
    struct Case {
        Vector2 position;
        double left, top, right, bottom;
    };
    // The view keeps its 1024 x 768 size and is pushed back at the edges. Centred on x = 1900 it
    // would reach 2412, but the level ends at 2000, so it spans 976 to 2000; likewise 1400 + 384
    // is cut to 1500 and the top becomes 732.
    const Case cases[] = {
        {{0, 0}, -512, -384, 512, 384},
        {{1900, 1400}, 976, 732, 2000, 1500},
        {{-1900, -1400}, -2000, -1500, -976, -732},
    };
    Entity* entity = spawn("blob", {}, 100.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.y);
        entity->setPosition(c.position);
        entity->centerViewOn();
        EXPECT_DOUBLE_EQ(view.getVirtualLeft(), c.left);
        EXPECT_DOUBLE_EQ(view.getVirtualTop(), c.top);
        EXPECT_DOUBLE_EQ(view.getVirtualRight(), c.right);
        EXPECT_DOUBLE_EQ(view.getVirtualBottom(), c.bottom);
    }
    // Now 800 is less than the 1024 of the screen, so no position can keep both edges inside; the
    // view stays at -512 to 512 although the entity is at 350.
    game.levelWidth = 800;
    entity->setPosition({350, 0});
    entity->centerViewOn();
    EXPECT_DOUBLE_EQ(view.getVirtualLeft(), -512) << "a level narrower than the screen is centred";
    EXPECT_DOUBLE_EQ(view.getVirtualRight(), 512);
}

TEST_F(EntityTest, OnlyWhatIsInViewIsPlacedAndVictimsAreDrawnThroughTheirEater)
{
    ViewTransform view;
    view.setupUnscaled(ViewPoint{{0, 0}, 1.0}, 0, 0, 200, 100); // sees x -100..100, y -50..50
    // A position no entity here has, so a sprite still holding it was not placed by draw().
    const Vector2 unplaced(-999, -999);
    Entity* eater = spawn("blob", {300, 0}, 100.0);
    Entity* inside = spawn("blob", {95, 0}, 100.0);
    Entity* edge = spawn("blob", {-100 - eater->getRadius(), 0}, 100.0);
    // A mere 0.01 beyond touching, the counterpart of edge, which touches the view exactly.
    Entity* beyond = spawn("blob", {0, 50 + eater->getRadius() + 0.01}, 100.0);
    for (Entity* entity : {eater, inside, edge, beyond}) {
        entity->getSprite()->setPosition(unplaced);
        entity->draw(&view);
    }
    EXPECT_EQ(eater->getSprite()->getPosition().x, unplaced.x);
    EXPECT_EQ(inside->getSprite()->getPosition().x, 95);
    EXPECT_NE(edge->getSprite()->getPosition().x, unplaced.x) << "a circle touching the view is drawn";
    EXPECT_EQ(beyond->getSprite()->getPosition().x, unplaced.x);

    eater->setArea(1000);
    eater->eatEntity(inside);
    // Reset again, since the first loop already left this sprite at 95 and the check would
    // otherwise pass without a second draw.
    inside->getSprite()->setPosition(unplaced);
    eater->draw(&view);
    EXPECT_EQ(inside->getSprite()->getPosition().x, 95) << "drawn by its eater, which is itself off screen";
}

TEST_F(EntityTest, WithNothingInstalledTheWorldRunsSilentAndUnbounded)
{
    // After installing null, current() still returns a usable object with neutral answers, so
    // callers need no null check on it.
    WorldHost::install(nullptr);
    WorldSounds::install(nullptr);
    WorldCheats::install(nullptr);
    WorldSettings::install(nullptr);
    EXPECT_EQ(WorldHost::current()->getPlayer(), nullptr);
    EXPECT_EQ(WorldHost::current()->getParticles(), nullptr);
    EXPECT_FALSE(WorldCheats::current()->isInvincible());
    EXPECT_EQ(WorldSounds::current()->findSound("puff"), nullptr);
    EXPECT_DOUBLE_EQ(WorldSettings::current()->getMouseSensitivity(), 0.5);
    EXPECT_EQ(WorldSettings::current()->getControlMethod(), WorldSettings::kMouseKeyboard);

    useDefs(R"(<entitydef name="bomb" normaldeathexplosion="true"><intersectionshapes><circle/>
        </intersectionshapes></entitydef>)");
    // A null host makes the entity fall back on the current one. It is owned by the test, so
    // destroySelf only has to mark it dead.
    std::unique_ptr<Entity> bomb = def("bomb")->createEntity(nullptr);
    EXPECT_EQ(bomb->getGame(), WorldHost::current());
    bomb->setArea(100);
    bomb->setDrawArea(100);
    bomb->setPosition({5000, 5000});
    for (int i = 0; i < 40; ++i)
        bomb->update();
    EXPECT_FALSE(bomb->isDead()) << "the headless level is larger than anything placed in it";
    // These calls reach for sounds and particles, which do not exist here; the test is that they
    // get through without them.
    bomb->playEatenSound();
    bomb->burst();
    bomb->destroySelf();
    EXPECT_TRUE(bomb->isDead());
}
