// The goo's meals: what they book, the sounds they play and the tint they give.
#include "tests/support/log_capture.h"
#include "tests/world/goo/goo_fixture.h"

#include <gtest/gtest.h>

#include "framework/core/colour_conversion.h"
#include "framework/gfx/animation_defs.h"
#include "framework/gfx/image_maps.h"
#include "framework/gfx/view_transform.h"

#include <functional>

namespace {

class GooEatingTest : public GooTest {
protected:
    void SetUp() override
    {
        GooTest::SetUp();
        // Runs after the base set-up, which has written the art lists by then; the burst test
        // counts on this pool.
        makeParticles();
    }

    // Grey means all three channels agree, so each is held against the same value. The tolerance
    // absorbs rounding from blending over many steps.
    void expectGrey(const EntityColour& colour, double grey)
    {
        EXPECT_NEAR(colour.r, grey, 1e-9);
        EXPECT_NEAR(colour.g, grey, 1e-9);
        EXPECT_NEAR(colour.b, grey, 1e-9);
    }

    // The result is dereferenced unchecked, so the name has to be one that GooTest::SetUp added to
    // the bank.
    RecordingSound& sound(const std::string& name) { return *static_cast<RecordingSound*>(sounds.findSound(name)); }
};

} // namespace

// With 3600 eaten by a goo of 14400 the weight is 3600 / 14400 * 3 = 0.75. Taken after growing to
// 18000 it would be 0.6, so the check fails if growth ever moves ahead of the booking.
TEST_F(GooEatingTest, AMealIsBookedAgainstTheGooAsItWasBeforeItGrew)
{
    GreyGoo* goo = makeGoo({}, 14400);
    Entity* spore = spawn("spore", {10, 0}, 3600);
    float volume = 0, pan = 0;
    // Read before the meal, so that nothing eating does to the spore can shift the expected
    // values.
    spore->getVolumePan(volume, pan);
    goo->eatEntity(spore);
    ASSERT_EQ(goo->getMeals().size(), 1u);
    const Meal& meal = *goo->getMeals()[0];
    EXPECT_DOUBLE_EQ(meal.weight, 3600.0 / 14400 * 3);
    // The tint is the effect colour in the spore's definition, not a colour of the goo.
    EXPECT_DOUBLE_EQ(meal.r, 0.2);
    EXPECT_DOUBLE_EQ(meal.g, 0.9);
    EXPECT_DOUBLE_EQ(meal.b, 0.4);
    EXPECT_DOUBLE_EQ(meal.age, 0.0);
    ASSERT_EQ(sounds.count("puff"), 1);
    // Index 0 also fixes the order: the puff is played before the victim's squeak.
    EXPECT_FLOAT_EQ(sounds.plays[0].volume, volume) << "puff sounds where the victim is";
    EXPECT_FLOAT_EQ(sounds.plays[0].pan, pan);
    EXPECT_EQ(sounds.count("squeak"), 1) << "and the victim its eaten sound";
    EXPECT_DOUBLE_EQ(goo->getRecentMeals(), 3600.0);
    ASSERT_EQ(game.eaten.size(), 1u);
    EXPECT_EQ(game.eaten[0], spore) << "the play screen books the tally";
    EXPECT_TRUE(spore->isBeingEaten());
    // At the fixture's growth rate the whole victim is added: 14400 + 3600.
    EXPECT_DOUBLE_EQ(goo->getArea(), 18000.0);
}

// Each case breaks one condition for eating and then expects every book to stay empty: meals,
// recent meals, digestion, the play screen's tally and the puff. A new side effect of eatEntity
// belongs behind the same conditions.
TEST_F(GooEatingTest, AMealTheEntityWouldRefuseBooksNothing)
{
    struct Case {
        const char* what;
        // Brings goo or victim into the refused state and returns the victim to offer; it may
        // return null.
        std::function<Entity*(GreyGoo* goo)> prepare;
    };
    const Case cases[] = {
        {"no victim", [](GreyGoo*) -> Entity* { return nullptr; }},
        {"a victim already being eaten",
         [this](GreyGoo*) {
             Entity* victim = spawn("spore", {}, 100);
             spawn("amoeba", {}, 1000)->eatEntity(victim);
             return victim;
         }},
        {"a dead victim",
         [this](GreyGoo*) {
             Entity* victim = spawn("spore", {}, 100);
             victim->removeFromWorld();
             return victim;
         }},
        {"a goo being eaten",
         [this](GreyGoo* goo) {
             // Here the goo is the one at fault; the spore returned afterwards is an ordinary
             // meal.
             spawn("amoeba", {}, 100000)->eatEntity(goo);
             return spawn("spore", {}, 100);
         }},
        {"a dead goo",
         [this](GreyGoo* goo) {
             goo->removeFromWorld();
             return spawn("spore", {}, 100);
         }},
        {"the player while invincible",
         [this](GreyGoo*) {
             Entity* victim = spawn("spore", {}, 100);
             // makeGoo has just made the goo the player, so the role has to be handed to the
             // victim for the cheat to cover it.
             game.player = victim;
             cheats.invincible = true;
             return victim;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GreyGoo* goo = makeGoo();
        Entity* victim = c.prepare(goo);
        // Cleared after prepare, because some cases run a meal of their own there, and its sounds
        // and bookings must not count against the goo.
        sounds.plays.clear();
        game.eaten.clear();
        goo->eatEntity(victim);
        EXPECT_TRUE(goo->getMeals().empty());
        EXPECT_EQ(sounds.count("puff"), 0);
        EXPECT_DOUBLE_EQ(goo->getRecentMeals(), 0.0);
        EXPECT_TRUE(game.eaten.empty());
        EXPECT_TRUE(goo->getDigesting().empty());
        // Destroys this case's goo and victims before the next case builds its own.
        entities.clear();
        cheats.invincible = false;
        // In the invincible case the player is a spore that has just been destroyed, so the
        // pointer is dropped by hand.
        game.player = nullptr;
    }
}

TEST_F(GooEatingTest, ALargeMealPlaysYumYumAtOnceAndAnotherOnlyTenSecondsLater)
{
    game.growthRate = 0.0; // the goo keeps its area, so the mark stays at 1.5 x 1000
    GreyGoo* goo = makeGoo({}, 1000);
    const auto meal = [&](double area) { goo->eatEntity(spawn("spore", {}, area)); };
    // The added half rounds to the nearest step; a plain cast could lose one when the division
    // lands just below a whole number.
    const auto seconds = [&](double s) { step(static_cast<int>(s / kStep + 0.5)); };

    meal(1400);
    step();
    EXPECT_EQ(sounds.count("yumyum"), 0) << "1.4 x the goo's area is not enough";
    meal(1600);
    step();
    EXPECT_EQ(sounds.count("yumyum"), 1) << "the first large meal of a level plays at once";
    EXPECT_DOUBLE_EQ(goo->getRecentMeals(), 0.0);

    seconds(5);
    meal(2000);
    step();
    EXPECT_EQ(sounds.count("yumyum"), 1) << "within 10 s";
    // The 2000 eaten is cut to 1500 before one step of fading is taken off, so a huge meal cannot
    // be saved up for later.
    EXPECT_DOUBLE_EQ(goo->getRecentMeals(), 1500.0 - 1000 * 0.55 * kStep) << "held at the mark, then fading";

    // Five seconds fade up to 2750, more than the 1500 held, so the next sound comes from the new
    // meal and not from the old one.
    seconds(5);
    meal(2000);
    step();
    EXPECT_EQ(sounds.count("yumyum"), 2) << "more than 10 s after the last";
}

TEST_F(GooEatingTest, YumYumStaysQuietUnderTheFanfareOrWhileTheGooIsEaten)
{
    game.growthRate = 0.0;
    {
        GreyGoo* goo = makeGoo({}, 1000);
        // Only the flag is set; no play is recorded, so the counts below stay those of the goo.
        sound("levelcomplete").playing = true;
        goo->eatEntity(spawn("spore", {}, 2000));
        step();
        EXPECT_EQ(sounds.count("yumyum"), 0);
        // The timer restarts although nothing was heard, so the reward is spent and does not
        // follow once the fanfare ends.
        EXPECT_DOUBLE_EQ(goo->getTimeSinceYumYum(), 0.0) << "the meal still counts as rewarded";
        sound("levelcomplete").playing = false;
        entities.clear();
    }
    {
        GreyGoo* goo = makeGoo({}, 1000);
        goo->eatEntity(spawn("spore", {}, 2000));
        spawn("amoeba", {}, 100000)->eatEntity(goo);
        // Called directly instead of through a step, so that only the sound's own decision runs.
        // The 2000 eaten is above the mark of 1500, which leaves the goo's being eaten as the
        // reason for silence.
        goo->updateMealSound();
        EXPECT_EQ(sounds.count("yumyum"), 0);
    }
}

// The goo's voices share one rule: the newest silences the other. The flags are set by hand to put
// a sound in the middle of playing.
TEST_F(GooEatingTest, YumYumSilencesTheGoosComplaintsAndTheyItInTurn)
{
    game.growthRate = 0.0;
    GreyGoo* goo = makeGoo({}, 1000);
    sound("ouch").playing = true;
    goo->eatEntity(spawn("spore", {}, 2000));
    step();
    EXPECT_TRUE(sound("yumyum").playing);
    EXPECT_FALSE(sound("ouch").playing) << "the damage sound is stopped";

    goo->playDamageSound();
    // One, not two: setting the flag above recorded no play.
    EXPECT_EQ(sounds.count("ouch"), 1);
    EXPECT_FALSE(sound("yumyum").playing);

    sound("levelcomplete").playing = true;
    goo->playDamageSound();
    EXPECT_EQ(sounds.count("ouch"), 1) << "nothing over the fanfare";

    sound("yumyum").playing = true;
    goo->playEatenSound();
    // The fanfare is still on here, and being eaten stops yumyum all the same.
    EXPECT_FALSE(sound("yumyum").playing);
}

TEST_F(GooEatingTest, AMealTintsTheGooWhileItShows)
{
    // Strength by age in seconds: halfway up at 0.075, full from 0.15, halfway down at 2.0 and
    // nothing from 2.5 on.
    EXPECT_DOUBLE_EQ(mealStrength(0.0), 0.0);
    EXPECT_DOUBLE_EQ(mealStrength(0.075), 0.5);
    EXPECT_DOUBLE_EQ(mealStrength(0.15), 1.0);
    EXPECT_DOUBLE_EQ(mealStrength(1.4), 1.0);
    EXPECT_DOUBLE_EQ(mealStrength(2.0), 0.5);
    EXPECT_DOUBLE_EQ(mealStrength(2.5), 0.0);
    EXPECT_DOUBLE_EQ(mealStrength(4.0), 0.0);

    game.growthRate = 0.0;
    GreyGoo* goo = makeGoo({}, 1000);
    // Before its first step the goo has a starting grey of 0.5; the resting grey of 0.7 appears
    // only once it has been updated.
    expectGrey(goo->getGooColour(), 0.5);
    step();
    expectGrey(goo->getGooColour(), 0.7);
    // The weight is 1000 / 1000 * 3 = 3, yet the result is the spore's exact colour: weight beyond
    // full does not overshoot.
    goo->eatEntity(spawn("spore", {}, 1000));
    step(10);
    const EntityColour& full = goo->getGooColour();
    EXPECT_NEAR(full.r, 0.2, 1e-9) << "a meal as large as the goo shows fully";
    EXPECT_NEAR(full.g, 0.9, 1e-9);
    EXPECT_NEAR(full.b, 0.4, 1e-9);
    // Together with the ten steps before, 51 steps take the meal past its end.
    step(41);
    expectGrey(goo->getGooColour(), 0.7);
    EXPECT_TRUE(goo->getMeals().empty()) << "after 2.5 s the meal is gone";

    EntityDef* amoeba = def("amoeba");
    // Pure red and pure blue make the average easy to read: (0.5, 0, 0.5). Each meal weighs 500 /
    // 1000 * 3 = 1.5, equal only because the growth rate of 0 keeps the goo at 1000 between them.
    amoeba->effectColour = {1, 0, 0, 1};
    def("bacterium")->effectColour = {0, 0, 1, 1};
    goo->eatEntity(spawn("amoeba", {}, 500));
    goo->eatEntity(spawn("bacterium", {}, 500));
    step(10);
    const EntityColour& mixed = goo->getGooColour();
    EXPECT_NEAR(mixed.r, 0.5, 1e-9) << "two meals of equal strength average";
    EXPECT_NEAR(mixed.g, 0.0, 1e-9);
    EXPECT_NEAR(mixed.b, 0.5, 1e-9);
}

TEST_F(GooEatingTest, TheRainbowCheatCyclesTheHue)
{
    cheats.rainbowGoo = true;
    GreyGoo* goo = makeGoo();
    step();
    double r = 0, g = 0, b = 0;
    // The hue is counted in turns and advances one turn a second, so one step gives a hue of
    // kStep.
    hsvToRgb(kStep, 1, 1, r, g, b);
    EXPECT_NEAR(goo->getGooColour().r, r, 1e-9);
    EXPECT_NEAR(goo->getGooColour().g, g, 1e-9);
    EXPECT_NEAR(goo->getGooColour().b, b, 1e-9);
    step(20);
    hsvToRgb(21 * kStep - 1, 1, 1, r, g, b);
    EXPECT_NEAR(goo->getGooColour().g, g, 1e-9) << "past a whole turn the hue starts over";
}

TEST_F(GooEatingTest, TheCheatsThatTouchThePlayer)
{
    GreyGoo* goo = makeGoo({}, 1000);
    // From a first area of 1000 this leaves room for the full 300 of damage: 2000 - 300 = 1700.
    goo->setArea(2000); // damage never takes it below its first area
    Entity* spike = spawn("amoeba", {}, 100);
    spike->setAbsDamage(300);
    cheats.invincible = true;
    goo->takeDamage(spike);
    EXPECT_DOUBLE_EQ(goo->getArea(), 2000.0) << "invincible: no damage";
    EXPECT_EQ(sounds.count("ouch"), 0);
    cheats.invincible = false;
    goo->takeDamage(spike);
    EXPECT_DOUBLE_EQ(goo->getArea(), 1700.0);
    EXPECT_EQ(sounds.count("ouch"), 1);

    cheats.goThroughWalls = true;
    Entity* wall = spawn("wall", {30, 0}, 4000);
    goo->setVelocity({100, 0});
    goo->react(wall);
    // No step runs in this test, so a change of position could only come from react itself.
    EXPECT_DOUBLE_EQ(goo->getPosition().x, 0.0) << "walls are passed through";
    EXPECT_DOUBLE_EQ(goo->getVelocity().x, 100.0);
    Entity* spore = spawn("spore", {10, 0}, 100);
    goo->react(spore);
    EXPECT_TRUE(spore->isBeingEaten()) << "what the goo eats is still eaten";
    cheats.goThroughWalls = false;
    goo->react(wall);
    EXPECT_NE(goo->getPosition().x, 0.0) << "without the cheat the wall pushes";
}

// Burst takes its colour, size and place from the goo: no step has run, hence the starting grey of
// 0.5, and a goo of area 14400 is 120 wide, hence 2.5 * 120 = 300.
TEST_F(GooEatingTest, TheGooBurstsInItsOwnColourAsFarAsThePoolAllows)
{
    GreyGoo* goo = makeGoo({50, 60});
    goo->burst();
    ASSERT_EQ(activeParticles(), 20);
    const Particle& first = *game.particles->getActive()[0];
    EXPECT_FLOAT_EQ(first.colour.r, 0.5f);
    EXPECT_EQ(first.cell, 3);
    EXPECT_FLOAT_EQ(first.size, static_cast<float>(2.5 * 120));
    EXPECT_DOUBLE_EQ(first.position.x, 50.0);

    game.particles = std::make_unique<ParticlePool>(nullptr, 5);
    goo->burst();
    EXPECT_EQ(activeParticles(), 5);
    // Without any pool burst has to return quietly; getting past the call is the check.
    game.particles.reset();
    goo->burst();
}

// A goo clears the pointer on destruction only if it still points to itself, so a player appointed
// since is not lost.
TEST_F(GooEatingTest, LeavingClearsThePlayScreensPlayerOnlyWhenItIsThePlayer)
{
    makeGoo();
    entities.clear();
    EXPECT_EQ(game.player, nullptr);

    makeGoo();
    Entity* other = spawn("spore", {}, 10);
    game.player = other;
    // The goo was made first, so it is the front entry.
    entities.erase(entities.begin());
    EXPECT_EQ(game.player, other);
}

// A bank without the goo's sounds and art lists without its pictures and animations:
// the goo goes without them, says so, and never trips over a missing one.
TEST_F(GooEatingTest, MissingSoundsAndArtAreLoggedAndDoneWithout)
{
    SoundRecorder empty;
    WorldSounds::install(&empty);
    // The loaded lists are dropped before the bare ones are written, so that the definitions are
    // read against lists with no entries.
    ImageMaps::destroy();
    AnimationDefs::destroy();
    writeText(testFolder() + "imagemaps.xml", "<imagemaps/>");
    writeText(testFolder() + "animationdefs.xml", "<animationdefs/>");
    useDefs(kCreatures);
    // Starts listening after the definitions are loaded, so the messages checked below come from
    // making the goo.
    LogCapture log;
    game.growthRate = 0.0;
    GreyGoo* goo = makeGoo({}, 1000);
    // The quotes belong to the search text, so a name does not match as part of a longer one.
    for (const char* missing :
         {"\"puff\"", "\"yumyum\"", "\"shadowcircle1\"", "\"arrow\"", "\"goohead\"", "\"eyeblink\"", "\"newgoo\""})
        EXPECT_TRUE(log.contains(missing)) << missing;
    goo->setShadow(true, 0, 0);
    goo->eatEntity(spawn("spore", {}, 2000));
    Camera camera;
    ViewTransform view;
    view.setupUnscaled(camera, 0, 0, 800, 600);
    // Both art styles draw through different sprites, so each has to cope with the missing
    // pictures. Seventy steps also outlast the meal's tint.
    for (bool newArt : {true, false}) {
        settings.newGraphics = newArt;
        step(70);
        goo->draw(&view);
    }
    goo->playDamageSound();
    goo->playEatenSound();
    EXPECT_TRUE(empty.plays.empty());
    // The bank installed above is a local and dies with this test, so the fixture's own must be
    // back before then. The checks above are all EXPECTs, which do not return early.
    WorldSounds::install(&sounds);
}
